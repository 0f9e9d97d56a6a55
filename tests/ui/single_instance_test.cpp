// A second start hands over to the copy that runs, which shows its window.
#include "ui/single_instance.h"

#include <chrono>
#include <future>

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

    // The later start waits for the first copy's answer: a thread of its own
    // stands for its process, while this one runs the first copy's events.
    auto later = std::async(std::launch::async, &SingleInstance::claim);
    ASSERT_TRUE(QTest::qWaitFor(
        [&later] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    auto second = later.get();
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
