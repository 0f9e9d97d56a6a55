#pragma once

class QWidget;

namespace corvane::ui {

// Opens the About window over the asking one, or brings the open one forward.
void ShowAbout(QWidget* asking);

}  // namespace corvane::ui
