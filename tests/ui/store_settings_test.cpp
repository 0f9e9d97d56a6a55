/*
 * Drives the settings window on its own, without a main window, and checks what its controls show,
 * what Save writes and what happens to an open store. The tests set `state_` first, open the
 * window from it, change controls and save. Saving runs on a worker, so a test has to wait until
 * the window is either gone or usable again. Results are read from `state_`, from the preferences
 * file and from the autostart entry. The home folder is shared by the tests of a run, so some of
 * them clear a path before using it or remove what they put there.
 */
#include "ui/store_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

#include "store/db.h"
#include "ui/app_state.h"
#include "ui/worker.h"
#include "util/files.h"
#include "util/paths.h"
#include "window_lookup.h"
#ifndef _WIN32
#include "../support/temp_dir.h"
#endif

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Holds the state that the window works on and a pointer to the window opened last. A successful
// save deletes that window, after which `window_` must not be used until `open` has set it again.
// Tests that look at the closing take a `QPointer` first.
class StoreSettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        state_.App = qApp;
        state_.Work = &worker_;
    }
    // The windows work on `state_` and `worker_`, so they are closed here, before the members are
    // destroyed.
    void TearDown() override { closeAllWindows(); }

    // Gives null when no settings window is visible, so callers assert on the result before they
    // look for controls. A second call within a test points `find` and `save` at the new window.
    QWidget* open() {
        ShowStoreSettings(state_, nullptr, {});
        window_ = visibleWindow(u"settingsWindow"_s);
        return window_;
    }
    template <class T>
    T* find(const char* name) const {
        return findNamed<T>(window_, name);
    }
    // Clicks Save and waits until the files are written (or failed to be).
    void save() const {
        auto* button = find<QPushButton>("saveSettingsButton");
        button->click();
        // The watcher turns null when the window is deleted, which tells success from failure
        // without touching freed memory. While the files are written the window is disabled; after
        // a failure it is enabled again and stays open.
        const QPointer<QWidget> window(window_);
        EXPECT_TRUE(QTest::qWaitFor([&window] {
            const QWidget* shown = window.data();
            return shown == nullptr || shown->isEnabled();
        }));
    }

    // Declared before `state_`, which points to it, so it is destroyed after it.
    Worker worker_;
    AppState state_;
    QWidget* window_ = nullptr;
};

// Feeds in values the controls cannot represent. The type and the algorithm show as no choice and
// are saved as -1, and the custom length 0 becomes 16. The delay of 7 seconds, below the slider's
// lowest 10, is shown and kept because the slider is not moved.
TEST_F(StoreSettingsWindow, OutOfRangePrefsShowDefaultsAndSaveBack) {
    state_.Prefs.DefaultPasswordType = 7;
    state_.Prefs.Algorithm = 5;
    state_.Prefs.DefaultCustomLength = 0;
    state_.Prefs.ClipboardDelay = 7;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window_->windowTitle(), u"Settings"_s);
    // The height comes from the size hint, which depends on the fonts, so the size is compared
    // only where the font metrics are pinned.
    if (kPinnedFontMetrics) {
        EXPECT_EQ(window_->size(), QSize(520, window_->sizeHint().height()));
    }

    EXPECT_EQ(find<QComboBox>("typeSelect")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>("algorithmSelect")->currentIndex(), -1);
    EXPECT_FALSE(find<QWidget>("customLengthRow")->isVisibleTo(window_));
    EXPECT_EQ(find<QLineEdit>("lengthEntry")->text(), u"16"_s);
    EXPECT_EQ(find<QSlider>("lengthSlider")->value(), 16);
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"7s"_s);
    auto* location = find<QLineEdit>("locationEntry");
    // An empty location means the home folder, which the placeholder shows. Saving writes that
    // folder out in full, as the check of `StoreLocation` below expects.
    EXPECT_EQ(location->text(), u""_s);
    EXPECT_EQ(location->placeholderText(), QString::fromStdString(util::homeDir()));
    EXPECT_FALSE(location->isEnabled());
    EXPECT_FALSE(find<QPushButton>("browseButton")->isEnabled());

    // Taken before saving because the window deletes itself on success, and `window_` could not be
    // asked afterwards.
    const QPointer<QWidget> watched(window_);
    save();
    EXPECT_TRUE(closedAndDeleted(watched));
    const config::Prefs& saved = state_.Prefs;
    EXPECT_EQ(saved.StoreLocation, util::homeDir());
    EXPECT_EQ(saved.DefaultPasswordType, -1);
    EXPECT_EQ(saved.Algorithm, -1);
    EXPECT_EQ(saved.DefaultCustomLength, 16);
    EXPECT_EQ(saved.ClipboardDelay, 7);
    // Reads the file back and compares it with the state in memory, so a value that reached just
    // one of the two is noticed.
    const auto loaded = config::Load();
    ASSERT_TRUE(loaded.has_value()) << loaded.error().message;
    EXPECT_EQ(*loaded, saved);
}

TEST_F(StoreSettingsWindow, ControlsFollowEachOtherUntilSaved) {
    state_.Prefs.DefaultPasswordType = 3;
    state_.Prefs.DefaultCustomLength = 16;
    state_.Prefs.StoreLocation = "/somewhere/else";
    ASSERT_NE(open(), nullptr);
    // A copy from before any control is touched. The comparison just before saving shows that
    // moving controls and choosing a folder change nothing in the preferences by themselves.
    const config::Prefs before = state_.Prefs;

    auto* row = find<QWidget>("customLengthRow");
    EXPECT_TRUE(row->isVisibleTo(window_));
    find<QComboBox>("typeSelect")->setCurrentIndex(1);
    EXPECT_FALSE(row->isVisibleTo(window_));

    // Moved while its row is hidden by the choice of type. The value still has to be saved as 37,
    // so that it is there when the custom type is chosen again.
    find<QSlider>("lengthSlider")->setValue(37);

    auto* delay = find<QSlider>("delaySlider");
    // The label shows seconds and not the slider's position, which differ: the lock test below
    // sets position 12 and gets 60 seconds. The slider is left at its minimum, hence the 10 saved
    // at the end.
    delay->setValue(delay->maximum());
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"120s"_s);
    delay->setValue(delay->minimum());
    EXPECT_EQ(find<QLabel>("delayLabel")->text(), u"10s"_s);

    auto* store = find<QCheckBox>("storeCheck");
    auto* location = find<QLineEdit>("locationEntry");
    store->setChecked(true);
    EXPECT_TRUE(location->isEnabled());
    EXPECT_TRUE(find<QPushButton>("browseButton")->isEnabled());
    store->setChecked(false);
    EXPECT_FALSE(location->isEnabled());
    EXPECT_FALSE(find<QPushButton>("browseButton")->isEnabled());
    store->setChecked(true);

    QTemporaryDir folder;
    find<QPushButton>("browseButton")->click();
    auto* chooser = window_->findChild<QFileDialog*>(u"folderChooser"_s);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
    chooser->selectFile(folder.path());
    // `accept` is protected in `QFileDialog` but public in `QDialog`, so the call goes through the
    // base class. It is virtual, so the file dialog's own version still runs.
    static_cast<QDialog*>(chooser)->accept();
    const QString shown = QDir::toNativeSeparators(folder.path());
    EXPECT_EQ(location->text(), shown);

    EXPECT_EQ(state_.Prefs, before);
    save();
    EXPECT_TRUE(state_.Prefs.StoreAccounts);
    EXPECT_EQ(state_.Prefs.StoreLocation, shown.toStdString());
    EXPECT_EQ(state_.Prefs.DefaultPasswordType, 1);
    EXPECT_EQ(state_.Prefs.DefaultCustomLength, 37);
    EXPECT_EQ(state_.Prefs.ClipboardDelay, 10);
}

// Closing the store must not depend on the preferences being written: a user who switched it off
// should not be left with an open key because the disk refused the file.
TEST_F(StoreSettingsWindow, SwitchingTheStoreOffWipesItEvenWhenSavingFails) {
    QTemporaryDir storeDir;
    auto db = store::Open(storeDir.path().toStdString(), "correct horse battery", "1379");
    ASSERT_TRUE(db.has_value()) << db.error().message;
    // The test's own share keeps the object alive after the window drops its share, so that it can
    // be asked for its records and has to refuse.
    const auto opened = std::make_shared<store::DB>(std::move(*db));
    state_.DB = opened;
    state_.Prefs.StoreAccounts = true;

    // A directory where the preferences file must go makes the write fail.
    const QString blocker = home().filePath(u".corvane.json"_s);
    // An earlier test may have left a real preferences file at this path, and `mkpath` cannot make
    // a directory over it.
    QFile::remove(blocker);
    ASSERT_TRUE(QDir().mkpath(blocker));
    ASSERT_NE(open(), nullptr);
    find<QCheckBox>("storeCheck")->setChecked(false);
    save();

    EXPECT_EQ(state_.DB, nullptr);
    EXPECT_FALSE(opened->GetAll().has_value());
    EXPECT_TRUE(window_->isVisible());
    auto* error = window_->findChild<QMessageBox*>(u"errorDialog"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->windowTitle(), u"Error"_s);
    // Produces the expected message by running into the same obstacle. The dialog shows that text
    // with its first letter in capitals.
    const auto failure = state_.Prefs.Save();
    ASSERT_FALSE(failure.has_value());
    QString message = QString::fromStdString(failure.error().message);
    message[0] = message[0].toUpper();
    EXPECT_EQ(error->text(), message);
    EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
    error->accept();

    // With the directory gone the same window can save, which shows that the failed attempt left
    // it usable.
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    const QPointer<QWidget> watched(window_);
    save();
    EXPECT_TRUE(closedAndDeleted(watched));
    EXPECT_FALSE(state_.Prefs.StoreAccounts);
}

TEST_F(StoreSettingsWindow, StartAtLoginIsTheAutostartEntryWrittenOnSaveAndRemovedAgain) {
#ifdef _WIN32
    GTEST_SKIP() << "the Run value is the user's own; the installed program's test under Wine "
                    "checks it";
#endif
    const QString entry = home().filePath(u".config/autostart/app.corvane.CorVane.desktop"_s);
    ASSERT_NE(open(), nullptr);
    auto* login = find<QCheckBox>("loginCheck");
    EXPECT_FALSE(login->isChecked());
    login->setChecked(true);
    EXPECT_FALSE(QFile::exists(entry)) << "nothing changes before saving";
    save();
    QFile written(entry);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match the whole line, so extra arguments or a longer
    // path would not pass.
    const QByteArray exec = "\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + '\n';
    EXPECT_TRUE(written.readAll().contains(exec));
    const config::Prefs prefs = state_.Prefs;

    // Opening the window again shows that the tick is read back from the entry itself. The
    // preferences copied above have to stay equal when it is removed.
    ASSERT_NE(open(), nullptr);
    login = find<QCheckBox>("loginCheck");
    EXPECT_TRUE(login->isChecked());
    login->setChecked(false);
    save();
    EXPECT_FALSE(QFile::exists(entry));
    // An empty folder also shows that writing and removing the entry left no temporary file
    // behind.
    EXPECT_TRUE(QDir(home().filePath(u".config/autostart"_s)).isEmpty());
    EXPECT_EQ(state_.Prefs, prefs) << "the setting is no preference";
}

// Another program's save held the preferences' lock: saving once froze the
// window for the five seconds it waited.
TEST_F(StoreSettingsWindow, SaveWaitsForAnotherProgramsLockWhileTheWindowAnswers) {
    // Held before the window opens, so showing the settings must not need the lock. Only the save
    // has to wait for it.
    auto held = std::make_optional(
        util::lockFile(util::joinPath(util::homeDir(), ".corvane.json")).value());
    ASSERT_NE(open(), nullptr);
    find<QSlider>("delaySlider")->setValue(12);  // 60 seconds
    auto* button = find<QPushButton>("saveSettingsButton");
    // The `save` helper would wait for the window to be enabled again, which cannot happen while
    // the test holds the lock. The click is therefore made directly, and the waiting comes after
    // the release.
    button->click();

    EXPECT_FALSE(window_->isEnabled()) << "busy, not frozen";
    EXPECT_EQ(button->text(), u"Saving\u2026"_s);
    bool answered = false;
    QTimer::singleShot(0, window_, [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    EXPECT_FALSE(window_->isEnabled()) << "the lock is still held";

    held.reset();
    const QPointer<QWidget> watched(window_);
    EXPECT_TRUE(QTest::qWaitFor([&watched] { return closedAndDeleted(watched); }));
    EXPECT_EQ(config::Load().value().ClipboardDelay, 60);
}

// "~/Vault" once failed to save and "Vault" followed the folder the program
// was started from.
TEST_F(StoreSettingsWindow, StoreLocationIsSavedAsTheFolderItNames) {
    const std::string vault = util::joinPath(util::homeDir(), "Vault");
    const QString elsewhere = QDir::toNativeSeparators(QDir::tempPath());
    // Both "~/Vault" and "Vault" have to end as the same folder under home, whatever folder the
    // program was started from. The absolute path has to come through unchanged.
    const struct {
        QString typed;
        std::string folder;
    } cases[] = {
        {u"~/Vault"_s, vault},
        {u"Vault"_s, vault},
        {elsewhere, elsewhere.toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_NE(open(), nullptr);
        find<QCheckBox>("storeCheck")->setChecked(true);
        find<QLineEdit>("locationEntry")->setText(c.typed);
        save();
        // The full folder is saved, not the text as typed, and `storeDir` has to agree with it.
        // The window is then opened a second time to see the same folder in its field.
        EXPECT_EQ(state_.Prefs.StoreLocation, c.folder);
        EXPECT_EQ(state_.storeDir(), c.folder);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(find<QLineEdit>("locationEntry")->text().toStdString(), c.folder)
            << "the window shows the folder in use";
        // The second window was not saved and is still open. Left there, it could be the one that
        // the next round's lookup finds.
        closeAllWindows();
    }
}

// Save Account Info once wrote into the old folder after the store was moved.
TEST_F(StoreSettingsWindow, MovingTheStoreClosesItAndWipesItsKey) {
    QTemporaryDir first;
    QTemporaryDir second;
    state_.Prefs.StoreAccounts = true;
    state_.Prefs.StoreLocation = first.path().toStdString();
    // The first round saves the same folder again, which must not cost the user the open store.
    // The second names another folder, and the store has to be closed. The order matters, as the
    // first round leaves the preferences where the second one expects them.
    const struct {
        QString location;
        bool stays;
    } cases[] = {{first.path(), true}, {second.path(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        auto db = store::Open(state_.storeDir(), "correct horse battery", "1379");
        ASSERT_TRUE(db.has_value()) << db.error().message;
        const auto opened = std::make_shared<store::DB>(std::move(*db));
        state_.DB = opened;
        ASSERT_NE(open(), nullptr);
        find<QLineEdit>("locationEntry")->setText(c.location);
        save();
        // In both rounds the pointer and the store itself have to agree: kept and still readable,
        // or dropped and closed.
        EXPECT_EQ(state_.DB == opened, c.stays);
        EXPECT_EQ(opened->GetAll().has_value(), c.stays);
    }
}

#ifndef _WIN32
// Start at Login once took a user's own hidden entry for ticked, and
// unticking it deleted the file.
TEST_F(StoreSettingsWindow, StartAtLoginOnlyCountsAndChangesThisProgramsEntry) {
    const QString folder = home().filePath(u".config/autostart"_s);
    const QString entry = folder + u"/app.corvane.CorVane.desktop"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    // `ticked` is what the box has to show and `enabled` whether it may be changed. An entry that
    // runs another program locks the box, hidden or not. This program's entry can be changed, and
    // `Hidden=true`, which marks a desktop entry as switched off, makes it show as unticked.
    const struct {
        const char* label;
        std::string text;
        bool ticked, enabled;
    } cases[] = {
        {"foreign", "[Desktop Entry]\nExec=/usr/bin/another-program\n", false, false},
        {"foreign and hidden", "[Desktop Entry]\nExec=/usr/bin/another-program\nHidden=true\n",
         false, false},
        {"ours but hidden", "[Desktop Entry]\nExec=" + program + "\nHidden=true\n", false, true},
        {"ours", "[Desktop Entry]\nExec=" + program + "\n", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::writeBytes(entry.toStdString(), c.text);
        ASSERT_NE(open(), nullptr);
        auto* login = find<QCheckBox>("loginCheck");
        auto* note = find<QLabel>("loginNote");
        EXPECT_EQ(login->isChecked(), c.ticked);
        EXPECT_EQ(login->isEnabled(), c.enabled);
        EXPECT_EQ(note->isVisibleTo(window_), !c.enabled);
        if (!c.enabled) {
            EXPECT_EQ(note->text(),
                      entry + u" belongs to another program; CorVane leaves it as it is."_s);
            EXPECT_EQ(login->toolTip(), note->text());
        }
        // Turns the box the other way where that is allowed. The hidden entry of this program gets
        // ticked and its file has to be there after saving; the plain one gets unticked and its
        // file has to be gone.
        if (c.enabled) login->setChecked(!c.ticked);
        save();
        EXPECT_EQ(visibleWindow(u"errorDialog"_s), nullptr);
        if (!c.enabled) {
            // Saving with a locked box has to leave the other program's file the same byte for
            // byte, and without an error.
            EXPECT_EQ(util::readFile(entry.toStdString()).value(), c.text) << "left alone";
        } else {
            EXPECT_EQ(QFile::exists(entry), !c.ticked);
        }
        closeAllWindows();
    }
}

// The error once named only a file, and not what it was for.
TEST_F(StoreSettingsWindow, StartAtLoginFailureSaysWhatFailed) {
    const QString folder = home().filePath(u".config/autostart"_s);
    // Clears the folder that earlier tests may have made, so that a plain file can take its place.
    // The entry then cannot be created inside it, whatever rights the user has.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(home().filePath(u".config"_s)));
    test::writeBytes(folder.toStdString(), "not a folder");
    ASSERT_NE(open(), nullptr);
    find<QCheckBox>("loginCheck")->setChecked(true);
    save();
    auto* error = qobject_cast<QMessageBox*>(visibleWindow(u"errorDialog"_s));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->text().startsWith(u"Start at Login could not be turned on: "_s))
        << error->text().toStdString();
    EXPECT_TRUE(window_->isVisible()) << "open for another attempt";
    // The home folder is shared by the run, so the file has to go, or a later test could not make
    // the autostart folder.
    EXPECT_TRUE(QFile::remove(folder));
}
#endif

}  // namespace
}  // namespace corvane::ui
