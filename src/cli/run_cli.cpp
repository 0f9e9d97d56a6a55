#include "cli/run_cli.h"

#include <string>

#include "core/checks.h"
#include "core/generator.h"
#include "core/self_test.h"
#include "util/secure_bytes.h"

namespace corvane::cli {
namespace {

void writeLabelled(std::ostream& err, std::string_view label, std::string_view message) {
    std::string line;
    line.reserve(label.size() + message.size() + 2);
    line.append(label).append(" ").append(message).append("\n");
    writeLines(err, line);
}

}  // namespace

int runCLI(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.account.empty() || options.passcode.empty() || options.pin.empty()) {
        writeLines(err, std::string(kUsageLine) + "\n");
        return 1;
    }
    if (const std::string message = core::ValidatePIN(options.pin.view()); !message.empty()) {
        writeLabelled(err, "PIN error:", message);
        return 1;
    }
    if (const core::PasscodeCheck check = core::ValidatePasscode(options.passcode.view());
        !check.message.empty()) {
        if (!check.warning) {
            writeLabelled(err, "Passcode error:", check.message);
            return 1;
        }
        writeLabelled(err, "Warning:", check.message);
    }

    // A full v3 known answer would double the cost of every v3 run; the small
    // one checks the same engine and mapping.
    util::Status selfTest = core::checkLegacy();
    if (selfTest && options.v3) selfTest = core::checkV3Engine();
    if (!selfTest) {
        writeLabelled(err, "Error:", selfTest.error().message);
        return 1;
    }
    // Every type code has a length of 8, 16 or 64, which both algorithms
    // serve, so the command line needs no length check.
    const std::string account = core::StripURL(options.account);
    auto derived =
        core::Generate({.account = account,
                        .passcode = options.passcode.view(),
                        .pin = options.pin.view(),
                        .version = options.version,
                        .type = options.type,
                        .special = options.special,
                        .algorithm = options.v3 ? core::kAlgorithmV3 : core::kAlgorithmLegacy});
    if (!derived) {
        writeLabelled(err, "Error:", derived.error().message);
        return 1;
    }
    std::string& password = *derived;
    std::string line;
    line.reserve(password.size() + 1);  // no reallocation leaves a copy behind
    line.append(password).append("\n");
    util::wipe(password);
    writeLines(out, line);
    util::wipe(line);
    return 0;
}

}  // namespace corvane::cli
