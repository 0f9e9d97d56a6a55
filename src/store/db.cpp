/*
 * Keeps the account records in memory and mirrors them in one encrypted file. Opening derives the
 * key, then reads, decrypts and decodes the file; lookups afterwards use memory alone. Saving
 * takes the file's lock, catches up with what is on disk, applies the record and writes everything
 * back sealed. The bytes last seen on disk are remembered, so an unchanged file is not decrypted
 * again.
 */
#include "store/db.h"

#include <algorithm>
#include <utility>

#include "store/records_json.h"
#include "store/sealing.h"
#include "util/files.h"
#include "util/paths.h"

namespace corvane::store {
namespace {

using util::Text;

// The calls pass their arguments in placeholder order: kTooShort gets the path as %1 and the byte
// count as %2.
struct StoreTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kTooShort{
        CORVANE_TEXT("%1 is damaged: at %2 bytes it is too short to be an account store")};
    static constexpr Text kNotAuthentic{CORVANE_TEXT("wrong passcode/PIN or corrupt store")};
    //: A file's path, and why it could not be read or changed.
    static constexpr Text kUnreadable{CORVANE_TEXT("%1: %2")};
    static constexpr Text kChangedElsewhere{
        CORVANE_TEXT("the account store file was changed by another program and no longer opens "
                     "with this passcode and PIN; nothing was saved")};
    static constexpr Text kClosed{CORVANE_TEXT("the account store is closed")};
    static constexpr Text kOpenFailed{CORVANE_TEXT("open store: %1")};
};

}  // namespace

DB::DB(std::string path, util::SecureBytes key) : path_(std::move(path)), key_(std::move(key)) {}

// Replaces accounts_ and onDisk_ only after decryption and decoding have both succeeded, so a
// failure leaves the previous state whole. A missing file comes back as an error that the callers
// treat as an empty store.
util::Status DB::load() {
    auto data = util::readFile(path_, kMaxStoreBytes);
    if (!data) return std::unexpected(data.error());
    // Equal bytes mean memory is already up to date. Returning here also keeps a record whose
    // write failed, so the next save can still write it.
    if (onDisk_ && *data == *onDisk_) return {};
    // A wrong key and a damaged file look the same to GCM; say so rather than
    // guess. Too short to hold nonce and tag, it cannot be a matter of the key.
    const auto plain = detail::aesgcmDecrypt(key_, *data);
    if (!plain) {
        // The length is looked at before the kind of error: a 20-byte file is reported as damaged,
        // whatever the decryption said about it.
        if (data->size() < detail::kNonceSize + detail::kTagSize) {
            return util::failure(StoreTexts::kTooShort, path_, std::to_string(data->size()));
        }
        if (!plain.error().is(util::ErrorKind::NotAuthentic)) return std::unexpected(plain.error());
        return util::failure(util::ErrorKind::NotAuthentic, StoreTexts::kNotAuthentic);
    }
    auto accounts = detail::decodeAccounts(plain->view());
    if (!accounts)
        return std::unexpected(util::Error::wrap(StoreTexts::kUnreadable, path_, accounts.error()));
    accounts_ = std::move(*accounts);
    onDisk_ = std::move(*data);
    return {};
}

util::Status DB::reloadIfChanged() {
    auto loaded = load();
    if (loaded) return {};
    if (loaded.error().is(util::ErrorKind::NotFound)) {
        accounts_.clear();
        // Must be reset along with the records: if a file with the old bytes came back, load would
        // take it as unchanged and leave the store empty.
        onDisk_.reset();
        return {};
    }
    if (loaded.error().is(util::ErrorKind::NotAuthentic)) {
        return util::failure(StoreTexts::kChangedElsewhere);
    }
    return loaded;
}

// An empty key marks a closed store, so each public operation on the records has to call this
// first.
util::Status DB::checkOpen() const {
    if (key_.empty()) return util::failure(StoreTexts::kClosed);
    return {};
}

util::Status DB::SaveAccount(AccountDetails account) {
    if (auto open = checkOpen(); !open) return open;
    // Set outside the callback, so a second run writes the same time. A replaced record's earlier
    // Created is not carried over.
    if (account.Created.isZero()) account.Created = Timestamp::now();
    std::string sealed;
    // Runs under the file's lock, again should the lock be lost: another
    // copy's save is read back first and this record goes on top.
    auto saved = util::writeFileLocked(path_, [&]() -> util::Result<std::string> {
        // Comes before any change to accounts_, since a reload may replace the whole vector; an
        // error here ends the save with the new record not yet added.
        if (auto merged = reloadIfChanged(); !merged) return std::unexpected(merged.error());
        // Name and version together identify a record: versions 1 and 2 of "example.com" stand
        // side by side. On a second run this finds the record added by the first instead of adding
        // it twice.
        const auto same = std::ranges::find_if(accounts_, [&](const AccountDetails& a) {
            return a.AccountName == account.AccountName && a.Version == account.Version;
        });
        if (same != accounts_.end()) {
            *same = account;
        } else {
            accounts_.push_back(account);
        }
        std::string plain = detail::encodeAccounts(accounts_);
        auto encrypted = detail::aesgcmEncrypt(key_, plain);
        // Wiped before the error check, so the plain JSON is cleared on both paths.
        util::wipe(plain);
        if (!encrypted) return std::unexpected(encrypted.error());
        sealed = *encrypted;
        return encrypted;
    });
    // Each run of the callback seals with a new nonce and overwrites sealed, so it ends up holding
    // the last run's bytes. They are remembered only once they are really in the file.
    if (saved) onDisk_ = std::move(sealed);
    return saved;
}

// Answers from memory: what another copy of the program saved shows up only after this DB's next
// SaveAccount has read it back.
util::Result<std::vector<AccountDetails>> DB::GetAll() const {
    if (auto open = checkOpen(); !open) return std::unexpected(open.error());
    return accounts_;
}

util::Result<const AccountDetails*> DB::GetExact(std::string_view name) const {
    if (auto open = checkOpen(); !open) return std::unexpected(open.error());
    const AccountDetails* best = nullptr;
    for (const AccountDetails& a : accounts_) {
        // The strict comparison keeps the first of equals: for versions 1, 3, 3 the second record
        // wins. The pointer leads into accounts_, so Close ends its life too.
        if (a.AccountName == name && (best == nullptr || a.Version > best->Version)) best = &a;
    }
    return best;
}

void DB::Close() {
    key_.clear();
    accounts_.clear();
}

// The key is derived before the file is looked at. Without a file there is nothing to check it
// against, so any passcode and PIN open an empty store, and the first save settles which ones it
// needs from then on.
util::Result<DB> Open(std::string_view dir, std::string_view passcode, std::string_view pin) {
    auto key = detail::deriveStoreKey(passcode, pin);
    if (!key) return std::unexpected(util::Error::wrap(StoreTexts::kOpenFailed, key.error()));
    DB db(util::joinPath(dir, kStoreFileName), std::move(*key));
    // No file yet (or no directory) is simply a store with nothing saved in it.
    if (auto loaded = db.load(); !loaded && !loaded.error().is(util::ErrorKind::NotFound)) {
        return std::unexpected(util::Error::wrap(StoreTexts::kOpenFailed, loaded.error()));
    }
    return db;
}

}  // namespace corvane::store
