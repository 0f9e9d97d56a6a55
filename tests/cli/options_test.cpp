#include "cli/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace corvane::cli {
namespace {

// Only the values of -passcode and -pin are blanked, in whichever form they
// were given and however often.
TEST(HideSecretArguments, BlanksEveryPasscodeAndPinValueInPlace) {
    struct Case {
        std::vector<std::string> args, hidden;
    };
    const Case cases[] = {
        {{"-cli", "-passcode", "pw", "-pin", "1234", "-account", "a"},
         {"-cli", "-passcode", "xx", "-pin", "xxxx", "-account", "a"}},
        {{"--passcode=pw", "-pin=1234", "-account=pin"},
         {"xxxxxxxxxxxxx", "xxxxxxxxx", "-account=pin"}},
        {{"-pin", "1", "-passcode", "-pin", "-pin", "2"},
         {"-pin", "x", "-passcode", "xxxx", "-pin", "x"}},
        {{"-account", "-pin", "x", "-pin", "9"}, {"-account", "-pin", "x", "-pin", "9"}},
        {{"-cli", "--", "-pin", "1234"}, {"-cli", "--", "-pin", "1234"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        std::vector<std::string_view> views;
        for (std::string& a : storage) {
            argv.push_back(a.data());
            views.emplace_back(a);
        }
        std::ostringstream err;
        const auto options = parseCommandLine(views, "corvane", err);
        ASSERT_TRUE(options) << err.str();
        hideSecretArguments(*options, argv);
        EXPECT_EQ(storage, c.hidden);
    }
}

}  // namespace
}  // namespace corvane::cli
