#pragma once

#include <QFrame>

namespace corvane::ui {

// A horizontal line between groups of controls.
inline QFrame* makeSeparator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace corvane::ui
