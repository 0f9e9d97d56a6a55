// The actions behind the Generate, Copy and Save buttons of the main window.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "core/checks.h"
#include "core/generator.h"
#include "ui/app_state.h"
#include "ui/cache_prompt.h"
#include "ui/custom_length_row.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/option_selects.h"
#include "ui/secret_entry.h"
#include "ui/wait_cursor.h"
#include "util/expected.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The checks before generating, refusals first: a refusal as an error to
// show, otherwise a warning to show (empty when there is none).
std::expected<std::string, appErr> checkInputs(std::string_view pin, std::string_view passcode,
                                               std::int64_t length, std::int64_t algorithm) {
    if (std::string refusal = core::ValidatePIN(pin); !refusal.empty()) {
        return std::unexpected(appErr{std::move(refusal)});
    }
    core::PasscodeCheck passcodeCheck = core::ValidatePasscode(passcode);
    if (!passcodeCheck.message.empty() && !passcodeCheck.warning) {
        return std::unexpected(appErr{std::move(passcodeCheck.message)});
    }
    if (std::string refusal = core::ValidateLength(length, algorithm); !refusal.empty()) {
        return std::unexpected(appErr{std::move(refusal)});
    }
    return std::move(passcodeCheck.message);
}

// The password as text, marked so that clipboard managers and clipboard
// history leave it out.
QMimeData* secretMimeData(const QString& password) {
    auto* mime = new QMimeData;
    mime->setText(password);
#if defined(Q_OS_WIN)
    const QByteArray noDword(4, '\0');
    mime->setData(
        uR"(application/x-qt-windows-mime;value="ExcludeClipboardContentFromMonitorProcessing")"_s,
        noDword);
    mime->setData(uR"(application/x-qt-windows-mime;value="CanIncludeInClipboardHistory")"_s,
                  noDword);
    mime->setData(uR"(application/x-qt-windows-mime;value="CanUploadToCloudClipboard")"_s, noDword);
#elif defined(Q_OS_MACOS)
    mime->setData(u"application/x-nspasteboard-concealed-type"_s, password.toUtf8());
#else
    mime->setData(u"x-kde-passwordManagerHint"_s, "secret");
#endif
    return mime;
}

// A timer cannot wait longer than INT_MAX milliseconds.
std::chrono::milliseconds wipeDelay(std::int64_t seconds) {
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max() / 1000;
    return std::chrono::seconds(std::min(seconds, kLongest));
}

}  // namespace

void MainWindow::generatePassword() {
    const util::SecureBytes passcode = secretText(*passcodeEntry_);
    const util::SecureBytes pin = secretText(*pinEntry_);
    // Normalising first runs the lookup, which may change the options read below.
    normaliseAccount();
    const std::string account = accountEntry_->text().toStdString();

    const int type = passwordTypeSelect_->currentIndex();
    const int algorithm = algorithmSelect_->currentIndex();
    const std::int64_t customLength = type == kCustomType ? customLengthRow_->value() : 0;
    const std::int64_t length = customLength >= 1 ? customLength : core::OutputLength(type);

    const auto checked = checkInputs(pin.view(), passcode.view(), length, algorithm);
    if (!checked) {
        showError(this, checked.error().Error());
        return;
    }
    storeNotice_->hide();
    if (const WaitCursor busy; !state_.CheckCrypto(algorithm)) {
        showError(this, state_.CryptoCheck.error().message);
        return;
    }

    bool storeOpened = false;
    auto password = [&] {
        const WaitCursor busy;
        auto derived = core::Generate(account, passcode.view(), pin.view(), currentVersion_, type,
                                      specialCheck_->isChecked(), algorithm, customLength);
        if (derived && state_.Prefs.StoreAccounts) {
            storeOpened = state_.OpenDB(passcode.view(), pin.view()).has_value();
            // Only a file that exists can fail to open; a typo would otherwise
            // silently give a password with the default options.
            storeNotice_->setVisible(!storeOpened);
        }
        return derived;
    }();
    if (!password) {
        showError(this, password.error().message);
        return;
    }
    // Asked only once there is a password: a failed derivation shows its error alone.
    QDialog* warning = checked->empty() ? nullptr
                                        : showInformation(this, u"Password problem"_s,
                                                          QString::fromStdString(*checked));
    if (!state_.Prefs.CachePassword)
        promptCachePreference(state_, this, passcode.view(), pin.view(), warning);

    if (state_.CacheEnabled) {
        state_.CachedPasscode = util::SecureBytes(passcode.view());
        state_.CachedPIN = util::SecureBytes(pin.view());
    } else if (state_.Prefs.CachePassword == false) {
        // The PIN goes first, so that emptying the passcode schedules no unlock.
        pinEntry_->clear();
        passcodeEntry_->clear();
    }

    // Shown last: every input change above empties the result again.
    resultEntry_->setEnabled(true);
    resultEntry_->setText(QString::fromStdString(*password));
    util::wipe(*password);
    copyButton_->setEnabled(true);
    if (storeOpened) {
        accountListButton_->setEnabled(true);
        saveButton_->show();
    }
}

void MainWindow::copyPassword() {
    const QString password = resultEntry_->text();
    QGuiApplication::clipboard()->setMimeData(secretMimeData(password));

    const std::int64_t seconds = state_.Prefs.ClipboardSeconds();
    const QByteArray digest = clipboardDigest(password);
    pendingWipes_.push_back(digest);
    QTimer::singleShot(wipeDelay(seconds), this, [this, digest] {
        pendingWipes_.erase(std::ranges::find(pendingWipes_, digest));
        wipeClipboard(digest);
    });

    if (state_.Prefs.ClipboardWarn) return;
    const CheckDialog notice{
        .objectName = u"clipboardNotice"_s,
        .title = u"Password in clipboard"_s,
        .lines = {u"The password has been copied to your clipboard."_s,
                  u"For security reasons, the clipboard will be wiped in %1 seconds."_s.arg(
                      seconds)},
        .checkText = u"Do not show this message again."_s,
        .confirmText = {},
        .dismissText = u"OK"_s,
    };
    showCheckDialog(this, notice, [this](bool, bool ticked) {
        if (!ticked) return;
        state_.Prefs.ClipboardWarn = true;
        (void)state_.Prefs.Save();  // unsaved, it still holds for this run
    });
}

QByteArray MainWindow::clipboardDigest(const QString& text) const {
    QByteArray utf8 = text.toUtf8();
    QByteArray digest =
        QMessageAuthenticationCode::hash(utf8, wipeKey_, QCryptographicHash::Sha256);
    util::wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return digest;
}

void MainWindow::wipeClipboard(const QByteArray& digest) {
    // What the user copied since is theirs to keep.
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
        if (clipboardDigest(clipboard->text(mode)) == digest) clipboard->clear(mode);
    }
}

void MainWindow::keepSecretsOutOfSelection() {
    // Selecting text on X11 publishes it as the primary selection, where a
    // middle click pastes it anywhere long after the clipboard was wiped.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsSelection() || clipboard->text(QClipboard::Selection).isEmpty()) return;
    for (const QLineEdit* secret : {resultEntry_, passcodeEntry_, pinEntry_}) {
        if (secret->hasSelectedText()) {
            clipboard->clear(QClipboard::Selection);
            return;
        }
    }
}

void MainWindow::saveAccountInfo() {
    if (!state_.DB) return;
    const int type = passwordTypeSelect_->currentIndex();
    store::AccountDetails account{
        .AccountName = accountEntry_->text().toStdString(),
        .Length = type == kCustomType ? customLengthRow_->value() : core::OutputLength(type),
        .SpecialChars = specialCheck_->isChecked(),
        .Version = currentVersion_,
        .Algorithm = algorithmSelect_->currentIndex(),
        .Created = {},
    };
    if (auto saved = state_.DB->SaveAccount(std::move(account)); !saved) {
        showError(this, saved.error().message);
        return;
    }
    showInformation(this, u"Saved"_s, u"Account information saved."_s);
    saveButton_->hide();
}

}  // namespace corvane::ui
