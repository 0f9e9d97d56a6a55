#include "core/argon2_engine.h"

#ifdef CORVANE_ARGON2_REFERENCE
#include <argon2.h>
#endif

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../support/generate_vectors.h"
#include "core/argon2.h"
#include "core/self_test.h"

namespace corvane::core::argon2 {
namespace {

using Bytes = std::vector<unsigned char>;

std::string isaName(Isa isa) {
    switch (isa) {
        case Isa::Portable: return "Portable";
        case Isa::Ssse3: return "Ssse3";
        case Isa::Avx2: return "Avx2";
        case Isa::Avx512: return "Avx512";
    }
    return "Unknown";
}

// Runs each test once per compression variant; those the CPU lacks are skipped.
class EachIsa : public ::testing::TestWithParam<Isa> {
protected:
    void SetUp() override {
        if (!forceIsa(GetParam())) GTEST_SKIP() << isaName(GetParam()) << " not supported here";
    }
    void TearDown() override { forceIsa(std::nullopt); }

    // Which kernels these known answers checked, which this CPU could not run.
    static void TearDownTestSuite() {
        std::string ran;
        std::string skipped;
        for (const Isa isa : {Isa::Portable, Isa::Ssse3, Isa::Avx2, Isa::Avx512})
            (isaSupported(isa) ? ran : skipped) += ' ' + isaName(isa);
        std::cout << "[ kernels  ] checked:" << ran
                  << "; skipped, not on this CPU:" << (skipped.empty() ? " none" : skipped) << '\n';
    }
};

INSTANTIATE_TEST_SUITE_P(Variants, EachIsa,
                         ::testing::Values(Isa::Portable, Isa::Ssse3, Isa::Avx2, Isa::Avx512),
                         [](const auto& param) { return isaName(param.param); });

Bytes derive(const Inputs& in) {
    WorkArea area;
    const auto tag = argon2id(in, area);
    if (!tag) return {};
    return {tag->data(), tag->data() + tag->size()};
}

TEST_P(EachIsa, MatchesRfc9106KnownAnswer) {
    const Bytes password(32, 0x01), salt(16, 0x02), secret(8, 0x03), ad(12, 0x04);
    const Bytes expected = {0x0d, 0x64, 0x0d, 0xf5, 0x8d, 0x78, 0x76, 0x6c, 0x08, 0xc0, 0x37,
                            0xa3, 0x4a, 0x8b, 0x53, 0xc9, 0xd0, 0x1e, 0xf0, 0x45, 0x2d, 0x75,
                            0xb6, 0x5e, 0xb5, 0x25, 0x20, 0xe9, 0x6b, 0x01, 0xe6, 0x59};
    EXPECT_EQ(derive({password, salt, secret, ad, 3, 32, 4, 32}), expected);
}

// v3 known answers of the generator computed with this variant: every fifth,
// which spans short tags and ones past one and two BLAKE2b digests. (The
// best variant runs them all in the generator's tests.)
TEST_P(EachIsa, GeneratesV3KnownAnswers) {
    int seen = 0;
    for (const auto& v : test::loadGenerateVectors()) {
        if (v.algorithm != 1 || seen++ % 5 != 0) continue;
        test::expectGenerates(v);
    }
    EXPECT_GT(seen, 10);
}

// The check the programs run before their first v3 derivation holds on
// every variant, so it cannot refuse a machine whose best variant is sound.
TEST_P(EachIsa, StartUpCheckPasses) { EXPECT_TRUE(checkV3Engine()); }

#ifdef CORVANE_ARGON2_REFERENCE
// The reference library on random small parameter sets, secret and
// associated data included, from empty inputs to ones longer than a block.
TEST_P(EachIsa, AgreesWithReferenceLibrary) {
    std::mt19937 rng(20260);
    auto pick = [&](std::uint32_t lo, std::uint32_t hi) {
        return std::uniform_int_distribution<std::uint32_t>(lo, hi)(rng);
    };
    auto bytes = [&](std::size_t n) {
        Bytes b(n);
        for (auto& c : b) c = static_cast<unsigned char>(pick(0, 255));
        return b;
    };
    const std::size_t lengths[] = {0, 1, 64, 127, 128, 129, 1000};
    for (int round = 0; round < 24; ++round) {
        const std::uint32_t lanes = pick(1, 8);
        const std::uint32_t memory = std::max(8 * lanes, pick(8, 1024));
        const std::uint32_t passes = pick(1, 4);
        const std::uint32_t tagLength = round % 4 == 0 ? pick(4, 1024) : pick(4, 80);
        const Bytes password = bytes(lengths[pick(0, 6)]);
        const Bytes salt = bytes(std::max<std::size_t>(8, lengths[pick(0, 6)]));
        const Bytes secret = bytes(round % 3 == 0 ? 0 : lengths[pick(0, 6)]);
        const Bytes ad = bytes(round % 3 == 1 ? 0 : lengths[pick(0, 6)]);
        SCOPED_TRACE(::testing::Message() << "m=" << memory << " t=" << passes << " p=" << lanes
                                          << " T=" << tagLength << " |P|=" << password.size());

        Bytes expected(tagLength);
        argon2_context ctx{};
        ctx.out = expected.data();
        ctx.outlen = tagLength;
        ctx.pwd = const_cast<unsigned char*>(password.data());
        ctx.pwdlen = static_cast<std::uint32_t>(password.size());
        ctx.salt = const_cast<unsigned char*>(salt.data());
        ctx.saltlen = static_cast<std::uint32_t>(salt.size());
        ctx.secret = const_cast<unsigned char*>(secret.data());
        ctx.secretlen = static_cast<std::uint32_t>(secret.size());
        ctx.ad = const_cast<unsigned char*>(ad.data());
        ctx.adlen = static_cast<std::uint32_t>(ad.size());
        ctx.t_cost = passes;
        ctx.m_cost = memory;
        ctx.lanes = ctx.threads = lanes;
        ctx.version = ARGON2_VERSION_13;
        ASSERT_EQ(argon2_ctx(&ctx, Argon2_id), ARGON2_OK);

        EXPECT_EQ(derive({password, salt, secret, ad, passes, memory, lanes, tagLength}), expected);
    }
}
#endif

TEST(Argon2, RefusesWhatTheReferenceLibraryRefuses) {
    const Bytes password(8, 1), salt(16, 2), shortSalt(7, 2);
    const struct {
        const char* what;
        Inputs in;
    } cases[] = {
        {"no pass", {password, salt, {}, {}, 0, 64, 1, 32}},
        {"no lane", {password, salt, {}, {}, 1, 64, 0, 32}},
        {"under 8 KiB per lane", {password, salt, {}, {}, 1, 31, 4, 32}},
        {"tag under 4 bytes", {password, salt, {}, {}, 1, 64, 1, 3}},
        {"salt under 8 bytes", {password, shortSalt, {}, {}, 1, 64, 1, 32}},
    };
    for (const auto& c : cases) {
        WorkArea area;
        const auto tag = argon2id(c.in, area);
        ASSERT_FALSE(tag) << c.what;
        EXPECT_EQ(tag.error().message, "Argon2id parameters out of range") << c.what;
    }
}

// Nothing derived may stay behind in memory that outlives the call.
TEST(Argon2, LeavesTheWorkAreaWiped) {
    const Bytes password(8, 1), salt(16, 2);
    WorkArea area;
    ASSERT_TRUE(argon2id({password, salt, {}, {}, 2, 256, 2, 32}, area));
    const auto* p = static_cast<const unsigned char*>(area.data());
    EXPECT_TRUE(
        std::all_of(p, p + std::size_t{256} * 1024, [](unsigned char c) { return c == 0; }));
}

// A kept area, reused and grown, gives the same tags as fresh ones.
// The tag as text, empty when the derivation failed.
std::string tag(std::uint32_t passes, std::uint32_t memoryKiB, std::uint32_t lanes) {
    const auto t = core::argon2id("pass", "saltsalt", passes, memoryKiB, lanes, 16);
    return t ? std::string(t->view()) : std::string();
}

TEST(Argon2, KeptMemoryGivesTheSameTags) {
    const std::string fresh = tag(1, 64, 1), big = tag(2, 512, 2);
    ASSERT_FALSE(fresh.empty() || big.empty());
    const KeepArgon2Memory keep;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tag(1, 64, 1), fresh);
        EXPECT_EQ(tag(2, 512, 2), big);
    }
}

// A released area is gone until the next derivation maps it again.
TEST(Argon2, KeptMemoryCanBeReleasedBetweenDerivations) {
    const KeepArgon2Memory keep;
    const std::string first = tag(1, 512, 2);
    EXPECT_GE(keptArgon2Bytes(), std::size_t{512} * 1024);
    releaseKeptArgon2Memory();
    EXPECT_EQ(keptArgon2Bytes(), 0U);
    EXPECT_EQ(tag(1, 512, 2), first);
    EXPECT_GT(keptArgon2Bytes(), 0U);
}

// Derivations on several threads at once, as when the desktop's worker and
// another thread derive while the kept area and the lane pool are shared.
TEST(Argon2, ConcurrentDerivationsGiveTheSameTags) {
    const std::string small = tag(2, 256, 4), big = tag(1, 1024, 2);
    const KeepArgon2Memory keep;
    std::vector<std::string> got(4);
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < got.size(); ++i) {
            threads.emplace_back([&got, i] {
                got[i] = i % 2 == 0 ? tag(2, 256, 4) : tag(1, 1024, 2);
                if (i == 0) releaseKeptArgon2Memory();
            });
        }
    }
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], i % 2 == 0 ? small : big) << i;
}

}  // namespace
}  // namespace corvane::core::argon2
