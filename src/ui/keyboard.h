#pragma once

class QApplication;
class QDialog;
class QWidget;

namespace corvane::ui {

// Enter presses the push button that has the focus, in a plain window as in a
// dialog. Covers the buttons the window holds when this is called.
void enterPressesFocusedButton(QWidget* window);

// Escape closes the window.
void escapeCloses(QWidget* window);

// Alt with a key that is neither a mnemonic nor a shortcut does nothing in
// any window of `app`; a field would otherwise take it as typed text. Once
// per application, however often it is called.
void ignoreStrayAltKeys(QApplication& app);

// `dialog` takes no key that was pressed before it appeared: a key held down,
// or the second press of a double press, does not answer it. Call before it
// is shown.
void takeOnlyFreshKeys(QDialog* dialog);

}  // namespace corvane::ui
