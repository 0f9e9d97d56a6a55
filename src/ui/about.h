#pragma once

class QWidget;

namespace corvane::ui {

// Opens a new About window, centred on the screen; the asking window is not used.
void ShowAbout(QWidget* asking);

}  // namespace corvane::ui
