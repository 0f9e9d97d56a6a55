// A second start hands over to the copy that runs, which shows its window.
#include "ui/single_instance.h"

#include "main_window_fixture.h"
#include "ui/tray.h"

namespace corvane::ui {
namespace {

TEST_F(MainWindowTest, SecondStartShowsTheRunningCopysWindow) {
    auto first = SingleInstance::claim();
    ASSERT_TRUE(first.has_value()) << first.error().message;
    ASSERT_NE(*first, nullptr) << "nothing else runs with this home directory";
    MainWindow& window = open();
    (*first)->onHandOver([&window] { reopen(&window); });
    window.hide();

    auto second = SingleInstance::claim();
    ASSERT_TRUE(second.has_value()) << second.error().message;
    EXPECT_EQ(*second, nullptr) << "handed over";
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isVisible(); }, 10000));

    // Once the first copy has ended, the next start runs on its own.
    first->reset();
    auto third = SingleInstance::claim();
    ASSERT_TRUE(third.has_value()) << third.error().message;
    EXPECT_NE(*third, nullptr);
}

}  // namespace
}  // namespace corvane::ui
