// The desktop on a crypto library without its algorithms (only OpenSSL's base
// provider loaded): the store's AES-256-GCM fails its start-up check, so
// every generation shows the error and no password.
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

#include "main_window_fixture.h"

namespace corvane::ui {
namespace {

// Set before anything in the process loads OpenSSL's configuration.
const bool kConfigured =
    setenv("OPENSSL_CONF", CORVANE_FIXTURES_DIR "/openssl-base-only.cnf", 1) == 0;

TEST_F(MainWindowTest, BrokenCryptoLibraryShowsTheErrorAndNoPassword) {
    ASSERT_TRUE(kConfigured);
    *state_ = newAppState(*qApp);
    state_->Prefs.CachePassword = true;
    ASSERT_FALSE(state_->CryptoCheck);

    open();
    for (const int algorithm : {0, 1}) {
        find<QComboBox>("algorithmSelect")->setCurrentIndex(algorithm);
        fill("example.com", "correct horse", "1234");
        click("generateButton");
        auto* error = qobject_cast<QMessageBox*>(visibleWindow("errorDialog"));
        ASSERT_NE(error, nullptr) << "algorithm " << algorithm;
        EXPECT_EQ(error->text(), "Crypto self-test failed: the crypto library fails AES-256-GCM");
        error->close();
        EXPECT_EQ(entry("resultEntry")->text(), "");
        EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    }
}

}  // namespace
}  // namespace corvane::ui
