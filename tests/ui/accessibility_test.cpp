// Walks every window's widgets: each control a keyboard or a screen reader can
// reach has an accessible name, and the named ones carry their visible label.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMap>

#include "every_window.h"
#include "main_window_fixture.h"
#include "ui/cache_prompt.h"
#include "ui/dialogs.h"

namespace corvane::ui {
namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

// What a keyboard or a screen reader reaches: shown, and focusable or a button.
bool isControl(QWidget* window, QWidget* widget) {
    return widget->isVisibleTo(window) &&
           (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget));
}

// Fails on every control of `window` without an accessible name, and on every
// button or check box without an object name.
void expectNamed(QWidget* window) {
    ASSERT_NE(window, nullptr);
    const std::string where = window->objectName().toStdString();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isControl(window, widget)) continue;
        const std::string what = where + " / " + widget->metaObject()->className() + " " +
                                 widget->objectName().toStdString();
        EXPECT_FALSE(accessibleName(widget).isEmpty()) << what;
        if (qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_FALSE(widget->objectName().isEmpty()) << what;
        }
    }
}

// Object name -> accessible name, for controls whose label sits beside them.
// The name given to the widget: on Linux Qt reports a select's current option
// as its name and its label through a relation.
void expectNames(QWidget* window, const QMap<QString, QString>& names) {
    for (auto it = names.begin(); it != names.end(); ++it) {
        auto* widget = window->findChild<QWidget*>(it.key());
        ASSERT_NE(widget, nullptr) << it.key().toStdString();
        EXPECT_EQ(widget->accessibleName(), it.value()) << it.key().toStdString();
    }
}

TEST_F(MainWindowTest, EveryControlOfEveryWindowHasAnAccessibleName) {
    state_->Prefs.DefaultPasswordType = 3;  // the length row shown too
    state_->DB = sampleStore();
    open();
    expectNamed(window_.get());
    expectNames(window_.get(), {{"accountEntry", "Account"},
                                {"passcodeEntry", "Passcode"},
                                {"pinEntry", "PIN"},
                                {"algorithmSelect", "Algorithm"},
                                {"passwordTypeSelect", "Password Type"},
                                {"lengthEntry", "Length"},
                                {"lengthSlider", "Length"},
                                {"resultEntry", "Your generated password"},
                                {"passcodeFingerprint", "Passcode fingerprint"}});
    QStringList toggles;
    for (auto* toggle : window_->findChildren<QWidget*>("revealToggle")) {
        toggles << accessibleName(toggle);
    }
    EXPECT_EQ(toggles, QStringList({"Show or hide Passcode", "Show or hide PIN"}));

    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_);
        expectNamed(visibleWindow(secondary.name));
    }
    expectNames(visibleWindow("settingsWindow"), {{"locationEntry", "Store Location"},
                                                  {"typeSelect", "Default Password Type"},
                                                  {"algorithmSelect", "Default Algorithm"},
                                                  {"delaySlider", "Clipboard Wipe Delay"}});
    expectNames(visibleWindow("accountListWindow"), {{"accountTable", "Accounts"}});
    QWidget* about = visibleWindow("aboutWindow");
    for (auto* label : about->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            EXPECT_EQ(accessibleName(label), "CorVane logo");
        }
    }

    expectNamed(showError(window_.get(), "a message"));
    promptCachePreference(*state_, window_.get(), "correct horse", "1234");
    expectNamed(visibleWindow("cacheQuestion"));
}

}  // namespace
}  // namespace corvane::ui
