#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::cli {
namespace {

// Only the values of -passcode and -pin are blanked, in whichever form they
// were given and however often; found without parsing, also where parsing
// would stop before them.
TEST(HideSecretArguments, BlanksEveryPasscodeAndPinValueInPlace) {
    struct Case {
        std::vector<std::string> args, hidden;
    };
    const Case cases[] = {
        {{"-cli", "-passcode", "pw", "-pin", "1234", "-account", "a"},
         {"-cli", "-passcode", "xx", "-pin", "xxxx", "-account", "a"}},
        {{"--passcode=pw", "-pin=1234", "-account=pin", "-passcode="},
         {"xxxxxxxxxxxxx", "xxxxxxxxx", "-account=pin", "xxxxxxxxxx"}},
        {{"-pin", "1", "-passcode", "-pin", "-pin", "2"},
         {"-pin", "x", "-passcode", "xxxx", "-pin", "x"}},
        {{"-account", "-pin", "x", "-pin", "9"}, {"-account", "-pin", "x", "-pin", "x"}},
        {{"-cli", "--", "-pin", "1234", "---pin", "1"},
         {"-cli", "--", "-pin", "xxxx", "---pin", "1"}},
        {{"-h", "-passcode", "pw", "-pinned", "1"}, {"-h", "-passcode", "xx", "-pinned", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        argv.reserve(storage.size());
        for (std::string& a : storage) argv.push_back(a.data());
        hideSecretArguments(argv);
        EXPECT_EQ(storage, c.hidden);
    }
}

}  // namespace
}  // namespace corvane::cli
