// At scale factor 2 on a 1280 x 900 screen (640 x 450 logical pixels) every
// window, with room for its frame, fits the free area of the screen.
#include <QScreen>

#include "every_window.h"
#include "main_window_fixture.h"

namespace corvane::ui {
namespace {

void expectFits(QWidget* window) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect free = window->screen()->availableGeometry();
    const std::string name = window->objectName().toStdString();
    EXPECT_TRUE(free.contains(window->geometry())) << name;
    EXPECT_LE(window->height() + 40, free.height()) << name << ": no room for a title bar";
}

TEST_F(MainWindowTest, EveryWindowFitsASmallScaledScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(640, 450))
        << "the test screen";
    state_->Prefs.DefaultPasswordType = 3;  // the tallest form
    state_->DB = sampleStore();
    open();
    expectFits(window_.get());
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_);
        expectFits(visibleWindow(QLatin1StringView(secondary.name)));
    }
}

}  // namespace
}  // namespace corvane::ui
