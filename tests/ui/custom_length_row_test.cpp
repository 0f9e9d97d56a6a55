#include "ui/custom_length_row.h"

#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(CustomLengthRow, EntryAndSliderFollowEachOther) {
    CustomLengthRow row(16);
    auto* entry = row.findChild<QLineEdit*>("lengthEntry");
    auto* slider = row.findChild<QSlider*>("lengthSlider");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(entry->text(), "16");
    EXPECT_EQ(slider->value(), 16);

    // Typed text counts only as a whole number from 4 to 128, and stays as typed.
    struct Typed {
        const char* text;
        std::int64_t value;
    };
    for (const Typed& typed : {Typed{"200", 16},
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
        entry->setText(typed.text);
        EXPECT_EQ(row.value(), typed.value) << typed.text;
        EXPECT_EQ(slider->value(), typed.value) << typed.text;
        EXPECT_EQ(entry->text(), typed.text);
    }

    slider->setValue(37);
    EXPECT_EQ(row.value(), 37);
    EXPECT_EQ(entry->text(), "37");
}

TEST(CustomLengthRow, KeepsALengthBeyondTheSliderUntilMoved) {
    CustomLengthRow row(0);
    auto* entry = row.findChild<QLineEdit*>("lengthEntry");
    auto* slider = row.findChild<QSlider*>("lengthSlider");
    row.setValue(300);
    EXPECT_EQ(row.value(), 300);
    EXPECT_EQ(entry->text(), "300");
    EXPECT_EQ(slider->value(), 128);

    slider->setValue(100);
    EXPECT_EQ(row.value(), 100);
    EXPECT_EQ(entry->text(), "100");
}

}  // namespace
}  // namespace corvane::ui
