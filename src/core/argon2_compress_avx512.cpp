#if defined(__x86_64__) || defined(__i386__)
// GCC 12's AVX-512 headers seed results with self-initialised variables.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include "core/argon2_compress.h"

#define CORVANE_TARGET __attribute__((target("avx512f"), always_inline)) inline

namespace corvane::core::argon2 {
namespace {

using V = __m512i;

CORVANE_TARGET V blaMka(V a, V b) {
    const V m = _mm512_mul_epu32(a, b);
    return _mm512_add_epi64(_mm512_add_epi64(a, b), _mm512_add_epi64(m, m));
}

// Half of G in each of the four chains s[4g..4g+3]: x = blaMka(x, y), then
// z = (z ^ x) >>> R, with x, y, z a chain's registers (a, b, c, d = 0 to 3).
// Every step of G waits on the one before, so each step is taken in all four
// chains before the next: four independent chains keep the vector units busy
// where one or two left them waiting.
template <int R>
CORVANE_TARGET void halfG(V (&s)[16], int x, int y, int z) {
    for (int g = 0; g < 16; g += 4) s[g + x] = blaMka(s[g + x], s[g + y]);
    for (int g = 0; g < 16; g += 4)
        s[g + z] = _mm512_ror_epi64(_mm512_xor_si512(s[g + z], s[g + x]), R);
}

CORVANE_TARGET void mix(V (&s)[16]) {
    halfG<32>(s, 0, 1, 3);
    halfG<24>(s, 2, 3, 1);
    halfG<16>(s, 0, 1, 3);
    halfG<63>(s, 2, 3, 1);
}

// Each register carries words of two P's, one per 256-bit half (a, b, c, d
// = words 0-3, 4-7, 8-11, 12-15); the four chains of four make all eight P's
// of a round at once. The diagonal step rotates b, c and d one, two and three
// words to the left.
CORVANE_TARGET void permute8(V (&s)[16]) {
    mix(s);
    for (int g = 0; g < 16; g += 4) {
        s[g + 1] = _mm512_permutex_epi64(s[g + 1], 0x39);
        s[g + 2] = _mm512_permutex_epi64(s[g + 2], 0x4e);
        s[g + 3] = _mm512_permutex_epi64(s[g + 3], 0x93);
    }
    mix(s);
    for (int g = 0; g < 16; g += 4) {
        s[g + 1] = _mm512_permutex_epi64(s[g + 1], 0x93);
        s[g + 2] = _mm512_permutex_epi64(s[g + 2], 0x4e);
        s[g + 3] = _mm512_permutex_epi64(s[g + 3], 0x39);
    }
}

}  // namespace

__attribute__((target("avx512f"))) void compressAvx512(Block& out, const Block& x, const Block& y,
                                                       bool xorInto) {
    // Register i holds words 8i to 8i+7.
    V r[16];
    V q[16];
    const auto* xs = reinterpret_cast<const V*>(x.v);
    const auto* ys = reinterpret_cast<const V*>(y.v);
    for (int i = 0; i < 16; ++i)
        q[i] = r[i] = _mm512_xor_si512(_mm512_load_si512(xs + i), _mm512_load_si512(ys + i));

    // Rows 2m and 2m+1 are registers 4m to 4m+3; a P register joins the same
    // 256-bit half of registers two apart.
    V s[16];
    for (int b = 0; b < 16; b += 4) {
        s[b + 0] = _mm512_shuffle_i64x2(q[b], q[b + 2], 0x44);
        s[b + 1] = _mm512_shuffle_i64x2(q[b], q[b + 2], 0xee);
        s[b + 2] = _mm512_shuffle_i64x2(q[b + 1], q[b + 3], 0x44);
        s[b + 3] = _mm512_shuffle_i64x2(q[b + 1], q[b + 3], 0xee);
    }
    permute8(s);
    // After the rows, s[4j+k] holds the word pairs of columns 2k and 2k+1 in
    // rows 2j and 2j+1, a 128-bit lane each, row first; a column P register
    // wants them column first, so its middle lanes swap. The P's of columns
    // 4h to 4h+3 are t[8h] to t[8h+7], laid out as the rows' were.
    V t[16];
    for (int h = 0; h < 2; ++h) {
        for (int j = 0; j < 4; ++j) {
            t[8 * h + j] = _mm512_shuffle_i64x2(s[4 * j + 2 * h], s[4 * j + 2 * h], 0xd8);
            t[8 * h + j + 4] =
                _mm512_shuffle_i64x2(s[4 * j + 2 * h + 1], s[4 * j + 2 * h + 1], 0xd8);
        }
    }
    permute8(t);
    // Register h+4j of the block takes its word pairs of columns 4h to 4h+3
    // from the low halves of P registers j, register h+4j+2 from the high.
    const V loBack = _mm512_setr_epi64(0, 1, 4, 5, 8, 9, 12, 13);
    const V hiBack = _mm512_setr_epi64(2, 3, 6, 7, 10, 11, 14, 15);
    for (int h = 0; h < 2; ++h) {
        for (int j = 0; j < 4; ++j) {
            q[h + 4 * j] = _mm512_permutex2var_epi64(t[8 * h + j], loBack, t[8 * h + j + 4]);
            q[h + 4 * j + 2] = _mm512_permutex2var_epi64(t[8 * h + j], hiBack, t[8 * h + j + 4]);
        }
    }
    auto* os = reinterpret_cast<V*>(out.v);
    for (int i = 0; i < 16; ++i) {
        V z = _mm512_xor_si512(q[i], r[i]);
        if (xorInto) z = _mm512_xor_si512(z, _mm512_load_si512(os + i));
        _mm512_store_si512(os + i, z);
    }
}

}  // namespace corvane::core::argon2
#endif
