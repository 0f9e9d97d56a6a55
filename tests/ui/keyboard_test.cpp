// Enter and Escape, and the order and focus of the dialogs one generation opens.
#include <QMessageBox>
#include <QPushButton>

#include "every_window.h"
#include "main_window_fixture.h"

namespace corvane::ui {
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
        fill("example.com", "correct horse", "1234");
        QTest::keyClick(entry(field), Qt::Key_Return);
        EXPECT_FALSE(entry("resultEntry")->text().isEmpty()) << field;
        window_.reset();
    }
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
    open();
    QTest::keyClick(find<QPushButton>("settingsButton"), Qt::Key_Return);
    QWidget* settings = visibleWindow("settingsWindow");
    ASSERT_NE(settings, nullptr);

    // In the settings window too, which is no dialog.
    auto* save = settings->findChild<QPushButton*>("saveSettingsButton");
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
        const QPointer<QWidget> window(activated(visibleWindow(secondary.name)));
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
    fill("example.com", "abcde", "1234");
    click("generateButton");

    QWidget* warning = activated(visibleWindow("informationDialog"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(visibleWindow("cacheQuestion"), nullptr) << "not stacked over the warning";
    EXPECT_EQ(QApplication::focusWidget(), warning->findChild<QPushButton*>("okButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QWidget* question = activated(visibleWindow("cacheQuestion"));
    ASSERT_NE(question, nullptr);
    auto* no = question->findChild<QPushButton*>("dismissButton");
    EXPECT_EQ(no->text(), "No");
    EXPECT_TRUE(no->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), no);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(visibleWindow("cacheQuestion"), nullptr);
    EXPECT_FALSE(state_->CacheEnabled);
    EXPECT_TRUE(state_->CachedPasscode.empty());
    EXPECT_FALSE(state_->Prefs.CachePassword.has_value());
}

TEST_F(MainWindowTest, ErrorDialogHasAPlainNamedOKButton) {
    open();
    fill("example.com", "correct horse", "12");
    click("generateButton");
    QWidget* error = activated(visibleWindow("errorDialog"));
    ASSERT_NE(error, nullptr);
    auto* ok = error->findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->icon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

}  // namespace
}  // namespace corvane::ui
