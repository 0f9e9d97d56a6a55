#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
        out.push_back({v["account"], v["passcode"], v["pin"], v["version"], v["type"], v["special"],
                       v["algorithm"], v["customLength"], v["password"]});
    }
    return out;
}

}  // namespace corvane::test
