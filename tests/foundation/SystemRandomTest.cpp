/*
 * Fills buffers of several sizes with random bytes and checks that each call succeeds, differs
 * from the last and reaches the buffer's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/SystemRandom.h"

namespace mz {
namespace {

TEST(SystemRandom, FillsBuffersOfEverySizeWithoutRepeating) {
    const std::size_t sizes[] = {1, 16, 255, 256, 257, 4096};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> a(size, 0), b(size, 0);
        ASSERT_TRUE(SystemRandom::Fill(a));
        ASSERT_TRUE(SystemRandom::Fill(b));
        // Short buffers may match by chance: two single random bytes are equal once in 256 tries.
        if (size >= 16) {
            EXPECT_NE(a, b);
        }
        if (size >= 256) {
            // The last bytes are written too, not only the first block.
            const auto tail = std::span(a).last(16);
            // The buffer starts as zeros, so a tail left unwritten would still be all zero;
            // sixteen random bytes practically never are.
            EXPECT_FALSE(std::all_of(tail.begin(), tail.end(), [](std::uint8_t v) { return v == 0; }));
        }
    }
}

}  // namespace
}  // namespace mz
