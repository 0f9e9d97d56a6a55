#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "store/db.h"
#include "ui/clipboard.h"
#include "ui/worker.h"
#include "util/secure_bytes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;

namespace corvane::ui {

struct AppState;
class CustomLengthRow;
class FingerprintBadge;

// The program's one permanent window: account, passcode, PIN and options in,
// the generated password out. Built once, then only shown and hidden.
class MainWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The store unlocks once passcode and PIN have rested for `unlockDelay`.
    MainWindow(AppState& state, std::chrono::milliseconds unlockDelay);
    ~MainWindow() override;

    // Fills the form from a record picked in the account list.
    void onSelect(const store::AccountDetails& account);

    // With a tray icon, closing hides the window; without one it quits.
    void setTrayIcon(QSystemTrayIcon* tray) { tray_ = tray; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void layOut();
    void connectControls();

    void setVersion(std::int64_t version);
    void highlightVersion(bool on);
    // Save and the Account List as the store allows: Save only while it is
    // on, the list only while it is open, and why not where it is not.
    void showStoreState();
    // Empties the result and disables Copy and Save: after any change of what
    // the password depends on, the shown one would belong to other inputs.
    void clearResult();
    void onAccountChanged(const QString& text);
    // Writes the normalised account name into the field; whether it changed.
    bool normaliseAccount();
    // Looks the normalised form of `text` up in the open store; the field stays as typed.
    void lookupAccount(const QString& text);
    void applyAccount(const store::AccountDetails& account);
    // After a change of passcode or PIN while the PIN has four bytes: one
    // store unlock attempt once typing has paused for the unlock delay.
    void scheduleUnlock();
    void tryUnlock();
    // Makes a store opened on the worker current, unless the store was
    // switched off or moved since; whether it did.
    bool adoptStore(util::Result<store::DB>& opened, const std::string& dir);
    // The notice under the password when the store did not open with its secrets.
    void showStoreNotice(const util::Result<store::DB>& opened);
    // As tall as the contents need at the window's width: a wrapped notice
    // gets all its lines, a hidden row leaves no empty band.
    void fitHeight();
    // While Generate derives or Save writes, a bar named after what is `doing`
    // moves and the buttons take no click. The inputs stay open: what is typed
    // meanwhile makes the result under way stale, so it is dropped. Counted,
    // as a Generate may wait behind another or behind a save.
    void startBusy(const QString& doing);
    void endBusy();
    void showBusy();
    // After every derivation: the work area goes back to the system once
    // none has run for a while.
    void derivationDone();
    void updateFingerprint();
    void openAccountList();
    void openSettings();

    // The actions of the Generate, Copy and Save buttons (main_actions.cpp).
    struct Generation;
    void generatePassword();
    // Applies what a Generate derived, unless an input changed after the
    // change count `started`.
    void showGeneration(Generation& done, std::uint64_t started);
    void copyPassword();
    void saveAccountInfo();

    AppState& state_;
    std::int64_t currentVersion_ = 1;
    QTimer unlockTimer_{this};
    QTimer workAreaTimer_{this};
    // Counts the changes of every input, and of passcode and PIN alone, so a
    // result that arrives after one is dropped.
    std::uint64_t inputsChanged_ = 0;
    std::uint64_t secretsChanged_ = 0;
    // The inputs' change count of the newest Generate under way: asking again
    // for the same inputs starts no second one.
    std::optional<std::uint64_t> generating_;
    int busyJobs_ = 0;
    QPointer<QWidget> refocus_;
    QTimer versionFlash_{this};
    // The secrets an unlock attempt was scheduled with, not those typed since.
    util::SecureBytes unlockPasscode_;
    util::SecureBytes unlockPIN_;
    bool trayNoticeShown_ = false;
    PasswordClipboard clipboard_;
    QSystemTrayIcon* tray_ = nullptr;

    QLineEdit* accountEntry_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QPushButton* versionButton_ = nullptr;
    QLineEdit* passcodeEntry_ = nullptr;
    FingerprintBadge* fingerprint_ = nullptr;
    QLineEdit* pinEntry_ = nullptr;
    QComboBox* algorithmSelect_ = nullptr;
    QComboBox* passwordTypeSelect_ = nullptr;
    CustomLengthRow* customLengthRow_ = nullptr;
    QCheckBox* specialCheck_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QLineEdit* resultEntry_ = nullptr;
    QLabel* storeNotice_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* accountListButton_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QWidget* actions_ = nullptr;  // the buttons and the result below the inputs
    QProgressBar* busyIndicator_ = nullptr;

    // Last, so it ends first: its running job and queued saves finish, no
    // result arrives late. Every save of the program runs on it.
    Worker worker_;
};

inline constexpr std::chrono::milliseconds kUnlockDelay{400};

// Builds and shows the main window and records it in the state's MainWin,
// telling once why the preferences could not be read. The caller owns it; it
// must end before the state does.
std::unique_ptr<MainWindow> ShowMainWindow(AppState& state,
                                           std::chrono::milliseconds unlockDelay = kUnlockDelay);

}  // namespace corvane::ui
