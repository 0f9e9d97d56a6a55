#pragma once

class QWidget;

namespace corvane::ui {

// Enter presses the push button that has the focus, in a plain window as in a
// dialog. Covers the buttons the window holds when this is called.
void enterPressesFocusedButton(QWidget* window);

// Escape closes the window.
void escapeCloses(QWidget* window);

}  // namespace corvane::ui
