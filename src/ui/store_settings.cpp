#include "ui/store_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/app_state.h"
#include "ui/custom_length_row.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/option_selects.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "util/autostart.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The delay slider moves in whole steps of five seconds, from 10 to 120.
constexpr int kDelayStep = 5;

class StoreSettingsWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoreSettingsWindow)

public:
    StoreSettingsWindow(AppState& state, std::function<void()> onSaved)
        : state_(state), onSaved_(std::move(onSaved)) {
        const config::Prefs& prefs = state.Prefs;
        setObjectName("settingsWindow");
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(u"Settings"_s);

        storeCheck_ = new QCheckBox(u"Enable encrypted account store"_s);
        storeCheck_->setObjectName("storeCheck");
        storeCheck_->setChecked(prefs.StoreAccounts);

        locationEntry_ = new QLineEdit(QString::fromStdString(prefs.StoreLocation));
        locationEntry_->setObjectName("locationEntry");
        locationEntry_->setAccessibleName(u"Store Location"_s);
        locationEntry_->setPlaceholderText(QString::fromStdString(config::DefaultStoreLocation()));
        browseButton_ = makeButton("browseButton", u"&Browse\u2026"_s);

        // One flowing sentence: a fixed line break plus wrapping left a lone word.
        auto* storeNote = new QLabel(
            u"The store unlocks automatically using your passcode and PIN "
            u"when you generate a password."_s);
        storeNote->setObjectName("storeNote");
        storeNote->setWordWrap(true);

        typeSelect_ = makePasswordTypeSelect(prefs.DefaultPasswordType);
        typeSelect_->setObjectName("typeSelect");
        typeSelect_->setAccessibleName(u"Default Password Type"_s);
        lengthRow_ = new CustomLengthRow(prefs.DefaultCustomLength);

        specialCheck_ = new QCheckBox(u"Include &special characters by default"_s);
        specialCheck_->setObjectName("specialCheck");
        specialCheck_->setChecked(prefs.DefaultSpecialChars);

        algorithmSelect_ = makeAlgorithmSelect(prefs.Algorithm);
        algorithmSelect_->setObjectName("algorithmSelect");
        algorithmSelect_->setAccessibleName(u"Default Algorithm"_s);

        delay_ = prefs.ClipboardSeconds();
        auto* delaySlider = new QSlider(Qt::Horizontal);
        delaySlider->setObjectName("delaySlider");
        delaySlider->setAccessibleName(u"Clipboard Wipe Delay"_s);
        delaySlider->setRange(10 / kDelayStep, 120 / kDelayStep);
        delaySlider->setValue(static_cast<int>(delay_ / kDelayStep));
        delayLabel_ = new QLabel(delayText());
        delayLabel_->setObjectName("delayLabel");

        // Not a preference: the system's own autostart entry is the setting.
        loginCheck_ = new QCheckBox(u"Start CorVane when you log in"_s);
        loginCheck_->setObjectName("loginCheck");
        loginCheck_->setChecked(util::startsAtLogin());

        auto* saveButton = makeButton("saveSettingsButton", u"Sa&ve Settings"_s);
        saveButton->setDefault(true);

        auto* locationRow = new QHBoxLayout;
        locationRow->addWidget(locationEntry_, 1);
        locationRow->addWidget(browseButton_);
        auto* delayRow = new QHBoxLayout;
        delayRow->addWidget(delaySlider, 1);
        delayRow->addWidget(delayLabel_);

        form_ = new QFormLayout;
        form_->addRow(buddyLabel(u"&Account Store"_s, storeCheck_), storeCheck_);
        form_->addRow(buddyLabel(u"Store &Location"_s, locationEntry_), locationRow);
        form_->addRow(QString(), storeNote);
        form_->addRow(buddyLabel(u"Default Password &Type"_s, typeSelect_), typeSelect_);
        form_->addRow(QString(), lengthRow_);
        form_->addRow(QString(), specialCheck_);
        form_->addRow(buddyLabel(u"Default Al&gorithm"_s, algorithmSelect_), algorithmSelect_);
        form_->addRow(buddyLabel(u"&Clipboard Wipe Delay"_s, delaySlider), delayRow);
        form_->addRow(buddyLabel(u"Start at Log&in"_s, loginCheck_), loginCheck_);

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form_);
        layout->addWidget(makeSeparator());
        layout->addWidget(saveButton);
        layout->addStretch();

        setStoreControlsEnabled(prefs.StoreAccounts);
        form_->setRowVisible(lengthRow_, prefs.DefaultPasswordType == kCustomType);
        enterPressesFocusedButton(this);
        escapeCloses(this);
        resize(sizeOnScreen(this, QSize(520, sizeHint().height())));

        connect(storeCheck_, &QCheckBox::toggled, this,
                &StoreSettingsWindow::setStoreControlsEnabled);
        connect(browseButton_, &QPushButton::clicked, this, &StoreSettingsWindow::chooseFolder);
        connect(typeSelect_, &QComboBox::currentIndexChanged, this, [this] {
            form_->setRowVisible(lengthRow_, selectedCode(*typeSelect_) == kCustomType);
            resize(width(), sizeHint().height());
        });
        connect(delaySlider, &QSlider::valueChanged, this, [this](int steps) {
            delay_ = std::int64_t{steps} * kDelayStep;
            delayLabel_->setText(delayText());
        });
        connect(saveButton, &QPushButton::clicked, this, &StoreSettingsWindow::saveSettings);
    }

private:
    [[nodiscard]] QString delayText() const { return QString::number(delay_) + u"s"_s; }

    void setStoreControlsEnabled(bool enabled) {
        locationEntry_->setEnabled(enabled);
        browseButton_->setEnabled(enabled);
    }

    void chooseFolder() {
        auto* chooser = new QFileDialog(this, u"Store Location"_s);
        chooser->setObjectName("folderChooser");
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->setFileMode(QFileDialog::Directory);
        chooser->setOption(QFileDialog::ShowDirsOnly);
        const QString current = locationEntry_->text();
        chooser->setDirectory(current.isEmpty() ? locationEntry_->placeholderText() : current);
        connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& folder) {
            locationEntry_->setText(QDir::toNativeSeparators(folder));
        });
        chooser->open();
    }

    void saveSettings() {
        config::Prefs& prefs = state_.Prefs;
        prefs.StoreAccounts = storeCheck_->isChecked();
        const std::string location = locationEntry_->text().toStdString();
        prefs.StoreLocation = location.empty() ? config::DefaultStoreLocation() : location;
        // Switching the store off wipes its key at once, even if writing the
        // preferences fails below.
        if (!prefs.StoreAccounts && state_.DB) {
            state_.DB->Close();
            state_.DB.reset();
        }
        prefs.DefaultPasswordType = selectedCode(*typeSelect_);
        prefs.DefaultSpecialChars = specialCheck_->isChecked();
        prefs.DefaultCustomLength = lengthRow_->value();
        prefs.Algorithm = selectedCode(*algorithmSelect_);
        prefs.ClipboardDelay = delay_;
        const util::Status saved = prefs.Save();
        // The store's state changed already, saved to the file or not.
        if (onSaved_) onSaved_();
        if (!saved) {
            showError(this, saved.error().message);
            return;
        }
        if (const bool login = loginCheck_->isChecked(); login != util::startsAtLogin()) {
            const QString program =
                QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
            if (const util::Status set = util::setStartAtLogin(login, program.toStdString());
                !set) {
                showError(this, set.error().message);
                return;
            }
        }
        close();
    }

    AppState& state_;
    std::function<void()> onSaved_;
    std::int64_t delay_ = 0;
    QFormLayout* form_ = nullptr;
    QCheckBox* storeCheck_ = nullptr;
    QLineEdit* locationEntry_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QComboBox* typeSelect_ = nullptr;
    CustomLengthRow* lengthRow_ = nullptr;
    QCheckBox* specialCheck_ = nullptr;
    QComboBox* algorithmSelect_ = nullptr;
    QLabel* delayLabel_ = nullptr;
    QCheckBox* loginCheck_ = nullptr;
};

}  // namespace

void ShowStoreSettings(AppState& state, QWidget* over, std::function<void()> onSaved) {
    // A second window would save its own stale copy of the settings over the first's.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"settingsWindow"_s && window->isVisible()) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
            return;
        }
    }
    auto* window = new StoreSettingsWindow(state, std::move(onSaved));
    placeOver(*window, over);
    window->show();
}

}  // namespace corvane::ui

#include "store_settings.moc"
