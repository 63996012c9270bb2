#pragma once
// The 32-bit Mersenne Twister with its original seeding (each state word the
// previous one times 69069). Identifiers depend on its exact output sequence for
// a given seed, so neither std::mt19937's seeding nor its later revision will do.

#include <array>
#include <cstdint>

namespace mz {

class MersenneTwister {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t MATRIX_A = 0x9908b0dfu;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000u;
    static constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;
    static constexpr int DEFAULT_SEED = 4357;
    static constexpr std::uint32_t TEMPERING_MASK_B = 0x9d2c5680u;
    static constexpr std::uint32_t TEMPERING_MASK_C = 0xefc60000u;

    MersenneTwister();
    // Only the low 32 bits of the seed reach the state: -1 seeds as 2^32 - 1.
    explicit MersenneTwister(int seed);

    // lo + |s rem (hi - lo)| with s the next output read as a signed 32-bit number,
    // so the result lies in lo .. hi - 1. hi - lo must be positive.
    int RandomRange(int lo, int hi);

    // The next 32-bit output.
    std::uint32_t RandomInt();

private:
    void seedMT(std::uint32_t seed);
    void regenerate();

    std::array<std::uint32_t, N> mt_{};
    int mti_ = N + 1;  // N or more: the state is due for regeneration
};

}  // namespace mz
