// The desktop on a crypto library without its algorithms (only OpenSSL's base
// provider loaded): the store's AES-256-GCM fails its start-up check, so
// every generation shows the error and no password, and there is no
// passcode fingerprint.
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

#include "main_window_fixture.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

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
        fill(u"example.com"_s, u"correct horse"_s, u"1234"_s);
        click("generateButton");
        auto* error = qobject_cast<QMessageBox*>(visibleWindow(u"errorDialog"_s));
        ASSERT_NE(error, nullptr) << "algorithm " << algorithm;
        EXPECT_EQ(error->text(),
                  u"Crypto self-test failed: the crypto library fails AES-256-GCM"_s);
        error->close();
        EXPECT_EQ(entry("resultEntry")->text(), u""_s);
        EXPECT_FALSE(find<QPushButton>("copyButton")->isEnabled());
    }
}

// The fingerprint once showed the same three symbols for every passcode here.
TEST_F(MainWindowTest, FingerprintWithoutItsHMACIsEmptyAndSaysWhy) {
    ASSERT_TRUE(kConfigured);
    open();
    auto* badge = find<QWidget>("passcodeFingerprint");
    fill(u"example.com"_s, u"correct horse"_s, u"1234"_s);
    EXPECT_TRUE(badge->isVisible()) << "it keeps its place and its description";
    EXPECT_EQ(badge->accessibleDescription(),
              u"No fingerprint: the crypto library cannot compute HMAC-SHA-256"_s);
    EXPECT_EQ(badge->toolTip(), badge->accessibleDescription()) << "the eye is told too";
    const QImage drawn = badge->grab().toImage();
    QImage blank(drawn.size(), drawn.format());
    blank.fill(badge->palette().color(QPalette::Window));
    EXPECT_EQ(drawn, blank) << "no symbols drawn";
}

}  // namespace
}  // namespace corvane::ui
