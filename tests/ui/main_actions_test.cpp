// Generating with its checks and the caching question, and copying with its wipe.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>

#include <functional>

#include "main_window_fixture.h"
#include "ui/tray.h"
#ifdef __linux__
#include "memory_scan.h"
#endif

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Clicks through generating and copying a password in an open window, then checks what the fields
// and dialogs show, what state_ holds and what config::Load() reads back. Preferences are set
// before open(), after which a test fills the fields, clicks, and looks up the resulting dialog by
// its object name. The parameterised suites cover refused input, the answers to the caching
// question and the changes that make a shown password stale. The others follow the secrets
// afterwards: emptied fields, the clipboard wipe by timer or at quit, and a choice that cannot be
// saved. Saving finishes after the click, so those checks poll.
struct Refusal {
    const char* label;
    const char* pin;
    const char* passcode;
    std::int64_t customLength;  // with the Custom type when above 0
    const char* message;
    // GoogleTest finds this friend through the argument's type and prints the label in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.label; }
};

class RefusedInput : public MainWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedInput, ShowsTheErrorAndGeneratesNothing) {
    const Refusal& c = GetParam();
    // Rows with 0 keep the default type, so their PIN or passcode is the only thing wrong. The
    // last row puts 5000 into the preferences before the window opens, well above the 1024 its
    // message names.
    if (c.customLength > 0) {
        state_->Prefs.DefaultPasswordType = 3;
        state_->Prefs.DefaultCustomLength = c.customLength;
    }
    open();
    fill(u"HTTP://www.Example.COM/x"_s, QString::fromUtf8(c.passcode), QString::fromUtf8(c.pin));
    click("generateButton");

    auto* error = qobject_cast<QMessageBox*>(visibleWindow(u"errorDialog"_s));
    // The cast gives null both for no dialog and for one of another class, so stop here before the
    // pointer is used.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->windowTitle(), u"Error"_s);
    EXPECT_EQ(error->text(), QString::fromUtf8(c.message));
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
    EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    EXPECT_EQ(entry("accountEntry")->text(), u"example.com"_s) << "normalised all the same";
    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s), nullptr);
}

// The label ends up in the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedInput,
    ::testing::Values(
        Refusal{"pin_0000", "0000", kPasscode, 0, "Sorry, Your PIN number cannot be 0000!"},
        Refusal{"pin_short", "123", kPasscode, 0,
                "Sorry, there's a problem with your PIN. It must consist of 4 digits."},
        Refusal{"pin_letter", "12a4", kPasscode, 0,
                "Sorry, there's a problem with your PIN. You can only use numbers and it must be "
                "4 digits in length."},
        Refusal{"passcode_empty", "1234", "", 0,
                "You appear to have forgotten to enter your master password!"},
        Refusal{"length_too_long", "1234", kPasscode, 5000,
                "Sorry, the password length cannot be more than 1024 characters."}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(MainWindowTest, ShortPasscodeWarnsAndStillGenerates) {
    open();
    fill(u"example.com"_s, u"abcde"_s, u"1234"_s);
    click("generateButton");

    auto* warning = qobject_cast<QMessageBox*>(visibleWindow(u"informationDialog"_s));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->windowTitle(), u"Password problem"_s);
    EXPECT_TRUE(warning->text().startsWith(u"Warning: We recommend"_s));
    // Unlike a refusal, the warning holds nothing back: the password is there while the dialog is
    // still open. The exact text pins the result for these three inputs and the starting options,
    // so a change to either the derivation or those defaults fails here.
    EXPECT_EQ(entry("resultEntry")->text(), u"YFIfUnUR"_s);
    EXPECT_TRUE(entry("resultEntry")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("copyButton")->isEnabled());
}

// The two answers are independent: `yes` decides whether the secrets are cached for this run,
// `tick` whether that decision is saved. "yes_once" therefore caches but leaves the preference
// unset.
struct CachingCase {
    const char* label;
    bool yes;
    bool tick;
    friend void PrintTo(const CachingCase& c, std::ostream* os) { *os << c.label; }
};

class CachingQuestion : public MainWindowTest, public ::testing::WithParamInterface<CachingCase> {};

TEST_P(CachingQuestion, AnswerAppliesToTheSecretsOfItsGeneration) {
    const CachingCase& c = GetParam();
    // Unset is a third state beside true and false, and the one in which the question is asked.
    state_->Prefs.CachePassword.reset();
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");

    QWidget* question = visibleWindow(u"cacheQuestion"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), u"Password caching"_s);
    EXPECT_FALSE(entry("resultEntry")->text().isEmpty()) << "shown without waiting for the answer";
    EXPECT_EQ(entry("passcodeEntry")->text(), QString::fromUtf8(kPasscode))
        << "no saved answer: fields kept";

    // The field changes between the generation and the answer. The cache must still receive
    // kPasscode, which made the shown password, and not the text that happens to be in the field
    // when Yes is clicked.
    entry("passcodeEntry")->setText(u"edited meanwhile"_s);
    answer(question, c.tick, c.yes ? u"Yes"_s : u"No"_s);

    EXPECT_EQ(state_->CacheEnabled, c.yes);
    EXPECT_EQ(state_->CachedPasscode.view(), c.yes ? kPasscode : "");
    EXPECT_EQ(state_->CachedPIN.view(), c.yes ? "1234" : "");
    // "yes_saved" expects true and "no_saved" false, while both "once" cases expect an empty
    // optional, which must not be confused with a saved No.
    const std::optional<bool> saved = c.tick ? std::optional(c.yes) : std::nullopt;
    EXPECT_EQ(state_->Prefs.CachePassword, saved);
    // Written on the worker; with nothing to save the file stays as it was.
    EXPECT_TRUE(
        QTest::qWaitFor([&saved] { return config::Load().value().CachePassword == saved; }));

    // The second click separates saved from once: after "yes_once" the cache is already on, yet
    // the question must return because no answer was stored.
    click("generateButton");
    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s) != nullptr, !c.tick)
        << "asked until an answer is saved";
}

INSTANTIATE_TEST_SUITE_P(Answers, CachingQuestion,
                         ::testing::Values(CachingCase{"yes_saved", true, true},
                                           CachingCase{"yes_once", true, false},
                                           CachingCase{"no_saved", false, true},
                                           CachingCase{"no_once", false, false}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(MainWindowTest, SavedNoEmptiesTheSecretsAfterEachGeneration) {
    state_->Prefs.CachePassword = false;
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    // Changing a secret normally clears the result, as the ChangedInput cases check. Emptying the
    // fields after a generation must not, or the user would never see the password.
    EXPECT_FALSE(entry("resultEntry")->text().isEmpty());
    EXPECT_EQ(entry("passcodeEntry")->text(), u""_s);
    EXPECT_EQ(entry("pinEntry")->text(), u""_s);
    EXPECT_EQ(visibleWindow(u"cacheQuestion"_s), nullptr);
}

TEST_F(MainWindowTest, CopyMarksTheSecretWarnsOnceAndWipes) {
    // One second, so that the wipe falls well within the three-second wait at the end.
    state_->Prefs.ClipboardDelay = 1;
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    // Copy must take what the field holds now, not the password generated earlier.
    entry("resultEntry")->setText(u"edited password"_s);
    click("copyButton");

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), u"edited password"_s);
#ifdef _WIN32
    // Qt passes this MIME type on as the native clipboard format named in it, whose presence asks
    // Windows to keep the content out of the clipboard history.
    EXPECT_EQ(
        copied->data(
            uR"(application/x-qt-windows-mime;value="ExcludeClipboardContentFromMonitorProcessing")"_s),
        QByteArray(4, '\0'));
#else
    // Clipboard managers that honour this hint, such as KDE's, leave the entry out of their
    // history.
    EXPECT_EQ(copied->data(u"x-kde-passwordManagerHint"_s), "secret");
#endif

    QWidget* notice = visibleWindow(u"clipboardNotice"_s);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), u"Password in clipboard"_s);
    // The texts of all labels are gathered, so the check does not depend on which of them carries
    // the sentence. Its number is the ClipboardDelay set above.
    QStringList lines;
    for (auto* label : notice->findChildren<QLabel*>()) lines << label->text();
    EXPECT_TRUE(
        lines.contains(u"For security reasons, the clipboard will be wiped in 1 seconds."_s));
    answer(notice, true, u"OK"_s);
    // True means the notice has been dismissed for good, not that it should appear, which is why
    // the next copy must show none.
    EXPECT_TRUE(state_->Prefs.ClipboardWarn);
    EXPECT_TRUE(QTest::qWaitFor([] { return config::Load().value().ClipboardWarn; }))
        << "the choice outlives the run";

    click("copyButton");
    EXPECT_EQ(visibleWindow(u"clipboardNotice"_s), nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().isEmpty(); }, 3000));
}

#ifdef __linux__
// The clipboard's copy of the password, the last one once its field was
// emptied, was freed unwiped by the timed wipe.
TEST_F(MainWindowTest, NoCopyOfThePasswordStaysOnceTheClipboardIsWiped) {
    state_->Prefs.ClipboardDelay = 1;
    // Skips the notice, so nothing has to be answered before the wipe.
    state_->Prefs.ClipboardWarn = true;
    // Long, so that the event loop reuses no freed block of its size.
    state_->Prefs.DefaultPasswordType = 3;
    state_->Prefs.DefaultCustomLength = 64;
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    // Kept as 8-bit text, so that the test's own copy is not among the UTF-16 copies counted
    // below.
    const std::string password = entry("resultEntry")->text().toStdString();
    click("copyButton");
    // Changing the account empties the result field, which leaves the clipboard as the holder of
    // the password.
    entry("accountEntry")->setText(u"example.org"_s);
    ASSERT_TRUE(entry("resultEntry")->text().isEmpty());
    // This also proves that the scan can find the password at all; without it, the zero at the end
    // could come from a search that sees nothing.
    ASSERT_GE(utf16CopiesInMemory(password), 1) << "the clipboard still holds it";

    ASSERT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().isEmpty(); }, 3000));
    EXPECT_EQ(utf16CopiesInMemory(password), 0);
}
#endif

// A remembered answer that could not be written was once dropped without a
// word: the user would be asked again at the next start.
TEST_F(MainWindowTest, RememberedChoiceThatCannotBeSavedSaysSo) {
    state_->Prefs.CachePassword.reset();
    // A directory where the preferences file must go makes the write fail.
    const struct Blocker {
        QString path = home().filePath(u".corvane.json"_s);
        // Runs however the test ends, a failed ASSERT included, so the directory does not stay
        // behind to block later saves.
        ~Blocker() { QDir(path).removeRecursively(); }
    } blocker;
    ASSERT_TRUE(QDir().mkpath(blocker.path));
    open();
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    answer(visibleWindow(u"cacheQuestion"_s), true, u"Yes"_s);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindow(u"errorDialog"_s) != nullptr; }));
    auto* error = qobject_cast<QMessageBox*>(visibleWindow(u"errorDialog"_s));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->text().startsWith(
        u"Your choice was not saved, so it holds only until CorVane quits: "_s))
        << error->text().toStdString();
    EXPECT_EQ(state_->Prefs.CachePassword, true) << "it holds for this run";
    // Closed so that the wait at the end can only be met by a new error, not by this one still
    // showing.
    error->accept();

    // The notice's tick box is a second remembered choice, and its failed save must be reported as
    // well.
    click("copyButton");
    answer(visibleWindow(u"clipboardNotice"_s), true, u"OK"_s);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindow(u"errorDialog"_s) != nullptr; }));
}

// A password shown beside inputs it was not made from is a copy trap.
struct InputChange {
    const char* label;
    // Takes the window as an argument because the cases are built before any fixture exists, so
    // they cannot use entry() or find().
    std::function<void(MainWindow&)> change;
    friend void PrintTo(const InputChange& c, std::ostream* os) { *os << c.label; }
};

class ChangedInput : public MainWindowTest, public ::testing::WithParamInterface<InputChange> {};

TEST_P(ChangedInput, ClearsTheResultAndDisablesCopy) {
    MainWindow& window = open();
    fill(u"mail.example"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    // Without a result and an enabled button first, the expectations after the change would hold
    // even if it did nothing.
    ASSERT_FALSE(entry("resultEntry")->text().isEmpty());
    ASSERT_TRUE(find<QPushButton>("copyButton")->isEnabled());

    GetParam().change(window);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
    EXPECT_FALSE(entry("resultEntry")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, ChangedInput,
    ::testing::Values(
        InputChange{"account",
                    [](MainWindow& w) {
                        // Sent as a key press, so the edit arrives as typing does; setText would
                        // not emit textEdited.
                        QTest::keyClick(findNamed<QLineEdit>(&w, "accountEntry"),
                                        Qt::Key_Backspace);
                    }},
        InputChange{"passcode",
                    [](MainWindow& w) {
                        QTest::keyClicks(findNamed<QLineEdit>(&w, "passcodeEntry"), u"x"_s);
                    }},
        InputChange{"pin",
                    [](MainWindow& w) {
                        QTest::keyClick(findNamed<QLineEdit>(&w, "pinEntry"), Qt::Key_Backspace);
                    }},
        InputChange{
            "algorithm",
            [](MainWindow& w) { findNamed<QComboBox>(&w, "algorithmSelect")->setCurrentIndex(1); }},
        InputChange{"type",
                    [](MainWindow& w) {
                        // The index must differ from the current one, since a combo box signals no
                        // change when it is set to the index it already has.
                        findNamed<QComboBox>(&w, "passwordTypeSelect")->setCurrentIndex(2);
                    }},
        InputChange{"custom_length",
                    [](MainWindow& w) { findNamed<QSlider>(&w, "lengthSlider")->setValue(40); }},
        InputChange{"special",
                    [](MainWindow& w) { findNamed<QCheckBox>(&w, "specialCheck")->toggle(); }},
        InputChange{"picked_record",
                    [](MainWindow& w) {
                        // The record names the account already typed, so that field's text does
                        // not change. The result must go all the same, because the record brings
                        // its own settings, such as version 2.
                        w.onSelect({.AccountName = "mail.example",
                                    .Length = 8,
                                    .SpecialChars = false,
                                    .Version = 2,
                                    .Algorithm = 0,
                                    .Created = {}});
                    }}),
    [](const auto& test) { return std::string(test.param.label); });

class PendingWipeAtQuit : public MainWindowTest {
protected:
    // Copies a password whose wipe is still pending, runs `meanwhile`, quits
    // from the tray and returns what the clipboard holds then.
    QString copyAndQuit(const std::function<void()>& meanwhile) {
        // Ten minutes, far longer than the test runs, so a cleared clipboard can only come from
        // quitting and not from the timer.
        state_->Prefs.ClipboardDelay = 600;
        state_->Prefs.ClipboardWarn = true;
        open();
        fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
        click("generateButton");
        click("copyButton");
        meanwhile();
        QMenu* menu = trayMenu(*state_);
        // Quit is taken to be the last entry of the tray menu, so an action added after it would
        // break this helper. The trigger is handed over to run inside the event loop, whose exit
        // code must be 0.
        EXPECT_EQ(runUntilQuit([menu] { menu->actions().back()->trigger(); }), 0);
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(PendingWipeAtQuit, ClearsThePassword) {
    // The inner check shows that the password was on the clipboard before quitting; otherwise an
    // empty clipboard at the end would prove nothing.
    EXPECT_EQ(copyAndQuit([] { EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty()); }),
              u""_s);
}

// The wipe used to clear whatever the clipboard held, also what the user
// copied after the password.
TEST_F(PendingWipeAtQuit, LeavesWhatTheUserCopiedSince) {
    const QString note = u"the user's own note"_s;
    // Together with the test above, this rules out both simple answers at quit, clearing always
    // and clearing never: the wipe has to notice that the content is no longer the copied
    // password.
    EXPECT_EQ(copyAndQuit([&note] { QGuiApplication::clipboard()->setText(note); }), note);
}

}  // namespace
}  // namespace corvane::ui
