#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "store/db.h"
#include "ui/about.h"
#include "ui/account_list.h"
#include "ui/app_state.h"
#include "ui/print_summary.h"
#include "ui/store_settings.h"

namespace corvane::ui {

// One small store for the whole test program: opening one derives a 64 MiB key.
inline std::shared_ptr<store::DB> sampleStore() {
    static QTemporaryDir dir;
    static std::shared_ptr<store::DB> db = [] {
        auto opened = store::Open(dir.path().toStdString(), "correct horse", "1379");
        EXPECT_TRUE(opened.has_value());
        if (!opened) return std::shared_ptr<store::DB>();
        EXPECT_TRUE(opened->SaveAccount({"webmail-home", 16, true, 1, 1, {}}));
        EXPECT_TRUE(
            opened->SaveAccount({"a-rather-long-account-name.example.org", 20, false, 2, 0, {}}));
        return std::make_shared<store::DB>(std::move(*opened));
    }();
    return db;
}

// The windows other than the main one, each opened by its own function over
// a state with an open store, asked for from a window or from none, and found
// by its object name.
struct SecondaryWindow {
    const char* name;
    std::function<void(AppState&, QWidget* asking)> open;
};

inline std::vector<SecondaryWindow> secondaryWindows() {
    return {
        {"aboutWindow", [](AppState&, QWidget* asking) { ShowAbout(asking); }},
        {"settingsWindow",
         [](AppState& state, QWidget* asking) { ShowStoreSettings(state, asking, {}); }},
        {"accountListWindow",
         [](AppState& state, QWidget* asking) { ShowAccountList(state, asking, {}); }},
        {"summaryWindow",
         [](AppState& state, QWidget* asking) { showPrintSummary(state, asking); }},
    };
}

}  // namespace corvane::ui
