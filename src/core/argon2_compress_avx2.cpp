#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "core/argon2_compress.h"

#define CORVANE_TARGET __attribute__((target("avx2"), always_inline)) inline

namespace corvane::core::argon2 {
namespace {

using V = __m256i;

CORVANE_TARGET V blaMka(V a, V b) {
    const V m = _mm256_mul_epu32(a, b);
    return _mm256_add_epi64(_mm256_add_epi64(a, b), _mm256_add_epi64(m, m));
}

CORVANE_TARGET V rotr32(V x) { return _mm256_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)); }
CORVANE_TARGET V rotr24(V x) {
    return _mm256_shuffle_epi8(
        x, _mm256_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10, 3, 4, 5, 6, 7, 0,
                            1, 2, 11, 12, 13, 14, 15, 8, 9, 10));
}
CORVANE_TARGET V rotr16(V x) {
    return _mm256_shuffle_epi8(
        x, _mm256_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9, 2, 3, 4, 5, 6, 7,
                            0, 1, 10, 11, 12, 13, 14, 15, 8, 9));
}
CORVANE_TARGET V rotr63(V x) {
    return _mm256_xor_si256(_mm256_srli_epi64(x, 63), _mm256_add_epi64(x, x));
}

// Four P's side by side: registers 4p to 4p+3 are one P's a, b, c, d (words
// 0-3, 4-7, 8-11, 12-15). Each step of a P waits for the one before, so it
// takes four independent ones to keep the pipeline full.
CORVANE_TARGET void mix4(V (&s)[16]) {
    for (int p = 0; p < 16; p += 4) s[p] = blaMka(s[p], s[p + 1]);
    for (int p = 0; p < 16; p += 4) s[p + 3] = rotr32(_mm256_xor_si256(s[p + 3], s[p]));
    for (int p = 0; p < 16; p += 4) s[p + 2] = blaMka(s[p + 2], s[p + 3]);
    for (int p = 0; p < 16; p += 4) s[p + 1] = rotr24(_mm256_xor_si256(s[p + 1], s[p + 2]));
    for (int p = 0; p < 16; p += 4) s[p] = blaMka(s[p], s[p + 1]);
    for (int p = 0; p < 16; p += 4) s[p + 3] = rotr16(_mm256_xor_si256(s[p + 3], s[p]));
    for (int p = 0; p < 16; p += 4) s[p + 2] = blaMka(s[p + 2], s[p + 3]);
    for (int p = 0; p < 16; p += 4) s[p + 1] = rotr63(_mm256_xor_si256(s[p + 1], s[p + 2]));
}

// The diagonal step rotates b, c and d one, two and three words to the left.
CORVANE_TARGET void permute4(V (&s)[16]) {
    mix4(s);
    for (int p = 0; p < 16; p += 4) {
        s[p + 1] = _mm256_permute4x64_epi64(s[p + 1], 0x39);
        s[p + 2] = _mm256_permute4x64_epi64(s[p + 2], 0x4e);
        s[p + 3] = _mm256_permute4x64_epi64(s[p + 3], 0x93);
    }
    mix4(s);
    for (int p = 0; p < 16; p += 4) {
        s[p + 1] = _mm256_permute4x64_epi64(s[p + 1], 0x93);
        s[p + 2] = _mm256_permute4x64_epi64(s[p + 2], 0x4e);
        s[p + 3] = _mm256_permute4x64_epi64(s[p + 3], 0x39);
    }
}

}  // namespace

__attribute__((target("avx2"))) void compressAvx2(Block& out, const Block& x, const Block& y,
                                                  bool xorInto) {
    // Register i holds words 4i to 4i+3.
    V r[32];
    V q[32];
    const auto* xs = reinterpret_cast<const V*>(x.v);
    const auto* ys = reinterpret_cast<const V*>(y.v);
    for (int i = 0; i < 32; ++i)
        q[i] = r[i] = _mm256_xor_si256(_mm256_load_si256(xs + i), _mm256_load_si256(ys + i));

    // Rows 4m to 4m+3 are registers 16m to 16m+15, already in P's order.
    for (int m = 0; m < 2; ++m) {
        V s[16];
        for (int j = 0; j < 16; ++j) s[j] = q[16 * m + j];
        permute4(s);
        for (int j = 0; j < 16; ++j) q[16 * m + j] = s[j];
    }
    // Columns 2k and 2k+1 (k = 2m, 2m+1): each of their P registers joins
    // the low or high halves of two registers four apart.
    for (int m = 0; m < 2; ++m) {
        V s[16];
        for (int h = 0; h < 2; ++h) {
            const int k = 2 * m + h;
            for (int j = 0; j < 4; ++j) {
                const V lo = q[k + 8 * j];
                const V hi = q[k + 8 * j + 4];
                s[8 * h + j] = _mm256_permute2x128_si256(lo, hi, 0x20);
                s[8 * h + j + 4] = _mm256_permute2x128_si256(lo, hi, 0x31);
            }
        }
        permute4(s);
        for (int h = 0; h < 2; ++h) {
            const int k = 2 * m + h;
            for (int j = 0; j < 4; ++j) {
                q[k + 8 * j] = _mm256_permute2x128_si256(s[8 * h + j], s[8 * h + j + 4], 0x20);
                q[k + 8 * j + 4] = _mm256_permute2x128_si256(s[8 * h + j], s[8 * h + j + 4], 0x31);
            }
        }
    }
    auto* os = reinterpret_cast<V*>(out.v);
    for (int i = 0; i < 32; ++i) {
        V z = _mm256_xor_si256(q[i], r[i]);
        if (xorInto) z = _mm256_xor_si256(z, _mm256_load_si256(os + i));
        _mm256_store_si256(os + i, z);
    }
}

}  // namespace corvane::core::argon2
#endif
