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

using namespace Qt::StringLiterals;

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
    expectNames(window_.get(), {{u"accountEntry"_s, u"Account"_s},
                                {u"passcodeEntry"_s, u"Passcode"_s},
                                {u"pinEntry"_s, u"PIN"_s},
                                {u"algorithmSelect"_s, u"Algorithm"_s},
                                {u"passwordTypeSelect"_s, u"Password Type"_s},
                                {u"lengthEntry"_s, u"Length"_s},
                                {u"lengthSlider"_s, u"Length"_s},
                                {u"resultEntry"_s, u"Your generated password"_s},
                                {u"passcodeFingerprint"_s, u"Passcode fingerprint"_s}});
    QStringList toggles;
    for (auto* toggle : window_->findChildren<QWidget*>(u"revealToggle"_s)) {
        toggles << accessibleName(toggle);
    }
    EXPECT_EQ(toggles, QStringList({u"Show or hide Passcode"_s, u"Show or hide PIN"_s}));

    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_, window_.get());
        expectNamed(visibleWindow(QLatin1StringView(secondary.name)));
    }
    expectNames(visibleWindow(u"settingsWindow"_s),
                {{u"locationEntry"_s, u"Store Location"_s},
                 {u"typeSelect"_s, u"Default Password Type"_s},
                 {u"algorithmSelect"_s, u"Default Algorithm"_s},
                 {u"delaySlider"_s, u"Clipboard Wipe Delay"_s}});
    expectNames(visibleWindow(u"accountListWindow"_s), {{u"accountTable"_s, u"Accounts"_s}});
    QWidget* about = visibleWindow(u"aboutWindow"_s);
    for (auto* label : about->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            EXPECT_EQ(accessibleName(label), u"CorVane logo"_s);
        }
    }

    expectNamed(showError(window_.get(), u"a message"_s));
    promptCachePreference(*state_, window_.get(), "correct horse", "1234");
    expectNamed(visibleWindow(u"cacheQuestion"_s));
}

}  // namespace
}  // namespace corvane::ui
