/*
 * Turns the argument list into an Options value, driven by one table that ties each option's name
 * to a member of Options, whose type decides how its value is read and listed. The parser, the
 * usage listing and the search for secret arguments share that table, and the parser and the
 * search also share one splitter of dashes, name and "=". Hiding secrets overwrites the argument
 * text itself, so whatever parsing still needs from it must have been copied first.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <variant>

#include "cli/literals.h"
#include "util/secure_bytes.h"

namespace corvane::cli {
namespace {

// Where a parsed value goes; the member's type is the option's kind.
using Field = std::variant<bool Options::*,               // switch
                           std::string Options::*,        // text
                           util::SecureBytes Options::*,  // secret text
                           std::int64_t Options::*>;      // integer

// The views point at string literals, which lets the table be constexpr; the name is held without
// its dashes.
struct OptionDef {
    std::string_view name;
    Field field;
    std::string_view help;
};

// In order of registration; the listing sorts them by name. Defaults are the
// member initialisers of Options.
constexpr std::array kOptions{
    OptionDef{"cli", &Options::cli, "Run in CLI mode (no GUI)"},
    OptionDef{"account", &Options::account, "Account name"},
    OptionDef{"passcode", &Options::passcode, "Master passcode"},
    OptionDef{"pin", &Options::pin, "4-digit PIN"},
    OptionDef{"version", &Options::version, "Password version (1 = default)"},
    OptionDef{"type", &Options::type, "Password type: 0=Website(8), 1=Banking(16), 2=WiFi(64)"},
    OptionDef{"special", &Options::special, "Include special characters"},
    OptionDef{"v3", &Options::v3, "Use Argon2id v3 algorithm instead of legacy MD5"},
};

// Matches the exact, case-sensitive name. The result points into the static table, so callers may
// keep it.
const OptionDef* findOption(std::string_view name) {
    const auto* it = std::ranges::find(kOptions, name, &OptionDef::name);
    return it == kOptions.end() ? nullptr : it;
}

// The word after the name in the listing, and the default shown when it is
// not the kind's zero value.
struct ListingParts {
    std::string_view typeName;
    std::string defaultNote;
};

// The visitor is compiled once per kind of member, and the member's type picks the branch. With
// the present defaults, version (1) yields " (default 1)" while type (0) yields no note.
ListingParts listingParts(const OptionDef& option, const Options& defaults) {
    return std::visit(
        [&](auto member) -> ListingParts {
            const auto& value = defaults.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return {"", value ? " (default true)" : ""};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return {"string", value.empty() ? "" : " (default " + quote(value) + ")"};
            } else if constexpr (std::is_same_v<T, util::SecureBytes>) {
                // A secret's default is left out even if it has one.
                return {"string", ""};
            } else {
                // Integers end up here, as would a kind added to Field without a branch of its
                // own.
                return {"int", value == 0 ? "" : " (default " + std::to_string(value) + ")"};
            }
        },
        option.field);
}

// An argument that starts with one or two dashes (but is not "--"), split
// into the name and the value given after "=".
struct WrittenOption {
    std::string_view name;
    std::optional<std::string_view> value;
};

// The results are views into `arg`. "-pin=" gives an empty value, which is not the same as no
// value: only the latter lets the next argument serve as one.
std::optional<WrittenOption> writtenOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-' || arg == "--") return std::nullopt;
    WrittenOption written{arg.substr(arg[1] == '-' ? 2 : 1), std::nullopt};
    // Only the first "=" splits: "-account=a=b" gives the name "account" and the value "a=b". The
    // value is cut out first because the next step shortens the name it is taken from.
    if (const auto eq = written.name.find('='); eq != std::string_view::npos) {
        written.value = written.name.substr(eq + 1);
        written.name = written.name.substr(0, eq);
    }
    return written;
}

// Goes by the member's type, so a new option stored in SecureBytes counts as secret without a
// change here.
bool isSecretOption(std::string_view name) {
    const OptionDef* option = findOption(name);
    return option != nullptr && std::holds_alternative<util::SecureBytes Options::*>(option->field);
}

}  // namespace

void writeLines(std::ostream& os, std::string_view text) {
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
    os.flush();
}

std::vector<std::size_t> secretArguments(std::span<char* const> args) {
    std::vector<std::size_t> found;
    bool valueNext = false;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::optional<WrittenOption> written = writtenOption(args[at]);
        const bool secret = written && isSecretOption(written->name);
        const bool isValue = valueNext;  // "-pin -pin 1" sets the PIN to "-pin"
        // The index stands for the whole argument, so with "-pin=1234" the name is covered along
        // with the value.
        if (isValue || (secret && written->value)) found.push_back(at);
        valueNext = !isValue && secret && !written->value;
    }
    return found;
}

// The indexes are all collected before the first overwrite, since an overwritten name could no
// longer be recognised. Lengths and terminators stay as they were: "-pin=1234" becomes nine x's.
// The strings must be writable.
void hideSecretArguments(std::span<char* const> args) {
    for (const std::size_t at : secretArguments(args)) {
        for (char* c = args[at]; *c != '\0'; ++c) *c = 'x';
    }
}

std::string usageListing(std::string_view program) {
    // Pointers are sorted because the table itself is constant.
    std::array<const OptionDef*, kOptions.size()> sorted{};
    std::ranges::transform(kOptions, sorted.begin(), [](const OptionDef& o) { return &o; });
    std::ranges::sort(sorted, {}, &OptionDef::name);

    // A fresh Options supplies the defaults, so the listing follows its member initialisers.
    const Options defaults;
    std::string text = "Usage of ";
    text.append(program).append(":\n");
    for (const OptionDef* option : sorted) {
        const auto [typeName, defaultNote] = listingParts(*option, defaults);
        // These three characters plus a one-letter name make the 4 tested below; "  -v3" is
        // already 5 and puts its help on a second line.
        std::string head = "  -";
        head.append(option->name);
        if (!typeName.empty()) head.append(" ").append(typeName);
        // A one-letter switch keeps its help on the same line.
        text.append(head).append(head.size() <= 4 ? "\t" : "\n    \t");
        text.append(option->help).append(defaultNote).append("\n");
    }
    return text;
}

// Options are stored as they are met, and an error discards the partly filled result. Arguments
// left over where parsing stops are neither reported nor returned.
std::expected<Options, Exit> parseCommandLine(std::span<const std::string_view> args,
                                              std::string_view program, std::ostream& err) {
    const auto fail = [&](std::string line) {
        line += '\n';
        writeLines(err, line);
        writeLines(err, usageListing(program));
        return std::unexpected(Exit{2});
    };

    Options options;
    auto next = args.begin();
    while (next != args.end()) {
        const std::string_view arg = *next;
        // A lone "--" ends the options, as does the first argument that is none.
        const std::optional<WrittenOption> written = writtenOption(arg);
        if (!written) break;
        const std::string_view name = written->name;
        // "-=5" leaves an empty name and "---x" leaves "-x"; testing for empty first keeps name[0]
        // in range.
        if (name.empty() || name[0] == '-') return fail("bad flag syntax: " + std::string(arg));
        // Step past the name now, so that `next` is at the possible value below.
        ++next;
        std::optional<std::string_view> value = written->value;

        const OptionDef* option = findOption(name);
        // Help is recognised only after the lookup fails, so a table entry called "h" or "help"
        // would take precedence.
        if (option == nullptr) {
            if (name == "h" || name == "help") {
                writeLines(err, usageListing(program));
                return std::unexpected(Exit{0});
            }
            return fail("flag provided but not defined: -" + std::string(name));
        }

        // A switch never takes the next argument: in "-cli false" the switch is on, and "false"
        // ends the parsing as a non-option.
        if (const auto* member = std::get_if<bool Options::*>(&option->field)) {
            bool on = true;
            if (value) {
                const std::optional<bool> parsed = parseSwitch(*value);
                if (!parsed) {
                    return fail("invalid boolean value " + quote(*value) + " for -" +
                                std::string(name) + ": parse error");
                }
                on = *parsed;
            }
            options.*(*member) = on;
            continue;
        }

        // The next argument is taken whatever it looks like: "-account -cli" sets the account to
        // "-cli".
        if (!value && next != args.end()) value = *next++;
        if (!value) return fail("flag needs an argument: -" + std::string(name));
        if (const auto* member = std::get_if<std::string Options::*>(&option->field)) {
            (options.*(*member)).assign(*value);
        } else if (const auto* secret = std::get_if<util::SecureBytes Options::*>(&option->field)) {
            options.*(*secret) = util::SecureBytes(*value);  // the one before is wiped
        } else {
            // Any 64-bit integer is accepted, so the meaning of a version or type number is not
            // checked here.
            const auto number = parseInteger(*value);
            if (!number) {
                return fail("invalid value " + quote(*value) + " for flag -" + std::string(name) +
                            ": " + number.error().message);
            }
            // The other three kinds were ruled out above, so std::get cannot throw.
            options.*std::get<std::int64_t Options::*>(option->field) = *number;
        }
    }
    return options;
}

}  // namespace corvane::cli
