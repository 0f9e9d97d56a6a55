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
using Field = std::variant<bool Options::*,           // switch
                           std::string Options::*,    // text
                           std::int64_t Options::*>;  // integer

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

ListingParts listingParts(const OptionDef& option, const Options& defaults) {
    return std::visit(
        [&](auto member) -> ListingParts {
            const auto& value = defaults.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return {"", value ? " (default true)" : ""};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return {"string", value.empty() ? "" : " (default " + quote(value) + ")"};
            } else {
                return {"int", value == 0 ? "" : " (default " + std::to_string(value) + ")"};
            }
        },
        option.field);
}

void assignText(std::string& target, std::string_view value) {
    util::wipe(target);  // a repeated passcode or PIN leaves no stale bytes
    target.assign(value);
}

}  // namespace

Options::~Options() {
    util::wipe(passcode);
    util::wipe(pin);
}

void writeLines(std::ostream& os, std::string_view text) {
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
    os.flush();
}

void hideSecretArguments(const Options& options, std::span<char*> args) {
    for (const std::size_t at : options.secretArgs) {
        char* arg = args[at];
        for (; *arg != '\0'; ++arg) *arg = 'x';
    }
}

std::string usageListing(std::string_view program) {
    std::array<const OptionDef*, kOptions.size()> sorted{};
    std::ranges::transform(kOptions, sorted.begin(), [](const OptionDef& o) { return &o; });
    std::ranges::sort(sorted, {}, &OptionDef::name);

    const Options defaults;
    std::string text = "Usage of ";
    text.append(program).append(":\n");
    for (const OptionDef* option : sorted) {
        const auto [typeName, defaultNote] = listingParts(*option, defaults);
        std::string head = "  -";
        head.append(option->name);
        if (!typeName.empty()) head.append(" ").append(typeName);
        // A one-letter switch keeps its help on the same line.
        text.append(head).append(head.size() <= 4 ? "\t" : "\n    \t");
        text.append(option->help).append(defaultNote).append("\n");
    }
    return text;
}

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
        const std::size_t at = static_cast<std::size_t>(next - args.begin());
        const std::string_view arg = *next;
        if (arg.size() < 2 || arg[0] != '-') break;
        std::size_t dashes = 1;
        if (arg[1] == '-') {
            if (arg.size() == 2) break;  // "--" ends the options
            dashes = 2;
        }
        std::string_view name = arg.substr(dashes);
        if (name.empty() || name[0] == '-' || name[0] == '=') {
            return fail("bad flag syntax: " + std::string(arg));
        }
        ++next;

        std::optional<std::string_view> value;
        if (const auto eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }

        const OptionDef* option = findOption(name);
        if (option == nullptr) {
            if (name == "h" || name == "help") {
                writeLines(err, usageListing(program));
                return std::unexpected(Exit{0});
            }
            return fail("flag provided but not defined: -" + std::string(name));
        }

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

        const bool separate = !value;
        if (!value && next != args.end()) value = *next++;
        if (!value) return fail("flag needs an argument: -" + std::string(name));
        if (const auto* member = std::get_if<std::string Options::*>(&option->field)) {
            assignText(options.*(*member), *value);
            if (*member == &Options::passcode || *member == &Options::pin) {
                options.secretArgs.push_back(separate ? at + 1 : at);
            }
        } else {
            const auto number = parseInteger(*value);
            if (!number) {
                return fail("invalid value " + quote(*value) + " for flag -" + std::string(name) +
                            ": " + std::string(describe(number.error())));
            }
            options.*std::get<std::int64_t Options::*>(option->field) = *number;
        }
    }
    return options;
}

}  // namespace corvane::cli
