#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/prefs.h"
#include "store/db.h"
#include "ui/single_instance.h"
#include "util/error.h"
#include "util/secure_bytes.h"

class QApplication;

namespace corvane::ui {

class MainWindow;
class Worker;

// Everything the desktop windows share. Lives on the GUI thread only.
struct AppState {
    QApplication* App = nullptr;
    config::Prefs Prefs;
    std::shared_ptr<store::DB> DB;  // the current store, or none
    util::SecureBytes CachedPasscode;
    util::SecureBytes CachedPIN;
    bool CacheEnabled = false;
    MainWindow* MainWin = nullptr;
    // The main window's worker, while it exists: every save runs there, off
    // the GUI thread, in the order of the clicks.
    Worker* Work = nullptr;
    // The known-answer checks of the crypto libraries so far: a failure
    // refuses every derivation for the rest of the run. The engine's v3
    // check runs with the first v3 derivation.
    util::Status CryptoCheck;
    bool V3Checked = false;
    // Why the preferences file could not be read, told once when the main
    // window first shows; none when it was read.
    std::optional<util::Error> PrefsProblem;
    // Where the account summary was last printed to or saved in this run;
    // empty for the home folder.
    std::string SummaryFolder;

    // The folder the store lives in, whatever form the preferences give it.
    [[nodiscard]] std::string storeDir() const;
    // Makes `db` (or none) the current store, wiping the key of the one it
    // replaces.
    void replaceDB(std::shared_ptr<store::DB> db);
    // Wipes the store key and the cached secrets; harmless when repeated.
    void wipeSecrets();
    void ClearSecrets();
    // Runs the event loop until the application quits, which wipes the store
    // key and the cached secrets.
    int Run();
};

// An error that carries a fixed message (a check's text shown in the error dialog).
struct appErr {
    std::string msg;
    [[nodiscard]] const std::string& Error() const { return msg; }
};

// The toolkit's application object, this copy's claim to be the one running,
// and the one state built around them; the state is declared last so that it
// ends first. Without a claim another copy runs and was asked to show itself,
// and the state is left empty.
struct Desktop {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<SingleInstance> instance;
    AppState state;
};

// Creates the application object, claims the single instance and builds the
// state. Fails when there is no display to show windows on, or when another
// copy runs but does not answer.
util::Result<Desktop> NewApp(int& argc, char** argv);

// Readies an application object that exists already (metadata, icon, staying
// alive with every window hidden) and builds the state around it, with the
// preferences loaded (the all-zero record when they cannot be read) and the
// start-up crypto checks run.
AppState newAppState(QApplication& app);

}  // namespace corvane::ui
