// The desktop module's one entry point, loaded by the corvane executable.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/argon2.h"
#include "ui/app_state.h"
#include "ui/main_window.h"
#include "ui/tray.h"

namespace {

void reportStartFailure(std::string_view reason) {
    (void)std::fprintf(stderr, "Failed to initialise application: %.*s\n",
                       static_cast<int>(reason.size()), reason.data());
}

QtMessageHandler qtHandler = nullptr;

// Qt ends the process with a fatal message when its platform plugin cannot
// reach the display it was given; end it with one plain line instead.
void failWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    reportStartFailure("no display could be opened");
    std::_Exit(1);
}

}  // namespace

extern "C" Q_DECL_EXPORT int corvane_desktop_main(int argc, char** argv) {
    using namespace corvane::ui;
    // The executable switched core dumps off before it read any secret.

    qtHandler = qInstallMessageHandler(failWithoutDisplay);
    auto desktop = NewApp(argc, argv);
    qInstallMessageHandler(qtHandler);
    if (!desktop) {
        reportStartFailure(desktop.error().message);
        return 1;
    }
    // Another copy runs: it shows its window instead.
    if (!desktop->instance) return 0;
    AppState& state = desktop->state;
    // Each Generate click and store unlock derives with Argon2id; one kept
    // work area spares them mapping 64 MiB each time.
    const corvane::core::KeepArgon2Memory keepArgon2Memory;

    const auto window = ShowMainWindow(state);
    SetupTray(state);
    desktop->instance->onHandOver([&window] { reopen(window.get()); });
    state.Run();

    // The quit handler has wiped these already, unless the loop ended without it.
    state.wipeSecrets();
    return 0;
}
