#pragma once

#include <QSize>

class QWidget;

namespace corvane::ui {

// `wanted`, made smaller where needed so that the window with its frame fits
// the free area of its screen (large scale factors, small screens).
QSize sizeOnScreen(const QWidget* window, QSize wanted);

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget& window);

}  // namespace corvane::ui
