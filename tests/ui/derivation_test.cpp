// Generate and the store unlock derive on a worker thread: the window keeps
// taking events meanwhile, applies only what still matches its inputs, and
// gives the work area back after a quiet spell.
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
    for (const char* control : {"accountEntry", "passcodeEntry", "pinEntry", "algorithmSelect",
                                "generateButton", "copyButton", "settingsButton"})
        EXPECT_FALSE(find<QWidget>(control)->isEnabled()) << control;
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
    EXPECT_EQ(QApplication::focusWidget(), entry("pinEntry")) << "focus comes back";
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
    ASSERT_GT(core::KeptArgon2Bytes(), 0U);

    auto* rest = find<QTimer>("workAreaTimer");
    EXPECT_TRUE(rest->isActive());
    EXPECT_EQ(rest->interval(), 60000);

    entry("pinEntry")->setText(u"1234"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return state_->DB != nullptr; }, 30000));
    EXPECT_FALSE(find<QLabel>("storeNotice")->isVisible()) << "the typo is mended";

    rest->setInterval(0);  // the quiet spell is over
    EXPECT_TRUE(QTest::qWaitFor([] { return core::KeptArgon2Bytes() == 0; }, 5000));
}

}  // namespace
}  // namespace corvane::ui
