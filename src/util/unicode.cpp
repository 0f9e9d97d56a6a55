#include "util/unicode.h"

#include <algorithm>
#include <iterator>

#include "util/unicode_data.h"

namespace corvane::util {

char32_t simpleLowerCase(char32_t c) {
    using unicode_data::kLowerCase;
    const auto* run = std::ranges::upper_bound(kLowerCase, c, {}, &unicode_data::CaseRun::first);
    if (run == std::begin(kLowerCase)) return c;
    --run;
    if (c > run->last || (c - run->first) % run->stride != 0) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run->delta);
}

bool isGraphic(char32_t c) {
    using unicode_data::kGraphicBounds;
    // Inside a range when an odd number of bounds lie at or below it.
    return (std::ranges::upper_bound(kGraphicBounds, c) - std::begin(kGraphicBounds)) % 2 == 1;
}

}  // namespace corvane::util
