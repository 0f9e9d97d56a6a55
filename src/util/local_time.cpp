/*
 * Finds the offset of local time from UTC at a given moment by asking the system. The Windows
 * version converts the moment to local time and subtracts; the other reads the offset from the C
 * library. Both return 0, the same as for UTC itself, when a conversion fails.
 */
#include "util/local_time.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace corvane::util {

#ifdef _WIN32
std::int32_t localUtcOffset(std::chrono::sys_seconds t) {
    // FILETIME counts 100 ns intervals since 1601-01-01.
    constexpr std::int64_t kEpochDifference = 11'644'473'600;
    // Unsigned, so `t` must not lie before 1601; the Unix epoch gives 116444736000000000.
    const auto ticks =
        static_cast<ULONGLONG>((t.time_since_epoch().count() + kEpochDifference) * 10'000'000);
    const FILETIME utcFile{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FILETIME localFile{};
    TIME_ZONE_INFORMATION zone{};
    // The zone's rules for the year of `t`, not this year's.
    if (!FileTimeToSystemTime(&utcFile, &utc) ||
        !GetTimeZoneInformationForYear(utc.wYear, nullptr, &zone) ||
        !SystemTimeToTzSpecificLocalTime(&zone, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localFile)) {
        return 0;
    }
    const auto localTicks =
        (static_cast<ULONGLONG>(localFile.dwHighDateTime) << 32) | localFile.dwLowDateTime;
    // Signed, because zones west of UTC give a negative difference.
    return static_cast<std::int32_t>(
        (static_cast<std::int64_t>(localTicks) - static_cast<std::int64_t>(ticks)) / 10'000'000);
}
#else
std::int32_t localUtcOffset(std::chrono::sys_seconds t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // Fills the caller's own structure, not a shared one.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}
#endif

}  // namespace corvane::util
