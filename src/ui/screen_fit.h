#pragma once

#include <QSize>

class QWidget;

namespace corvane::ui {

// `wanted`, made smaller where needed so that the window with its frame fits
// the free area of its screen (large scale factors, small screens).
QSize sizeOnScreen(const QWidget* window, QSize wanted);

}  // namespace corvane::ui
