// The main window with the account store switched on. Every opening of the
// store derives a 64 MiB Argon2id key, so each test opens it as few times as it can.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "../support/temp_dir.h"
#include "main_window_fixture.h"
#include "store/db.h"
#include "ui/print_summary.h"
#include "ui/tray.h"
#include "util/files.h"
#ifdef __linux__
#include "memory_scan.h"
#endif

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Adds to the shared store fixture the path of the store file and a way to generate with another
// PIN. The tests drive the real form and then look in two places: `state_->DB`, which is null
// while the window has no open store, and the file in `storeDir_`, which they open again with
// `store::Open` to see what was really written.
class StoreFlowTest : public StoreWindowTest {
protected:
    // The store file only exists once something was saved; only then does a
    // wrong passcode or PIN fail to open it.
    std::filesystem::path storeFile() const {
        return std::filesystem::path(storeDir_.path().toStdString()) / store::kStoreFileName;
    }
    // Changes the PIN alone, so a call depends on an earlier `fill` or `setText` for the account
    // name and passcode. Callers read `state_->DB` on the next line and so rely on `click` not
    // returning before the store has been opened or refused.
    void generate(const QString& pin) const {
        entry("pinEntry")->setText(pin);
        click("generateButton");
    }
};

// Checks the whole path from form to record. Entry 3 of the type list takes the length from
// `lengthEntry`, here 20, and one press of the version button takes the version from 1 to 2. The
// algorithm is left alone and has to arrive as 0.
TEST_F(StoreFlowTest, GenerationOpensTheStoreAndSaveWritesTheForm) {
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    find<QComboBox>("passwordTypeSelect")->setCurrentIndex(3);
    entry("lengthEntry")->setText(u"20"_s);
    find<QCheckBox>("specialCheck")->setChecked(true);
    click("versionButton");
    generate(u"1234"_s);

    // Generating is what opens the store, although no file exists yet. The file appears with the
    // first save, which is why its existence is checked after the button was pressed.
    ASSERT_NE(state_->DB, nullptr);
    EXPECT_TRUE(find<QPushButton>("accountListButton")->isEnabled());
    auto* save = find<QPushButton>("saveButton");
    ASSERT_TRUE(save->isVisible());

    click("saveButton");
    auto* saved = qobject_cast<QMessageBox*>(visibleWindow(u"informationDialog"_s));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->windowTitle(), u"Saved"_s);
    EXPECT_EQ(saved->text(), u"Account information saved."_s);
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    const auto records = state_->DB->GetAll().value();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].AccountName, "example.com");
    EXPECT_EQ(records[0].Length, 20);
    EXPECT_TRUE(records[0].SpecialChars);
    EXPECT_EQ(records[0].Version, 2);
    EXPECT_EQ(records[0].Algorithm, 0);
}

// Generating with another PIN tries to open the store afresh. A refusal has to leave the open
// store in place, while a success swaps in a new object and closes the old one, even when passcode
// and PIN are the same as before.
TEST_F(StoreFlowTest, WrongPINKeepsTheOpenStoreAndARightOneReplacesIt) {
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    click("saveButton");
    // This second owner keeps the object alive after the window lets go of it. That makes it
    // possible to ask the replaced store for its records below and see that it refuses, and to
    // compare pointers without an address being reused.
    const std::shared_ptr<store::DB> first = state_->DB;
    ASSERT_NE(first, nullptr);

    // The save above matters here: with no file on disk the PIN 5678 would open a new, empty
    // store, and the refusal could not be seen.
    generate(u"5678"_s);
    EXPECT_EQ(state_->DB, first) << "the store that did not open changes nothing";
    EXPECT_TRUE(first->GetAll().has_value());
    // The save button goes even though the old store stays open, because what is now on the form
    // was generated with a PIN that does not open it.
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_EQ(visibleWindow(u"errorDialog"_s), nullptr)
        << "a store that does not open is not reported";

    generate(u"1234"_s);
    EXPECT_NE(state_->DB, first);
    EXPECT_FALSE(first->GetAll().has_value()) << "the replaced store is closed";
    EXPECT_TRUE(find<QPushButton>("saveButton")->isVisible());
}

TEST_F(StoreFlowTest, FailedSaveShowsTheErrorAndKeepsTheButton) {
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    // The store was opened in memory while its folder existed, so the fault first shows when the
    // save tries to write there. The button has to stay so that the user can try again.
    ASSERT_TRUE(storeDir_.remove());
    click("saveButton");

    auto* error = qobject_cast<QMessageBox*>(visibleWindow(u"errorDialog"_s));
    ASSERT_NE(error, nullptr);
    // The message is a sentence in a dialog, so its first letter has to be a capital.
    EXPECT_TRUE(error->text().at(0).isUpper()) << error->text().toStdString();
    EXPECT_TRUE(find<QPushButton>("saveButton")->isVisible());
}

// Typing looks the normalised name up but leaves the field as typed: rewriting
// it at each keystroke once turned "https://www.Bank.Example/login" into
// "https:bank.examplelogin" and threw the cursor to the end.
TEST_F(StoreFlowTest, TypingANameAppliesItsNewestRecordAndEnterNormalisesIt) {
    open();
    // An empty account name does not keep the store from opening. The test uses this to have an
    // open store before anything is typed into the account field.
    fill(u""_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    ASSERT_NE(state_->DB, nullptr);
    // Two records share a name and differ in length, special characters, version and algorithm, so
    // the checks below can tell which one was applied. The one saved last has to win.
    for (const auto& record : {store::AccountDetails{.AccountName = "example.com",
                              .Length = 8,
                              .SpecialChars = false,
                              .Version = 2,
                              .Algorithm = 0,
                              .Created = {}},
                               store::AccountDetails{.AccountName = "example.com",
                               .Length = 64,
                               .SpecialChars = true,
                               .Version = 5,
                               .Algorithm = 1,
                               .Created = {}}}) {
        ASSERT_TRUE(state_->DB->SaveAccount(record).has_value());
    }

    QLineEdit* account = entry("accountEntry");
    // Sends the keys one at a time, so the lookup runs on unfinished names as well. By the last
    // key the normalised name is example.com and its newest record fills the form, while the text
    // stays exactly as typed.
    QTest::keyClicks(account, u"https://www.Example.com/login"_s);
    EXPECT_EQ(account->text(), u"https://www.Example.com/login"_s);
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), u"v5"_s);
    // A length of 64 is shown as entry 2 of the type list, not as entry 3 with a length of its
    // own.
    EXPECT_EQ(find<QComboBox>("passwordTypeSelect")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("algorithmSelect")->currentIndex(), 1);
    EXPECT_TRUE(find<QCheckBox>("specialCheck")->isChecked());
    QTest::keyClick(account, Qt::Key_Return);
    EXPECT_EQ(account->text(), u"example.com"_s);
    EXPECT_EQ(account->cursorPosition(), account->text().size());

    // A capital typed in the middle stays where the cursor is.
    account->setText(u"mail.example"_s);
    // With the cursor after the "m", the typed "X" gives "mXail.example" and moves the cursor from
    // 1 to 2. If the field were rewritten in its normalised form, the capital would be lost or the
    // cursor would jump to the end.
    account->setCursorPosition(1);
    QTest::keyClicks(account, u"X"_s);
    EXPECT_EQ(account->text(), u"mXail.example"_s);
    EXPECT_EQ(account->cursorPosition(), 2);

    // Generate writes the normalised name back, as Enter does.
    account->setText(u"https://www.Example.com/login"_s);
    generate(u"1234"_s);
    EXPECT_EQ(account->text(), u"example.com"_s);
    // The expected text is 64 characters long and contains special characters, so it also shows
    // that the options of the newest record, and not those of the older one with length 8, went
    // into the password.
    EXPECT_EQ(entry("resultEntry")->text(),
              u"Q]0TVpP]OZsDWuNsa.674*CFY5)tZNRzZAuXI8zXTET3X98S9YD3R)#C])tZ/pVM"_s);
}

// A passcode typo with the store on once gave a password of the default
// options without a hint.
TEST_F(StoreFlowTest, StoreThatDoesNotOpenIsNoticedUntilTheNextGeneration) {
    // The wrong passcode must not stop the generation, since the password does not depend on the
    // store. The user gets the password and a notice on the form, with no dialog to dismiss.
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    click("saveButton");
    // Without a file the mistyped passcode below would simply open a new store and no notice would
    // be due.
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    auto* notice = find<QLabel>("storeNotice");
    EXPECT_FALSE(notice->isVisible());

    entry("passcodeEntry")->setText(u"correct horsf"_s);
    generate(u"1234"_s);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(
        notice->text(),
        u"The account store did not open with this passcode and PIN. Check them for a typo."_s);
    EXPECT_EQ(entry("resultEntry")->text(), u"Xton8JsA"_s) << "the password is still shown";
    EXPECT_EQ(visibleWindow(u"errorDialog"_s), nullptr) << "not blocking";

    // Correcting the passcode proves nothing until it has been tried, so the notice stays while
    // the text changes and goes with the next generation that opens the store.
    entry("passcodeEntry")->setText(QString::fromUtf8(kPasscode));
    EXPECT_TRUE(notice->isVisible()) << "until the next generation";
    generate(u"1234"_s);
    EXPECT_FALSE(notice->isVisible());
}

// Another copy saved meanwhile: the save reads its record back and adds
// this one, without generating again.
TEST_F(StoreFlowTest, SaveAfterAnotherCopySavedMergesBoth) {
    open();
    fill(u"first.example"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    // Opens the window's store before the other copy has written anything, so what it holds in
    // memory is out of date by the time Save is pressed.
    generate(u"1234"_s);
    {
        // Stands for the other copy: a second store object on the same folder with the same
        // passcode and PIN. The block ends its life before the window saves.
        auto other = store::Open(storeDir_.path().toStdString(), kPasscode, "1234");
        ASSERT_TRUE(other.has_value());
        ASSERT_TRUE(other->SaveAccount({.AccountName = "third.example",
                                        .Length = 8,
                                        .SpecialChars = false,
                                        .Version = 1,
                                        .Algorithm = 0,
                                        .Created = {}}));
    }
    click("saveButton");
    EXPECT_EQ(visibleWindow(u"errorDialog"_s), nullptr);
    // Opening the folder again checks the file: a count of 1 would mean that the window had
    // overwritten the other copy's record. The next line asks the same of the window's own store,
    // which has to take in the record it read back.
    EXPECT_EQ(store::Open(storeDir_.path().toStdString(), kPasscode, "1234")->GetAll()->size(), 2U);
    EXPECT_EQ(state_->DB->GetAll()->size(), 2U) << "the account list shows both";
}

// Another program's save held the store's lock: Save once froze the window
// for the five seconds it waited.
TEST_F(StoreFlowTest, SaveWaitsForAnotherProgramsLockWhileTheWindowAnswers) {
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    // Takes the lock on the store file's path before the file exists. The `optional` lets the test
    // release the lock at a chosen moment, with `reset`, instead of at the end of the scope.
    auto held = std::make_optional(util::lockFile(storeFile().string()).value());
    // Presses the button directly and leaves the waiting to `settle` further down, because the
    // checks in between have to run while the save is still held up.
    QTest::mouseClick(find<QPushButton>("saveButton"), Qt::LeftButton);

    auto* busy = find<QProgressBar>("busyIndicator");
    EXPECT_TRUE(busy->isVisible()) << "busy, not frozen";
    EXPECT_EQ(busy->accessibleName(), u"Saving the account information"_s);
    EXPECT_EQ(state_->DB, nullptr) << "the store is the worker's meanwhile";
    bool answered = false;
    // A timer of zero length fires at the next turn of the event loop. If the save blocked this
    // thread, `answered` would stay false.
    QTimer::singleShot(0, window_.get(), [&answered] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }));
    // What is saved was fixed at the click.
    window_->onSelect({.AccountName = "picked.example",
                       .Length = 8,
                       .SpecialChars = false,
                       .Version = 4,
                       .Algorithm = 0,
                       .Created = {}});
    EXPECT_TRUE(busy->isVisible()) << "the lock is still held";

    // From here the worker can take the lock and write. `settle` waits for it, and only then may
    // the dialog, the returned store and its records be looked at.
    held.reset();
    settle();
    EXPECT_NE(visibleWindow(u"informationDialog"_s), nullptr);
    ASSERT_NE(state_->DB, nullptr) << "the store comes back";
    const auto records = state_->DB->GetAll().value();
    ASSERT_EQ(records.size(), 1U);
    // The form was changed to picked.example with version 4 while the save waited. The record
    // still has to be example.com with version 1, as it stood at the click.
    EXPECT_EQ(records[0].AccountName, "example.com");
    EXPECT_EQ(records[0].Version, 1);
}

TEST_F(StoreFlowTest, QuittingRightAfterSaveStillSaves) {
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([this, menu] {
                  // Save and the last entry of the tray menu, which quits, are triggered one after
                  // the other without a return to the event loop between them. Quitting therefore
                  // meets a save that has just begun and has to let it finish.
                  find<QPushButton>("saveButton")->click();
                  menu->actions().back()->trigger();
              }),
              0);
    const auto saved = store::Open(storeDir_.path().toStdString(), kPasscode, "1234");
    ASSERT_TRUE(saved.has_value());
    // The count is the real proof. Opening a folder without a store file succeeds too, but would
    // give 0 records.
    EXPECT_EQ(saved->GetAll()->size(), 1U);
}

// An account saved while the Account List and its summary were open showed in
// neither.
TEST_F(StoreFlowTest, OpenListAndSummaryFollowTheStore) {
    open();
    fill(u"first.example"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    click("saveButton");
    visibleWindow(u"informationDialog"_s)->close();

    click("accountListButton");
    QWidget* list = visibleWindow(u"accountListWindow"_s);
    ASSERT_NE(list, nullptr);
    list->findChild<QPushButton*>(u"printSummaryButton"_s)->click();
    QWidget* summary = visibleWindow(u"summaryWindow"_s);
    ASSERT_NE(summary, nullptr);
    // This pointer is used across a save and across switching the store off, so the list has to
    // refresh the same model in place. Replacing the model would leave the test reading an object
    // that is gone.
    const QAbstractItemModel* rows = list->findChild<QTableView*>(u"accountTable"_s)->model();
    const auto* report = summary->findChild<QPlainTextEdit*>(u"summaryText"_s);
    EXPECT_EQ(rows->rowCount(), 1);

    entry("accountEntry")->setText(u"second.example"_s);
    // Generating again also replaces the store object, so the open list and summary have to follow
    // `state_->DB` and not hold on to the store they were opened with.
    generate(u"1234"_s);
    click("saveButton");
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(1, 0).data().toString(), u"second.example"_s);
    EXPECT_EQ(report->toPlainText().toStdString(), summaryText(state_->DB->GetAll().value()));

    // Switched off: the list shows nothing of a store that is closed.
    click("settingsButton");
    QWidget* settings = visibleWindow(u"settingsWindow"_s);
    ASSERT_NE(settings, nullptr);
    settings->findChild<QCheckBox*>(u"storeCheck"_s)->setChecked(false);
    settings->findChild<QPushButton*>(u"saveSettingsButton"_s)->click();
    EXPECT_EQ(rows->rowCount(), 0);
}

// After the store folder changed, Save once wrote into the old folder and the
// Account List showed the old records.
TEST_F(StoreFlowTest, StoreFollowsItsFolder) {
    QTemporaryDir elsewhere;
    // Pairs what is typed with the folder it has to mean. A leading "~" and a relative name both
    // lead to the home folder, and an absolute path is taken as it is.
    const struct {
        QString typed;
        std::string folder;
    } cases[] = {
        {u"~/Vault"_s, util::joinPath(util::homeDir(), "Vault")},
        {u"Other"_s, util::joinPath(util::homeDir(), "Other")},
        {elsewhere.path(), elsewhere.path().toStdString()},
    };
    // Collects the folders that should end with a record: the fixture's own and, after each round,
    // the one just moved to. A round saves in the current folder and then moves on, so the last
    // folder gets its record after the loop.
    std::vector<std::string> saved = {storeDir_.path().toStdString()};
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The home folder lasts for the whole test run, so a store left there earlier could make
        // the new folder seem to hold records already.
        std::filesystem::remove_all(c.folder);
        std::filesystem::create_directories(c.folder);
        const std::shared_ptr<store::DB> old = state_->DB;
        ASSERT_NE(old, nullptr);
        click("saveButton");
        visibleWindow(u"informationDialog"_s)->close();

        click("settingsButton");
        QWidget* settings = visibleWindow(u"settingsWindow"_s);
        ASSERT_NE(settings, nullptr);
        settings->findChild<QLineEdit*>(u"locationEntry"_s)->setText(c.typed);
        settings->findChild<QPushButton*>(u"saveSettingsButton"_s)->click();
        // Nothing waits between the click and these checks, so the store has to be dropped and
        // closed by the time the click returns. Otherwise a quick press of Save could still reach
        // the old folder.
        EXPECT_EQ(state_->DB, nullptr);
        EXPECT_FALSE(old->GetAll().has_value()) << "its key is wiped";
        EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
        EXPECT_FALSE(find<QPushButton>("accountListButton")->isEnabled());

        generate(u"1234"_s);
        ASSERT_NE(state_->DB, nullptr);
        EXPECT_TRUE(state_->DB->GetAll()->empty()) << "nothing of the old folder";
        saved.push_back(c.folder);
    }
    click("saveButton");
    for (const std::string& folder : saved) {
        // An untouched folder opens as an empty store, so success alone says little. A save that
        // went to the wrong place would show here as a count of 0.
        const auto store = store::Open(folder, kPasscode, "1234");
        ASSERT_TRUE(store.has_value()) << folder;
        EXPECT_EQ(store->GetAll()->size(), 1U) << folder;
    }
}

#ifndef _WIN32
// A file fault is no typo: the notice names the cause and the file. (FIFOs,
// loops of links and file modes are POSIX's.)
TEST_F(StoreFlowTest, StoreThatCannotBeReadNamesTheCause) {
    // Puts different unreadable things where the store file belongs and generates each time.
    // Nothing is saved beforehand, so the form has no open store to fall back on, and the notice
    // has to differ from the one about a typo.
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    const std::string path = storeFile().string();
    // A plain open of a FIFO for reading waits for a writer, and none comes here. The store
    // therefore has to refuse it by its type instead of trying to read it.
    const auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto directory = [](const std::string& p) { std::filesystem::create_directory(p); };
    const auto oversized = [](const std::string& p) {
        test::writeBytes(p, "");
        // Resizing gives the file its length without writing its content. One byte over the limit,
        // 67108865, is the smallest size that has to be refused.
        std::filesystem::resize_file(p, store::kMaxStoreBytes + 1);
    };
    // Root reads any file whatever its mode; a loop of links is unreadable to all.
    const auto unreadable = [](const std::string& p) {
        if (::geteuid() == 0) {
            // The link points to itself, so following it ends in an error for root as well.
            ASSERT_EQ(::symlink(p.c_str(), p.c_str()), 0);
        } else {
            test::writeBytes(p, "sealed");
            ASSERT_EQ(::chmod(p.c_str(), 0), 0);
        }
    };
    struct Case {
        std::function<void(const std::string&)> plant;
        std::string cause;
    };
    const Case cases[] = {
        {[](const std::string& p) { test::writeBytes(p, "short"); },
         path + " is damaged: at 5 bytes it is too short to be an account store"},
        {fifo, path + " is not a regular file"},
        {directory, path + " is not a regular file"},
        {oversized, path + " is larger than 67108864 bytes"},
        {unreadable,
         "open " + path + ": " +
             (::geteuid() == 0 ? "Too many levels of symbolic links" : "Permission denied")},
    };
    auto* notice = find<QLabel>("storeNotice");
    for (const Case& c : cases) {
        c.plant(path);
        generate(u"1234"_s);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text().toStdString(), "The account store could not be read: " + c.cause);
        // Every line of it, however many the cause wraps to.
        EXPECT_GE(notice->height(), notice->heightForWidth(notice->width())) << c.cause;
        // The next plant needs the path free, since `mkfifo` and `symlink` fail on a name that
        // exists. `remove` takes away the link itself and does not follow it.
        std::filesystem::remove(path);
    }
}
#endif

// Typing starts a timer instead of opening the store at each key, because each attempt costs a
// full key derivation. With the usual 400 ms the timer is still running when the last key is in.
TEST_F(StoreFlowTest, StoreWaitsForAPauseInTyping) {
    open();
    QTest::keyClicks(entry("passcodeEntry"), QString::fromUtf8(kPasscode));
    QTest::keyClicks(entry("pinEntry"), u"1234"_s);
    EXPECT_TRUE(find<QTimer>("unlockTimer")->isActive());
    EXPECT_EQ(find<QTimer>("unlockTimer")->interval(), 400);
    EXPECT_EQ(state_->DB, nullptr) << "nothing opens while the user types";
}

TEST_F(StoreFlowTest, StoreUnlocksAfterAPauseInTyping) {
    open(std::chrono::milliseconds(0));  // the pause is over at the next turn of the loop
    auto* accountList = find<QPushButton>("accountListButton");
    auto* unlock = find<QTimer>("unlockTimer");
    QTest::keyClicks(entry("passcodeEntry"), QString::fromUtf8(kPasscode));
    QTest::keyClicks(entry("pinEntry"), u"0000"_s);
    // Waiting for the timer to stop makes sure that the pause has ended. Without that, the null
    // store below could merely mean that nothing had been tried yet.
    EXPECT_TRUE(QTest::qWaitFor([unlock] { return !unlock->isActive(); }, 5000));
    EXPECT_EQ(state_->DB, nullptr) << "a PIN the check refuses opens nothing";
    EXPECT_EQ(visibleWindow(u"errorDialog"_s), nullptr);

    entry("pinEntry")->clear();
    QTest::keyClicks(entry("pinEntry"), u"1234"_s);
    // The long limit leaves room for the key derivation on a slow machine. The wait ends as soon
    // as the store is there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return state_->DB != nullptr; }, 30000));
    EXPECT_TRUE(accountList->isEnabled());
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_EQ(entry("resultEntry")->text(), u""_s) << "unlocking generates nothing";
}

// Quitting closes the store but leaves `state_->DB` set, so the test can still ask it for records
// and be refused. Caching is switched on before the generation because that is what fills the
// cached passcode and PIN.
TEST_F(StoreFlowTest, QuittingWipesTheKeyAndTheCachedSecrets) {
    state_->CacheEnabled = true;
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    ASSERT_NE(state_->DB, nullptr);
    ASSERT_EQ(state_->CachedPasscode.view(), kPasscode);

    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([menu] { menu->actions().back()->trigger(); }), 0);
    EXPECT_FALSE(state_->DB->GetAll().has_value());
    EXPECT_TRUE(state_->CachedPasscode.empty());
    EXPECT_TRUE(state_->CachedPIN.empty());
    EXPECT_TRUE(state_->CacheEnabled) << "the answer itself is no secret";
}

#ifdef __linux__
// After Save Account Info, a copy of the password once stayed in memory as
// UTF-16 after its field was emptied; Qt frees a field's text unwiped.
TEST_F(StoreFlowTest, NoCopyOfThePasswordStaysOnceItsFieldIsEmptied) {
    // Kept as 8-bit text and compared through a Latin-1 view, so the test itself makes no UTF-16
    // copy that the scan would then count.
    constexpr std::string_view kPassword = "99vLnc4T";
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    generate(u"1234"_s);
    click("generateButton");  // the same password shown again
    ASSERT_EQ(entry("resultEntry")->text(), QLatin1StringView(kPassword));
    // Guards the final check: a scan that could not find the password while it is on screen would
    // report 0 later whatever the program did.
    ASSERT_GE(utf16CopiesInMemory(kPassword), 1) << "the scan finds what is shown";
    click("saveButton");
    ASSERT_NE(visibleWindow(u"informationDialog"_s), nullptr);
    closeAllWindows();

    // A new account name empties the result field, since the password shown belonged to the old
    // one. The scan that follows looks for copies left behind by the field, the repeated
    // generation and the save.
    entry("accountEntry")->setText(u"example.org"_s);
    ASSERT_TRUE(entry("resultEntry")->text().isEmpty());
    EXPECT_EQ(utf16CopiesInMemory(kPassword), 0);
}
#endif

}  // namespace
}  // namespace corvane::ui
