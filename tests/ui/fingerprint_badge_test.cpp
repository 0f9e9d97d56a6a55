// The passcode fingerprint beside the passcode field.
#include "main_window_fixture.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Walks one open window through passcode, PIN, a changed passcode and a cleared one, reading the
// badge after each step, so each expectation rests on the edits before it.
TEST_F(MainWindowTest, FingerprintShowsWhileBothSecretsAreTyped) {
    open();
    auto* badge = find<QWidget>("passcodeFingerprint");
    EXPECT_EQ(badge->toolTip(),
              u"Your passcode fingerprint: if it looks different from usual, check for a typo."_s);
    EXPECT_FALSE(badge->isVisible());

    entry("passcodeEntry")->setText(u"correct horse"_s);
    EXPECT_FALSE(badge->isVisible()) << "no PIN yet";
    entry("pinEntry")->setText(u"1234"_s);
    EXPECT_TRUE(badge->isVisible());
    // The marks of the known answers of the fingerprint itself.
    EXPECT_EQ(badge->accessibleDescription(), u"orange circle, red cross, gold flower"_s);

    // Only the last letter differs and the PIN stays, yet the mark in each of the three places
    // changes.
    entry("passcodeEntry")->setText(u"correct hors3"_s);
    EXPECT_EQ(badge->accessibleDescription(), u"red circle, pink half circle, green heart"_s);

    // The PIN is still typed, so the empty passcode alone must hide the badge and drop its
    // description.
    entry("passcodeEntry")->clear();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->accessibleDescription(), u""_s);
}

}  // namespace
}  // namespace corvane::ui
