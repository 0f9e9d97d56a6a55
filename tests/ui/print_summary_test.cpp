#include "ui/print_summary.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

const std::string kHead =
    "CorVane Account Summary\n"
    "========================\n"
    "\n"
    "Account                        Length   Special  Version  Algorithm   \n"
    "----------------------------------------------------------------------\n";
const std::string kNote =
    "\n"
    "Note: passwords are NOT stored \u2014 regenerate using your passcode and PIN.\n";

store::AccountDetails account(std::string name, std::int64_t length, bool special,
                              std::int64_t version, std::int64_t algorithm) {
    return {std::move(name), length, special, version, algorithm, {}};
}

TEST(SummaryText, EmptyStoreHasOnlyHeadingAndNote) { EXPECT_EQ(summaryText({}), kHead + kNote); }

TEST(SummaryText, PadsByCharactersAndNeverCuts) {
    const std::string text = summaryText({
        account("webmail-home", 16, true, 1, 1),
        account("this-account-name-is-35-characters!", 1234567890, false, -2, 0),
        account("caf\u00e9-login", -5, false, 3, 2),
        account("webmail-home", 16, true, 2, 1),
    });
    EXPECT_EQ(text,
              kHead +
                  "webmail-home                   16       Yes      1        Argon2id    \n"
                  "this-account-name-is-35-characters! 1234567890 No       -2       Legacy      \n"
                  "caf\u00e9-login                     -5       No       3        Legacy      \n"
                  "webmail-home                   16       Yes      2        Argon2id    \n" +
                  kNote);
}

}  // namespace
}  // namespace corvane::ui
