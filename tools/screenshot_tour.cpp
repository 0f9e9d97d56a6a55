// Opens each desktop window over a small sample store and writes a PNG of it
// into the folder given as argument. Run it on a virtual X server with HOME in
// a temporary folder: scripts/screenshots.sh does both.
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <string>
#include <utility>

#include "store/db.h"
#include "ui/about.h"
#include "ui/account_list.h"
#include "ui/app_state.h"
#include "ui/main_window.h"
#include "ui/print_summary.h"
#include "ui/store_settings.h"
#include "ui/translations.h"

namespace {

using namespace corvane;

// These open the sample store and are also typed into the main window, so the form matches the
// store.
constexpr const char* kPasscode = "correct horse battery";
constexpr const char* kPIN = "1379";

// Runs a nested event loop for 400 ms. The program never enters the application's own loop, so
// this is where queued painting, layout and window events get handled.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

// Finds an open window by its object name. A window that did not appear gives null, which snap
// turns into a failed picture.
QWidget* topLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

// Raising and activating only take effect once events run, so settle comes before the grab. The
// result is also false when the file cannot be written, for example because the folder does not
// exist.
bool snap(QWidget* window, const QString& folder, const QString& file) {
    if (window == nullptr) return false;
    window->raise();
    window->activateWindow();
    settle();
    const bool saved = window->grab().save(folder + QLatin1Char('/') + file);
    if (!saved) (void)std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    // Counted before QApplication is built, which removes the options it knows from argv; a Qt
    // option on the command line therefore ends in the usage message.
    if (argc != 2) {
        (void)std::fprintf(stderr, "usage: corvane-screenshots OUTPUT-FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    ui::installTranslations(app);
    const QString folder = QString::fromLocal8Bit(argv[1]);

    ui::AppState state = ui::newAppState(app);
    state.Prefs.StoreAccounts = true;
    state.Prefs.CachePassword = true;  // no caching question over the window
    state.Prefs.Algorithm = 1;
    auto opened = store::Open(state.storeDir(), kPasscode, kPIN);
    if (!opened) return 1;
    state.replaceDB(std::make_shared<store::DB>(std::move(*opened)));
    for (const store::AccountDetails& sample :
         {store::AccountDetails{"webmail-home", 16, true, 1, 1, {}},
          store::AccountDetails{"bank.example.com", 20, true, 2, 1, {}},
          store::AccountDetails{"home-wifi", 64, false, 1, 1, {}},
          store::AccountDetails{"forum.example.org", 8, false, 1, 0, {}},
          store::AccountDetails{"bank.example.com", 20, true, 3, 1, {}}}) {
        if (!state.DB->SaveAccount(sample)) return 1;
    }

    // The names given to findChild must match the object names set in the window, as an unknown
    // name yields null. The fields are filled before the click, so that the button acts on
    // complete input.
    const auto window = ui::ShowMainWindow(state);
    window->findChild<QLineEdit*>(QStringLiteral("accountEntry"))
        ->setText(QStringLiteral("webmail-home"));
    window->findChild<QLineEdit*>(QStringLiteral("passcodeEntry"))
        ->setText(QString::fromUtf8(kPasscode));
    window->findChild<QLineEdit*>(QStringLiteral("pinEntry"))->setText(QString::fromUtf8(kPIN));
    window->findChild<QAbstractButton*>(QStringLiteral("generateButton"))->click();

    bool ok = snap(window.get(), folder, QStringLiteral("main-window.png"));
    ui::ShowAccountList(state, window.get(), {});
    QWidget* list = topLevel(QStringLiteral("accountListWindow"));
    // snap stands before && so that it runs even after an earlier failure: one bad picture does
    // not stop the later ones, yet ok stays false.
    ok = snap(list, folder, QStringLiteral("account-list.png")) && ok;
    ui::showPrintSummary(state, list);
    ok = snap(topLevel(QStringLiteral("summaryWindow")), folder, QStringLiteral("summary.png")) &&
         ok;
    ui::ShowStoreSettings(state, window.get(), {});
    ok = snap(topLevel(QStringLiteral("settingsWindow")), folder, QStringLiteral("settings.png")) &&
         ok;
    ui::ShowAbout(window.get());
    ok = snap(topLevel(QStringLiteral("aboutWindow")), folder, QStringLiteral("about.png")) && ok;

    // The windows were opened on this state, so they are closed before its secrets are wiped.
    QApplication::closeAllWindows();
    state.wipeSecrets();
    // A failed picture gives 1, as does a store that cannot be opened or filled; 2 is kept for
    // wrong usage.
    return ok ? 0 : 1;
}
