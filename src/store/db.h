#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/timestamp.h"
#include "util/error.h"
#include "util/secure_bytes.h"

namespace corvane::store {

// One stored account: the options its password is regenerated from, never the password.
struct AccountDetails {
    std::string AccountName;
    std::int64_t Length = 0;
    bool SpecialChars = false;
    std::int64_t Version = 0;
    std::int64_t Algorithm = 0;
    Timestamp Created;

    friend bool operator==(const AccountDetails&, const AccountDetails&) = default;
};

// An open account store: every record in memory, the file rewritten whole on
// change. Once closed, every operation is refused.
class DB {
public:
    DB(DB&&) noexcept = default;
    DB& operator=(DB&&) noexcept = default;

    // Inserts the record, or replaces the first one with the same name and
    // version in place, then rewrites the file, all under the file's lock.
    // An unset Created becomes now. When another copy of the program saved
    // meanwhile, its records are read back first and this one goes on top.
    // Refused, with nothing changed, when the lock stays taken or the file no
    // longer opens with this key. A failed write leaves the record in memory
    // only.
    util::Status SaveAccount(AccountDetails account);
    // A copy of every record, in file order.
    [[nodiscard]] util::Result<std::vector<AccountDetails>> GetAll() const;
    // The record with exactly this name and the highest version (first of
    // equals), or nullptr. Valid until the next SaveAccount.
    [[nodiscard]] util::Result<const AccountDetails*> GetExact(std::string_view name) const;
    // Wipes and drops the key and drops the records.
    void Close();

private:
    DB(std::string path, util::SecureBytes key);
    friend util::Result<DB> Open(std::string_view dir, std::string_view passcode,
                                 std::string_view pin);

    util::Status load();
    util::Status reloadIfChanged();
    [[nodiscard]] util::Status checkOpen() const;

    std::string path_;
    util::SecureBytes key_;
    std::vector<AccountDetails> accounts_;
    // The file's bytes as last read or written; none while there is no file.
    std::optional<std::string> onDisk_;
};

inline constexpr std::string_view kStoreFileName = "corvane.enc";

// The largest store file that opens: 64 MiB, about 480,000 records of a
// typical 140 bytes. The limit keeps a hostile file from exhausting memory.
inline constexpr std::size_t kMaxStoreBytes = std::size_t{64} << 20;

// Derives the key and loads <dir>/corvane.enc. A missing file or directory
// opens an empty store; other failures are "open store: " + cause, of
// ErrorKind::NotAuthentic when the file did not decrypt with this passcode and PIN.
util::Result<DB> Open(std::string_view dir, std::string_view passcode, std::string_view pin);

}  // namespace corvane::store
