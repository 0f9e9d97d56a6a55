// The actions behind the Generate, Copy and Save buttons of the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

#include "core/checks.h"
#include "core/generator.h"
#include "core/self_test.h"
#include "ui/app_state.h"
#include "ui/cache_prompt.h"
#include "ui/custom_length_row.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/open_windows.h"
#include "ui/option_selects.h"
#include "ui/prefs_save.h"
#include "ui/secret_entry.h"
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
    if (std::string refusal = core::validateLength(length, algorithm); !refusal.empty()) {
        return std::unexpected(appErr{std::move(refusal)});
    }
    return std::move(passcodeCheck.message);
}

}  // namespace

// One Generate's inputs, moved to the worker and back with what it derived
// there; the secrets travel in buffers that wipe themselves.
struct MainWindow::Generation {
    std::string account;
    util::SecureBytes passcode;
    util::SecureBytes pin;
    std::int64_t version = 1;
    std::int64_t type = 0;
    bool special = false;
    std::int64_t algorithm = core::kAlgorithmLegacy;
    std::int64_t customLength = 0;
    bool checkV3 = false;
    std::string storeDir;  // empty when the store is switched off
    std::string warning;   // the input checks' warning, shown with the password

    util::Status check;      // the engine check's outcome, when it ran
    util::Status generated;  // the derivation's
    util::SecureBytes password;
    std::optional<util::Result<store::DB>> store;

    // On the worker thread: everything Generate derives.
    void derive() {
        if (checkV3) check = core::checkV3Engine();
        if (!check) return;
        auto derived = core::Generate({.account = account,
                                       .passcode = passcode.view(),
                                       .pin = pin.view(),
                                       .version = version,
                                       .type = type,
                                       .special = special,
                                       .algorithm = algorithm,
                                       .customLength = customLength});
        if (!derived) {
            generated = std::unexpected(std::move(derived.error()));
            return;
        }
        password = util::SecureBytes(*derived);
        util::wipe(*derived);
        if (!storeDir.empty()) store = store::Open(storeDir, passcode.view(), pin.view());
    }
};

// Only a wrong key is the user's typo; a file fault names its cause and the
// file, so that a correct passcode is not doubted.
void MainWindow::showStoreNotice(const util::Result<store::DB>& opened) {
    if (!opened) {
        const util::Error& error = opened.error();
        if (error.is(util::ErrorKind::NotAuthentic)) {
            storeNotice_->setText(
                tr("The account store did not open with this passcode and PIN. Check them for a "
                   "typo."));
        } else {
            storeNotice_->setText(tr("The account store could not be read: %1")
                                      .arg(translated(error.cause ? *error.cause : error)));
        }
    }
    storeNotice_->setVisible(!opened);
    fitHeight();
}

void MainWindow::generatePassword() {
    // Enter pressed twice: the password under way is the one asked for.
    if (generating_ == inputsChanged_) return;
    auto request = std::make_unique<Generation>();
    request->passcode = secretText(*passcodeEntry_);
    request->pin = secretText(*pinEntry_);
    // Normalising first runs the lookup, which may change the options read below.
    normaliseAccount();
    request->account = accountEntry_->text().toStdString();

    request->type = selectedCode(*passwordTypeSelect_);
    request->algorithm = selectedCode(*algorithmSelect_);
    request->customLength = request->type == kCustomType ? customLengthRow_->value() : 0;
    const std::int64_t length =
        request->customLength >= 1 ? request->customLength : core::OutputLength(request->type);

    auto checked =
        checkInputs(request->pin.view(), request->passcode.view(), length, request->algorithm);
    if (!checked) {
        showError(this, translatedCheck(checked.error().Error()));
        return;
    }
    storeNotice_->hide();
    if (!state_.CryptoCheck) {
        showError(this, translated(state_.CryptoCheck.error()));
        return;
    }
    request->warning = std::move(*checked);
    request->version = currentVersion_;
    request->special = specialCheck_->isChecked();
    request->checkV3 = request->algorithm == core::kAlgorithmV3 && !state_.V3Checked;
    if (state_.Prefs.StoreAccounts) request->storeDir = state_.storeDir();

    const std::uint64_t started = inputsChanged_;
    generating_ = started;
    startBusy(tr("Generating the password"));
    worker_.run(
        [request = std::move(request)]() mutable {
            request->derive();
            return std::move(request);
        },
        [this, started](std::unique_ptr<Generation> done) {
            derivationDone();
            if (generating_ == started) generating_.reset();
            endBusy();
            showGeneration(*done, started);
        });
}

void MainWindow::showGeneration(Generation& done, std::uint64_t started) {
    if (done.checkV3) {
        state_.V3Checked = true;
        state_.CryptoCheck = std::move(done.check);
    }
    if (!state_.CryptoCheck) {
        showError(this, translated(state_.CryptoCheck.error()));
        return;
    }
    // What was typed or picked since belongs to another password.
    if (started != inputsChanged_) return;
    if (!done.generated) {
        showError(this, translated(done.generated.error()));
        return;
    }
    bool storeOpened = false;
    if (done.store) {
        storeOpened = adoptStore(*done.store, done.storeDir);
        // Only a file that exists can fail to open; a typo would otherwise
        // silently give a password with the default options.
        showStoreNotice(*done.store);
    }
    // Asked only once there is a password: a failed derivation shows its error alone.
    QDialog* warning = done.warning.empty() ? nullptr
                                            : showInformation(this, tr("Password problem"),
                                                              translatedCheck(done.warning));
    if (!state_.Prefs.CachePassword)
        promptCachePreference(state_, this, done.passcode.view(), done.pin.view(), warning);

    if (state_.CacheEnabled) {
        state_.CachedPasscode = std::move(done.passcode);
        state_.CachedPIN = std::move(done.pin);
    } else if (state_.Prefs.CachePassword == false) {
        // The PIN goes first, so that emptying the passcode schedules no unlock.
        pinEntry_->clear();
        passcodeEntry_->clear();
    }

    // Shown last: every input change above empties the result again.
    resultEntry_->setEnabled(true);
    clearSecretText(*resultEntry_);  // the same password again, unless an input changed
    const std::string_view password = done.password.view();
    resultEntry_->setText(QString::fromUtf8(password.data(), std::ssize(password)));
    copyButton_->setEnabled(true);
    if (storeOpened) {
        showStoreState();
        saveButton_->show();
    }
}

void MainWindow::copyPassword() {
    const std::int64_t seconds = state_.Prefs.ClipboardSeconds();
    clipboard_.copy(resultEntry_->text(), seconds);

    if (state_.Prefs.ClipboardWarn) return;
    const CheckDialog notice{
        .objectName = u"clipboardNotice"_s,
        .title = tr("Password in clipboard"),
        .lines =
            {tr("The password has been copied to your clipboard."),
             tr("For security reasons, the clipboard will be wiped in %1 seconds.").arg(seconds)},
        .checkText = tr("&Do not show this message again."),
        .confirmText = {},
        .dismissText = tr("&OK"),
    };
    showCheckDialog(this, notice, [this](bool, bool ticked) {
        if (!ticked) return;
        state_.Prefs.ClipboardWarn = true;
        rememberChoices(state_, this);
    });
}

void MainWindow::saveAccountInfo() {
    if (!state_.DB || busyJobs_ > 0) return;
    const int type = selectedCode(*passwordTypeSelect_);
    store::AccountDetails account{
        .AccountName = accountEntry_->text().toStdString(),
        .Length = type == kCustomType ? customLengthRow_->value() : core::OutputLength(type),
        .SpecialChars = specialCheck_->isChecked(),
        .Version = currentVersion_,
        .Algorithm = selectedCode(*algorithmSelect_),
        .Created = {},
    };
    // The store is the worker's until the save ends: nothing on this thread
    // reads it meanwhile. A store switched off or moved since wins; one opened
    // meanwhile in the same folder read the file before this save wrote it.
    std::shared_ptr<store::DB> lent = std::move(state_.DB);
    startBusy(tr("Saving the account information"));
    worker_.runSave(
        [lent, account = std::move(account)]() mutable {
            return lent->SaveAccount(std::move(account));
        },
        [this, lent, dir = state_.storeDir(),
         typed = accountEntry_->text()](const util::Status& saved) {
            if (state_.Prefs.StoreAccounts && dir == state_.storeDir()) {
                state_.replaceDB(lent);
                // An account typed meanwhile was looked up in no store.
                if (accountEntry_->text() != typed) lookupAccount(accountEntry_->text());
            } else {
                lent->Close();
            }
            endBusy();
            showStoreState();
            refreshStoreViews();
            if (!saved) {
                showError(this, translated(saved.error()));
                return;
            }
            showInformation(this, tr("Saved"), tr("Account information saved."));
            saveButton_->hide();
        });
}

}  // namespace corvane::ui
