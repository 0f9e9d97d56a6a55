// On a small or scaled screen, in each language, every window, with room for
// its frame, opens whole on the free area of the screen, over the main window.
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

#include "every_window.h"
#include "main_window_fixture.h"
#include "ui/translations.h"

namespace corvane::ui {
namespace {

using namespace Qt::StringLiterals;

void expectFits(QWidget* window) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect free = window->screen()->availableGeometry();
    const std::string name = window->objectName().toStdString();
    EXPECT_TRUE(free.contains(window->geometry())) << name;
    EXPECT_LE(window->height() + 40, free.height()) << name << ": no room for a title bar";
}

// Whether [low, high] is centred on `target`, or held off it by the free
// area's edge [edgeLow, edgeHigh] on the side of the target, give or take the
// room kept for a frame that is not drawn here.
bool centredAsFarAsItCan(int low, int high, int target, int edgeLow, int edgeHigh) {
    constexpr int kSlack = 48;
    const int centre = (low + high) / 2;
    return std::abs(centre - target) <= kSlack || (centre < target && high >= edgeHigh - kSlack) ||
           (centre > target && low <= edgeLow + kSlack);
}

void expectOver(QWidget* window, const QWidget* main) {
    expectFits(window);
    const QRect placed = window->geometry();
    const QRect free = window->screen()->availableGeometry();
    const QPoint target = main->geometry().center();
    EXPECT_TRUE(
        centredAsFarAsItCan(placed.left(), placed.right(), target.x(), free.left(), free.right()) &&
        centredAsFarAsItCan(placed.top(), placed.bottom(), target.y(), free.top(), free.bottom()))
        << window->objectName().toStdString() << " is not over the main window";
}

// Fails on every label of `window` whose text is drawn past its edges. Each is
// drawn with room to spare on both sides, where its alignment puts the text.
// Qt measures a label's text in one piece but draws a mnemonic letter on its
// own, which once lost "Ty" its kerning and cut the widest form label short.
void expectLabelsWhole(QWidget* window) {
    constexpr int kRoom = 40;
    const QRgb background = qRgb(1, 2, 3);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A wrapping label wraps to its width; an image is scaled to it.
        if (!label->isVisibleTo(window) || label->wordWrap() || !label->pixmap().isNull()) continue;
        const QSize size = label->size();
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int shift = align & Qt::AlignRight ? 2 * kRoom : align & Qt::AlignHCenter ? kRoom : 0;
        label->resize(size.width() + 2 * kRoom, size.height());
        const qreal ratio = label->devicePixelRatioF();
        QImage image(label->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(background);
        label->render(&image, {}, {}, QWidget::RenderFlags());
        label->resize(size);

        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == background) continue;
                first = std::min(first, x);
                last = x;
            }
        }
        EXPECT_GE(first, qFloor(shift * ratio)) << label->text().toStdString();
        EXPECT_LT(last, qCeil((shift + size.width()) * ratio)) << label->text().toStdString();
    }
}

// Each run's environment gives the language and the free area its screen
// leaves in logical pixels ("853x600"), beside the screen itself.
class ScreenFitTest : public MainWindowTest {
protected:
    static void SetUpTestSuite() {
        const QString name = qEnvironmentVariable("CORVANE_TEST_LANGUAGE");
        ASSERT_FALSE(name.isEmpty()) << "CORVANE_TEST_LANGUAGE is not set";
        const QLocale language(name);
        if (language.language() != QLocale::English) {
            ASSERT_FALSE(installTranslations(*qApp, language).isEmpty()) << name.toStdString();
        }
    }
    void SetUp() override {
        MainWindowTest::SetUp();
        const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
        ASSERT_EQ(u"%1x%2"_s.arg(free.width()).arg(free.height()).toStdString(),
                  qEnvironmentVariable("CORVANE_TEST_FREE_AREA").toStdString())
            << "the test screen";
    }
};

TEST_F(ScreenFitTest, EveryWindowOpensWholeOverTheMainWindow) {
    state_->Prefs.DefaultPasswordType = 3;  // the tallest form
    state_->DB = sampleStore();
    open();
    expectFits(window_.get());
    expectLabelsWhole(window_.get());
    // Away from the middle, where every window would be over it anyway.
    const QRect free = window_->screen()->availableGeometry();
    window_->move(free.bottomRight() - window_->rect().bottomRight());
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(*state_, window_.get());
        QWidget* window = visibleWindow(QLatin1StringView(secondary.name));
        expectOver(window, window_.get());
        expectLabelsWhole(window);
    }
}

// The main window has its place before it shows, so the notice that opens
// with it lands over it rather than at the corner of the screen.
TEST_F(ScreenFitTest, MainWindowOpensInTheMiddleWithTheNoticeOverIt) {
    state_->PrefsProblem = util::Error{"the file is broken", util::ErrorKind::Other, nullptr};
    open();
    expectFits(window_.get());
    const QRect free = window_->screen()->availableGeometry();
    // The frame it was placed with is not drawn here.
    EXPECT_LE((window_->geometry().center() - free.center()).manhattanLength(), 40);
    expectOver(visibleWindow(u"informationDialog"_s), window_.get());
}

}  // namespace
}  // namespace corvane::ui
