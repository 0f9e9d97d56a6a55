// Runs the widget tests with a real QApplication on the offscreen platform and
// with the home folder (and so the preferences, the store and the autostart
// entry) in a fresh temporary folder.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "util/paths.h"

int main(int argc, char** argv) {
    // A test's environment may ask for another screen (an offscreen
    // configuration file), and with QT_SCALE_FACTOR for a scale factor.
    const QByteArray screen = qgetenv("CORVANE_TEST_SCREEN");
    qputenv("QT_QPA_PLATFORM",
            screen.isEmpty() ? QByteArray("offscreen") : "offscreen:configfile=" + screen);
#ifdef _WIN32
    // The offscreen platform reads fonts from a folder rather than asking Windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        wchar_t windows[MAX_PATH];
        const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
        if (n > 0 && n < MAX_PATH)
            qputenv("QT_QPA_FONTDIR", QDir(QString::fromWCharArray(windows, static_cast<int>(n)))
                                          .filePath(QStringLiteral("Fonts"))
                                          .toUtf8());
    }
#endif
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    // Windows' profile folder follows no environment variable: the program is
    // told directly, so that no test ever touches the user's own files.
    corvane::util::setHomeDirForTests(QDir::toNativeSeparators(home.path()).toStdString());
#ifndef _WIN32
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");  // the autostart entry goes under HOME too
#endif

    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
