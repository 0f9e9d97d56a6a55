#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run as a finding when a property does not hold; libFuzzer keeps
// the input that did it.
inline void check(bool holds, const char* property) {
    if (holds) return;
    (void)std::fprintf(stderr, "property does not hold: %s\n", property);  // aborting either way
    std::abort();
}
