#pragma once

#include <chrono>
#include <cstdint>

namespace corvane::util {

// Seconds east of UTC that the local time zone was (or will be) at `t`,
// daylight saving time included.
std::int32_t localUtcOffset(std::chrono::sys_seconds t);

}  // namespace corvane::util
