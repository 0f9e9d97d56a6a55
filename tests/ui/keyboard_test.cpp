// Enter and Escape, and the order and focus of the dialogs one generation opens.
#include <QMessageBox>
#include <QPushButton>

#include "every_window.h"
#include "main_window_fixture.h"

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
    EXPECT_TRUE(closedAndDeleted(watched));
}

TEST(SecondaryWindows, EscapeClosesEach) {
    AppState state;
    state.App = qApp;
    state.DB = sampleStore();
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(state);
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
    auto* no = question->findChild<QPushButton*>(u"dismissButton"_s);
    EXPECT_EQ(no->text(), u"No"_s);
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
