#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/prefs.h"
#include "store/db.h"
#include "util/error.h"
#include "util/secure_bytes.h"

class QApplication;

namespace corvane::ui {

class MainWindow;

// Everything the desktop windows share. Lives on the GUI thread only.
struct AppState {
    QApplication* App = nullptr;
    config::Prefs Prefs;
    std::shared_ptr<store::DB> DB;  // the current store, or none
    util::SecureBytes CachedPasscode;
    util::SecureBytes CachedPIN;
    bool CacheEnabled = false;
    MainWindow* MainWin = nullptr;

    // Opens the store in the configured folder with these secrets and makes it
    // current, wiping the key of the one it replaces. On failure nothing changes.
    util::Status OpenDB(std::string_view passcode, std::string_view pin);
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

// The toolkit's application object and the one state built around it; the
// state is declared last so that it ends first.
struct Desktop {
    std::unique_ptr<QApplication> app;
    AppState state;
};

// Creates the application object and the state around it. Fails when there
// is no display to show windows on.
util::Result<Desktop> NewApp(int& argc, char** argv);

// Readies an application object that exists already (metadata, icon, staying
// alive with every window hidden) and builds the state around it, with the
// preferences loaded: the all-zero record when they cannot be read.
AppState newAppState(QApplication& app);

}  // namespace corvane::ui
