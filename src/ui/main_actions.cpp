// The actions behind the Generate, Copy and Save buttons of the main window.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <expected>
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

namespace corvane::ui {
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
        R"(application/x-qt-windows-mime;value="ExcludeClipboardContentFromMonitorProcessing")",
        noDword);
    mime->setData(R"(application/x-qt-windows-mime;value="CanIncludeInClipboardHistory")", noDword);
    mime->setData(R"(application/x-qt-windows-mime;value="CanUploadToCloudClipboard")", noDword);
#elif defined(Q_OS_MACOS)
    mime->setData("application/x-nspasteboard-concealed-type", password.toUtf8());
#else
    mime->setData("x-kde-passwordManagerHint", "secret");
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
    // Setting the normalised name first runs its lookup, which may change the options read below.
    const std::string account = core::StripURL(accountEntry_->text().toStdString());
    accountEntry_->setText(QString::fromStdString(account));

    const int type = passwordTypeSelect_->currentIndex();
    const int algorithm = algorithmSelect_->currentIndex();
    const std::int64_t customLength = type == kCustomType ? customLengthRow_->value() : 0;
    const std::int64_t length = customLength >= 1 ? customLength : core::OutputLength(type);

    const auto checked = checkInputs(pin.view(), passcode.view(), length, algorithm);
    if (!checked) {
        showError(this, checked.error().Error());
        return;
    }
    if (!checked->empty())
        showInformation(this, "Password problem", QString::fromStdString(*checked));
    if (!state_.Prefs.CachePassword)
        promptCachePreference(state_, this, passcode.view(), pin.view());

    {
        const WaitCursor busy;
        std::string password =
            core::Generate(account, passcode.view(), pin.view(), currentVersion_, type,
                           specialCheck_->isChecked(), algorithm, customLength);
        resultEntry_->setEnabled(true);
        resultEntry_->setText(QString::fromStdString(password));
        util::wipe(password);
        copyButton_->setEnabled(true);

        // A store that does not open is not worth a message: the password is shown.
        if (state_.Prefs.StoreAccounts && state_.OpenDB(passcode.view(), pin.view())) {
            accountListButton_->setEnabled(true);
            saveButton_->show();
        }
    }

    if (state_.CacheEnabled) {
        state_.CachedPasscode = util::SecureBytes(passcode.view());
        state_.CachedPIN = util::SecureBytes(pin.view());
    } else if (state_.Prefs.CachePassword == false) {
        // The PIN goes first, so that emptying the passcode schedules no unlock.
        pinEntry_->clear();
        passcodeEntry_->clear();
    }
}

void MainWindow::copyPassword() {
    QGuiApplication::clipboard()->setMimeData(secretMimeData(resultEntry_->text()));

    const std::int64_t seconds = state_.Prefs.ClipboardSeconds();
    ++pendingWipes_;
    QTimer::singleShot(wipeDelay(seconds), this, [this] {
        --pendingWipes_;
        wipeClipboard();
    });

    if (state_.Prefs.ClipboardWarn) return;
    const CheckDialog notice{
        .objectName = "clipboardNotice",
        .title = "Password in clipboard",
        .lines = {"The password has been copied to your clipboard.",
                  QString("For security reasons, the clipboard will be wiped in %1 seconds.")
                      .arg(seconds)},
        .checkText = "Do not show this message again.",
        .confirmText = {},
        .dismissText = "OK",
    };
    showCheckDialog(this, notice, [this](bool, bool ticked) {
        if (!ticked) return;
        state_.Prefs.ClipboardWarn = true;
        (void)state_.Prefs.Save();  // unsaved, it still holds for this run
    });
}

void MainWindow::wipeClipboard() { QGuiApplication::clipboard()->clear(); }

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
    showInformation(this, "Saved", "Account information saved.");
    saveButton_->hide();
}

}  // namespace corvane::ui
