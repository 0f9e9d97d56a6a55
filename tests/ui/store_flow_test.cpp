// The main window with the account store switched on. Every opening of the
// store derives a 64 MiB Argon2id key, so each test opens it as few times as it can.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>

#include "main_window_fixture.h"
#include "store/db.h"
#include "ui/tray.h"

namespace corvane::ui {
namespace {

constexpr const char* kPasscode = "correct horse";

class StoreFlowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(storeDir_.isValid());
        state_->Prefs.StoreAccounts = true;
        state_->Prefs.StoreLocation = storeDir_.path().toStdString();
    }

    // The store file only exists once something was saved; only then does a
    // wrong passcode or PIN fail to open it.
    std::filesystem::path storeFile() const {
        return std::filesystem::path(storeDir_.path().toStdString()) / store::kStoreFileName;
    }
    void generate(const QString& pin) const {
        entry("pinEntry")->setText(pin);
        click("generateButton");
    }

    QTemporaryDir storeDir_;
};

TEST_F(StoreFlowTest, GenerationOpensTheStoreAndSaveWritesTheForm) {
    open();
    fill("example.com", kPasscode, "1234");
    find<QComboBox>("passwordTypeSelect")->setCurrentIndex(3);
    entry("lengthEntry")->setText("20");
    find<QCheckBox>("specialCheck")->setChecked(true);
    click("versionButton");
    generate("1234");

    ASSERT_NE(state_->DB, nullptr);
    EXPECT_TRUE(find<QPushButton>("accountListButton")->isEnabled());
    auto* save = find<QPushButton>("saveButton");
    ASSERT_TRUE(save->isVisible());

    click("saveButton");
    auto* saved = qobject_cast<QMessageBox*>(visibleWindow("informationDialog"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->windowTitle(), "Saved");
    EXPECT_EQ(saved->text(), "Account information saved.");
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    const auto records = state_->DB->GetAll();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].AccountName, "example.com");
    EXPECT_EQ(records[0].Length, 20);
    EXPECT_TRUE(records[0].SpecialChars);
    EXPECT_EQ(records[0].Version, 2);
    EXPECT_EQ(records[0].Algorithm, 0);
}

TEST_F(StoreFlowTest, WrongPINKeepsTheOpenStoreAndARightOneReplacesIt) {
    open();
    fill("example.com", kPasscode, "1234");
    generate("1234");
    click("saveButton");
    const std::shared_ptr<store::DB> first = state_->DB;
    ASSERT_NE(first, nullptr);

    generate("5678");
    EXPECT_EQ(state_->DB, first) << "the store that did not open changes nothing";
    EXPECT_FALSE(first->key().isZero());
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_EQ(visibleWindow("errorDialog"), nullptr)
        << "a store that does not open is not reported";

    generate("1234");
    EXPECT_NE(state_->DB, first);
    EXPECT_TRUE(first->key().isZero()) << "the replaced store's key is wiped";
    EXPECT_TRUE(find<QPushButton>("saveButton")->isVisible());
}

TEST_F(StoreFlowTest, FailedSaveShowsTheErrorAndKeepsTheButton) {
    open();
    fill("example.com", kPasscode, "1234");
    generate("1234");
    ASSERT_TRUE(storeDir_.remove());
    click("saveButton");

    auto* error = qobject_cast<QMessageBox*>(visibleWindow("errorDialog"));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->text().at(0).isUpper()) << error->text().toStdString();
    EXPECT_TRUE(find<QPushButton>("saveButton")->isVisible());
}

TEST_F(StoreFlowTest, TypingANameAppliesItsNewestRecord) {
    open();
    fill("", kPasscode, "1234");
    generate("1234");
    ASSERT_NE(state_->DB, nullptr);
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

    entry("accountEntry")->setText("HTTPS://www.Example.com/login");
    EXPECT_EQ(entry("accountEntry")->text(), "example.com");
    EXPECT_EQ(find<QLabel>("versionLabel")->text(), "v5");
    EXPECT_EQ(find<QComboBox>("passwordTypeSelect")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("algorithmSelect")->currentIndex(), 1);
    EXPECT_TRUE(find<QCheckBox>("specialCheck")->isChecked());

    // Every keystroke is normalised while a store is open.
    entry("accountEntry")->clear();
    QTest::keyClicks(entry("accountEntry"), "WWW.");
    EXPECT_EQ(entry("accountEntry")->text(), "");
}

TEST_F(StoreFlowTest, StoreWaitsForAPauseInTyping) {
    open();
    QTest::keyClicks(entry("passcodeEntry"), kPasscode);
    QTest::keyClicks(entry("pinEntry"), "1234");
    EXPECT_TRUE(find<QTimer>("unlockTimer")->isActive());
    EXPECT_EQ(find<QTimer>("unlockTimer")->interval(), 400);
    EXPECT_EQ(state_->DB, nullptr) << "nothing opens while the user types";
}

TEST_F(StoreFlowTest, StoreUnlocksAfterAPauseInTyping) {
    open(std::chrono::milliseconds(0));  // the pause is over at the next turn of the loop
    auto* accountList = find<QPushButton>("accountListButton");
    auto* unlock = find<QTimer>("unlockTimer");
    QTest::keyClicks(entry("passcodeEntry"), kPasscode);
    QTest::keyClicks(entry("pinEntry"), "0000");
    EXPECT_TRUE(QTest::qWaitFor([unlock] { return !unlock->isActive(); }, 5000));
    EXPECT_EQ(state_->DB, nullptr) << "a PIN the check refuses opens nothing";
    EXPECT_EQ(visibleWindow("errorDialog"), nullptr);

    entry("pinEntry")->clear();
    QTest::keyClicks(entry("pinEntry"), "1234");
    EXPECT_TRUE(QTest::qWaitFor([this] { return state_->DB != nullptr; }, 30000));
    EXPECT_TRUE(accountList->isEnabled());
    EXPECT_FALSE(find<QPushButton>("saveButton")->isVisible());
    EXPECT_EQ(entry("resultEntry")->text(), "") << "unlocking generates nothing";
}

TEST_F(StoreFlowTest, QuittingWipesTheKeyAndTheCachedSecrets) {
    state_->CacheEnabled = true;
    open();
    fill("example.com", kPasscode, "1234");
    generate("1234");
    ASSERT_NE(state_->DB, nullptr);
    ASSERT_EQ(state_->CachedPasscode.view(), kPasscode);

    QMenu* menu = trayMenu(*state_);
    EXPECT_EQ(runUntilQuit([menu] { menu->actions().back()->trigger(); }), 0);
    EXPECT_TRUE(state_->DB->key().isZero());
    EXPECT_TRUE(state_->CachedPasscode.empty());
    EXPECT_TRUE(state_->CachedPIN.empty());
    EXPECT_TRUE(state_->CacheEnabled) << "the answer itself is no secret";
}

}  // namespace
}  // namespace corvane::ui
