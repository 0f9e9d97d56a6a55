#pragma once

#include <QAnyStringView>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace corvane::ui {

// A horizontal line between groups of controls.
inline QFrame* makeSeparator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A button that tests and assistive tools find by its object name.
inline QPushButton* makeButton(QAnyStringView name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

// A form label whose mnemonic moves the keyboard to `buddy`.
inline QLabel* buddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    // Qt measures the text in one piece but draws the underlined letter on its
    // own, without the kerning against its neighbours: the label came out
    // wider than it measured, and the widest one was cut short.
    QFont font = label->font();
    font.setKerning(false);
    label->setFont(font);
    label->setBuddy(buddy);
    return label;
}

}  // namespace corvane::ui
