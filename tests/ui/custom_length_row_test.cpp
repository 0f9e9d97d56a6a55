#include "ui/custom_length_row.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

TEST(CustomLengthRow, EntryAndSliderFollowEachOther) {
    CustomLengthRow row(16);
    auto* entry = row.findChild<QLineEdit*>(u"lengthEntry"_s);
    auto* slider = row.findChild<QSlider*>(u"lengthSlider"_s);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(entry->text(), u"16"_s);
    EXPECT_EQ(slider->value(), 16);

    // Text set by the program counts only as a whole number from 4 to 128, and
    // stays as it is.
    struct Set {
        const char* text;
        std::int64_t value;
    };
    for (const Set& set : {Set{"200", 16},
                           {"+20", 20},
                           {"abc", 20},
                           {" 30", 20},
                           {"30 ", 20},
                           {"-5", 20},
                           {"3", 20},
                           {"", 20},
                           {"128", 128},
                           {"4", 4},
                           {"99999999999999999999", 4}}) {
        entry->setText(QString::fromUtf8(set.text));
        EXPECT_EQ(row.value(), set.value) << set.text;
        EXPECT_EQ(slider->value(), set.value) << set.text;
        EXPECT_EQ(entry->text(), QString::fromUtf8(set.text));
    }

    slider->setValue(37);
    EXPECT_EQ(row.value(), 37);
    EXPECT_EQ(entry->text(), u"37"_s);
}

// Typing refuses what can never become a length from 4 to 128, visibly: the
// key does not go in. An unfinished length gives way to the one in use when
// the entry is left.
TEST(CustomLengthRow, TypingRefusesLengthsOutsideTheRange) {
    struct Typed {
        const char* keys;
        const char* shown;
        std::int64_t value;
        const char* afterLeaving;
    };
    for (const Typed& typed : {Typed{"200", "20", 20, "20"},
                               {"129", "12", 12, "12"},
                               {"128", "128", 128, "128"},
                               {"+20", "+20", 20, "+20"},
                               {"-5", "5", 5, "5"},
                               {"1a2", "12", 12, "12"},
                               {" 30", "30", 30, "30"},
                               {"3", "3", 16, "16"}}) {
        CustomLengthRow row(16);
        auto* entry = row.findChild<QLineEdit*>(u"lengthEntry"_s);
        entry->clear();
        QTest::keyClicks(entry, QString::fromLatin1(typed.keys));
        EXPECT_EQ(entry->text(), QString::fromUtf8(typed.shown)) << typed.keys;
        EXPECT_EQ(row.value(), typed.value) << typed.keys;
        EXPECT_EQ(row.findChild<QSlider*>(u"lengthSlider"_s)->value(), typed.value) << typed.keys;

        // Leaving the entry puts the length in use back in place of a partial one.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(entry, &leave);
        EXPECT_EQ(entry->text(), QString::fromUtf8(typed.afterLeaving)) << typed.keys;
    }
}

TEST(CustomLengthRow, KeepsALengthBeyondTheSliderUntilMoved) {
    CustomLengthRow row(0);
    auto* entry = row.findChild<QLineEdit*>(u"lengthEntry"_s);
    auto* slider = row.findChild<QSlider*>(u"lengthSlider"_s);
    row.setValue(300);
    EXPECT_EQ(row.value(), 300);
    EXPECT_EQ(entry->text(), u"300"_s);
    EXPECT_EQ(slider->value(), 128);

    slider->setValue(100);
    EXPECT_EQ(row.value(), 100);
    EXPECT_EQ(entry->text(), u"100"_s);
}

// The main window clears a shown password on this signal: once per new length
// the user sets, never for text that is no length or for the program's own.
TEST(CustomLengthRow, SignalsEveryLengthTheUserSets) {
    CustomLengthRow row(16);
    auto* entry = row.findChild<QLineEdit*>(u"lengthEntry"_s);
    auto* slider = row.findChild<QSlider*>(u"lengthSlider"_s);
    QSignalSpy changed(&row, &CustomLengthRow::lengthChanged);
    slider->setValue(40);
    entry->setText(u"abc"_s);
    entry->setText(u"30"_s);
    row.setValue(50);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].value<std::int64_t>(), 40);
    EXPECT_EQ(changed[1][0].value<std::int64_t>(), 30);
}

}  // namespace
}  // namespace corvane::ui
