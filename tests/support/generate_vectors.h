/*
 * Reads known answers from generate.json and checks core::Generate against them.
 * loadGenerateVectors turns the file's entries into GenerateVector records; expectGenerates passes
 * the inputs of one record to Generate and compares the password it returns.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/generator.h"

namespace corvane::test {

// One known answer of Generate, from an independent implementation.
struct GenerateVector {
    std::string account, passcode, pin;
    std::int64_t version, type;
    bool special;
    std::int64_t algorithm, customLength;
    std::string password;
};

inline std::vector<GenerateVector> loadGenerateVectors() {
    std::ifstream in(CORVANE_FIXTURES_DIR "/generate.json");
    const auto doc = nlohmann::json::parse(in);
    std::vector<GenerateVector> out;
    for (const auto& v : doc) {
        // Filled by position: the order here must match the member order of GenerateVector, since
        // two swapped strings or integers would still compile.
        out.push_back({v["account"], v["passcode"], v["pin"], v["version"], v["type"], v["special"],
                       v["algorithm"], v["customLength"], v["password"]});
    }
    return out;
}

// Expects Generate to give this known answer, naming the inputs when it does not.
inline void expectGenerates(const GenerateVector& v) {
    SCOPED_TRACE(::testing::Message() << v.account << " pin=" << v.pin << " v" << v.version
                                      << " type=" << v.type << " special=" << v.special
                                      << " alg=" << v.algorithm << " len=" << v.customLength);
    const auto password = core::Generate(
        {v.account, v.passcode, v.pin, v.version, v.type, v.special, v.algorithm, v.customLength});
    // Leaves just this helper, so a caller looping over the vectors goes on to the next.
    ASSERT_TRUE(password) << password.error().message;
    EXPECT_EQ(*password, v.password);
}

}  // namespace corvane::test
