// The main window's form, its keys and the state it shows (store, busy
// bar, notices); the actions behind its buttons are in main_actions.cpp.
#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "core/argon2.h"
#include "core/checks.h"
#include "core/generator.h"
#include "ui/account_list.h"
#include "ui/app_state.h"
#include "ui/custom_length_row.h"
#include "ui/dialogs.h"
#include "ui/fingerprint_badge.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/open_windows.h"
#include "ui/option_selects.h"
#include "ui/screen_fit.h"
#include "ui/secret_entry.h"
#include "ui/store_settings.h"
#include "ui/widgets.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t kPINBytes = 4;

// How long the work area stays mapped after a derivation, for the next one.
constexpr std::chrono::seconds kWorkAreaRest{60};
// How long a changed version stays highlighted.
constexpr auto kVersionFlash = std::chrono::milliseconds(1500);

QGridLayout* makePair(QWidget* left, QWidget* right) {
    auto* grid = new QGridLayout;
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

MainWindow::MainWindow(AppState& state, std::chrono::milliseconds unlockDelay) : state_(state) {
    unlockTimer_.setObjectName("unlockTimer");
    unlockTimer_.setInterval(unlockDelay);
    workAreaTimer_.setObjectName("workAreaTimer");
    workAreaTimer_.setInterval(kWorkAreaRest);
    versionFlash_.setSingleShot(true);
    versionFlash_.setInterval(kVersionFlash);
    state_.Work = &worker_;
    setObjectName(u"mainWindow"_s);
    setWindowTitle(tr("CorVane Password Manager"));
    buildControls();
    layOut();
    connectControls();
    setVersion(1);
    showStoreState();
    enterPressesFocusedButton(this);
    resize(sizeOnScreen(this, QSize(540, sizeHint().height())));
    placeOver(*this, nullptr);
}

// Qt frees the fields' text unwiped with the window.
MainWindow::~MainWindow() {
    state_.Work = nullptr;
    clearSecretText(*resultEntry_);
}

void MainWindow::buildControls() {
    const config::Prefs& prefs = state_.Prefs;

    accountEntry_ = new QLineEdit;
    accountEntry_->setObjectName("accountEntry");
    accountEntry_->setPlaceholderText(tr("e.g. gmail.com"));
    accountEntry_->setAccessibleName(tr("Account"));
    versionLabel_ = new QLabel;
    versionLabel_->setObjectName("versionLabel");
    QFont bold = versionLabel_->font();
    bold.setBold(true);
    versionLabel_->setFont(bold);
    versionButton_ = makeButton("versionButton", u"+"_s);
    versionButton_->setFixedWidth(versionButton_->sizeHint().height() + 8);
    versionButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Where "+" needs Shift, Ctrl with the "=" key under it means the same.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), versionButton_,
                  [this] { versionButton_->animateClick(); });
    versionButton_->setToolTip(
        tr("Next password version (%1)")
            .arg(versionButton_->shortcut().toString(QKeySequence::NativeText)));
    versionButton_->setAccessibleName(tr("Next password version"));

    passcodeEntry_ = makeSecretEntry(tr("Passcode"), tr("Master passcode"));
    passcodeEntry_->setObjectName("passcodeEntry");
    fingerprint_ = new FingerprintBadge;
    pinEntry_ = makeSecretEntry(tr("PIN"), tr("4-digit PIN"));
    pinEntry_->setObjectName("pinEntry");

    algorithmSelect_ = makeAlgorithmSelect(prefs.Algorithm);
    algorithmSelect_->setObjectName("algorithmSelect");
    algorithmSelect_->setAccessibleName(tr("Algorithm"));
    passwordTypeSelect_ = makePasswordTypeSelect(prefs.DefaultPasswordType);
    passwordTypeSelect_->setObjectName("passwordTypeSelect");
    passwordTypeSelect_->setAccessibleName(tr("Password Type"));
    customLengthRow_ = new CustomLengthRow(prefs.DefaultCustomLength);
    customLengthRow_->setVisible(prefs.DefaultPasswordType == kCustomType);
    specialCheck_ = new QCheckBox(tr("Include special characters (@%+...)"));
    specialCheck_->setObjectName("specialCheck");
    specialCheck_->setChecked(prefs.DefaultSpecialChars);

    generateButton_ = makeButton("generateButton", tr("&Generate Password"));
    // Bright only while it can be pressed; disabled it looks like any other.
    // Windows' own style paints the face itself, whatever its colour, so the
    // highlighted text came out white on a light button there: left as it is.
    if (generateButton_->style()->name() != u"windowsvista"_s) {
        QPalette primary = generateButton_->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            primary.setColor(group, QPalette::Button, primary.color(group, QPalette::Highlight));
            primary.setColor(group, QPalette::ButtonText,
                             primary.color(group, QPalette::HighlightedText));
        }
        generateButton_->setPalette(primary);
    }
    resultEntry_ = new QLineEdit;
    resultEntry_->setObjectName("resultEntry");
    resultEntry_->setAccessibleName(tr("Your generated password"));
    resultEntry_->setEnabled(false);
    storeNotice_ = new QLabel;
    storeNotice_->setObjectName(u"storeNotice"_s);
    storeNotice_->setWordWrap(true);
    storeNotice_->hide();
    copyButton_ = makeButton("copyButton", tr("&Copy Password to Clipboard"));
    copyButton_->setEnabled(false);
    saveButton_ = makeButton("saveButton", tr("&Save Account Info"));
    saveButton_->hide();
    accountListButton_ = makeButton("accountListButton", tr("Account &List"));
    settingsButton_ = makeButton("settingsButton", tr("S&ettings"));

    actions_ = new QWidget;
    // Outside the layout, over the window's bottom margin (see resizeEvent):
    // a row of its own was an empty band while idle, or made the window jump.
    busyIndicator_ = new QProgressBar(this);
    busyIndicator_->setObjectName("busyIndicator");
    busyIndicator_->setRange(0, 0);
    busyIndicator_->setTextVisible(false);
    busyIndicator_->hide();
}

void MainWindow::layOut() {
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(accountEntry_, 1);
    accountRow->addWidget(versionLabel_);
    accountRow->addWidget(versionButton_);

    auto* passcodeRow = new QHBoxLayout;
    passcodeRow->addWidget(passcodeEntry_, 1);
    passcodeRow->addWidget(fingerprint_);

    auto* form = new QFormLayout;
    form->addRow(buddyLabel(tr("&Account"), accountEntry_), accountRow);
    form->addRow(buddyLabel(tr("&Passcode"), passcodeEntry_), passcodeRow);
    form->addRow(buddyLabel(tr("P&IN"), pinEntry_), pinEntry_);
    form->addRow(buddyLabel(tr("Algo&rithm"), algorithmSelect_), algorithmSelect_);
    form->addRow(buddyLabel(tr("Password &Type"), passwordTypeSelect_), passwordTypeSelect_);
    form->addRow(QString(), customLengthRow_);
    form->addRow(buddyLabel(tr("&Options"), specialCheck_), specialCheck_);

    auto* actions = new QVBoxLayout(actions_);
    actions->setContentsMargins({});
    actions->addWidget(generateButton_);
    actions->addWidget(makeSeparator());
    actions->addWidget(new QLabel(tr("Your generated password:")));
    actions->addWidget(resultEntry_);
    actions->addWidget(storeNotice_);
    actions->addLayout(makePair(copyButton_, saveButton_));
    actions->addWidget(makeSeparator());
    actions->addLayout(makePair(accountListButton_, settingsButton_));

    auto* window = new QVBoxLayout(this);
    window->addLayout(form);
    window->addWidget(actions_);
    window->addStretch();
    // Tab follows the form; "+" waits until the options are set, so that a
    // space typed after a stray Tab cannot change the version unseen.
    setTabOrder(specialCheck_, versionButton_);
}

void MainWindow::connectControls() {
    connect(accountEntry_, &QLineEdit::textChanged, this, &MainWindow::onAccountChanged);
    connect(accountEntry_, &QLineEdit::returnPressed, this, [this] {
        if (!normaliseAccount()) lookupAccount(accountEntry_->text());
    });
    connect(versionButton_, &QPushButton::clicked, this, [this] {
        const bool shown = !resultEntry_->text().isEmpty();
        setVersion(currentVersion_ + 1);
        if (shown) generatePassword();
    });
    connect(passwordTypeSelect_, &QComboBox::currentIndexChanged, this, [this] {
        customLengthRow_->setVisible(selectedCode(*passwordTypeSelect_) == kCustomType);
        fitHeight();
    });

    // Every input the password depends on; the version is cleared in setVersion.
    connect(accountEntry_, &QLineEdit::textChanged, this, &MainWindow::clearResult);
    connect(passcodeEntry_, &QLineEdit::textChanged, this, &MainWindow::clearResult);
    connect(pinEntry_, &QLineEdit::textChanged, this, &MainWindow::clearResult);
    connect(algorithmSelect_, &QComboBox::currentIndexChanged, this, &MainWindow::clearResult);
    connect(passwordTypeSelect_, &QComboBox::currentIndexChanged, this, &MainWindow::clearResult);
    connect(customLengthRow_, &CustomLengthRow::lengthChanged, this, &MainWindow::clearResult);
    connect(specialCheck_, &QCheckBox::toggled, this, &MainWindow::clearResult);

    connect(passcodeEntry_, &QLineEdit::textChanged, this, &MainWindow::scheduleUnlock);
    connect(pinEntry_, &QLineEdit::textChanged, this, &MainWindow::scheduleUnlock);
    for (QLineEdit* secret : {passcodeEntry_, pinEntry_}) {
        connect(secret, &QLineEdit::textChanged, this, &MainWindow::updateFingerprint);
        connect(secret, &QLineEdit::returnPressed, this, &MainWindow::generatePassword);
    }
    unlockTimer_.setSingleShot(true);
    connect(&unlockTimer_, &QTimer::timeout, this, &MainWindow::tryUnlock);
    workAreaTimer_.setSingleShot(true);
    connect(&workAreaTimer_, &QTimer::timeout, this, [] { core::releaseKeptArgon2Memory(); });
    connect(&versionFlash_, &QTimer::timeout, this, [this] { highlightVersion(false); });

    connect(generateButton_, &QPushButton::clicked, this, &MainWindow::generatePassword);
    connect(copyButton_, &QPushButton::clicked, this, &MainWindow::copyPassword);
    connect(saveButton_, &QPushButton::clicked, this, &MainWindow::saveAccountInfo);
    connect(accountListButton_, &QPushButton::clicked, this, &MainWindow::openAccountList);
    connect(settingsButton_, &QPushButton::clicked, this, &MainWindow::openSettings);

    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A derivation under way ends before the secrets are wiped; its
        // result, never shown, wipes itself.
        worker_.finish();
        busyJobs_ = 0;
        generating_.reset();
        showBusy();
    });
    clipboard_.keepOutOfSelection({resultEntry_, passcodeEntry_, pinEntry_});
}

void MainWindow::setVersion(std::int64_t version) {
    // A version decides the password as much as the passcode does; its
    // change must catch the eye.
    if (version != currentVersion_) {
        highlightVersion(true);
        versionFlash_.start();
    }
    currentVersion_ = version;
    versionLabel_->setText(tr("v%1").arg(version));
    clearResult();
}

void MainWindow::highlightVersion(bool on) {
    versionLabel_->setAutoFillBackground(on);
    // An empty palette sets no colour, so the label follows the window again.
    QPalette colours;
    if (on) {
        colours.setColor(QPalette::Window, palette().color(QPalette::Highlight));
        colours.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    }
    versionLabel_->setPalette(colours);
}

void MainWindow::showStoreState() {
    const bool on = state_.Prefs.StoreAccounts;
    accountListButton_->setEnabled(state_.DB != nullptr);
    const QString why = state_.DB ? QString()
                        : on ? tr("The account store opens once your passcode and PIN are typed.")
                             : tr("The account store is switched off in Settings.");
    accountListButton_->setToolTip(why);
    accountListButton_->setAccessibleDescription(why);
    // Save writes into the open store only: after a change of folder there is none.
    if (!state_.DB) saveButton_->hide();
    if (!on) storeNotice_->hide();
}

void MainWindow::clearResult() {
    ++inputsChanged_;
    clearSecretText(*resultEntry_);
    resultEntry_->setEnabled(false);
    copyButton_->setEnabled(false);
    saveButton_->hide();
}

void MainWindow::onAccountChanged(const QString& text) {
    if (text.isEmpty()) {
        setVersion(1);
    } else if (state_.DB) {
        lookupAccount(text);
    }
}

bool MainWindow::normaliseAccount() {
    const std::string typed = accountEntry_->text().toStdString();
    const std::string name = core::StripURL(typed);
    if (name == typed) return false;
    // Runs the change handling, which looks the normalised name up.
    accountEntry_->setText(QString::fromStdString(name));
    return true;
}

void MainWindow::lookupAccount(const QString& text) {
    // Rewriting the field while the user types would cut "https://" at its first "/".
    const std::string name = core::StripURL(text.toStdString());
    if (!state_.DB) return;
    if (const auto found = state_.DB->GetExact(name); found && *found != nullptr)
        applyAccount(**found);
}

void MainWindow::applyAccount(const store::AccountDetails& account) {
    setVersion(account.Version);
    specialCheck_->setChecked(account.SpecialChars);

    int type = kCustomType;
    for (int known = 0; known < kCustomType; ++known) {
        if (core::OutputLength(known) == account.Length) type = known;
    }
    // The stored length is kept exactly, also outside the slider's range:
    // it is what the account's password was made with.
    if (type == kCustomType) customLengthRow_->setValue(account.Length);
    passwordTypeSelect_->setCurrentIndex(optionIndex(*passwordTypeSelect_, type));

    // An algorithm this version does not know leaves the choice as it is.
    if (const int index = optionIndex(*algorithmSelect_, account.Algorithm); index >= 0)
        algorithmSelect_->setCurrentIndex(index);
}

void MainWindow::onSelect(const store::AccountDetails& account) {
    accountEntry_->setText(QString::fromStdString(account.AccountName));
    applyAccount(account);
}

void MainWindow::scheduleUnlock() {
    ++secretsChanged_;
    if (!state_.Prefs.StoreAccounts) return;
    util::SecureBytes pin = secretText(*pinEntry_);
    if (pin.size() != kPINBytes) return;
    unlockPasscode_ = secretText(*passcodeEntry_);
    unlockPIN_ = std::move(pin);
    unlockTimer_.start();  // restarting it: a burst of typing makes one attempt
}

void MainWindow::updateFingerprint() {
    fingerprint_->setSecrets(secretText(*passcodeEntry_).view(), secretText(*pinEntry_).view());
}

void MainWindow::tryUnlock() {
    util::SecureBytes passcode = std::move(unlockPasscode_);
    util::SecureBytes pin = std::move(unlockPIN_);
    if (passcode.empty() || !core::ValidatePIN(pin.view()).empty()) return;
    const std::uint64_t started = secretsChanged_;
    worker_.run(
        [dir = state_.storeDir(), passcode = std::move(passcode), pin = std::move(pin)] {
            return std::pair(store::Open(dir, passcode.view(), pin.view()), dir);
        },
        [this, started](std::pair<util::Result<store::DB>, std::string> done) {
            derivationDone();
            // Secrets typed since schedule an unlock of their own.
            if (started != secretsChanged_ || !adoptStore(done.first, done.second)) return;
            showStoreState();
            showStoreNotice(done.first);
        });
}

bool MainWindow::adoptStore(util::Result<store::DB>& opened, const std::string& dir) {
    if (!opened || !state_.Prefs.StoreAccounts || dir != state_.storeDir()) return false;
    state_.replaceDB(std::make_shared<store::DB>(std::move(*opened)));
    refreshStoreViews();
    return true;
}

void MainWindow::startBusy(const QString& doing) {
    busyIndicator_->setAccessibleName(doing);
    if (busyJobs_++ == 0) showBusy();
}

void MainWindow::endBusy() {
    if (--busyJobs_ == 0) showBusy();
}

void MainWindow::showBusy() {
    const bool busy = busyJobs_ > 0;
    if (busy) refocus_ = focusWidget();
    actions_->setEnabled(!busy);
    busyIndicator_->setVisible(busy);
    // A button loses the focus as it is disabled; it gets it back unless the
    // user has put the focus elsewhere meanwhile.
    if (!busy && focusWidget() == nullptr && refocus_ != nullptr) refocus_->setFocus();
}

void MainWindow::derivationDone() { workAreaTimer_.start(); }

void MainWindow::openAccountList() {
    ShowAccountList(state_, this,
                    [this](const store::AccountDetails& account) { onSelect(account); });
}

void MainWindow::openSettings() {
    ShowStoreSettings(state_, this, [this] { showStoreState(); });
}

void MainWindow::fitHeight() {
    QLayout* box = layout();
    box->activate();
    resize(width(),
           box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : sizeHint().height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QMargins margins = layout()->contentsMargins();
    busyIndicator_->setGeometry(margins.left(), height() - margins.bottom(),
                                width() - margins.left() - margins.right(), margins.bottom());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (tray_ == nullptr) {
        // Nothing would bring a hidden window back, so closing ends the program.
        QCoreApplication::exit(0);
        return;
    }
    event->ignore();
    hide();
    if (!trayNoticeShown_) {
        trayNoticeShown_ = true;
        tray_->showMessage(u"CorVane"_s,
                           tr("CorVane will stay in your system tray. Click on the icon to re-open "
                              "at any time."));
    }
}

std::unique_ptr<MainWindow> ShowMainWindow(AppState& state, std::chrono::milliseconds unlockDelay) {
    auto window = std::make_unique<MainWindow>(state, unlockDelay);
    state.MainWin = window.get();
    window->show();
    if (state.PrefsProblem) {
        // Only a file of which a copy was kept is replaced; any other is
        // left alone, and so a save is refused while it stays.
        const QString next = state.PrefsProblem->is(util::ErrorKind::Replaceable)
                                 ? MainWindow::tr(
                                       "the next change of a setting writes a new "
                                       "preferences file.")
                                 : MainWindow::tr(
                                       "changed settings are not saved until that file "
                                       "is moved away or repaired.");
        showInformation(window.get(), MainWindow::tr("Preferences"),
                        MainWindow::tr("CorVane could not read its preferences: %1.\n\nIt starts "
                                       "with blank settings; %2")
                            .arg(translated(*state.PrefsProblem), next));
        state.PrefsProblem.reset();
    }
    return window;
}

}  // namespace corvane::ui
