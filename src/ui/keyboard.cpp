#include "ui/keyboard.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace corvane::ui {

using namespace Qt::StringLiterals;

void enterPressesFocusedButton(QWidget* window) {
    // Auto-default buttons take Enter while they have the focus; outside a
    // dialog Qt leaves that off.
    for (auto* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void escapeCloses(QWidget* window) {
    auto* close = new QAction(window);
    close->setObjectName(u"closeOnEscape"_s);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    window->addAction(close);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
}

}  // namespace corvane::ui
