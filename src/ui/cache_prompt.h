#pragma once

#include <string_view>

class QWidget;

namespace corvane::ui {

struct AppState;

// Asks, without waiting, whether passcode and PIN may be kept in memory for
// the rest of the run. The answer applies to the secrets given here, and is
// saved in the preferences when the user ticks the box.
void promptCachePreference(AppState& state, QWidget* parent, std::string_view passcode,
                           std::string_view pin);

}  // namespace corvane::ui
