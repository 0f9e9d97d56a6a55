/*
 * Builds a yes/no question with a check box, opens it without blocking, and applies the answer in
 * the handler passed along with it. The function returns before the user has answered, so the
 * state changes only when the dialog closes. That state is captured by reference and has to
 * outlive the dialog.
 */
#include "ui/cache_prompt.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/prefs_save.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct CachePrompt {
    Q_DECLARE_TR_FUNCTIONS(CachePrompt)
};

}  // namespace

void promptCachePreference(AppState& state, QWidget* parent, std::string_view passcode,
                           std::string_view pin, QDialog* after) {
    const CheckDialog question{
        .objectName = u"cacheQuestion"_s,
        .title = CachePrompt::tr("Password caching"),
        .lines =
            {CachePrompt::tr(
                 "Would you like CorVane to remember your password and PIN whilst it is running?"),
             CachePrompt::tr("This is only recommended on a private computer."),
             CachePrompt::tr("CorVane will NEVER save your password or PIN.")},
        .checkText = CachePrompt::tr("&Save my response on this computer and don't ask again."),
        .confirmText = CachePrompt::tr("&Yes"),
        .dismissText = CachePrompt::tr("&No"),
    };
    // The views may point into buffers that are gone when the user answers, such as those of a
    // finished generation, so the handler owns its own copies of both secrets.
    showCheckDialog(
        parent, question,
        [&state, parent = QPointer(parent), passcode = util::SecureBytes(passcode),
         pin = util::SecureBytes(pin)](bool yes, bool remember) mutable {
            state.CacheEnabled = yes;
            // Without the tick the answer stays out of the preferences; with it, a No is recorded
            // just as a Yes is.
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
