#include "store/db.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "store/crypto.h"
#include "store/records_json.h"
#include "util/files.h"
#include "util/json.h"
#include "util/paths.h"

namespace corvane::store {
namespace {

std::vector<util::json::Field> fieldsOf(AccountDetails& account) {
    const auto readCreated = [&account](std::string_view text) -> util::Status {
        auto created = Timestamp::parse(text);
        if (!created) return std::unexpected(created.error());
        account.Created = *created;
        return {};
    };
    return {{"accountName", &account.AccountName},   {"length", &account.Length},
            {"specialChars", &account.SpecialChars}, {"version", &account.Version},
            {"algorithm", &account.Algorithm},       {"created", readCreated}};
}

}  // namespace

namespace detail {

std::string encodeAccounts(const std::vector<AccountDetails>& accounts) {
    std::string out = "[";
    for (const AccountDetails& a : accounts) {
        if (&a != &accounts.front()) out += ',';
        util::json::ObjectWriter(out, 0)
            .string("accountName", a.AccountName)
            .integer("length", a.Length)
            .boolean("specialChars", a.SpecialChars)
            .integer("version", a.Version)
            .integer("algorithm", a.Algorithm)
            .string("created", a.Created.format())
            .close();
    }
    return out + ']';
}

util::Result<std::vector<AccountDetails>> decodeAccounts(std::string_view plain) {
    std::vector<AccountDetails> accounts;
    auto read = util::json::readArray(plain, [&accounts] {
        accounts.emplace_back();
        return fieldsOf(accounts.back());
    });
    if (!read) return std::unexpected(read.error());
    return accounts;
}

}  // namespace detail

DB::DB(std::string path, util::SecureBytes key) : path_(std::move(path)), key_(std::move(key)) {}

util::Status DB::load() {
    auto data = util::readFile(path_, kMaxStoreBytes);
    if (!data) return std::unexpected(data.error());
    if (onDisk_ && *data == *onDisk_) return {};
    // A wrong key and a damaged file look the same to GCM; say so rather than
    // guess. Too short to hold nonce and tag, it cannot be a matter of the key.
    const auto plain = detail::aesgcmDecrypt(key_, *data);
    if (!plain) {
        const bool sealed = data->size() >= detail::kNonceSize + detail::kTagSize;
        return util::failure("wrong passcode/PIN or corrupt store",
                             sealed ? util::ErrorKind::WrongKey : util::ErrorKind::Other);
    }
    auto accounts = detail::decodeAccounts(plain->view());
    if (!accounts) return std::unexpected(util::Error::wrap(path_ + ": ", accounts.error()));
    accounts_ = std::move(*accounts);
    onDisk_ = std::move(*data);
    return {};
}

util::Status DB::reloadIfChanged() {
    auto loaded = load();
    if (loaded) return {};
    if (loaded.error().is(util::ErrorKind::NotFound)) {
        accounts_.clear();
        onDisk_.reset();
        return {};
    }
    if (loaded.error().is(util::ErrorKind::WrongKey)) {
        return util::failure(
            "the account store file was changed by another program and no longer opens with "
            "this passcode and PIN; nothing was saved");
    }
    return loaded;
}

util::Status DB::checkOpen() const {
    if (key_.empty()) return util::failure("the account store is closed");
    return {};
}

util::Status DB::checkUnchanged() const {
    // Without a lock, each copy of the program rewrites the whole file from
    // its own records, so writing over another copy's save would drop them.
    const auto current = util::readFile(path_, kMaxStoreBytes);
    if (!current && !current.error().is(util::ErrorKind::NotFound))
        return std::unexpected(current.error());
    const bool unchanged = current ? onDisk_ && *current == *onDisk_ : !onDisk_;
    if (unchanged) return {};
    return util::failure(
        "the account store file has changed since it was opened (another copy of CorVane may "
        "have saved to it), and its folder does not support file locks to merge the two; "
        "nothing was saved. Generate the password again to reload the store, then save");
}

util::Status DB::save() {
    std::string plain = detail::encodeAccounts(accounts_);
    auto sealed = detail::aesgcmEncrypt(key_, plain);
    util::wipe(plain);
    if (!sealed) return std::unexpected(sealed.error());
    if (auto written = util::writeFileAtomic(path_, *sealed); !written) return written;
    onDisk_ = std::move(*sealed);
    return {};
}

util::Result<std::string> DB::SaveAccount(AccountDetails account) {
    if (auto open = checkOpen(); !open) return std::unexpected(open.error());
    // Held until the file is replaced: another copy's save waits for this one.
    const auto lock = util::lockFile(path_);
    const bool lockless = !lock && lock.error().is(util::ErrorKind::NoLocks);
    if (lock) {
        if (auto merged = reloadIfChanged(); !merged) return std::unexpected(merged.error());
    } else if (!lockless) {
        return std::unexpected(lock.error());
    } else if (auto unchanged = checkUnchanged(); !unchanged) {
        return std::unexpected(unchanged.error());
    }
    if (account.Created.isZero()) account.Created = Timestamp::now();
    const auto same = std::ranges::find_if(accounts_, [&](const AccountDetails& a) {
        return a.AccountName == account.AccountName && a.Version == account.Version;
    });
    if (same != accounts_.end()) {
        *same = std::move(account);
    } else {
        accounts_.push_back(std::move(account));
    }
    if (auto saved = save(); !saved) return std::unexpected(saved.error());
    static std::atomic_flag toldLockless;
    if (!lockless || toldLockless.test_and_set()) return std::string();
    return std::string(
        "The folder of the account store does not support file locks (some network shares do "
        "not): a save by another copy of CorVane at the same time is refused instead of merged.");
}

util::Result<std::vector<AccountDetails>> DB::GetAll() const {
    if (auto open = checkOpen(); !open) return std::unexpected(open.error());
    return accounts_;
}

util::Result<const AccountDetails*> DB::GetExact(std::string_view name) const {
    if (auto open = checkOpen(); !open) return std::unexpected(open.error());
    const AccountDetails* best = nullptr;
    for (const AccountDetails& a : accounts_) {
        if (a.AccountName == name && (best == nullptr || a.Version > best->Version)) best = &a;
    }
    return best;
}

void DB::Close() {
    key_.clear();
    accounts_.clear();
}

util::Result<DB> Open(std::string_view dir, std::string_view passcode, std::string_view pin) {
    auto key = detail::deriveStoreKey(passcode, pin);
    if (!key) return std::unexpected(util::Error::wrap("open store: ", key.error()));
    DB db(util::joinPath(dir, kStoreFileName), std::move(*key));
    // No file yet (or no directory) is simply a store with nothing saved in it.
    if (auto loaded = db.load(); !loaded && !loaded.error().is(util::ErrorKind::NotFound)) {
        return std::unexpected(util::Error::wrap("open store: ", loaded.error()));
    }
    return db;
}

}  // namespace corvane::store
