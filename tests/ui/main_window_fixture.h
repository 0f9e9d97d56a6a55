#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "config/prefs.h"
#include "ui/app_state.h"
#include "ui/main_window.h"
#include "util/paths.h"
#include "window_lookup.h"

namespace corvane::ui {

// The passcode of the fixtures' known answers.
inline constexpr const char* kPasscode = "correct horse";

// A main window over a fresh state; the test sets the preferences first.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(util::joinPath(util::homeDir(), ".corvane.json"));
        state_ = std::make_unique<AppState>(newAppState(*qApp));
        state_->Prefs = config::defaultPrefs();
        state_->Prefs.Algorithm = 0;         // the fast algorithm, unless a test needs v3
        state_->Prefs.CachePassword = true;  // no caching question, unless a test asks
    }
    void TearDown() override {
        window_.reset();
        closeAllWindows();
    }

    MainWindow& open(std::chrono::milliseconds unlockDelay = kUnlockDelay) {
        window_ = ShowMainWindow(*state_, unlockDelay);
        return *window_;
    }
    template <class T>
    T* find(const char* name) const {
        return findNamed<T>(window_.get(), name);
    }
    QLineEdit* entry(const char* name) const { return find<QLineEdit>(name); }
    // Clicks, then lets a derivation the click started show its result.
    void click(const char* name) const {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
        settle();
    }
    void settle() const {
        const QWidget* busy = find<QWidget>("busyIndicator");
        EXPECT_TRUE(QTest::qWaitFor([busy] { return busy->isHidden(); }, 60000));
    }

    void fill(const QString& account, const QString& passcode, const QString& pin) const {
        entry("accountEntry")->setText(account);
        entry("passcodeEntry")->setText(passcode);
        entry("pinEntry")->setText(pin);
    }

    // Runs the event loop with `action` posted into it; the loop's exit code,
    // or -1 when nothing ended it within a few seconds.
    int runUntilQuit(const std::function<void()>& action) const {
        QTimer::singleShot(0, window_.get(), action);
        QTimer::singleShot(5000, window_.get(), [] { QCoreApplication::exit(-1); });
        return state_->Run();
    }

    std::unique_ptr<AppState> state_;
    std::unique_ptr<MainWindow> window_;
};

// The same with the account store switched on, in a folder of its own.
class StoreWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(storeDir_.isValid());
        state_->Prefs.StoreAccounts = true;
        state_->Prefs.StoreLocation = storeDir_.path().toStdString();
    }

    QTemporaryDir storeDir_;
};

// Answers a dialog made by showCheckDialog: ticks the box if asked and
// presses the button showing this text.
inline void answer(QWidget* dialog, bool tick, const QString& button) {
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>()->setChecked(tick);
    for (auto* candidate : dialog->findChildren<QAbstractButton*>()) {
        if (QString(candidate->text()).remove(u'&') == button) {
            candidate->click();
            return;
        }
    }
    FAIL() << "no button " << button.toStdString();
}

}  // namespace corvane::ui
