#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::store {

// A point in time with the UTC offset it was taken in, to the nanosecond.
// The default value is the zero time, 0001-01-01T00:00:00Z ("unset").
struct Timestamp {
    std::chrono::sys_seconds utcSeconds = kZeroSeconds;  // whole seconds since the epoch, UTC
    std::int32_t nanos = 0;                              // 0 .. 999'999'999
    std::int32_t offsetSeconds = 0;                      // east of UTC

    static constexpr std::chrono::sys_seconds kZeroSeconds =
        std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

    // The current local time with the local UTC offset.
    static Timestamp now();
    // RFC 3339 with up to nine fraction digits and the stored offset ("Z" for zero).
    static util::Result<Timestamp> parse(std::string_view text);
    [[nodiscard]] std::string format() const;
    // "YYYY-MM-DD" of the calendar date in the stored offset.
    [[nodiscard]] std::string date() const;
    [[nodiscard]] bool isZero() const { return utcSeconds == kZeroSeconds && nanos == 0; }

    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

}  // namespace corvane::store
