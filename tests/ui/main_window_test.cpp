// The main window's form, its reactive controls, closing, the tray menu and About.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "every_window.h"
#include "main_window_fixture.h"
#include "ui/option_selects.h"
#include "ui/tray.h"
#include "util/files.h"
#include "util/version.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Opens the main window over a fresh state and drives it through the widgets a user would touch,
// then checks the form, the secondary windows and the preferences file. The window takes its
// initial values from the shared state when it opens, so a test changes preferences or the
// database before open(). Widgets are found by object name, which ties these tests to the names
// given in the window code. Clicks go through click(), which waits until the busy indicator hides,
// so a result can be read straight after. The last test needs no window and checks the option
// selects alone.
struct InitialCase {
    const char* label;
    std::int64_t type, customLength, algorithm;
    bool special;
    int typeIndex, algorithmIndex;
    bool customRowShown;
    const char* lengthText;
    // GoogleTest finds this overload when it reports a parameter; without it a failure would show
    // the raw bytes of the struct.
    friend void PrintTo(const InitialCase& c, std::ostream* os) { *os << c.label; }
};

// The parameter interface only adds GetParam(), so each case still starts from the fixture's SetUp
// and then writes its own values over the defaults.
class InitialState : public MainWindowTest, public ::testing::WithParamInterface<InitialCase> {};

// The selects show -1, nothing chosen, for a code they have no option for: in "out_of_range" type
// 7 and algorithm 2 both end there, and the length row stays hidden because the type is not 3. A
// custom length of 0 is shown as 16, as "unusual" expects, while 200 is shown unchanged.
TEST_P(InitialState, FollowsThePreferences) {
    const InitialCase& c = GetParam();
    state_->Prefs.DefaultPasswordType = c.type;
    state_->Prefs.DefaultCustomLength = c.customLength;
    state_->Prefs.Algorithm = c.algorithm;
    state_->Prefs.DefaultSpecialChars = c.special;
    MainWindow& window = open();

    EXPECT_EQ(state_->MainWin, &window);
    EXPECT_EQ(window.windowTitle(), u"CorVane Password Manager"_s);
    // As wide as asked, and as high as its content: no empty band below the buttons.
    if (kPinnedFontMetrics) {
        // The expected height follows the fonts in use, so the size is compared only where the
        // font metrics are pinned.
        EXPECT_EQ(window.size(), QSize(540, window.sizeHint().height()));
    }
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), u"v1"_s);
    EXPECT_EQ(entry("accountEntry")->text(), u""_s);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s);
    EXPECT_FALSE(entry("resultEntry")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    // Save is hidden altogether, whereas Copy and the account list stay in view but disabled.
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_FALSE(find<QPushButton>("accountListButton")->isEnabled());
    EXPECT_EQ(entry("passcodeEntry")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(entry("pinEntry")->echoMode(), QLineEdit::Password);

    EXPECT_EQ(find<QComboBox>("passwordTypeSelect")->currentIndex(), c.typeIndex);
    EXPECT_EQ(find<QComboBox>("algorithmSelect")->currentIndex(), c.algorithmIndex);
    EXPECT_EQ(find<QCheckBox>("specialCheck")->isChecked(), c.special);
    EXPECT_EQ(find<QWidget>("customLengthRow")->isVisible(), c.customRowShown);
    EXPECT_EQ(entry("lengthEntry")->text(), QString::fromUtf8(c.lengthText));
}

// The label becomes the end of the test's name, as in
// Prefs/InitialState.FollowsThePreferences/unusual, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Prefs, InitialState,
    ::testing::Values(InitialCase{"defaults", 0, 16, 0, false, 0, 0, false, "16"},
                      InitialCase{"unusual", 3, 0, -1, true, 3, -1, true, "16"},
                      InitialCase{"out_of_range", 7, 200, 2, false, -1, -1, false, "200"}),
    [](const auto& test) { return std::string(test.param.label); });

// A malformed file used to be overwritten by the next save without a word.
TEST_F(MainWindowTest, MalformedPreferencesGiveTheZeroRecordKeptAsBadAndToldOnce) {
    const std::string path = util::joinPath(util::homeDir(), ".corvane.json");
    // In the second line two spaces, the quoted key of 15 characters, the colon, a space and "tru"
    // fill columns 1 to 22. The comma that cuts the word short is therefore in column 23, the
    // position the notice has to give.
    const std::string malformed = "{\n  \"storeAccounts\": tru,\n  \"algorithm\": 1\n}\n";
    // SetUp has already built a state without any file, so the file is written first and the state
    // is then built again to read it.
    ASSERT_TRUE(util::writeFileAtomic(path, malformed).has_value());
    *state_ = newAppState(*qApp);
    EXPECT_EQ(state_->Prefs, config::Prefs{}) << "not the defaults";

    open();
    auto* notice = qobject_cast<QMessageBox*>(visibleWindow(u"informationDialog"_s));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->windowTitle(), u"Preferences"_s);
    EXPECT_TRUE(notice->text().startsWith(u"CorVane could not read its preferences: "_s +
                                          QString::fromStdString(path) + u" is malformed"_s))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(QString::fromStdString(path) + u".bad"_s))
        << "where it went";
    // Where the text stops making sense, in the program's own words.
    EXPECT_TRUE(notice->text().contains(u"(json: line 2, column 23: unexpected ',')"_s))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().endsWith(
        u"It starts with blank settings; the next change of a setting writes a new preferences "
        u"file."_s));
    notice->close();

    // Saving must not cost the user the old text: afterwards the .bad file holds it byte for byte.
    ASSERT_TRUE(state_->Prefs.Save());
    EXPECT_EQ(util::readFile(path + ".bad").value(), malformed);
    // The old window goes first, because open() would otherwise create the second one while the
    // first still exists. The state is kept, so it is the state that must remember that the notice
    // was given.
    window_.reset();
    open();
    EXPECT_EQ(visibleWindow(u"informationDialog"_s), nullptr) << "told once";
}

// A file that is not replaced (here a directory) must not be said to be.
TEST_F(MainWindowTest, PreferencesThatASaveWouldNotReplaceAreSaidToStay) {
    const std::string path = util::joinPath(util::homeDir(), ".corvane.json");
    // A directory at the file's path can be neither read nor replaced as a file. It has to stay
    // empty, since the remove() in the next SetUp deletes an empty directory but fails on a filled
    // one.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    *state_ = newAppState(*qApp);

    open();
    auto* notice = qobject_cast<QMessageBox*>(visibleWindow(u"informationDialog"_s));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().endsWith(
        u"It starts with blank settings; changed settings are not saved until that file is "
        u"moved away or repaired."_s))
        << notice->text().toStdString();
    notice->close();
    EXPECT_FALSE(state_->Prefs.Save().has_value());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

// Index 3 is the Custom type, which brings up the length row; a fixed type hides it again. A
// slider move is copied into the length entry.
TEST_F(MainWindowTest, OptionControlsFollowEachOther) {
    open();
    auto* type = find<QComboBox>("passwordTypeSelect");
    auto* row = find<QWidget>("customLengthRow");
    type->setCurrentIndex(3);
    EXPECT_TRUE(row->isVisible());
    find<QSlider>("lengthSlider")->setValue(37);
    EXPECT_EQ(entry("lengthEntry")->text(), u"37"_s);
    type->setCurrentIndex(1);
    EXPECT_FALSE(row->isVisible());
}

// The first press finds a complete form but no result, so it only counts from v1 to v2. After
// Generate a result is on show, and the next press counts to v3 and derives again. Emptying the
// account puts the version back to v1, so a count does not carry over to another account.
TEST_F(MainWindowTest, VersionButtonCountsUpAndRegeneratesWhenShown) {
    open();
    auto* label = find<QLabel>("versionLabel");
    fill(u"example.com"_s, u"correct horse"_s, u"1234"_s);
    click("versionButton");
    EXPECT_EQ(label->text(), u"v2"_s);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s) << "nothing shown yet, nothing generated";

    click("generateButton");
    click("versionButton");
    EXPECT_EQ(label->text(), u"v3"_s);
    // A known answer for these inputs at version 3. Had the press only counted up, the entry would
    // still show the password of version 2.
    EXPECT_EQ(entry("resultEntry")->text(), u"w1nbi0Cw"_s);

    entry("accountEntry")->clear();
    EXPECT_EQ(label->text(), u"v1"_s);
}

TEST_F(MainWindowTest, WithoutAStoreTheAccountIsNormalisedOnEnterOnly) {
    open();
    auto* account = entry("accountEntry");
    account->setText(u"HTTPS://WWW.Example.com/login"_s);
    EXPECT_EQ(account->text(), u"HTTPS://WWW.Example.com/login"_s);
    QTest::keyClick(account, Qt::Key_Return);
    EXPECT_EQ(account->text(), u"example.com"_s);
    EXPECT_EQ(entry("resultEntry")->text(), u""_s) << "Enter does not generate";
}

TEST_F(MainWindowTest, PickedRecordFillsTheForm) {
    open();
    auto* type = find<QComboBox>("passwordTypeSelect");
    auto* algorithm = find<QComboBox>("algorithmSelect");

    // No fixed type has 20 characters (they have 8, 16 and 64), so the pick must select Custom,
    // index 3, and put 20 into both the entry and the slider.
    window_->onSelect({.AccountName = "Bank.example",
                       .Length = 20,
                       .SpecialChars = true,
                       .Version = 4,
                       .Algorithm = 1,
                       .Created = {}});
    EXPECT_EQ(entry("accountEntry")->text(), u"Bank.example"_s) << "a pick is not normalised";
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), u"v4"_s);
    EXPECT_TRUE(find<QCheckBox>("specialCheck")->isChecked());
    EXPECT_EQ(type->currentIndex(), 3);
    EXPECT_EQ(entry("lengthEntry")->text(), u"20"_s);
    EXPECT_EQ(find<QSlider>("lengthSlider")->value(), 20);
    EXPECT_EQ(algorithm->currentIndex(), 1);

    // 16 is a fixed type, not Custom 16; an algorithm of -1 keeps the choice.
    window_->onSelect({.AccountName = "mail",
                       .Length = 16,
                       .SpecialChars = false,
                       .Version = 1,
                       .Algorithm = -1,
                       .Created = {}});
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_FALSE(find<QWidget>("customLengthRow")->isVisible());
    EXPECT_EQ(algorithm->currentIndex(), 1);
}

TEST_F(MainWindowTest, StoredLengthBeyondTheSliderIsKeptExactly) {
    open();
    // Wherever the slider stands, a stored length must come back unchanged:
    // it is what the account's password was made with.
    find<QSlider>("lengthSlider")->setValue(128);
    // The slider stays at 128 when given 200, so a length read back from it would silently become
    // 128. The entry has to keep the 200.
    window_->onSelect({.AccountName = "wifi",
                       .Length = 200,
                       .SpecialChars = false,
                       .Version = 1,
                       .Algorithm = 0,
                       .Created = {}});
    EXPECT_EQ(entry("lengthEntry")->text(), u"200"_s);
    EXPECT_EQ(find<QSlider>("lengthSlider")->value(), 128);

    entry("passcodeEntry")->setText(u"correct horse"_s);
    entry("pinEntry")->setText(u"1234"_s);
    click("generateButton");
    // The derivation must use the stored length too, not the slider's position, so all 200
    // characters are expected.
    EXPECT_EQ(entry("resultEntry")->text().size(), 200);
}

TEST_F(MainWindowTest, ClosingWithATrayHidesAndKeepsTheForm) {
    MainWindow& window = open();
    window.setTrayIcon(new QSystemTrayIcon(&window));
    entry("accountEntry")->setText(u"kept"_s);
    // The second round shows that hiding is not a one-time answer: a window brought back must
    // refuse to close again.
    for (int close = 0; close < 2; ++close) {
        window.show();
        EXPECT_FALSE(window.close()) << "the close request is refused";
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(entry("accountEntry")->text(), u"kept"_s);
}

TEST_F(MainWindowTest, ClosingWithoutATrayQuits) {
    MainWindow& window = open();
    // The close is posted into the running loop, because a quit requested before Run() starts
    // would have no effect. An exit code of 0 means the close ended the loop; -1 would come from
    // the timeout.
    EXPECT_EQ(runUntilQuit([&window] { window.close(); }), 0);
}

TEST_F(MainWindowTest, TrayMenuOpensAboutAndQuits) {
    MainWindow& window = open();
    QMenu* menu = trayMenu(*state_);
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? u"-"_s : action->text());
    // The actions are used by position below (0 Open, 2 About, 4 Quit, with separators between),
    // so a different menu has to stop the test here.
    ASSERT_EQ(items, QStringList({u"Open"_s, u"-"_s, u"About"_s, u"-"_s, u"Quit"_s}));
    const QList<QAction*> actions = menu->actions();

    entry("accountEntry")->setText(u"kept"_s);
    window.hide();
    actions[0]->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(entry("accountEntry")->text(), u"kept"_s);

    // Triggered twice on purpose; the count below must still find a single visible About window.
    actions[2]->trigger();
    actions[2]->trigger();
    QList<QWidget*> abouts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"aboutWindow"_s && top->isVisible()) abouts << top;
    }
    ASSERT_EQ(abouts.size(), 1) << "asked again, the open one comes forward";
    QWidget* about = abouts.front();
    EXPECT_EQ(about->windowTitle(), u"About CorVane"_s);
    // The release comes from the build's one version.
    auto* versionLabel = about->findChild<QLabel*>(u"aboutVersionLabel"_s);
    ASSERT_NE(versionLabel, nullptr);
    EXPECT_EQ(versionLabel->text(), u"Version "_s + QLatin1StringView(util::kRelease));
    EXPECT_EQ(QApplication::applicationVersion().toStdString(), util::kRelease);
    EXPECT_EQ(about->size(), QSize(360, 400));
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "fixed size";
    EXPECT_TRUE(about->geometry().contains(window.geometry().center())) << "over the main window";
    EXPECT_TRUE(about->findChild<QLabel*>()->pixmap().size() == QSize(186, 146))
        << "the logo comes from the resources";

    // The pointer clears itself when the window is destroyed, so the deletion can be observed
    // without touching the dead object through `about`.
    const QPointer<QWidget> watched(about);
    QTest::mouseClick(about->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(closedAndDeleted(watched));

    EXPECT_EQ(runUntilQuit([&actions] { actions[4]->trigger(); }), 0);
}

// Switching the store off once left Save showing, doing nothing, and the
// Account List enabled, saying that the store unlocks automatically.
TEST_F(MainWindowTest, StoreSwitchedOffHidesSaveAndDisablesTheListSayingWhy) {
    QTemporaryDir storeDir;
    state_->Prefs.StoreAccounts = true;
    state_->Prefs.StoreLocation = storeDir.path().toStdString();
    open();
    auto* list = find<QPushButton>("accountListButton");
    EXPECT_FALSE(list->isEnabled()) << "not open yet";
    EXPECT_EQ(list->toolTip(), u"The account store opens once your passcode and PIN are typed."_s);
    // Once the passcode and PIN are in and the click has settled, the store must be open: Save
    // appears, the list is enabled and its explanation is gone.
    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1234"_s);
    click("generateButton");
    ASSERT_TRUE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->toolTip(), u""_s);

    click("settingsButton");
    QWidget* settings = visibleWindow(u"settingsWindow"_s);
    ASSERT_NE(settings, nullptr);
    // The tick alone is not enough to test; the settings window's own Save button applies it, and
    // the main window must then follow without being reopened.
    settings->findChild<QCheckBox*>(u"storeCheck"_s)->setChecked(false);
    settings->findChild<QPushButton*>(u"saveSettingsButton"_s)->click();

    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->accessibleDescription(), u"The account store is switched off in Settings."_s);
    // The reason is given in both places so that a screen reader announces the same text the
    // tooltip shows.
    EXPECT_EQ(list->toolTip(), list->accessibleDescription());
}

// Two settings windows once saved over each other: the store switched off in
// one came back on with Save in the other. A click and the button's mnemonic
// opened two account lists, summaries or About windows.
TEST_F(MainWindowTest, EachWindowOpensOnceAndComesForwardWhenAskedAgain) {
    // The windows opened here work on the account store, so a filled one is put into the state
    // before anything opens.
    state_->DB = sampleStore();
    open();
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        SCOPED_TRACE(secondary.name);
        const QString name = QLatin1StringView(secondary.name);
        secondary.open(*state_, window_.get());
        QWidget* first = visibleWindow(name);
        ASSERT_NE(first, nullptr);
        // The main window is made active in between. Otherwise the first window would still be in
        // front, and the last check would pass even if asking again did nothing.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));

        secondary.open(*state_, window_.get());
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->objectName() == name && window->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    }
}

// The busy bar's row was an empty band at the bottom of the idle window.
TEST_F(MainWindowTest, BusyBarTakesNoRoomAndMovesNothing) {
    state_->Prefs.Algorithm = 1;  // a derivation long enough to look at
    open();
    auto* bar = find<QWidget>("busyIndicator");
    const auto* lowest = find<QWidget>("settingsButton");
    // The button may sit inside nested containers, so its position is mapped to the window's
    // coordinates before it is compared.
    const QRect button(lowest->mapTo(window_.get(), QPoint()), lowest->size());
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: with a height of
    // 400 and a bottom of 390, the rows 391 to 399 are left, which is 9.
    EXPECT_LE(window_->height() - button.bottom() - 1,
              window_->layout()->contentsMargins().bottom());
    const QRect idle = window_->geometry();

    fill(u"example.com"_s, QString::fromUtf8(kPasscode), u"1379"_s);
    // A plain mouse click instead of click(), which would wait for the derivation to end and so
    // find the bar hidden again.
    QTest::mouseClick(find<QAbstractButton>("generateButton"), Qt::LeftButton);
    // Applies the pending layout now; otherwise the geometry read next could still be the one from
    // before the bar appeared.
    window_->layout()->activate();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window_->geometry(), idle);
    EXPECT_FALSE(bar->geometry().intersects(button));
    EXPECT_TRUE(window_->rect().contains(bar->geometry()));
    settle();
    EXPECT_EQ(window_->geometry(), idle);
}

// Reordering the options must never change which password a label yields.
TEST(OptionSelects, EachLabelStandsForItsCode) {
    struct Case {
        QComboBox* (*make)(std::int64_t);
        QString label;
        int code;
    };
    const Case cases[] = {
        {makeAlgorithmSelect, u"Legacy (v1/v2 compatible)"_s, 0},
        {makeAlgorithmSelect, u"Argon2id (v3, recommended)"_s, 1},
        {makePasswordTypeSelect, u"Legacy (8 characters)"_s, 0},
        {makePasswordTypeSelect, u"Recommended (16 characters)"_s, 1},
        {makePasswordTypeSelect, u"WiFi / Encryption (64 characters)"_s, 2},
        {makePasswordTypeSelect, u"Custom (specify length)"_s, kCustomType},
    };
    // Each pair is checked both ways: the code must select the label, and choosing the label must
    // give back the code.
    for (const Case& c : cases) {
        const std::unique_ptr<QComboBox> chosen(c.make(c.code));
        EXPECT_EQ(chosen->currentText(), c.label);
        EXPECT_EQ(selectedCode(*chosen), c.code) << c.label.toStdString();

        const std::unique_ptr<QComboBox> picked(c.make(-1));
        EXPECT_EQ(selectedCode(*picked), -1) << "nothing chosen";
        // findText() returns -1 for a label that no longer exists, which leaves nothing chosen and
        // makes the next check fail.
        picked->setCurrentIndex(picked->findText(c.label));
        EXPECT_EQ(selectedCode(*picked), c.code) << c.label.toStdString();
    }
}

}  // namespace
}  // namespace corvane::ui
