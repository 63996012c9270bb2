/*
 * Produces a repeatable sequence of 32-bit numbers from a seed. Seeding fills the state and marks
 * it as used up, so the first RandomInt regenerates the whole block; each call then tempers one
 * word, and a new block follows after N outputs. RandomRange draws on the same sequence, so an
 * extra call to either shifts all later results.
 */
#include "foundation/MersenneTwister.h"

#include <cassert>
#include <cstdlib>

namespace mz {

namespace {

std::uint32_t temperingShiftU(std::uint32_t y) {
    return y >> 11;
}
std::uint32_t temperingShiftS(std::uint32_t y) {
    return y << 7;
}
std::uint32_t temperingShiftT(std::uint32_t y) {
    return y << 15;
}
std::uint32_t temperingShiftL(std::uint32_t y) {
    return y >> 18;
}

}  // namespace

MersenneTwister::MersenneTwister() {
    seedMT(static_cast<std::uint32_t>(DEFAULT_SEED));
}

MersenneTwister::MersenneTwister(int seed) {
    seedMT(static_cast<std::uint32_t>(seed));
}

void MersenneTwister::seedMT(std::uint32_t seed) {
    mt_[0] = seed;
    for (int i = 1; i < N; ++i) mt_[i] = 69069u * mt_[i - 1];  // wraps mod 2^32
    mti_ = N;
}

void MersenneTwister::regenerate() {
    static constexpr std::uint32_t mag01[2] = {0u, MATRIX_A};
    int kk = 0;
    for (; kk < N - M; ++kk) {
        const std::uint32_t y = (mt_[kk] & UPPER_MASK) | (mt_[kk + 1] & LOWER_MASK);
        mt_[kk] = mt_[kk + M] ^ (y >> 1) ^ mag01[y & 1u];
    }
    for (; kk < N - 1; ++kk) {
        const std::uint32_t y = (mt_[kk] & UPPER_MASK) | (mt_[kk + 1] & LOWER_MASK);
        // M - N is -227, so from here on the partner word is one already renewed in this pass:
        // word 227 uses the new word 0.
        mt_[kk] = mt_[kk + (M - N)] ^ (y >> 1) ^ mag01[y & 1u];
    }
    const std::uint32_t y = (mt_[N - 1] & UPPER_MASK) | (mt_[0] & LOWER_MASK);
    mt_[N - 1] = mt_[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
    mti_ = 0;
}

std::uint32_t MersenneTwister::RandomInt() {
    if (mti_ >= N) regenerate();
    std::uint32_t y = mt_[mti_++];
    y ^= temperingShiftU(y);
    y ^= temperingShiftS(y) & TEMPERING_MASK_B;
    y ^= temperingShiftT(y) & TEMPERING_MASK_C;
    y ^= temperingShiftL(y);
    return y;
}

int MersenneTwister::RandomRange(int lo, int hi) {
    // Widened first, because hi - lo can overflow an int.
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
    assert(span > 0 && span <= INT32_MAX);
    const auto s = static_cast<std::int32_t>(RandomInt());
    // Truncating remainder: its sign follows s, hence the absolute value.
    const std::int64_t rem = static_cast<std::int64_t>(s) % span;
    // With lo 10 and hi 15, an output read as -7 leaves -2 and gives 12.
    return static_cast<int>(lo + std::llabs(rem));
}

}  // namespace mz
