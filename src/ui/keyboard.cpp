#include "ui/keyboard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QStyleHints>
#include <QWidget>

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: return true;
        default: return false;
    }
}

// Sees a key press only after the mnemonics and shortcuts have passed it on
// to the focused widget, which would type its text or step its value.
class StrayAltKeys final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StrayAltKeys)

public:
    using QObject::QObject;
    ~StrayAltKeys() override = default;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        // Ctrl+Alt is AltGr on Windows, which types characters of its own;
        // Alt alone may be a style's cue to underline the mnemonics; menus
        // and open lists pick their items with Alt and a letter.
        if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier) ||
            isModifierKey(key.key()) || QApplication::activePopupWidget() != nullptr) {
            return false;
        }
        // Opens the list, changing nothing.
        return key.key() != Qt::Key_Down || qobject_cast<QComboBox*>(receiver) == nullptr;
    }
};

// A press counts from the moment that tells two presses from one after the
// dialog appeared: sooner, it is the second of a double press begun before.
// An auto-repeat counts only for a key whose first press the dialog took.
class FreshKeysOnly final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FreshKeysOnly)

public:
    explicit FreshKeysOnly(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}
    ~FreshKeysOnly() override = default;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == dialog_ && event->type() == QEvent::Show) {
            shown_.start();
            return false;
        }
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
             type != QEvent::KeyRelease) ||
            !receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != dialog_) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (type == QEvent::KeyRelease) {
            if (!taken_.contains(key.key())) return true;
            if (!key.isAutoRepeat()) taken_.remove(key.key());
            return false;
        }
        if (!fresh(key)) {
            // Taken here, a stale press reaches no mnemonic either.
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress) taken_.insert(key.key());
        return false;
    }

private:
    [[nodiscard]] bool fresh(const QKeyEvent& key) const {
        if (key.isAutoRepeat()) return taken_.contains(key.key());
        return shown_.isValid() &&
               shown_.elapsed() >= QGuiApplication::styleHints()->keyboardInputInterval();
    }

    QDialog* dialog_;
    QElapsedTimer shown_;
    QSet<int> taken_;  // the keys whose press the dialog took and that are still down
};

}  // namespace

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

void ignoreStrayAltKeys(QApplication& app) {
    if (app.findChild<StrayAltKeys*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
    app.installEventFilter(new StrayAltKeys(&app));
}

void takeOnlyFreshKeys(QDialog* dialog) {
    // On the application: keys go to the dialog's focused button, not to it.
    QCoreApplication::instance()->installEventFilter(new FreshKeysOnly(dialog));
}

}  // namespace corvane::ui

#include "keyboard.moc"
