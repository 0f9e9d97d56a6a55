#include "ui/cache_prompt.h"

#include <QPointer>
#include <QWidget>

#include <utility>

#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/prefs_save.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

void promptCachePreference(AppState& state, QWidget* parent, std::string_view passcode,
                           std::string_view pin, QDialog* after) {
    const CheckDialog question{
        .objectName = u"cacheQuestion"_s,
        .title = u"Password caching"_s,
        .lines =
            {u"Would you like CorVane to remember your password and PIN whilst it is running?"_s,
             u"This is only recommended on a private computer."_s,
             u"CorVane will NEVER save your password or PIN."_s},
        .checkText = u"&Save my response on this computer and don't ask again."_s,
        .confirmText = u"&Yes"_s,
        .dismissText = u"&No"_s,
    };
    showCheckDialog(
        parent, question,
        [&state, parent = QPointer(parent), passcode = util::SecureBytes(passcode),
         pin = util::SecureBytes(pin)](bool yes, bool remember) mutable {
            state.CacheEnabled = yes;
            if (remember) {
                state.Prefs.CachePassword = yes;
                rememberChoices(state, parent);
            }
            if (yes) {
                state.CachedPasscode = std::move(passcode);
                state.CachedPIN = std::move(pin);
            }
        },
        after);
}

}  // namespace corvane::ui
