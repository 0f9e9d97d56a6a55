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
    int Run();
};

// An error that carries a fixed message (a check's text shown in the error dialog).
struct appErr {
    std::string msg;
    [[nodiscard]] const std::string& Error() const { return msg; }
};

}  // namespace corvane::ui
