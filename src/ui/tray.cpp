#include "ui/tray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/about.h"
#include "ui/app_state.h"
#include "ui/main_window.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct Tray {
    Q_DECLARE_TR_FUNCTIONS(Tray)
};

}  // namespace

void reopen(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QMenu* trayMenu(AppState& state) {
    MainWindow* window = state.MainWin;
    auto* menu = new QMenu(u"CorVane"_s, window);
    menu->addAction(Tray::tr("Open"), window, [window] { reopen(window); });
    menu->addSeparator();
    menu->addAction(Tray::tr("About"), window, [window] { ShowAbout(window); });
    // Qt's tray adds no quit entry of its own. exit() rather than quit(),
    // which would first ask the main window to close, and so only hide it.
    menu->addSeparator();
    menu->addAction(Tray::tr("Quit"), window, [] { QCoreApplication::exit(0); });
    return menu;
}

void SetupTray(AppState& state) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    MainWindow* window = state.MainWin;
    auto* tray = new QSystemTrayIcon(QApplication::windowIcon(), window);
    tray->setToolTip(u"CorVane"_s);
    tray->setContextMenu(trayMenu(state));
    // The notice on closing promises that a click on the icon brings the window back.
    QObject::connect(tray, &QSystemTrayIcon::activated, window,
                     [window](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) reopen(window);
                     });
    tray->show();
    window->setTrayIcon(tray);
}

}  // namespace corvane::ui
