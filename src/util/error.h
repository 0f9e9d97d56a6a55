#pragma once

#include <memory>
#include <string>

#include "util/expected.h"

namespace corvane::util {

// NotFound: no file (or directory) at the path. Exists: a new file's name is
// taken. NoLocks: the file system keeps no locks. NotAuthentic: sealed data
// failed its authentication (a wrong key, or altered data). Replaceable: the
// file could not be used, but a copy of it was kept, so a save may replace it.
enum class ErrorKind { Other, NotFound, Exists, NoLocks, NotAuthentic, Replaceable };

// A failure value: what went wrong, what kind of failure it was, and the
// underlying failure it wraps (kept so callers can test for it).
struct Error {
    std::string message;
    ErrorKind kind = ErrorKind::Other;
    std::shared_ptr<const Error> cause;

    // "prefix" + cause.message, keeping the cause attached.
    static Error wrap(std::string prefix, Error cause);

    // True when this error or any error it wraps is of the given kind.
    [[nodiscard]] bool is(ErrorKind k) const;
};

template <class T>
using Result = std::expected<T, Error>;
using Status = std::expected<void, Error>;

// A failure with this message, to return as any Result or Status.
inline std::unexpected<Error> failure(std::string message, ErrorKind kind = ErrorKind::Other) {
    return std::unexpected(Error{std::move(message), kind, nullptr});
}

inline Error Error::wrap(std::string prefix, Error cause) {
    Error e{std::move(prefix) + cause.message, ErrorKind::Other, nullptr};
    e.cause = std::make_shared<const Error>(std::move(cause));
    return e;
}

inline bool Error::is(ErrorKind k) const {
    for (const Error* e = this; e != nullptr; e = e->cause.get()) {
        if (e->kind == k) return true;
    }
    return false;
}

}  // namespace corvane::util
