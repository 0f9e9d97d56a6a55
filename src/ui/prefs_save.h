#pragma once

class QWidget;

namespace corvane::ui {

struct AppState;

// Writes the preferences as they are now on the state's worker, after what
// runs there already, for a choice the user asked to be remembered. Unsaved,
// the choice still holds for this run; a failure says so over `over`.
void rememberChoices(AppState& state, QWidget* over);

}  // namespace corvane::ui
