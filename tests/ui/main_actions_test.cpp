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

namespace corvane::ui {
namespace {

constexpr const char* kPasscode = "correct horse";

struct Refusal {
    const char* label;
    const char* pin;
    const char* passcode;
    std::int64_t customLength;  // with the Custom type when above 0
    const char* message;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.label; }
};

class RefusedInput : public MainWindowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedInput, ShowsTheErrorAndGeneratesNothing) {
    const Refusal& c = GetParam();
    if (c.customLength > 0) {
        state_->Prefs.DefaultPasswordType = 3;
        state_->Prefs.DefaultCustomLength = c.customLength;
    }
    open();
    fill("HTTP://www.Example.COM/x", c.passcode, c.pin);
    click("generateButton");

    auto* error = qobject_cast<QMessageBox*>(visibleWindow("errorDialog"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->windowTitle(), "Error");
    EXPECT_EQ(error->text(), c.message);
    EXPECT_EQ(entry("resultEntry")->text(), "");
    EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    EXPECT_EQ(entry("accountEntry")->text(), "example.com") << "normalised all the same";
    EXPECT_EQ(visibleWindow("cacheQuestion"), nullptr);
}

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
    fill("example.com", "abcde", "1234");
    click("generateButton");

    auto* warning = qobject_cast<QMessageBox*>(visibleWindow("informationDialog"));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->windowTitle(), "Password problem");
    EXPECT_TRUE(warning->text().startsWith("Warning: We recommend"));
    EXPECT_EQ(entry("resultEntry")->text(), "YFIfUnUR");
    EXPECT_TRUE(entry("resultEntry")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("copyButton")->isEnabled());
}

struct CachingCase {
    const char* label;
    bool yes;
    bool tick;
    friend void PrintTo(const CachingCase& c, std::ostream* os) { *os << c.label; }
};

class CachingQuestion : public MainWindowTest, public ::testing::WithParamInterface<CachingCase> {};

TEST_P(CachingQuestion, AnswerAppliesToTheSecretsOfItsGeneration) {
    const CachingCase& c = GetParam();
    state_->Prefs.CachePassword.reset();
    open();
    fill("example.com", kPasscode, "1234");
    click("generateButton");

    QWidget* question = visibleWindow("cacheQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), "Password caching");
    EXPECT_FALSE(entry("resultEntry")->text().isEmpty()) << "shown without waiting for the answer";
    EXPECT_EQ(entry("passcodeEntry")->text(), kPasscode) << "no saved answer: fields kept";

    entry("passcodeEntry")->setText("edited meanwhile");
    answer(question, c.tick, c.yes ? "Yes" : "No");

    EXPECT_EQ(state_->CacheEnabled, c.yes);
    EXPECT_EQ(state_->CachedPasscode.view(), c.yes ? kPasscode : "");
    EXPECT_EQ(state_->CachedPIN.view(), c.yes ? "1234" : "");
    const std::optional<bool> saved = c.tick ? std::optional(c.yes) : std::nullopt;
    EXPECT_EQ(state_->Prefs.CachePassword, saved);
    EXPECT_EQ(config::Load().value().CachePassword, saved);

    click("generateButton");
    EXPECT_EQ(visibleWindow("cacheQuestion") != nullptr, !c.tick)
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
    fill("example.com", kPasscode, "1234");
    click("generateButton");
    EXPECT_FALSE(entry("resultEntry")->text().isEmpty());
    EXPECT_EQ(entry("passcodeEntry")->text(), "");
    EXPECT_EQ(entry("pinEntry")->text(), "");
    EXPECT_EQ(visibleWindow("cacheQuestion"), nullptr);
}

TEST_F(MainWindowTest, CopyMarksTheSecretWarnsOnceAndWipes) {
    state_->Prefs.ClipboardDelay = 1;
    open();
    fill("example.com", kPasscode, "1234");
    click("generateButton");
    entry("resultEntry")->setText("edited password");
    click("copyButton");

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "edited password");
    EXPECT_EQ(copied->data("x-kde-passwordManagerHint"), "secret");

    QWidget* notice = visibleWindow("clipboardNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), "Password in clipboard");
    QStringList lines;
    for (auto* label : notice->findChildren<QLabel*>()) lines << label->text();
    EXPECT_TRUE(lines.contains("For security reasons, the clipboard will be wiped in 1 seconds."));
    answer(notice, true, "OK");
    EXPECT_TRUE(state_->Prefs.ClipboardWarn);
    EXPECT_TRUE(config::Load().value().ClipboardWarn) << "the choice outlives the run";

    click("copyButton");
    EXPECT_EQ(visibleWindow("clipboardNotice"), nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().isEmpty(); }, 3000));
}

// A password shown beside inputs it was not made from is a copy trap.
struct InputChange {
    const char* label;
    std::function<void(MainWindow&)> change;
    friend void PrintTo(const InputChange& c, std::ostream* os) { *os << c.label; }
};

class ChangedInput : public MainWindowTest, public ::testing::WithParamInterface<InputChange> {};

TEST_P(ChangedInput, ClearsTheResultAndDisablesCopy) {
    MainWindow& window = open();
    fill("mail.example", kPasscode, "1234");
    click("generateButton");
    ASSERT_FALSE(entry("resultEntry")->text().isEmpty());
    ASSERT_TRUE(find<QPushButton>("copyButton")->isEnabled());

    GetParam().change(window);
    EXPECT_EQ(entry("resultEntry")->text(), "");
    EXPECT_FALSE(entry("resultEntry")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
}

template <class T>
T* child(MainWindow& window, const char* name) {
    return window.findChild<T*>(name);
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, ChangedInput,
    ::testing::Values(
        InputChange{"account",
                    [](MainWindow& w) {
                        QTest::keyClick(child<QLineEdit>(w, "accountEntry"), Qt::Key_Backspace);
                    }},
        InputChange{
            "passcode",
            [](MainWindow& w) { QTest::keyClicks(child<QLineEdit>(w, "passcodeEntry"), "x"); }},
        InputChange{"pin",
                    [](MainWindow& w) {
                        QTest::keyClick(child<QLineEdit>(w, "pinEntry"), Qt::Key_Backspace);
                    }},
        InputChange{
            "algorithm",
            [](MainWindow& w) { child<QComboBox>(w, "algorithmSelect")->setCurrentIndex(1); }},
        InputChange{
            "type",
            [](MainWindow& w) { child<QComboBox>(w, "passwordTypeSelect")->setCurrentIndex(2); }},
        InputChange{"custom_length",
                    [](MainWindow& w) { child<QSlider>(w, "lengthSlider")->setValue(40); }},
        InputChange{"special",
                    [](MainWindow& w) { child<QCheckBox>(w, "specialCheck")->toggle(); }},
        InputChange{"picked_record",
                    [](MainWindow& w) {
                        w.onSelect({.AccountName = "mail.example",
                                    .Length = 8,
                                    .SpecialChars = false,
                                    .Version = 2,
                                    .Algorithm = 0,
                                    .Created = {}});
                    }}),
    [](const auto& test) { return std::string(test.param.label); });

// The wipe used to clear whatever the clipboard held, also what the user
// copied after the password.
TEST_F(MainWindowTest, WipeLeavesWhatTheUserCopiedSince) {
    state_->Prefs.ClipboardDelay = 600;
    state_->Prefs.ClipboardWarn = true;
    open();
    fill("example.com", kPasscode, "1234");
    click("generateButton");
    click("copyButton");
    QGuiApplication::clipboard()->setText("the user's own note");

    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([menu] { menu->actions().back()->trigger(); }), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own note");
}

TEST_F(MainWindowTest, PendingWipeIsDoneAtQuit) {
    state_->Prefs.ClipboardDelay = 600;
    state_->Prefs.ClipboardWarn = true;
    open();
    fill("example.com", kPasscode, "1234");
    click("generateButton");
    click("copyButton");
    ASSERT_FALSE(QGuiApplication::clipboard()->text().isEmpty());

    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([menu] { menu->actions().back()->trigger(); }), 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
}  // namespace corvane::ui
