#include "ui/app_state.h"

#include <QApplication>
#include <QIcon>

#include <utility>

#include "config/prefs.h"
#include "core/self_test.h"
#include "store/sealing.h"
#include "ui/keyboard.h"
#include "ui/translations.h"
#include "util/version.h"

// The images are compiled into this static library, so nothing would pull
// them into a program without this reference (and Qt's macro cannot be used
// inside a namespace).
static void initResources() { Q_INIT_RESOURCE(corvane); }

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Qt aborts when its platform plugin cannot reach a display; an explicit
// QT_QPA_PLATFORM (offscreen, for one) is the user's own choice.
util::Status checkDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return util::failure(
            "no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
#endif
    return {};
}

}  // namespace

std::string AppState::storeDir() const { return config::StoreFolder(Prefs.StoreLocation); }

void AppState::replaceDB(std::shared_ptr<store::DB> db) {
    if (DB && DB != db) DB->Close();
    DB = std::move(db);
}

void AppState::wipeSecrets() {
    if (DB) DB->Close();
    ClearSecrets();
}

void AppState::ClearSecrets() {
    CachedPasscode.clear();
    CachedPIN.clear();
}

int AppState::Run() {
    // The quit handler lives exactly as long as the loop it watches, so it
    // never outlives this state.
    QObject loop;
    QObject::connect(App, &QCoreApplication::aboutToQuit, &loop, [this] { wipeSecrets(); });
    return QApplication::exec();
}

AppState newAppState(QApplication& app) {
    initResources();
    QApplication::setApplicationName(u"CorVane"_s);
    QApplication::setApplicationVersion(QLatin1StringView(util::kRelease));
    QApplication::setOrganizationDomain(u"corvane.app"_s);
    QApplication::setDesktopFileName(u"app.corvane.CorVane"_s);
    QApplication::setWindowIcon(QIcon(u":/corvane_icon.png"_s));
    // Closing the main window only hides it; the tray menu ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ignoreStrayAltKeys(app);

    AppState state;
    state.App = &app;
    if (auto loaded = config::Load()) {
        state.Prefs = std::move(*loaded);
    } else {
        state.PrefsProblem = std::move(loaded.error());
    }
    state.CryptoCheck = core::checkLegacy();
    if (state.CryptoCheck) state.CryptoCheck = store::checkCipher();
    return state;
}

util::Result<Desktop> NewApp(int& argc, char** argv) {
    if (auto display = checkDisplay(); !display) return std::unexpected(std::move(display.error()));
    auto app = std::make_unique<QApplication>(argc, argv);
    installTranslations(*app);
    auto instance = SingleInstance::claim();
    if (!instance) return std::unexpected(std::move(instance.error()));
    if (!*instance) return Desktop{std::move(app), nullptr, AppState{}};
    AppState state = newAppState(*app);
    return Desktop{std::move(app), std::move(*instance), std::move(state)};
}

}  // namespace corvane::ui
