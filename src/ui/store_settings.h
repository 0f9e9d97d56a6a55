#pragma once

#include <functional>

class QWidget;

namespace corvane::ui {

struct AppState;

// Opens the settings window, editing the shared preferences, over `over`; a
// settings window already open is raised and given the keyboard instead.
// `onSaved` runs after Save has applied the settings to the state.
void ShowStoreSettings(AppState& state, QWidget* over, std::function<void()> onSaved);

}  // namespace corvane::ui
