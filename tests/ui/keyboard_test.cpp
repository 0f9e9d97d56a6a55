// Enter and Escape, Tab, mnemonics and shortcuts, and the order and focus of
// the dialogs one generation opens.
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "every_window.h"
#include "main_window_fixture.h"
#include "ui/cache_prompt.h"
#include "ui/dialogs.h"
#include "ui/option_selects.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The window with the keyboard, once the platform has activated it.
QWidget* activated(QWidget* window) {
    if (window == nullptr) return nullptr;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    return window;
}

// A dialog takes keys once the moment that tells a double press from two
// single ones has passed since it appeared.
void waitPastFirstMoment() {
    QTest::qWait(QGuiApplication::styleHints()->keyboardInputInterval() + 100);
}

// The object names Tab visits from the focused widget, `steps` times.
QStringList tabPath(int steps) {
    QStringList path{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        path << QApplication::focusWidget()->objectName();
    }
    return path;
}

// "+" once sat after the account, so the spaces of a passcode typed after a
// Tab pressed it and changed the password unseen.
TEST_F(MainWindowTest, TabFollowsTheFormWithTheVersionAfterTheOptions) {
    QTemporaryDir storeDir;
    state_->Prefs.StoreAccounts = true;  // Save and the Account List in the path too
    state_->Prefs.StoreLocation = storeDir.path().toStdString();
    state_->Prefs.DefaultPasswordType = kCustomType;
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    ASSERT_TRUE(find<QPushButton>("saveButton")->isVisible());

    activated(window_.get());
    entry("accountEntry")->setFocus();
    EXPECT_EQ(tabPath(15),
              QStringList({u"accountEntry"_s, u"passcodeEntry"_s, u"pinEntry"_s,
                           u"algorithmSelect"_s, u"passwordTypeSelect"_s, u"lengthSlider"_s,
                           u"lengthEntry"_s, u"specialCheck"_s, u"versionButton"_s,
                           u"generateButton"_s, u"resultEntry"_s, u"copyButton"_s, u"saveButton"_s,
                           u"accountListButton"_s, u"settingsButton"_s, u"accountEntry"_s}));
}

TEST_F(MainWindowTest, VersionStepsByItsShortcutAndItsChangeIsHighlighted) {
    open();
    activated(window_.get());
    auto* button = find<QPushButton>("versionButton");
    auto* label = find<QLabel>("versionLabel");
    ASSERT_FALSE(button->shortcut().isEmpty());
    EXPECT_TRUE(button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)))
        << button->toolTip().toStdString();
    EXPECT_FALSE(label->autoFillBackground()) << "v1 at the start is no change";

    QTest::keySequence(entry("accountEntry"), button->shortcut());
    // A button's shortcut shows it pressed for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([label] { return label->text() == u"v2"_s; }));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window),
              window_->palette().color(QPalette::Highlight));
    EXPECT_TRUE(QTest::qWaitFor([label] { return !label->autoFillBackground(); }, 5000))
        << "the highlight is brief";

    QTest::keyClick(entry("accountEntry"), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([label] { return label->text() == u"v3"_s; }))
        << "Ctrl with the key that gives + when shifted";
}

TEST_F(MainWindowTest, ShowHideTogglesAnswerAShortcutFromTheirEntry) {
    open();
    activated(window_.get());
    for (const char* name : {"passcodeEntry", "pinEntry"}) {
        QLineEdit* secret = entry(name);
        QAction* reveal = nullptr;
        for (QAction* action : secret->actions()) {
            if (action->isCheckable()) reveal = action;
        }
        ASSERT_NE(reveal, nullptr) << name;
        ASSERT_FALSE(reveal->shortcut().isEmpty()) << name;
        EXPECT_TRUE(
            reveal->toolTip().contains(reveal->shortcut().toString(QKeySequence::NativeText)));

        secret->setFocus();
        QTest::keySequence(secret, reveal->shortcut());
        EXPECT_EQ(secret->echoMode(), QLineEdit::Normal) << name;
        QTest::keySequence(secret, reveal->shortcut());
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password) << name;
    }
}

// Every button and form label of `window` has a mnemonic of its own; the
// text without its "&" is the label the window always had.
void expectMnemonics(QWidget* window, const std::set<QString>& texts = {}) {
    ASSERT_NE(window, nullptr);
    const std::string where = window->objectName().toStdString();
    std::set<QString> seen;
    QStringList labels;
    auto check = [&](const QString& text, const QString& what) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        EXPECT_FALSE(key.isEmpty()) << where << " / " << what.toStdString();
        EXPECT_TRUE(seen.insert(key.toString()).second)
            << where << " / " << what.toStdString() << ": " << key.toString().toStdString()
            << " twice";
        labels << QString(text).remove(u'&');
    };
    std::set<QWidget*> labelled;
    for (auto* form : window->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            auto* item = form->itemAt(row, QFormLayout::LabelRole);
            auto* label = item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
            if (label == nullptr) continue;
            EXPECT_NE(label->buddy(), nullptr) << where << " / " << label->text().toStdString();
            labelled.insert(label->buddy());
            check(label->text(), label->text());
        }
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        // "+" and the show/hide toggles: a symbol or an icon, with a shortcut
        // instead; a check box may take its form label's mnemonic.
        if (button->text().isEmpty() || button->text() == u"+"_s) continue;
        if (labelled.contains(button) && !button->text().contains(u'&')) continue;
        check(button->text(), button->objectName());
    }
    for (const QString& text : texts) EXPECT_TRUE(labels.contains(text)) << text.toStdString();
}

TEST_F(MainWindowTest, EveryButtonAndFormLabelHasAMnemonic) {
    state_->DB = sampleStore();
    open();
    expectMnemonics(window_.get(),
                    {u"Account"_s, u"Passcode"_s, u"PIN"_s, u"Algorithm"_s, u"Password Type"_s,
                     u"Options"_s, u"Generate Password"_s, u"Copy Password to Clipboard"_s,
                     u"Save Account Info"_s, u"Account List"_s, u"Settings"_s});
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_, window_.get());
        expectMnemonics(visibleWindow(QLatin1StringView(secondary.name)));
    }
    expectMnemonics(showCheckDialog(
        window_.get(),
        {u"question"_s, u"Question"_s, {u"Really?"_s}, u"&Remember"_s, u"&Yes"_s, u"&No"_s},
        [](bool, bool) {}));
}

TEST_F(MainWindowTest, EnterInPasscodeOrPINGenerates) {
    for (const char* field : {"passcodeEntry", "pinEntry"}) {
        open();
        fill(u"example.com"_s, u"correct horse"_s, u"1234"_s);
        QTest::keyClick(entry(field), Qt::Key_Return);
        settle();
        EXPECT_FALSE(entry("resultEntry")->text().isEmpty()) << field;
        window_.reset();
    }
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
    open();
    QTest::keyClick(find<QPushButton>("settingsButton"), Qt::Key_Return);
    QWidget* settings = visibleWindow(u"settingsWindow"_s);
    ASSERT_NE(settings, nullptr);

    // In the settings window too, which is no dialog.
    auto* save = settings->findChild<QPushButton*>(u"saveSettingsButton"_s);
    const QPointer<QWidget> watched(settings);
    QTest::keyClick(save, Qt::Key_Enter);
    EXPECT_TRUE(QTest::qWaitFor([&watched] { return closedAndDeleted(watched); }));
}

TEST(SecondaryWindows, EscapeClosesEach) {
    AppState state;
    state.App = qApp;
    state.DB = sampleStore();
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(state, nullptr);
        const QPointer<QWidget> window(activated(visibleWindow(QLatin1StringView(secondary.name))));
        ASSERT_FALSE(window.isNull()) << secondary.name;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(),
                        Qt::Key_Escape);
        EXPECT_TRUE(closedAndDeleted(window)) << secondary.name;
    }
}

// The passcode warning first, then the caching question, each with the
// keyboard on its default button; the question's default keeps nothing.
TEST_F(MainWindowTest, GenerationDialogsOpenInTurnWithFocus) {
    state_->Prefs.CachePassword.reset();
    open();
    fill(u"example.com"_s, u"abcde"_s, u"1234"_s);
    click("generateButton");

    QWidget* warning = activated(visibleWindow(u"informationDialog"_s));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s), nullptr) << "not stacked over the warning";
    EXPECT_EQ(QApplication::focusWidget(), warning->findChild<QPushButton*>(u"okButton"_s));
    waitPastFirstMoment();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QWidget* question = activated(visibleWindow(u"cacheQuestion"_s));
    ASSERT_NE(question, nullptr);
    // A plain dialog: nothing to minimise or maximise.
    EXPECT_TRUE(question->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(question->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* no = question->findChild<QPushButton*>(u"dismissButton"_s);
    EXPECT_EQ(no->text(), u"&No"_s);
    EXPECT_TRUE(no->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), no);
    waitPastFirstMoment();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s), nullptr);
    EXPECT_FALSE(state_->CacheEnabled);
    EXPECT_TRUE(state_->CachedPasscode.empty());
    EXPECT_FALSE(state_->Prefs.CachePassword.has_value());
}

TEST_F(MainWindowTest, ErrorDialogHasAPlainNamedOKButton) {
    open();
    fill(u"example.com"_s, u"correct horse"_s, u"12"_s);
    click("generateButton");
    QWidget* error = activated(visibleWindow(u"errorDialog"_s));
    ASSERT_NE(error, nullptr);
    auto* ok = error->findChild<QPushButton*>(u"okButton"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->icon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

// What a field holds, as text; nothing for a widget that is no field.
std::optional<QString> fieldState(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* select = qobject_cast<const QComboBox*>(widget))
        return QString::number(select->currentIndex());
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return QString::number(slider->value());
    if (const auto* box = qobject_cast<const QAbstractButton*>(widget); box && box->isCheckable())
        return box->isChecked() ? u"ticked"_s : u"unticked"_s;
    return std::nullopt;
}

std::string fieldStates(const QWidget* window) {
    QStringList states;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto state = fieldState(widget)) states << widget->objectName() + u'=' + *state;
    }
    return states.join(u", "_s).toStdString();
}

// Alt with a letter that is no mnemonic typed it into the focused field, the
// hidden passcode included; Alt+H while the Length row was hidden added an
// "h" to the account. Mnemonics and shortcuts still work.
TEST_F(MainWindowTest, AltWithAKeyThatIsNoMnemonicChangesNoField) {
    state_->DB = sampleStore();
    state_->Prefs.DefaultPasswordType = 1;  // the Length rows hidden, and their Alt+H
    open();
    fill(u"example.org"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    const auto altKeysChangeNothing = [](QWidget* window) {
        ASSERT_NE(window, nullptr);
        activated(window);
        const std::string before = fieldStates(window);
        for (QWidget* field : window->findChildren<QWidget*>()) {
            if (!fieldState(field) || !field->isVisible() || !field->isEnabled() ||
                !(field->focusPolicy() & Qt::TabFocus))
                continue;
            field->setFocus();
            for (const Qt::Key key : {Qt::Key_W, Qt::Key_H, Qt::Key_Q, Qt::Key_7, Qt::Key_Space,
                                      Qt::Key_Up, Qt::Key_Right, Qt::Key_End})
                QTest::keyClick(field, key, Qt::AltModifier);
        }
        EXPECT_EQ(fieldStates(window), before) << window->objectName().toStdString();
    };
    altKeysChangeNothing(window_.get());
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_, window_.get());
        altKeysChangeNothing(visibleWindow(QLatin1StringView(secondary.name)));
    }
    promptCachePreference(*state_, window_.get(), kPasscode, "1234");
    QWidget* question = visibleWindow(u"cacheQuestion"_s);
    waitPastFirstMoment();
    altKeysChangeNothing(question);

    QTest::keyClick(question->focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindow(u"cacheQuestion"_s) == nullptr; }));
    activated(window_.get());
    QTest::keyClick(entry("accountEntry"), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), entry("passcodeEntry"));
    find<QComboBox>("passwordTypeSelect")->setCurrentIndex(kCustomType);
    QTest::keyClick(entry("passcodeEntry"), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), entry("lengthEntry"));
}

// Enter held down since the click on Generate answered the caching question
// with its default, and a double Enter dismissed the passcode warning.
struct EarlyKeys {
    const char* label;
    bool atOnce;  // as the dialog appears, or once it could take a fresh press
    std::function<void(QWidget* focused, const QKeySequence& mnemonic)> press;
    friend void PrintTo(const EarlyKeys& c, std::ostream* os) { *os << c.label; }
};

// Three auto-repeats of a key held down, as the platform reports them.
void holdDown(QWidget* to, QKeyCombination key, const QString& text) {
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key.key(), key.keyboardModifiers(), text, true);
            QApplication::sendEvent(to, &event);
        }
    }
}

class KeysFromBefore : public MainWindowTest, public ::testing::WithParamInterface<EarlyKeys> {};

TEST_P(KeysFromBefore, AnswerNoQuestion) {
    open();
    const std::pair<QString, std::function<void()>> asks[] = {
        {u"cacheQuestion"_s,
         [this] { promptCachePreference(*state_, window_.get(), kPasscode, "1234"); }},
        {u"informationDialog"_s,
         [this] { showInformation(window_.get(), u"Password problem"_s, u"Rather short."_s); }},
    };
    for (const auto& [name, ask] : asks) {
        SCOPED_TRACE(name.toStdString());
        ask();
        const QPointer<QWidget> dialog(visibleWindow(name));
        ASSERT_FALSE(dialog.isNull());
        auto* button = qobject_cast<QAbstractButton*>(dialog->focusWidget());
        ASSERT_NE(button, nullptr);
        if (!GetParam().atOnce) {
            activated(dialog);
            waitPastFirstMoment();
        }
        GetParam().press(button, QKeySequence::mnemonic(button->text()));
        QTest::qWait(200);  // a mnemonic clicks after showing its button pressed
        ASSERT_NE(visibleWindow(name), nullptr);

        // A fresh press answers it.
        if (GetParam().atOnce) waitPastFirstMoment();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(closedAndDeleted(dialog));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeldOrDouble, KeysFromBefore,
    ::testing::Values(EarlyKeys{"double_enter", true,
                                [](QWidget* focused, const QKeySequence&) {
                                    QTest::keyClick(focused, Qt::Key_Return);
                                }},
                      EarlyKeys{"enter_held", false,
                                [](QWidget* focused, const QKeySequence&) {
                                    holdDown(focused, Qt::Key_Return, u"\r"_s);
                                }},
                      EarlyKeys{"escape_held", false,
                                [](QWidget* focused, const QKeySequence&) {
                                    holdDown(focused, Qt::Key_Escape, u"\x1b"_s);
                                }},
                      EarlyKeys{"mnemonic_held", false,
                                [](QWidget* focused, const QKeySequence& mnemonic) {
                                    if (mnemonic.isEmpty()) return;  // "OK" has none
                                    holdDown(focused, mnemonic[0],
                                             QKeySequence(mnemonic[0].key()).toString().toLower());
                                }}),
    [](const auto& test) { return std::string(test.param.label); });

// Save Settings is drawn as the default button, yet Enter in a field did nothing.
TEST_F(MainWindowTest, EnterInASettingsFieldSaves) {
    state_->Prefs.StoreAccounts = true;  // the location entry open to the keyboard
    open();
    for (const char* field : {"locationEntry", "typeSelect", "specialCheck", "delaySlider"}) {
        SCOPED_TRACE(field);
        const bool special = state_->Prefs.DefaultSpecialChars;
        ShowStoreSettings(*state_, window_.get(), {});
        const QPointer<QWidget> settings(activated(visibleWindow(u"settingsWindow"_s)));
        ASSERT_FALSE(settings.isNull());
        findNamed<QCheckBox>(settings, "specialCheck")->toggle();
        auto* target = findNamed<QWidget>(settings, field);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&settings] { return closedAndDeleted(settings); }));
        EXPECT_NE(state_->Prefs.DefaultSpecialChars, special);
        ASSERT_TRUE(config::Load().has_value());
        EXPECT_EQ(config::Load()->DefaultSpecialChars, !special) << "written to the file";
    }
}

}  // namespace
}  // namespace corvane::ui
