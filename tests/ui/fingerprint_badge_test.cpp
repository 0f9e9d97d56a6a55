// The passcode fingerprint beside the passcode field.
#include "main_window_fixture.h"

namespace corvane::ui {
namespace {

TEST_F(MainWindowTest, FingerprintShowsWhileBothSecretsAreTyped) {
    open();
    auto* badge = find<QWidget>("passcodeFingerprint");
    EXPECT_EQ(badge->toolTip(),
              "Your passcode fingerprint: if it looks different from usual, check for a typo.");
    EXPECT_FALSE(badge->isVisible());

    entry("passcodeEntry")->setText("correct horse");
    EXPECT_FALSE(badge->isVisible()) << "no PIN yet";
    entry("pinEntry")->setText("1234");
    EXPECT_TRUE(badge->isVisible());
    // The marks of the known answers of the fingerprint itself.
    EXPECT_EQ(badge->accessibleDescription(), "orange circle, red cross, gold flower");

    entry("passcodeEntry")->setText("correct hors3");
    EXPECT_EQ(badge->accessibleDescription(), "red circle, pink half circle, green heart");

    entry("passcodeEntry")->clear();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->accessibleDescription(), "");
}

}  // namespace
}  // namespace corvane::ui
