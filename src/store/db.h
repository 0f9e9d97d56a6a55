#pragma once

#include <cstdint>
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

// An open account store: every record in memory, the file rewritten whole on change.
class DB {
public:
    DB(DB&&) noexcept = default;
    DB& operator=(DB&&) noexcept = default;

    // Inserts the record, or replaces the first one with the same name and
    // version in place, then rewrites the file. An unset Created becomes now.
    util::Status SaveAccount(AccountDetails account);
    // A copy of every record, in file order.
    [[nodiscard]] std::vector<AccountDetails> GetAll() const;
    // The record with exactly this name and the highest version (first of
    // equals), or nullptr. Valid until the next SaveAccount.
    [[nodiscard]] const AccountDetails* GetExact(std::string_view name) const;
    // Zeroes the key. The handle is not used for records afterwards.
    void Close();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const util::SecureBytes& key() const { return key_; }

private:
    DB(std::string path, util::SecureBytes key);
    friend util::Result<DB> Open(std::string_view dir, std::string_view passcode,
                                 std::string_view pin);

    util::Status load();
    [[nodiscard]] util::Status save() const;

    std::string path_;
    util::SecureBytes key_;
    std::vector<AccountDetails> accounts_;
};

inline constexpr std::string_view kStoreFileName = "corvane.enc";

// Derives the key and loads <dir>/corvane.enc. A missing file or directory
// opens an empty store; other failures are "open store: " + cause.
util::Result<DB> Open(std::string_view dir, std::string_view passcode, std::string_view pin);

}  // namespace corvane::store
