// Crashes once core dumps are off, for the test of how such a crash ends.

#include <windows.h>

#include "util/core_dumps.h"

int main() {
    corvane::util::disableCoreDumps();
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
