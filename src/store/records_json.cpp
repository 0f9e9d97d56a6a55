/*
 * Converts account records to and from the JSON array that the store encrypts. One member table
 * drives both directions, so a key's name and its field are paired in a single place, and changing
 * an entry changes the file format.
 */
#include "store/records_json.h"

#include <array>

#include "util/json.h"

namespace corvane::store::detail {
namespace {

using Member = util::json::Member<AccountDetails>;

// Assigns only after a successful parse, so bad text leaves Created as it was.
util::Status readCreated(AccountDetails& account, std::string_view text) {
    auto created = Timestamp::parse(text);
    if (!created) return std::unexpected(created.error());
    account.Created = *created;
    return {};
}

std::string writeCreated(const AccountDetails& account) { return account.Created.format(); }

// A record's keys in the order they are written.
constexpr std::array kMembers{
    Member{"accountName", &AccountDetails::AccountName},
    Member{"length", &AccountDetails::Length},
    Member{"specialChars", &AccountDetails::SpecialChars},
    Member{"version", &AccountDetails::Version},
    Member{"algorithm", &AccountDetails::Algorithm},
    Member{"created", Member::AsText{readCreated, writeCreated}},
};

}  // namespace

std::string encodeAccounts(const std::vector<AccountDetails>& accounts) {
    std::string out = "[";
    for (const AccountDetails& a : accounts) {
        // Compares addresses, not values, since two records may be equal. An empty list never gets
        // here and gives "[]".
        if (&a != &accounts.front()) out += ',';
        util::json::appendObject<AccountDetails>(out, 0, kMembers, a);
    }
    return out + ']';
}

util::Result<std::vector<AccountDetails>> decodeAccounts(std::string_view plain) {
    std::vector<AccountDetails> accounts;
    // The fields belong to the newest record; the next emplace_back may move the vector's
    // elements, so they must be filled before this runs again.
    auto read = util::json::readArray(plain, [&accounts] {
        accounts.emplace_back();
        return util::json::fieldsOf<AccountDetails>(kMembers, accounts.back());
    });
    // Records read before the error are dropped: the caller gets the whole list or none.
    if (!read) return std::unexpected(read.error());
    return accounts;
}

}  // namespace corvane::store::detail
