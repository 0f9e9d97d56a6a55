#pragma once

// std::expected for every compiler the project builds with: include this, never
// <expected>. libstdc++ 12 offers it only when the compiler reports the C++20
// concepts level, which clang 16 to 18 implement as far as <expected> needs but
// do not report; the level is raised for this one header and restored after.
#include <version>

#if defined(__clang__) && !defined(__cpp_lib_expected) && __cpp_concepts < 202002L
#pragma push_macro("__cpp_concepts")
#undef __cpp_concepts
#define __cpp_concepts 202002L  // NOLINT(bugprone-reserved-identifier)
#include <expected>
#pragma pop_macro("__cpp_concepts")
#else
#include <expected>
#endif
