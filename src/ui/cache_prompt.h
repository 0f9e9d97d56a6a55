#pragma once

#include <string_view>

class QDialog;
class QWidget;

namespace corvane::ui {

struct AppState;

// Asks, without waiting, whether passcode and PIN may be kept in memory for
// the rest of the run. The answer applies to the secrets given here, and is
// saved in the preferences when the user ticks the box. "No", which keeps
// nothing, is the default answer. With a dialog still open in `after`, the
// question waits until that one closes.
void promptCachePreference(AppState& state, QWidget* parent, std::string_view passcode,
                           std::string_view pin, QDialog* after = nullptr);

}  // namespace corvane::ui
