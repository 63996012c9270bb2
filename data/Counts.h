#pragma once
// Arithmetic on the player's counts (coins, gems, lives, XP, levels): it saturates at the
// ends of int instead of wrapping, so a reward on a wallet near the top leaves it full
// rather than negative.

#include <limits>

namespace mz::Counts {

constexpr int Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int Sub(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace mz::Counts
