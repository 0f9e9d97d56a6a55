#pragma once

class QMenu;
class QWidget;

namespace corvane::ui {

struct AppState;

// Installs the tray icon with its menu where the desktop has a system tray;
// elsewhere it does nothing (and closing the main window quits).
void SetupTray(AppState& state);

// Shows the window, also when hidden in the tray or minimised, over the others.
void reopen(QWidget* window);

// The tray menu: "Open", "About" and "Quit", owned by the main window.
QMenu* trayMenu(AppState& state);

}  // namespace corvane::ui
