/*
 * Keeps tests away from the real home directory: SetUp saves HOME and swaps in a temporary one,
 * and TearDown restores it, or unsets it if there was none.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "../support/temp_dir.h"

namespace corvane::config {

// Points HOME at a fresh directory for the length of one test.
class TempHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied, because changing the variable may invalidate getenv's pointer.
        if (const char* home = std::getenv("HOME")) savedHome_ = home;
        ::setenv("HOME", home_.path().c_str(), 1);
    }
    void TearDown() override {
        if (savedHome_) {
            ::setenv("HOME", savedHome_->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }

    [[nodiscard]] std::string inHome(std::string_view name) const { return home_.file(name); }

    test::TempDir home_;

private:
    std::optional<std::string> savedHome_;
};

}  // namespace corvane::config
