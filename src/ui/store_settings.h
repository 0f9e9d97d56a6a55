#pragma once

class QWidget;

namespace corvane::ui {

struct AppState;

// Opens a new settings window editing the shared preferences.
void ShowStoreSettings(AppState& state, QWidget* parent);

}  // namespace corvane::ui
