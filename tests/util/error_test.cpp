/*
 * Checks how numbered templates become messages and how one error carries another. A table covers
 * the template rules; the error tests then share two templates to build a failure and nest it,
 * either as a wrapped cause or as an ordinary argument. Both ways print the inner message in
 * place, but only wrapping sets the cause.
 */
#include "util/error.h"

#include <gtest/gtest.h>

namespace corvane::util {
namespace {

TEST(Format, FillsPlaceholdersOnceEach) {
    struct Case {
        std::string_view templ;
        std::vector<std::string> args;
        std::string_view expected;
    };
    // In %%1 the first percent sign has no digit after it and stays, then %1 is filled: doubling
    // is no escape.
    const Case cases[] = {
        {"open %1: %2", {"/tmp/a", "No such file"}, "open /tmp/a: No such file"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1%1", {"x"}, "xx"},
        // An argument is never read as a template itself.
        {"%1 and %2", {"%2", "%1"}, "%2 and %1"},
        {"%1", {"100%"}, "100%"},
        // What names no argument stays as written.
        {"%3 of %1", {"a"}, "%3 of a"},
        {"%0, %a, 50%, %", {"x"}, "%0, %a, 50%, %"},
        {"%%1", {"x"}, "%x"},
        // Nine at most: %10 is %1 and a 0.
        {"%10", {"x"}, "x0"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"", {"x"}, ""},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.templ, c.args), c.expected) << c.templ;
    }
}

struct Texts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kRead{CORVANE_TEXT("read %1: %2")};
    static constexpr Text kOpen{CORVANE_TEXT("open %1 (%2): %3")};
};

TEST(Error, WrapPutsTheCauseLastAndKeepsIt) {
    const Error cause = failure(ErrorKind::NotFound, Texts::kRead, "a", "gone").error();
    // Two arguments are given for three placeholders, so the cause fills %3. The literal "%3" in
    // second place must survive unfilled.
    const Error e = Error::wrap(Texts::kOpen, "store", "%3", cause);
    EXPECT_EQ(e.message, "open store (%3): read a: gone");
    EXPECT_STREQ(e.text, Texts::kOpen.source);
    EXPECT_TRUE(e.is(ErrorKind::NotFound));
    ASSERT_EQ(e.args.size(), 3U);
    // Compares pointers: the argument and the cause must be one shared object, not equal copies.
    EXPECT_EQ(std::get<std::shared_ptr<const Error>>(e.args[2]), e.cause);
}

TEST(Error, AnErrorAsAnArgumentIsNoCauseButCountsForIs) {
    const Error inner = failure(ErrorKind::NotFound, Texts::kRead, "a", "gone").error();
    const Error e = Error::of(Texts::kOpen, "store", inner, "x");
    EXPECT_EQ(e.message, "open store (read a: gone): x");
    EXPECT_EQ(e.cause, nullptr);
    EXPECT_TRUE(e.is(ErrorKind::NotFound));
    EXPECT_FALSE(e.is(ErrorKind::Exists));
    // However deep, through either way of nesting.
    const Error outer = Error::wrap(Texts::kRead, "b", Error::of(Texts::kRead, "c", e));
    // The kind sits three levels down: through the cause, then through an argument twice.
    EXPECT_TRUE(outer.is(ErrorKind::NotFound));
    EXPECT_FALSE(outer.is(ErrorKind::NotAuthentic));
}

}  // namespace
}  // namespace corvane::util
