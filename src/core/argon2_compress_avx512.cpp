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

CORVANE_TARGET void mix(V& a, V& b, V& c, V& d) {
    a = blaMka(a, b);
    d = _mm512_ror_epi64(_mm512_xor_si512(d, a), 32);
    c = blaMka(c, d);
    b = _mm512_ror_epi64(_mm512_xor_si512(b, c), 24);
    a = blaMka(a, b);
    d = _mm512_ror_epi64(_mm512_xor_si512(d, a), 16);
    c = blaMka(c, d);
    b = _mm512_ror_epi64(_mm512_xor_si512(b, c), 63);
}

// Each register carries words of two P's, one per 256-bit half (a, b, c, d
// = words 0-3, 4-7, 8-11, 12-15); the two sets of four make four P's at once.
// The diagonal step rotates b, c and d one, two and three words to the left.
CORVANE_TARGET void permute4(V (&s)[8]) {
    mix(s[0], s[1], s[2], s[3]);
    mix(s[4], s[5], s[6], s[7]);
    for (int p = 0; p < 8; p += 4) {
        s[p + 1] = _mm512_permutex_epi64(s[p + 1], 0x39);
        s[p + 2] = _mm512_permutex_epi64(s[p + 2], 0x4e);
        s[p + 3] = _mm512_permutex_epi64(s[p + 3], 0x93);
    }
    mix(s[0], s[1], s[2], s[3]);
    mix(s[4], s[5], s[6], s[7]);
    for (int p = 0; p < 8; p += 4) {
        s[p + 1] = _mm512_permutex_epi64(s[p + 1], 0x93);
        s[p + 2] = _mm512_permutex_epi64(s[p + 2], 0x4e);
        s[p + 3] = _mm512_permutex_epi64(s[p + 3], 0x39);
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
    for (int base = 0; base < 16; base += 8) {
        V s[8];
        for (int set = 0; set < 2; ++set) {
            const int b = base + 4 * set;
            s[4 * set + 0] = _mm512_shuffle_i64x2(q[b], q[b + 2], 0x44);
            s[4 * set + 1] = _mm512_shuffle_i64x2(q[b], q[b + 2], 0xee);
            s[4 * set + 2] = _mm512_shuffle_i64x2(q[b + 1], q[b + 3], 0x44);
            s[4 * set + 3] = _mm512_shuffle_i64x2(q[b + 1], q[b + 3], 0xee);
        }
        permute4(s);
        for (int set = 0; set < 2; ++set) {
            const int b = base + 4 * set;
            q[b] = _mm512_shuffle_i64x2(s[4 * set + 0], s[4 * set + 1], 0x44);
            q[b + 2] = _mm512_shuffle_i64x2(s[4 * set + 0], s[4 * set + 1], 0xee);
            q[b + 1] = _mm512_shuffle_i64x2(s[4 * set + 2], s[4 * set + 3], 0x44);
            q[b + 3] = _mm512_shuffle_i64x2(s[4 * set + 2], s[4 * set + 3], 0xee);
        }
    }
    // Columns 4h to 4h+3: register h+4j holds their word pairs of P register
    // j, register h+4j+2 the pairs eight words further on.
    const V lowHalves = _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11);
    const V highHalves = _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15);
    const V loBack = _mm512_setr_epi64(0, 1, 4, 5, 8, 9, 12, 13);
    const V hiBack = _mm512_setr_epi64(2, 3, 6, 7, 10, 11, 14, 15);
    for (int h = 0; h < 2; ++h) {
        V s[8];
        for (int j = 0; j < 4; ++j) {
            s[j] = _mm512_permutex2var_epi64(q[h + 4 * j], lowHalves, q[h + 4 * j + 2]);
            s[j + 4] = _mm512_permutex2var_epi64(q[h + 4 * j], highHalves, q[h + 4 * j + 2]);
        }
        permute4(s);
        for (int j = 0; j < 4; ++j) {
            q[h + 4 * j] = _mm512_permutex2var_epi64(s[j], loBack, s[j + 4]);
            q[h + 4 * j + 2] = _mm512_permutex2var_epi64(s[j], hiBack, s[j + 4]);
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
