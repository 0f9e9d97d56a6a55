#pragma once

#include <QSize>

class QWidget;

namespace corvane::ui {

// `wanted`, made smaller where needed so that the window with its frame fits
// the free area of its screen (large scale factors, small screens).
QSize sizeOnScreen(const QWidget* window, QSize wanted);

// Moves a top-level window, with room for its frame, onto the screen of
// `anchor`'s window and centred over it, as near as the free area of that
// screen allows, shrinking the window where it would not fit. Without a
// visible anchor, it goes in the middle of its own screen.
void placeOver(QWidget& window, const QWidget* anchor);

}  // namespace corvane::ui
