// Forced ahead of every source by msvc-syntax-check.sh, so that clang in MSVC
// mode can parse the code with MinGW-w64's C and Windows headers and GCC's
// C++ library standing in for Visual Studio's: the code then takes the paths
// it takes under cl (_MSC_VER set; __GNUC__ and __clang__ not).

// The code tells cl from clang-cl by __clang__.
#undef __clang__
// GCC's <expected> waits for a concepts level clang 16 has but does not report.
#undef __cpp_concepts
#define __cpp_concepts 202002L
// clang's <intrin.h> declares _setjmp unlike MinGW's <setjmp.h>; it skips that
// declaration in a freestanding build.
#undef __STDC_HOSTED__
#define __STDC_HOSTED__ 0

// MinGW's headers drop GNU attributes for any compiler but GCC, and write
// MSVC's attributes where cl would not accept them.
#include <_mingw.h>
#undef __attribute__
#undef __MINGW_NOTHROW
#define __MINGW_NOTHROW
#undef __MINGW_ATTRIB_DEPRECATED
#define __MINGW_ATTRIB_DEPRECATED
#undef __MINGW_ATTRIB_NORETURN
#define __MINGW_ATTRIB_NORETURN
// The SAL annotations __in and __out are names GCC's library uses.
#include <sal.h>
#undef __in
#undef __out

// What GCC's <atomic> reads from the compiler, as clang reports it for a GNU target.
#define __GCC_ATOMIC_BOOL_LOCK_FREE 2
#define __GCC_ATOMIC_CHAR16_T_LOCK_FREE 2
#define __GCC_ATOMIC_CHAR32_T_LOCK_FREE 2
#define __GCC_ATOMIC_CHAR8_T_LOCK_FREE 2
#define __GCC_ATOMIC_CHAR_LOCK_FREE 2
#define __GCC_ATOMIC_INT_LOCK_FREE 2
#define __GCC_ATOMIC_LLONG_LOCK_FREE 2
#define __GCC_ATOMIC_LONG_LOCK_FREE 2
#define __GCC_ATOMIC_POINTER_LOCK_FREE 2
#define __GCC_ATOMIC_SHORT_LOCK_FREE 2
#define __GCC_ATOMIC_TEST_AND_SET_TRUEVAL 1
#define __GCC_ATOMIC_WCHAR_T_LOCK_FREE 2
