// The option parser, fed arguments separated by NUL bytes: the arguments
// hidden as secret hold the passcode and PIN it read, and options written back out
// in one canonical form parse to the same values.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "cli/options.h"

using namespace corvane;

namespace {

// The arguments are views into `text`, which must outlive them. An empty argument between two NULs
// is kept but one after the last NUL is not: "a\0\0b" gives "a", "" and "b", while "a\0" gives
// just "a".
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> args;
    for (std::size_t nul; (nul = text.find('\0')) != std::string_view::npos;) {
        args.push_back(text.substr(0, nul));
        text.remove_prefix(nul + 1);
    }
    if (!text.empty()) args.push_back(text);
    return args;
}

// Where the arguments that may hold the passcode or PIN are, found as the
// program finds them in its own (writable) arguments.
std::vector<std::size_t> secretsAmong(std::vector<std::string> args) {
    // The arguments come in by value, so these pointers lead to private writable copies. No
    // program name is put in front, so the positions returned count from the first real argument.
    std::vector<char*> argv;
    argv.reserve(args.size());
    for (std::string& arg : args) argv.push_back(arg.data());
    return cli::secretArguments(argv);
}

// A value can be an argument of its own or follow an equals sign in the same one: both "1234" and
// "-pin=1234" hold "1234".
bool holds(std::string_view arg, std::string_view value) {
    return arg == value || arg.ends_with("=" + std::string(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto args = split(std::string_view(reinterpret_cast<const char*>(data), size));
    std::ostringstream err;
    const auto parsed = cli::parseCommandLine(args, "corvane", err);
    if (!parsed) {
        // The error text is checked as well as the status, so even a refusal with status 0 must
        // have written something.
        check(parsed.error().status == 0 || parsed.error().status == 2, "exit status 0 or 2");
        check(!err.str().empty(), "a refused command line says why");
        return 0;
    }
    check(err.str().empty(), "parsing that succeeds writes nothing");
    const auto secrets = secretsAmong({args.begin(), args.end()});
    // In a sorted list duplicates are neighbours, so adjacent_find finds them all; the order also
    // makes back() the largest position, which is what the bounds check below relies on.
    check(std::ranges::is_sorted(secrets) && std::ranges::adjacent_find(secrets) == secrets.end(),
          "secret arguments are listed once, in order");
    check(secrets.empty() || secrets.back() < args.size(), "secret arguments exist");
    // An empty value passes at once, since it may never have been given and there is nothing to
    // hide.
    const auto hidden = [&](std::string_view value) {
        return value.empty() ||
               std::ranges::any_of(secrets, [&](std::size_t at) { return holds(args[at], value); });
    };
    check(hidden(parsed->passcode.view()) && hidden(parsed->pin.view()),
          "the passcode and PIN get hidden");

    // Each value is joined to its option by an equals sign, so one that is empty or starts with a
    // dash still belongs to that option. The order matters too: the passcode and PIN sit at
    // positions 2 and 3, which the last check expects.
    const std::vector<std::string> canonical = {
        "-cli=" + std::string(parsed->cli ? "true" : "false"),
        "-account=" + parsed->account,
        "-passcode=" + std::string(parsed->passcode.view()),
        "-pin=" + std::string(parsed->pin.view()),
        "-version=" + std::to_string(parsed->version),
        "-type=" + std::to_string(parsed->type),
        "-special=" + std::string(parsed->special ? "true" : "false"),
        "-v3=" + std::string(parsed->v3 ? "true" : "false")};
    const std::vector<std::string_view> views(canonical.begin(), canonical.end());
    const auto again = cli::parseCommandLine(views, "corvane", err);
    // This has to come before `again` is dereferenced; check aborts if there is no value.
    check(again.has_value(), "the canonical form parses");
    check(again->cli == parsed->cli && again->account == parsed->account &&
              again->passcode.view() == parsed->passcode.view() &&
              again->pin.view() == parsed->pin.view() && again->version == parsed->version &&
              again->type == parsed->type && again->special == parsed->special &&
              again->v3 == parsed->v3,
          "the canonical form gives the same options");
    check(secretsAmong(canonical) == std::vector<std::size_t>{2, 3}, "canonical secrets are found");
    return 0;
}
