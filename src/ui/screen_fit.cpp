#include "ui/screen_fit.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

void placeOver(QWidget& window, const QWidget* anchor) {
    const QWidget* over =
        anchor != nullptr && anchor->window()->isVisible() ? anchor->window() : nullptr;
    if (over != nullptr) window.setScreen(over->screen());
    const QRect free = window.screen()->availableGeometry();
    window.resize(sizeOnScreen(&window, window.size()));

    // A window manager would otherwise cascade new windows, past the
    // screen's edge on a small screen.
    QRect framed(QPoint(), window.size() + kFrameAllowance);
    framed.moveCenter(over != nullptr ? over->frameGeometry().center() : free.center());
    // A window whose minimum size exceeds the screen keeps its title bar on it.
    framed.moveLeft(
        std::max(free.left(), std::min(framed.left(), free.right() + 1 - framed.width())));
    framed.moveTop(
        std::max(free.top(), std::min(framed.top(), free.bottom() + 1 - framed.height())));
    window.move(framed.topLeft());
}

}  // namespace corvane::ui
