#pragma once
// The engine's uniform random numbers. Seeded from std::random_device at first use;
// after InitState(seed) every sequence repeats exactly, on every platform (the
// generator and the mappings below are our own, not the library's distributions).
// Main thread only.

#include <cstdint>

namespace mz {

class Random {
public:
    // [min, max): max is never returned; min when max <= min.
    static int Range(int min, int max);
    // [min, max] with both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // [0, 1] with both ends included.
    static float Value();
    static void InitState(std::uint32_t seed);

    // The mapping Value() applies to one raw 32-bit draw: 0 gives 0.0, all ones 1.0.
    static float UnitFromBits(std::uint32_t bits);
};

}  // namespace mz
