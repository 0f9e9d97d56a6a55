#pragma once

class QMenu;

namespace corvane::ui {

struct AppState;

// Installs the tray icon with its menu where the desktop has a system tray;
// elsewhere it does nothing (and closing the main window quits).
void SetupTray(AppState& state);

// The tray menu: "Open", "About" and "Quit", owned by the main window.
QMenu* trayMenu(AppState& state);

}  // namespace corvane::ui
