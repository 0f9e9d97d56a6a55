/*
 * Checks parsing and formatting of timestamp texts against each other, and the three values a
 * Timestamp keeps: UTC seconds, nanoseconds and the offset of the source text. The cases with
 * fixed texts need no clock or zone. The last test changes TZ for the whole process and puts it
 * back before its first check, so a failed check cannot leave it changed.
 */
#include "store/timestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace corvane::store {
namespace {

using namespace std::chrono;

TEST(Timestamp, FormatsWhatItParsesWithTheStoredOffset) {
    struct Case {
        const char* text;
        const char* formatted;
    };
    const Case cases[] = {
        {"2024-03-05T07:08:09.123456789+05:30", "2024-03-05T07:08:09.123456789+05:30"},
        {"2024-03-05T07:08:09.500-08:00", "2024-03-05T07:08:09.5-08:00"},  // trailing zeros dropped
        {"2024-03-05T07:08:09.000Z", "2024-03-05T07:08:09Z"},              // zero fraction left out
        {"2024-03-05T07:08:09.1234567891Z",
         "2024-03-05T07:08:09.123456789Z"},  // below 1 ns dropped
        {"2024-03-05T07:08:09-00:00", "2024-03-05T07:08:09Z"},
        {"2024-02-29T23:59:59+14:00", "2024-02-29T23:59:59+14:00"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        const auto parsed = Timestamp::parse(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error().message;
        EXPECT_EQ(parsed->format(), c.formatted) << c.text;
        // Parses the formatted text, not c.text: what the first parse dropped must not show up as
        // a difference. For .1234567891Z both sides hold 123456789 ns.
        EXPECT_EQ(Timestamp::parse(parsed->format()).value(), *parsed) << c.text;
    }
}

TEST(Timestamp, KeepsTheInstantInUtcAndTheDateInTheStoredOffset) {
    const auto t = Timestamp::parse("2024-03-01T01:00:00.25+02:00").value();
    // 01:00 at +02:00 is 23:00 UTC the day before, which is February 29 in a leap year. date()
    // adds the 7200 s back and lands on March 1.
    EXPECT_EQ(t.utcSeconds, sys_days{2024y / 2 / 29} + 23h);
    EXPECT_EQ(t.nanos, 250'000'000);
    EXPECT_EQ(t.offsetSeconds, 7200);
    EXPECT_EQ(t.date(), "2024-03-01");
    EXPECT_FALSE(t.isZero());

    EXPECT_TRUE(Timestamp{}.isZero());
    EXPECT_EQ(Timestamp{}.format(), "0001-01-01T00:00:00Z");
}

TEST(Timestamp, RejectsWhatIsNotRfc3339) {
    // 2023-02-29 and 2024-04-31 have each field in range, so the day has to be checked against its
    // month and year.
    for (const char* text :
         {"", "2024-03-05", "2024-03-05T07:08:09", "2024-03-05 07:08:09Z", "2024-03-05t07:08:09z",
          "2024-13-05T07:08:09Z", "2023-02-29T07:08:09Z", "2024-04-31T07:08:09Z",
          "2024-03-05T24:00:00Z", "2024-03-05T07:60:09Z", "2024-03-05T07:08:60Z",
          "2024-03-05T07:08:09.Z", "2024-03-05T07:08:09,5Z", "2024-03-05T07:08:09+0530",
          "2024-03-05T07:08:09+24:00", "2024-03-05T07:08:09+05:60", "2024-03-05T07:08:09Zjunk",
          "+2024-03-05T07:08:09Z", "2024-3-05T07:08:09Z"}) {
        EXPECT_FALSE(Timestamp::parse(text)) << text;
    }
}

TEST(Timestamp, NowCarriesTheLocalOffset) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ: the util tests check it";
#else
    const char* saved = std::getenv("TZ");
    // Copied because the setenv below may overwrite or move the text that getenv points to.
    const std::string previous = saved ? saved : "";
    ::setenv("TZ", "IST-5:30", 1);  // POSIX TZ: five and a half hours east of UTC
    ::tzset();
    const Timestamp now = Timestamp::now();
    if (saved != nullptr) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();

    EXPECT_EQ(now.offsetSeconds, 5 * 3600 + 30 * 60);
    EXPECT_TRUE(now.format().ends_with("+05:30")) << now.format();
    EXPECT_LT(abs(system_clock::now() - now.utcSeconds), 5s);
#endif
}

}  // namespace
}  // namespace corvane::store
