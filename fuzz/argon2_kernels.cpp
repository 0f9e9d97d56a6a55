// The Argon2 block compression: every kernel this CPU runs gives the portable
// one's output for the same blocks, overwriting or xoring into the output,
// and with the output in place of either input.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "check.h"
#include "core/argon2_compress.h"

using namespace corvane::core::argon2;

namespace {

// The input, repeated as needed, fills the three blocks.
void fill(Block (&blocks)[3], const std::uint8_t* data, std::size_t size) {
    auto* bytes = reinterpret_cast<unsigned char*>(blocks);
    for (std::size_t i = 0; i < sizeof blocks; ++i) bytes[i] = size == 0 ? 0 : data[i % size];
}

// out = blocks[2], or blocks[0] or [1] when it stands in place of an input.
Block run(CompressFn g, const Block (&start)[3], int outIs, bool xorInto) {
    Block b[3];
    std::memcpy(b, start, sizeof b);
    g(b[outIs], b[0], b[1], xorInto);
    return b[outIs];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int outIs = data[0] % 3;
    const bool xorInto = (data[0] & 4) != 0;
    Block blocks[3];
    fill(blocks, data + 1, size - 1);
    const Block expected = run(compressPortable, blocks, outIs, xorInto);
    for (const Isa isa : {Isa::Ssse3, Isa::Avx2, Isa::Avx512}) {
        if (!isaSupported(isa)) continue;
        const Block got = run(compressFor(isa), blocks, outIs, xorInto);
        check(std::memcmp(got.v, expected.v, kBlockBytes) == 0,
              "every kernel compresses as the portable one does");
    }
    return 0;
}
