#pragma once

// What the Argon2 engine asks of the compiler: whether the x86 kernels exist,
// how they are marked for their instruction set, and a prefetch. GCC and clang
// (clang-cl included) compile an intrinsic only in a function marked for its
// instruction set; cl compiles any intrinsic anywhere and has no such mark.

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64)
#define CORVANE_X86 1
#endif

// cl itself; clang-cl takes the GCC and clang way.
#if defined(_MSC_VER) && !defined(__clang__)
#define CORVANE_CL 1
#include <intrin.h>

#define CORVANE_ISA(isa)
#define CORVANE_ISA_INLINE(isa) __forceinline
#else
#define CORVANE_ISA(isa) __attribute__((target(isa)))
#define CORVANE_ISA_INLINE(isa) __attribute__((target(isa), always_inline)) inline
#endif

namespace corvane::core {

// Starts fetching the cache line at p for reading.
inline void prefetch(const void* p) {
#ifdef CORVANE_CL
    _mm_prefetch(static_cast<const char*>(p), _MM_HINT_T0);
#else
    __builtin_prefetch(p);
#endif
}

}  // namespace corvane::core
