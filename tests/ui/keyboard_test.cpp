// Enter and Escape, Tab, mnemonics and shortcuts, and the order and focus of
// the dialogs one generation opens.
#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <set>

#include "every_window.h"
#include "main_window_fixture.h"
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

}  // namespace
}  // namespace corvane::ui
