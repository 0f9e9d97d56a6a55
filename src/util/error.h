#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "util/expected.h"

// Marks a message template for the translation tools, which read it as
// QT_TR_NOOP; %1 to %9 stand for what varies.
#define CORVANE_TEXT(text) text
// Placed first in a struct holding CORVANE_TEXT templates, it gives them the
// translation context `context` (always Message); the tools read it as
// Q_DECLARE_TR_FUNCTIONS. Outside such a struct a template gets a wrong one.
// The desktop looks every template up in Message alone, so another context
// stops the build rather than give a translation that is never found.
#define CORVANE_MESSAGES(context) \
    static_assert(std::string_view(#context) == "Message", "message templates live in Message");

namespace corvane::util {

// A message template in English: the text the command line prints once its
// placeholders are filled, and the key a translation is looked up by.
struct Text {
    const char* source;
};

// `templ` with %1 to %9 replaced by args[0] to args[8], in one pass: what an
// argument holds is never substituted again. A placeholder without an
// argument, and a % before anything else, stay as they are.
std::string format(std::string_view templ, std::span<const std::string> args);

// NotFound: no file (or directory) at the path. Exists: a new file's name is
// taken. NoLocks: the file system keeps no locks. NotAuthentic: sealed data
// failed its authentication (a wrong key, or altered data). Replaceable: the
// file could not be used, but a copy of it was kept, so a save may replace it.
enum class ErrorKind { Other, NotFound, Exists, NoLocks, NotAuthentic, Replaceable };

struct Error;
// What fills one placeholder: text shown as it is (a path, a number, the
// system's own words), or a message of the program's own, translated in turn.
using Arg = std::variant<std::string, std::shared_ptr<const Error>>;

template <class T>
concept ArgLike = std::convertible_to<T, std::string_view> || std::same_as<std::decay_t<T>, Error>;

// A failure value: what went wrong, what kind of failure it was, and the
// underlying failure it wraps. `message` is the English text, formatted from
// `text` and `args`; an Error built from a plain string has no `text`. Every
// Error nested in another, as its cause or among its arguments, counts for
// is(): wrapping or quoting a failure never hides what kind it was.
struct Error {
    std::string message;
    ErrorKind kind = ErrorKind::Other;
    std::shared_ptr<const Error> cause;
    const char* text = nullptr;
    std::vector<Arg> args = {};

    // The message `text` makes with `args`.
    template <ArgLike... Args>
    static Error of(Text text, Args&&... args);

    // The message `text` makes with `args` and, after them, the cause's
    // message (wrap(kOpen, path, cause) fills %1 and %2), keeping the cause
    // attached. An Error among `args` is no cause, though is() sees it.
    template <class... ArgsThenCause>
    static Error wrap(Text text, ArgsThenCause&&... argsThenCause);

    // True when this error or any error nested in it is of the given kind.
    [[nodiscard]] bool is(ErrorKind k) const;

    // The message with each template, its own and those of the messages among
    // its arguments, replaced by `templateFor(template)` first: the desktop's
    // translation. An Error built from a plain string gives its `message`.
    [[nodiscard]] std::string render(
        const std::function<std::string(const char* text)>& templateFor) const;

private:
    template <class A>
    void add(A&& arg);
    void finish();
};

// A value or the Error that stopped it. A class of its own only so that
// dropping one warns: a failure is handled, passed on, or discarded with
// (void) and a comment saying why.
template <class T>
class [[nodiscard]] Result : public std::expected<T, Error> {
public:
    using std::expected<T, Error>::expected;
    using std::expected<T, Error>::operator=;
    // Implicit, so that what std::expected's own members give (and_then and
    // the like) returns as a Result.
    Result(std::expected<T, Error> plain) : std::expected<T, Error>(std::move(plain)) {}
};
using Status = Result<void>;

// A failure with the message `text` makes with `args`, to return as any
// Result or Status.
template <ArgLike... Args>
std::unexpected<Error> failure(Text text, Args&&... args) {
    return std::unexpected(Error::of(text, std::forward<Args>(args)...));
}

template <ArgLike... Args>
std::unexpected<Error> failure(ErrorKind kind, Text text, Args&&... args) {
    Error e = Error::of(text, std::forward<Args>(args)...);
    e.kind = kind;
    return std::unexpected(std::move(e));
}

// A failure with a message that is never translated (the command line's own).
inline std::unexpected<Error> failure(std::string message, ErrorKind kind = ErrorKind::Other) {
    return std::unexpected(Error{std::move(message), kind, nullptr});
}

template <class A>
void Error::add(A&& arg) {
    if constexpr (std::same_as<std::decay_t<A>, Error>) {
        args.emplace_back(std::make_shared<const Error>(std::forward<A>(arg)));
    } else {
        args.emplace_back(std::string(std::string_view(arg)));
    }
}

template <ArgLike... Args>
Error Error::of(Text text, Args&&... args) {
    Error e;
    e.text = text.source;
    (e.add(std::forward<Args>(args)), ...);
    e.finish();
    return e;
}

template <class... ArgsThenCause>
Error Error::wrap(Text text, ArgsThenCause&&... argsThenCause) {
    constexpr std::size_t kCount = sizeof...(ArgsThenCause);
    static_assert(kCount > 0, "wrap needs the cause it wraps");
    using Cause = std::decay_t<std::tuple_element_t<kCount - 1, std::tuple<ArgsThenCause...>>>;
    static_assert(std::same_as<Cause, Error>, "wrap's last argument is the cause");
    static_assert((ArgLike<ArgsThenCause> && ...));
    Error e;
    e.text = text.source;
    (e.add(std::forward<ArgsThenCause>(argsThenCause)), ...);
    e.cause = std::get<std::shared_ptr<const Error>>(e.args.back());
    e.finish();
    return e;
}

}  // namespace corvane::util
