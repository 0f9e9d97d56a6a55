#include "ui/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace corvane::ui {
namespace {

// Room for a window manager's title bar and borders, unknown before the
// window is shown.
constexpr QSize kFrameAllowance(16, 40);

}  // namespace

QSize sizeOnScreen(const QWidget* window, QSize wanted) {
    const QSize room = window->screen()->availableGeometry().size() - kFrameAllowance;
    return wanted.boundedTo(room);
}

void centreOnScreen(QWidget& window) {
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

}  // namespace corvane::ui
