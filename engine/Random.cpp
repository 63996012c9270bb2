#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace mz {
namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::uint32_t NextBits() {
    return static_cast<std::uint32_t>(Engine()());
}

// Unbiased draw in [0, span) by multiply-and-reject (span > 0).
std::uint32_t Below(std::uint32_t span) {
    std::uint64_t product = std::uint64_t{NextBits()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = std::uint64_t{NextBits()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Unsigned arithmetic: the span of [INT_MIN, INT_MAX) does not fit an int.
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<int>(static_cast<std::uint32_t>(min) + Below(span));
}

float Random::UnitFromBits(std::uint32_t bits) {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 (not 2^24) lets 1.0 come out.
    constexpr float kTop = 16777215.0f;
    return static_cast<float>(bits >> 8) / kTop;
}

float Random::Value() {
    return UnitFromBits(NextBits());
}

float Random::Range(float min, float max) {
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    const float t = Value();
    const float span = hi - lo;
    // A span wider than the float range (-FLT_MAX to FLT_MAX) overflows; blend the ends instead.
    if (!std::isfinite(span)) return std::clamp(lo * (1.0f - t) + hi * t, lo, hi);
    // Rounding of lo + (hi - lo) * t can step past an end by one ulp; keep it inside.
    return std::clamp(lo + span * t, lo, hi);
}

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

}  // namespace mz
