#include "ui/cache_prompt.h"

#include <utility>

#include "ui/app_state.h"
#include "ui/dialogs.h"

namespace corvane::ui {

void promptCachePreference(AppState& state, QWidget* parent, std::string_view passcode,
                           std::string_view pin, QDialog* after) {
    const CheckDialog question{
        .objectName = "cacheQuestion",
        .title = "Password caching",
        .lines = {"Would you like CorVane to remember your password and PIN whilst it is running?",
                  "This is only recommended on a private computer.",
                  "CorVane will NEVER save your password or PIN."},
        .checkText = "Save my response on this computer and don't ask again.",
        .confirmText = "Yes",
        .dismissText = "No",
    };
    showCheckDialog(
        parent, question,
        [&state, passcode = util::SecureBytes(passcode), pin = util::SecureBytes(pin)](
            bool yes, bool remember) mutable {
            state.CacheEnabled = yes;
            if (remember) {
                state.Prefs.CachePassword = yes;
                // Unsaved, the answer still holds for this run.
                (void)state.Prefs.Save();
            }
            if (yes) {
                state.CachedPasscode = std::move(passcode);
                state.CachedPIN = std::move(pin);
            }
        },
        after);
}

}  // namespace corvane::ui
