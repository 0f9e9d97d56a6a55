#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::config {

// The desktop preferences. A value-initialised Prefs is the all-zero record;
// defaultPrefs() gives the documented defaults.
struct Prefs {
    bool ClipboardWarn = false;
    std::optional<bool> CachePassword;
    bool StoreAccounts = false;
    std::string StoreLocation;
    std::int64_t Algorithm = 0;
    std::int64_t ClipboardDelay = 0;
    std::int64_t DefaultPasswordType = 0;
    bool DefaultSpecialChars = false;
    std::int64_t DefaultCustomLength = 0;

    // Writes the whole record to ~/.corvane.json through the atomic writer,
    // under the file's lock. A file there that does not read as preferences
    // is replaced only once a copy of it is kept (see Load); refused otherwise.
    // Nor is a first one written while ~/.corvane.dat cannot be read.
    [[nodiscard]] util::Status Save() const;
    // ClipboardDelay when above 0, else 30.
    [[nodiscard]] std::int64_t ClipboardSeconds() const;

    friend bool operator==(const Prefs&, const Prefs&) = default;
};

Prefs defaultPrefs();

// The custom length offered while none is set.
inline constexpr std::int64_t kDefaultCustomLength = 16;

// The most ~/.corvane.json and ~/.corvane.dat may hold; a real one holds a few
// hundred bytes.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// Reads ~/.corvane.json over the defaults, migrating ~/.corvane.dat once when
// the JSON file does not exist yet; a legacy file there that cannot be read
// is an error, not one to skip. On an error the caller gets only the error;
// a malformed file is first copied to ~/.corvane.json.bad (or .bad.1 to .bad.9
// when that name is taken), and the error is then ErrorKind::Replaceable: the
// next save replaces the file. Any other error means it refuses to.
util::Result<Prefs> Load();

// The user's home directory, or empty when it cannot be determined.
std::string DefaultStoreLocation();

// The folder a StoreLocation names: the default location when empty, a
// leading "~" taken as the home directory, and a relative path taken from the
// home directory rather than from wherever the program was started.
std::string StoreFolder(std::string_view location);

}  // namespace corvane::config
