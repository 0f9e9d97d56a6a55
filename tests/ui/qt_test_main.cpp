// Runs the widget tests with a real QApplication on the offscreen platform and
// with HOME (and so the configuration folder) pointed at a fresh temporary
// folder.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

// A test program may ask for another screen (an offscreen configuration) and
// a scale factor.
#ifndef CORVANE_TEST_PLATFORM
#define CORVANE_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", CORVANE_TEST_PLATFORM, 1);
#ifdef CORVANE_TEST_SCALE
    setenv("QT_SCALE_FACTOR", CORVANE_TEST_SCALE, 1);
#endif
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_CONFIG_HOME");  // the autostart entry goes under HOME too

    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
