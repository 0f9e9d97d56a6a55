/*
 * Turns message templates into text and looks for a kind among nested errors. Rendering works from
 * the inside out: nested errors become strings first, then the outer template goes through
 * `templateFor` and format fills it.
 */
#include "util/error.h"

#include <algorithm>

namespace corvane::util {

std::string format(std::string_view templ, std::span<const std::string> args) {
    std::string out;
    out.reserve(templ.size());
    for (std::size_t i = 0; i < templ.size(); ++i) {
        const char next = i + 1 < templ.size() ? templ[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(next - '1');
        // With one argument "a", "%1 of %2" gives "a of %2". Only one digit is read, so "%12" is
        // argument 1 followed by a 2.
        if (templ[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += templ[i];
        }
    }
    return out;
}

std::string Error::render(const std::function<std::string(const char* text)>& templateFor) const {
    if (text == nullptr) return message;
    std::vector<std::string> filled;
    filled.reserve(args.size());
    for (const Arg& arg : args) {
        const auto* error = std::get_if<std::shared_ptr<const Error>>(&arg);
        filled.push_back(error != nullptr ? (*error)->render(templateFor)
                                          : std::get<std::string>(arg));
    }
    return format(templateFor(text), filled);
}

bool Error::is(ErrorKind k) const {
    if (kind == k || (cause && cause->is(k))) return true;
    return std::ranges::any_of(args, [k](const Arg& arg) {
        const auto* error = std::get_if<std::shared_ptr<const Error>>(&arg);
        return error != nullptr && (*error)->is(k);
    });
}

// Has to run after `text` and `args` are set, because `message` does not follow later changes to
// them.
void Error::finish() {
    message = render([](const char* english) { return std::string(english); });
}

}  // namespace corvane::util
