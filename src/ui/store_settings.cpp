/*
 * Builds the settings window from the shared preferences and writes the edits back when the user
 * saves. Closing it any other way drops them, since the controls hold the edits until then.
 * saveSettings works in two stages: it changes the shared state at once on the GUI thread, then
 * queues a worker job that writes the preferences and the autostart entry from copies. The window
 * is disabled between the two, and saveEnded either closes it or shows the error and leaves it
 * open for another try.
 */
#include "ui/store_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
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
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/open_windows.h"
#include "ui/option_selects.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "ui/worker.h"
#include "util/autostart.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

using util::Text;

// saveToFiles wraps an autostart error in one of these, chosen by the state the user asked for.
struct SettingsTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kLoginOn{CORVANE_TEXT("Start at Login could not be turned on: %1")};
    static constexpr Text kLoginOff{CORVANE_TEXT("Start at Login could not be turned off: %1")};
};

// The delay slider moves in whole steps of five seconds, from 10 to 120.
constexpr int kDelayStep = 5;

// Deletes itself when closed, so a callback that may outlast it must hold a QPointer, not a bare
// this. The AppState is held by reference and must outlive the window.
class StoreSettingsWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoreSettingsWindow)

public:
    StoreSettingsWindow(AppState& state, std::function<void()> onSaved)
        : state_(state), onSaved_(std::move(onSaved)) {
        const config::Prefs& prefs = state.Prefs;
        setObjectName("settingsWindow");
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(tr("Settings"));

        storeCheck_ = new QCheckBox(tr("Enable encrypted account store"));
        storeCheck_->setObjectName("storeCheck");
        storeCheck_->setChecked(prefs.StoreAccounts);

        // The folder the store really uses, whatever form the file gives it.
        locationEntry_ = new QLineEdit(
            prefs.StoreLocation.empty() ? QString() : QString::fromStdString(state.storeDir()));
        locationEntry_->setObjectName("locationEntry");
        locationEntry_->setAccessibleName(tr("Store Location"));
        locationEntry_->setPlaceholderText(QString::fromStdString(config::DefaultStoreLocation()));
        browseButton_ = makeButton("browseButton", tr("&Browse\u2026"));

        // One flowing sentence: a fixed line break plus wrapping left a lone word.
        auto* storeNote =
            new QLabel(tr("The store unlocks automatically using your passcode and PIN "
                          "when you generate a password."));
        storeNote->setObjectName("storeNote");
        storeNote->setWordWrap(true);

        typeSelect_ = makePasswordTypeSelect(prefs.DefaultPasswordType);
        typeSelect_->setObjectName("typeSelect");
        typeSelect_->setAccessibleName(tr("Default Password Type"));
        lengthRow_ = new CustomLengthRow(prefs.DefaultCustomLength);

        specialCheck_ = new QCheckBox(tr("Include &special characters by default"));
        specialCheck_->setObjectName("specialCheck");
        specialCheck_->setChecked(prefs.DefaultSpecialChars);

        algorithmSelect_ = makeAlgorithmSelect(prefs.Algorithm);
        algorithmSelect_->setObjectName("algorithmSelect");
        algorithmSelect_->setAccessibleName(tr("Default Algorithm"));

        delay_ = prefs.ClipboardSeconds();
        auto* delaySlider = new QSlider(Qt::Horizontal);
        delaySlider->setObjectName("delaySlider");
        delaySlider->setAccessibleName(tr("Clipboard Wipe Delay"));
        // The slider counts steps, not seconds: 10 / 5 to 120 / 5 gives positions 2 to 24.
        delaySlider->setRange(10 / kDelayStep, 120 / kDelayStep);
        // Set before valueChanged is connected, so rounding to a step does not touch delay_: 32
        // seconds would put the slider at 6, yet delay_ stays 32 until the slider is moved.
        delaySlider->setValue(static_cast<int>(delay_ / kDelayStep));
        delayLabel_ = new QLabel(delayText());
        delayLabel_->setObjectName("delayLabel");

        // Not a preference: the system's own autostart entry is the setting.
        loginCheck_ = new QCheckBox(tr("Start CorVane when you log in"));
        loginCheck_->setObjectName("loginCheck");
        const util::LoginStart login = util::startsAtLogin(programPath());
        // Off and Foreign both leave the box clear; only this program's own entry, switched on,
        // ticks it.
        loginCheck_->setChecked(login == util::LoginStart::On);
        auto* loginNote = new QLabel;
        loginNote->setObjectName("loginNote");
        loginNote->setWordWrap(true);
        if (login == util::LoginStart::Foreign) {
            // The box stays disabled and clear, which saveToFiles later reads as "nothing to
            // change", so the foreign entry is not touched.
            loginCheck_->setEnabled(false);
            loginNote->setText(tr("%1 belongs to another program; CorVane leaves it as it is.")
                                   .arg(QString::fromStdString(util::loginEntryName())));
            loginCheck_->setToolTip(loginNote->text());
            loginCheck_->setAccessibleDescription(loginNote->text());
        }

        saveButton_ = makeButton("saveSettingsButton", saveText());
        saveButton_->setDefault(true);

        auto* locationRow = new QHBoxLayout;
        locationRow->addWidget(locationEntry_, 1);
        locationRow->addWidget(browseButton_);
        auto* delayRow = new QHBoxLayout;
        delayRow->addWidget(delaySlider, 1);
        delayRow->addWidget(delayLabel_);

        form_ = new QFormLayout;
        form_->addRow(buddyLabel(tr("&Account Store"), storeCheck_), storeCheck_);
        form_->addRow(buddyLabel(tr("Store &Location"), locationEntry_), locationRow);
        // The empty label keeps the note in the field column, under the control it explains; a row
        // without a label would span both columns.
        form_->addRow(QString(), storeNote);
        form_->addRow(buddyLabel(tr("Default Password &Type"), typeSelect_), typeSelect_);
        form_->addRow(QString(), lengthRow_);
        form_->addRow(QString(), specialCheck_);
        form_->addRow(buddyLabel(tr("Default Al&gorithm"), algorithmSelect_), algorithmSelect_);
        form_->addRow(buddyLabel(tr("&Clipboard Wipe Delay"), delaySlider), delayRow);
        form_->addRow(buddyLabel(tr("Start at Log&in"), loginCheck_), loginCheck_);
        form_->addRow(QString(), loginNote);

        auto* layout = new QVBoxLayout(this);
        // The form's widgets were made without a parent. Adding the form to a layout that already
        // sits on the window makes the window their parent, so they are deleted with it.
        layout->addLayout(form_);
        layout->addWidget(makeSeparator());
        layout->addWidget(saveButton_);
        layout->addStretch();

        // The signals are connected further down, so the starting state has to be applied by hand
        // here and in the two lines that follow.
        setStoreControlsEnabled(prefs.StoreAccounts);
        form_->setRowVisible(lengthRow_, prefs.DefaultPasswordType == kCustomType);
        form_->setRowVisible(loginNote, login == util::LoginStart::Foreign);
        enterPressesFocusedButton(this);
        escapeCloses(this);
        // Measured after the unneeded rows are hidden, so that the window does not open with empty
        // room for them.
        resize(sizeOnScreen(this, QSize(520, sizeHint().height())));

        connect(storeCheck_, &QCheckBox::toggled, this,
                &StoreSettingsWindow::setStoreControlsEnabled);
        connect(browseButton_, &QPushButton::clicked, this, &StoreSettingsWindow::chooseFolder);
        connect(typeSelect_, &QComboBox::currentIndexChanged, this, [this] {
            form_->setRowVisible(lengthRow_, selectedCode(*typeSelect_) == kCustomType);
            // The height follows the row that came or went, while the width the user chose is
            // kept.
            resize(width(), sizeHint().height());
        });
        connect(delaySlider, &QSlider::valueChanged, this, [this](int steps) {
            // Position 7 becomes 35 seconds. The label is built from delay_, so delay_ has to
            // change first.
            delay_ = std::int64_t{steps} * kDelayStep;
            delayLabel_->setText(delayText());
        });
        connect(saveButton_, &QPushButton::clicked, this, &StoreSettingsWindow::saveSettings);
    }

protected:
    // Enter that no control takes saves, as the default button drawn on Save
    // Settings promises; Qt does that only in a dialog.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, which must not count as a held key;
        // Ctrl+Enter and the like still go to the base class.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && modifiers == Qt::NoModifier) {
            // click() does nothing on a disabled button, so Enter cannot start a second save while
            // one is running.
            saveButton_->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    [[nodiscard]] QString delayText() const { return tr("%1s").arg(delay_); }
    // Shared by the constructor and setSaving, so the button gets back the same label and mnemonic
    // after a save.
    static QString saveText() { return tr("Sa&ve Settings"); }

    // Only greys the controls out: the location keeps its text, and saveSettings stores it even
    // when the account store is off.
    void setStoreControlsEnabled(bool enabled) {
        locationEntry_->setEnabled(enabled);
        browseButton_->setEnabled(enabled);
    }

    void chooseFolder() {
        auto* chooser = new QFileDialog(this, tr("Store Location"));
        chooser->setObjectName("folderChooser");
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->setFileMode(QFileDialog::Directory);
        chooser->setOption(QFileDialog::ShowDirsOnly);
        const QString current = locationEntry_->text();
        // An empty entry means the default folder, which the placeholder shows, so browsing starts
        // there.
        chooser->setDirectory(current.isEmpty() ? locationEntry_->placeholderText() : current);
        connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& folder) {
            // Qt reports folders with forward slashes; on Windows "C:/Keys" becomes "C:\Keys".
            // Only the entry changes here, and the preference waits for Save.
            locationEntry_->setText(QDir::toNativeSeparators(folder));
        });
        // open() returns at once and the answer comes through fileSelected. The chooser is a child
        // of this window and goes away with it.
        chooser->open();
    }

    void saveSettings() {
        config::Prefs& prefs = state_.Prefs;
        // Taken before StoreLocation changes, as the check further down needs the old folder to
        // tell whether the store moved.
        const std::string folderBefore = state_.storeDir();
        prefs.StoreAccounts = storeCheck_->isChecked();
        // Kept as the folder it names, so that where the program was started
        // from never moves the store; the entry shows that folder.
        const QString location = locationEntry_->text();
        prefs.StoreLocation = config::StoreFolder(location.toStdString());
        // An empty entry is left empty, so its placeholder goes on showing the default folder.
        if (!location.isEmpty())
            locationEntry_->setText(QString::fromStdString(prefs.StoreLocation));
        // A store switched off or moved closes at once, its key wiped, even if
        // writing the preferences fails below; the next Generate opens the
        // one in the new folder.
        if (state_.DB && (!prefs.StoreAccounts || state_.storeDir() != folderBefore)) {
            state_.replaceDB(nullptr);
            refreshStoreViews();
        }
        prefs.DefaultPasswordType = selectedCode(*typeSelect_);
        prefs.DefaultSpecialChars = specialCheck_->isChecked();
        prefs.DefaultCustomLength = lengthRow_->value();
        prefs.Algorithm = selectedCode(*algorithmSelect_);
        prefs.ClipboardDelay = delay_;
        // The store's state changed already, saved to the file or not.
        if (onSaved_) onSaved_();

        setSaving(true);
        // The job gets copies of the preferences, the tick and the path, because it runs off the
        // GUI thread and may touch neither widgets nor state_. runSave, unlike run, keeps a queued
        // save from being dropped on quitting.
        state_.Work->runSave(
            [prefs, login = loginCheck_->isChecked(), program = programPath()] {
                return saveToFiles(prefs, login, program);
            },
            [&state = state_, window = QPointer(this)](const util::Status& saved) {
                // The window may have been closed while the save ran. A failure is then shown over
                // the main window, which is why the state is captured by itself and not reached
                // through this.
                if (window) {
                    window->saveEnded(saved);
                } else if (!saved) {
                    showError(state.MainWin, translated(saved.error()));
                }
            });
    }

    // On the worker: the preferences, then the autostart entry when the box
    // no longer says what the system does.
    static util::Status saveToFiles(const config::Prefs& prefs, bool login,
                                    const std::string& program) {
        // A failure here leaves the autostart entry untouched; a failure further down leaves the
        // preferences already written.
        if (auto saved = prefs.Save(); !saved) return saved;
        // The entry is read afresh, so a change made since the window opened counts. With a
        // foreign entry and a clear box this compares false with false and leaves the entry alone.
        if (login == (util::startsAtLogin(program) == util::LoginStart::On)) return {};
        if (auto set = util::setStartAtLogin(login, program); !set) {
            return std::unexpected(util::Error::wrap(
                login ? SettingsTexts::kLoginOn : SettingsTexts::kLoginOff, set.error()));
        }
        return {};
    }

    // Runs on the GUI thread. Input comes back first, so that after an error the user can correct
    // the settings and save again; the shared state already holds the new values by then.
    void saveEnded(const util::Status& saved) {
        setSaving(false);
        if (!saved) {
            showError(this, translated(saved.error()));
            return;
        }
        close();
    }

    // While the files are written the settings stay as clicked: the window
    // takes no input and its button says why; the focus comes back after.
    void setSaving(bool saving) {
        // Must be read before the window is disabled, since disabling takes the focus away from
        // the control.
        if (saving) refocus_ = focusWidget();
        // Controls disabled on their own account, such as the location of a store that is off,
        // stay disabled when the window is enabled again.
        setEnabled(!saving);
        saveButton_->setText(saving ? tr("Saving\u2026") : saveText());
        // Comes after setEnabled(true), because a disabled control cannot take the focus.
        if (!saving && refocus_ != nullptr) refocus_->setFocus();
    }

    // Used both to check the entry and to write it, so that an entry written here is recognised as
    // this program's own next time.
    static std::string programPath() {
        return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
    }

    AppState& state_;
    std::function<void()> onSaved_;
    // In seconds; a multiple of kDelayStep once the slider has been moved.
    std::int64_t delay_ = 0;
    // Kept so that whole rows, label included, can be shown or hidden by their widget.
    QFormLayout* form_ = nullptr;
    // This and the other control pointers do not own; the window deletes its controls as their Qt
    // parent.
    QCheckBox* storeCheck_ = nullptr;
    QLineEdit* locationEntry_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QComboBox* typeSelect_ = nullptr;
    CustomLengthRow* lengthRow_ = nullptr;
    QCheckBox* specialCheck_ = nullptr;
    QComboBox* algorithmSelect_ = nullptr;
    QLabel* delayLabel_ = nullptr;
    QCheckBox* loginCheck_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    // Set while a save runs; becomes null by itself if that control is deleted.
    QPointer<QWidget> refocus_;
};

}  // namespace

// When a window is already open, the new `onSaved` is dropped and that window keeps the one it was
// made with.
void ShowStoreSettings(AppState& state, QWidget* over, std::function<void()> onSaved) {
    // A second window would save its own stale copy of the settings over the first's.
    if (raiseOpenWindow(u"settingsWindow")) return;
    // No pointer is kept: the window frees itself on closing.
    auto* window = new StoreSettingsWindow(state, std::move(onSaved));
    placeOver(*window, over);
    window->show();
}

}  // namespace corvane::ui

#include "store_settings.moc"
