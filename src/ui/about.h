#pragma once

class QWidget;

namespace corvane::ui {

// Opens a new About window over the asking one.
void ShowAbout(QWidget* asking);

}  // namespace corvane::ui
