// Generate and the store unlock derive on a worker thread: the window keeps
// taking events meanwhile, applies only what still matches its inputs, and
// gives the work area back after a quiet spell.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "core/argon2.h"
#include "main_window_fixture.h"
#include "store/db.h"
#include "ui/tray.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The costliest click: a v3 password and the store key, two 64 MiB derivations.
class DerivationTest : public StoreWindowTest {
protected:
    void SetUp() override {
        StoreWindowTest::SetUp();
        state_->Prefs.Algorithm = 1;
    }
    // No background unlock gets in the way, unless a test asks for one.
    MainWindow& openWithoutUnlock() { return open(std::chrono::minutes(10)); }
    void startGenerate() const {
        QTest::mouseClick(find<QPushButton>("generateButton"), Qt::LeftButton);
    }
};

TEST_F(DerivationTest, WindowTakesEventsWhileGenerating) {
    MainWindow& window = openWithoutUnlock();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    entry("pinEntry")->setFocus();
    QTest::keyClick(entry("pinEntry"), Qt::Key_Return);

    // Back in the event loop before the password exists.
    EXPECT_TRUE(find<QProgressBar>("busyIndicator")->isVisible());
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
    for (const char* control : {"generateButton", "copyButton", "settingsButton"})
        EXPECT_FALSE(find<QWidget>(control)->isEnabled()) << control;
    for (const char* input : {"accountEntry", "passcodeEntry", "pinEntry", "algorithmSelect"})
        EXPECT_TRUE(find<QWidget>(input)->isEnabled()) << input;
    // The primary button was drawn in the highlight colour while disabled too.
    const QPalette generate = find<QWidget>("generateButton")->palette();
    EXPECT_EQ(generate.color(QPalette::Active, QPalette::Button),
              generate.color(QPalette::Active, QPalette::Highlight));
    EXPECT_NE(generate.color(QPalette::Disabled, QPalette::Button),
              generate.color(QPalette::Active, QPalette::Button));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    settle();
    EXPECT_GT(ticks, 0) << "a timer fired while the window waited for the password";

    EXPECT_EQ(entry("resultEntry")->text(), u"rJ75GyNo"_s);
    EXPECT_TRUE(find<QWidget>("generateButton")->isEnabled());
    EXPECT_TRUE(find<QWidget>("copyButton")->isEnabled());
    EXPECT_TRUE(find<QWidget>("saveButton")->isVisible()) << "the store opened on the worker";
    EXPECT_NE(state_->DB, nullptr);
    EXPECT_TRUE(state_->V3Checked && state_->CryptoCheck);
    EXPECT_EQ(QApplication::focusWidget(), entry("pinEntry")) << "focus stays";
}

// "777" typed right after Enter was lost, and so were a paste, the show
// toggle and the next version: the form took no input while deriving.
TEST_F(DerivationTest, KeysTypedWhileGeneratingAreKept) {
    MainWindow& window = openWithoutUnlock();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    QGuiApplication::clipboard()->setText(u" staple"_s);
    QLineEdit* pin = entry("pinEntry");
    pin->setFocus();
    QTest::keyClick(pin, Qt::Key_Return);
    ASSERT_TRUE(find<QProgressBar>("busyIndicator")->isVisible());

    QLineEdit* account = entry("accountEntry");
    account->setFocus();
    QTest::keyClicks(account, u"777"_s);
    QLineEdit* passcode = entry("passcodeEntry");
    passcode->setFocus();
    passcode->end(false);
    QTest::keySequence(passcode, QKeySequence::Paste);
    QTest::keyClick(passcode, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(passcode, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(find<QProgressBar>("busyIndicator")->isVisible()) << "all typed while deriving";
    // A button's shortcut shows it pressed for a moment before it clicks.
    auto* version = find<QLabel>("versionLabel");
    EXPECT_TRUE(QTest::qWaitFor([version] { return version->text() == u"v2"_s; }));
    settle();

    EXPECT_EQ(account->text(), u"example.com777"_s);
    EXPECT_EQ(passcode->text(), QString::fromUtf8(kPasscode) + u" staple"_s);
    EXPECT_EQ(passcode->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s) << "the password of the old inputs is dropped";
    EXPECT_EQ(state_->DB, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), passcode);
}

// A second Enter asks for the password already under way: one derivation,
// one warning about the short passcode.
TEST_F(DerivationTest, EnterAgainWhileGeneratingStartsNoSecond) {
    openWithoutUnlock();
    fill(u"example.com"_s, u"short"_s, u"1234"_s);
    for (int press = 0; press < 2; ++press) QTest::keyClick(entry("pinEntry"), Qt::Key_Return);
    settle();
    QTest::qWait(50);  // a second result, if any, is delivered now
    int warnings = 0;
    for (QWidget* shown : QApplication::topLevelWidgets())
        warnings += shown->objectName() == u"informationDialog"_s && shown->isVisible();
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(entry("resultEntry")->text().isEmpty());
}

// The account list stays usable during a derivation; a record picked there
// makes the password under way belong to other inputs.
TEST_F(DerivationTest, ResultOfChangedInputsIsDropped) {
    MainWindow& window = openWithoutUnlock();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    startGenerate();
    window.onSelect({.AccountName = "other.example",
                     .Length = 16,
                     .SpecialChars = true,
                     .Version = 2,
                     .Algorithm = 1,
                     .Created = {}});
    settle();
    EXPECT_EQ(entry("accountEntry")->text(), u"other.example"_s);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
    EXPECT_FALSE(find<QWidget>("copyButton")->isEnabled());
    EXPECT_EQ(state_->DB, nullptr);
    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s), nullptr);
}

TEST_F(DerivationTest, QuittingMidDerivationWipesEverySecret) {
    state_->CacheEnabled = true;
    state_->CachedPasscode = util::SecureBytes("cached before");
    openWithoutUnlock();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([this, menu] {
                  startGenerate();
                  menu->actions().back()->trigger();
              }),
              0);
    QTest::qWait(50);  // whatever the worker posted is delivered now, if ever
    EXPECT_EQ(state_->DB, nullptr) << "no store opened after the wipe";
    EXPECT_TRUE(state_->CachedPasscode.empty());
    EXPECT_TRUE(state_->CachedPIN.empty());
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
}

TEST_F(DerivationTest, UnlockHidesTheTypoNoticeAndGivesTheWorkAreaBack) {
    const core::KeepArgon2Memory keep;
    ASSERT_TRUE(store::Open(storeDir_.path().toStdString(), kPasscode, "1234")
                    ->SaveAccount({.AccountName = "saved.example",
                                   .Length = 8,
                                   .SpecialChars = false,
                                   .Version = 1,
                                   .Algorithm = 1,
                                   .Created = {}}));
    open(std::chrono::milliseconds(0));
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"5678"_s);
    click("generateButton");
    ASSERT_TRUE(find<QLabel>("storeNotice")->isVisible());
    ASSERT_GT(core::keptArgon2Bytes(), 0U);

    auto* rest = find<QTimer>("workAreaTimer");
    EXPECT_TRUE(rest->isActive());
    EXPECT_EQ(rest->interval(), 60000);

    entry("pinEntry")->setText(u"1234"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return state_->DB != nullptr; }, 30000));
    EXPECT_FALSE(find<QLabel>("storeNotice")->isVisible()) << "the typo is mended";

    rest->setInterval(0);  // the quiet spell is over
    EXPECT_TRUE(QTest::qWaitFor([] { return core::keptArgon2Bytes() == 0; }, 5000));
}

}  // namespace
}  // namespace corvane::ui
