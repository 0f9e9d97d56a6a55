// Saves into one store or one preferences file as fast as it can for a while,
// as one of several processes doing so at once. Prints how many saves it made;
// a refused save ends it with the reason and status 1. With "nolocks" the
// file system seems to keep no file locks.
//   corvane_save_loop store <dir> <name prefix> <seconds> [nolocks]
//   corvane_save_loop prefs <home> <location prefix> <seconds> [nolocks]

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "config/prefs.h"
#include "store/db.h"
#include "util/files_platform.h"

namespace {

int refused(const std::string& why) {
    (void)std::fprintf(stderr, "%s\n", why.c_str());  // nowhere to report a failed report
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && (argc != 6 || std::string_view(argv[5]) != "nolocks"))
        return refused("usage: corvane_save_loop store|prefs <dir> <prefix> <seconds> [nolocks]");
    if (argc == 6) corvane::util::detail::setFileLocksFailForTests(true);
    const std::string_view mode = argv[1];
    const std::string dir = argv[2];
    const std::string prefix = argv[3];
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[4]));
    int saves = 0;
    if (mode == "store") {
        auto db = corvane::store::Open(dir, "correct horse", "1234");
        if (!db) return refused(db.error().message);
        for (; std::chrono::steady_clock::now() < end; ++saves) {
            const auto saved = db->SaveAccount(
                {prefix + std::to_string(saves), 16, false, 1, 1, corvane::store::Timestamp{}});
            if (!saved) return refused(saved.error().message);
        }
    } else {
#ifdef _WIN32
        // The preferences live in the profile folder, which cannot be moved for a test.
        return refused("prefs: not on Windows");
#else
        ::setenv("HOME", dir.c_str(), 1);
        corvane::config::Prefs prefs = corvane::config::defaultPrefs();
        for (; std::chrono::steady_clock::now() < end; ++saves) {
            prefs.StoreLocation = prefix + std::to_string(saves);
            if (const auto saved = prefs.Save(); !saved) return refused(saved.error().message);
            // The other process may have saved since: its values or ours, whole.
            if (const auto loaded = corvane::config::Load(); !loaded)
                return refused(loaded.error().message);
        }
#endif
    }
    std::printf("%d\n", saves);
    return 0;
}
