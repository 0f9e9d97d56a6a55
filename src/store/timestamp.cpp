/*
 * Converts between RFC 3339 text and a time kept as whole UTC seconds, nanoseconds and an offset.
 * Parsing subtracts the offset from the written local time and formatting adds it back, so the
 * text keeps the wall clock it was written with. Parsing reads fields at fixed positions, which is
 * why lengths are checked before characters.
 */
#include "store/timestamp.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "util/local_time.h"

namespace corvane::store {
namespace {

using namespace std::chrono;
using util::Text;

struct TimestampTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kInvalid{CORVANE_TEXT("invalid time \"%1\": expected RFC 3339")};
};

// The `width` decimal digits at `pos` as a number in [lo, hi], or nothing.
std::optional<int> number(std::string_view s, std::size_t pos, std::size_t width, int lo, int hi) {
    // The length of `s` is not checked here: callers first make sure that pos + width lies inside
    // it. A sign or a space is no digit and gives nothing.
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        value = value * 10 + (s[i] - '0');
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Offset in seconds east of UTC from "Z" or "+hh:mm"/"-hh:mm".
std::optional<int> parseOffset(std::string_view zone) {
    if (zone == "Z") return 0;
    // The size comes first, so that the fixed positions exist: sign at 0, hours at 1, colon at 3,
    // minutes at 4.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
        return std::nullopt;
    const auto hours = number(zone, 1, 2, 0, 23);
    const auto minutes = number(zone, 4, 2, 0, 59);
    if (!hours || !minutes) return std::nullopt;
    // "+05:30" gives (5 * 60 + 30) * 60 = 19800, and "-05:30" gives -19800.
    const int offset = (*hours * 60 + *minutes) * 60;
    return zone[0] == '-' ? -offset : offset;
}

std::string formatDate(const year_month_day& ymd) {
    char buf[16];
    const int n =
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return {buf, static_cast<std::size_t>(n)};
}

}  // namespace

Timestamp Timestamp::now() {
    const auto clock = system_clock::now();
    // Rounding down keeps the remainder from 0 to 999'999'999 even before the epoch: -0.25 s
    // becomes second -1 and 750'000'000 ns.
    const auto secs = floor<seconds>(clock);
    return Timestamp{secs,
                     static_cast<std::int32_t>(duration_cast<nanoseconds>(clock - secs).count()),
                     util::localUtcOffset(secs)};
}

util::Result<Timestamp> Timestamp::parse(std::string_view text) {
    const auto invalid = [&] { return util::failure(TimestampTexts::kInvalid, text); };
    constexpr std::size_t kDateTimeSize = 19;  // "2006-01-02T15:04:05"
    if (text.size() < kDateTimeSize || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return invalid();
    }
    const auto y = number(text, 0, 4, 0, 9999);
    const auto mo = number(text, 5, 2, 1, 12);
    const auto d = number(text, 8, 2, 1, 31);
    const auto h = number(text, 11, 2, 0, 23);
    const auto mi = number(text, 14, 2, 0, 59);
    // Seconds end at 59, so a leap second written as 60 is refused.
    const auto s = number(text, 17, 2, 0, 59);
    if (!y || !mo || !d || !h || !mi || !s) return invalid();
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // The day was only held to 1 to 31 so far; this applies the length of the month: 2023-02-29 is
    // refused, 2024-02-29 passes.
    if (!date.ok()) return invalid();

    std::string_view rest = text.substr(kDateTimeSize);
    std::int32_t nanos = 0;
    // A dot without a digit after it stays in `rest` and then fails as an offset.
    if (rest.size() >= 2 && rest[0] == '.' && isDigit(rest[1])) {
        std::size_t end = 1;
        for (; end < rest.size() && isDigit(rest[end]); ++end) {
            // Digits beyond the ninth are below a nanosecond and dropped.
            if (end <= 9) nanos = nanos * 10 + (rest[end] - '0');
        }
        // Fills up to nine digits: ".25" leaves nanos 25 and end 3, and seven rounds make it
        // 250'000'000. With nine digits or more, end is at least 10 and nothing is added.
        for (std::size_t scale = end; scale <= 9; ++scale) nanos *= 10;
        rest.remove_prefix(end);
    }
    const auto offset = parseOffset(rest);
    if (!offset) return invalid();

    // The written time is first taken as if it were UTC, then moved by the offset: 12:00 at +02:00
    // becomes 10:00.
    const auto local = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    return Timestamp{local - seconds{*offset}, nanos, *offset};
}

std::string Timestamp::format() const {
    const auto local = utcSeconds + seconds{offsetSeconds};
    // Rounding down finds the midnight at or before the time, so the time of day is not negative
    // for dates before 1970 either.
    const auto midnight = floor<days>(local);
    const hh_mm_ss time{local - midnight};
    char buf[64];
    int n = std::snprintf(
        buf, sizeof buf, "T%02d:%02d:%02d", static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    std::string out =
        formatDate(year_month_day{midnight}) + std::string(buf, static_cast<std::size_t>(n));
    if (nanos != 0) {
        // Since nanos is not zero, stripping zeros stops at a digit before it reaches the dot:
        // ".250000000" becomes ".25".
        n = std::snprintf(buf, sizeof buf, ".%09d", static_cast<int>(nanos));
        while (buf[n - 1] == '0') --n;
        out.append(buf, static_cast<std::size_t>(n));
    }
    if (offsetSeconds == 0) return out + 'Z';
    // RFC 3339 offsets have no seconds; a historical offset with some loses them.
    const int zone = offsetSeconds / 60;
    // The sign is written on its own because the hours can be zero: -30 minutes has to come out as
    // "-00:30".
    n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", zone < 0 ? '-' : '+', std::abs(zone) / 60,
                      std::abs(zone) % 60);
    return out.append(buf, static_cast<std::size_t>(n));
}

std::string Timestamp::date() const {
    // The offset can change the day: 23:30 UTC at +02:00 belongs to the next date.
    return formatDate(year_month_day{floor<days>(utcSeconds + seconds{offsetSeconds})});
}

}  // namespace corvane::store
