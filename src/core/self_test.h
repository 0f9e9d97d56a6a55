#pragma once

#include "util/error.h"

// Known-answer checks of the program's own MD5 and Argon2id. A wrong answer
// means a broken build or a faulty CPU, and must stop the program from
// deriving anything: a wrong password locks the user out.
namespace corvane::core {

// One legacy known answer through Generate; costs microseconds.
util::Status checkLegacy();

// The v3 derivation at a tiny Argon2id memory cost against an answer from the
// reference Argon2 implementation: checks the engine and the v3 character
// mapping for the price of a millisecond rather than a full derivation.
util::Status checkV3Engine();

}  // namespace corvane::core
