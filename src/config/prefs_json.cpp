/*
 * Turns the preferences record into JSON text and back, both ways through one table that pairs a
 * key with a field, so a name can't be written one way and read another. Neither direction touches
 * the disk.
 */
#include "config/prefs_json.h"

#include <array>

#include "util/json.h"

namespace corvane::config::detail {
namespace {

using Member = util::json::Member<Prefs>;

// The file's keys in the order they are written.
constexpr std::array kMembers{
    Member{"clipboardWarn", &Prefs::ClipboardWarn},
    Member{"cachePassword", &Prefs::CachePassword},
    Member{"storeAccounts", &Prefs::StoreAccounts},
    Member{"storeLocation", &Prefs::StoreLocation},
    Member{"algorithm", &Prefs::Algorithm},
    Member{"clipboardDelay", &Prefs::ClipboardDelay},
    Member{"defaultPasswordType", &Prefs::DefaultPasswordType},
    Member{"defaultSpecialChars", &Prefs::DefaultSpecialChars},
    Member{"defaultCustomLength", &Prefs::DefaultCustomLength},
};

}  // namespace

std::string encode(const Prefs& p) {
    std::string out;
    util::json::appendObject<Prefs>(out, 2, kMembers, p);
    return out;
}

// Load passes in a record that holds the defaults, checkReplaceable a scratch one used just to see
// whether the text reads.
util::Status decode(std::string_view text, Prefs& p) {
    return util::json::readObject(text, util::json::fieldsOf<Prefs>(kMembers, p));
}

}  // namespace corvane::config::detail
