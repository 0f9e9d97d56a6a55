/*
 * Windows are found by walking the application's top-level widgets, so none has to register itself
 * or sign off.
 */
#include "ui/open_windows.h"

#include <QApplication>
#include <QWidget>

namespace corvane::ui {

bool raiseOpenWindow(QStringView objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != objectName || !window->isVisible()) continue;
        // Clears only the minimised bit, so a window that was maximised comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return true;
    }
    return false;
}

void refreshStoreViews() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* view = dynamic_cast<StoreView*>(window)) view->storeChanged();
    }
}

}  // namespace corvane::ui
