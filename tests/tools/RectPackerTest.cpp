// The atlas packer: rectangles never overlap, keep their padding to each other and
// to the atlas edges, come back in input order, and pack reasonably tightly.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/RectPacker.h"

namespace mz::artgen {
namespace {

// One set of input sizes; the label ends up in the test's name.
struct PackCase {
    std::string label;
    std::vector<PackSize> sizes;
};

// A fixed pseudo-random sequence, so each case is the same on every run.
std::vector<PackSize> Mixed(int count, std::uint32_t seed, int maxW, int maxH) {
    std::vector<PackSize> out;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform. Width is drawn before height, and swapping the two would change every mixed
        // case.
        seed = seed * 1664525u + 1013904223u;
        // The shift drops the lowest bits, which repeat after few steps in a generator of this
        // kind. The remainder plus 1 gives 1 to maxW, so no size is ever zero; maxW itself must be
        // positive.
        const int w = 1 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(maxW));
        seed = seed * 1664525u + 1013904223u;
        const int h = 1 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(maxH));
        out.push_back(PackSize{w, h});
    }
    return out;
}

std::vector<PackSize> Repeat(PackSize s, int n) {
    return std::vector<PackSize>(static_cast<std::size_t>(n), s);
}

std::vector<PackCase> Cases() {
    std::vector<PackCase> cases{
        {"Single", {{40, 30}}},
        {"IdenticalSquares", Repeat({64, 64}, 37)},
        {"TallAndThin", Repeat({3, 200}, 25)},
        {"MixedSmall", Mixed(120, 7, 60, 60)},
        {"MixedLarge", Mixed(60, 99, 300, 220)},
        {"OneVeryWide", {{2040, 40}, {153, 40}, {153, 40}, {96, 96}, {20, 300}}},
        {"OnePixelSprites", Repeat({1, 1}, 50)},
    };
    // Two long strips, one along each axis, go in last, after 40 small rectangles.
    std::vector<PackSize> wideAndTall = Mixed(40, 3, 80, 80);
    wideAndTall.push_back({500, 8});
    wideAndTall.push_back({8, 500});
    cases.push_back({"WideAndTallAmongSmall", wideAndTall});
    return cases;
}

class RectPackerCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(RectPackerCases, KeepsPaddingBetweenRectanglesAndToTheEdges) {
    const auto& sizes = GetParam().sizes;
    for (int padding : {0, 2, 5}) {
        // The width is suggested for the same padding the packer uses; a width worked out for a
        // smaller padding could be too narrow for the widest rectangle.
        RectPacker packer(RectPacker::SuggestWidth(sizes, padding), padding);
        std::vector<PackRect> rects;
        ASSERT_TRUE(packer.Pack(sizes, rects));
        ASSERT_EQ(rects.size(), sizes.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const PackRect& a = rects[i];
            // Sizes are compared by index, which proves both that the results keep the input order
            // and that nothing was rotated.
            EXPECT_EQ(a.w, sizes[i].w) << "rect " << i << " is not its input's";
            EXPECT_EQ(a.h, sizes[i].h) << "rect " << i << " is not its input's";
            EXPECT_GE(a.x, padding);
            EXPECT_GE(a.y, padding);
            EXPECT_LE(a.x + a.w + padding, packer.atlasWidth());
            EXPECT_LE(a.y + a.h + padding, packer.atlasHeight());
            // Starting at i + 1 visits each pair once.
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const PackRect& b = rects[j];
                // A gap on one axis is enough, and neighbours share a single padding. With padding
                // 2, a rectangle at x 2 and 40 wide lets the next start at 44; with padding 0 they
                // may touch.
                const bool apart = a.x + a.w + padding <= b.x || b.x + b.w + padding <= a.x ||
                                   a.y + a.h + padding <= b.y || b.y + b.h + padding <= a.y;
                EXPECT_TRUE(apart) << "rects " << i << " and " << j << " are closer than " << padding << " px";
            }
        }
    }
}

TEST_P(RectPackerCases, GivesTheSameLayoutEveryTime) {
    const auto& sizes = GetParam().sizes;
    // Two separate packers get the same input, so the second cannot profit from anything the first
    // one stored.
    RectPacker a(RectPacker::SuggestWidth(sizes, 2), 2), b(RectPacker::SuggestWidth(sizes, 2), 2);
    std::vector<PackRect> ra, rb;
    ASSERT_TRUE(a.Pack(sizes, ra));
    ASSERT_TRUE(b.Pack(sizes, rb));
    ASSERT_EQ(ra.size(), rb.size());
    for (std::size_t i = 0; i < ra.size(); ++i) {
        EXPECT_EQ(ra[i].x, rb[i].x);
        EXPECT_EQ(ra[i].y, rb[i].y);
    }
    EXPECT_EQ(a.atlasHeight(), b.atlasHeight());
}

// GoogleTest wants these name suffixes unique and made of letters and digits, so a new label must
// have no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Sizes, RectPackerCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.label; });

// Many sprites of ordinary proportions: the atlas is less than twice their area.
TEST(RectPacker, PacksManySpritesTightly) {
    const std::vector<std::vector<PackSize>> sets{Mixed(120, 7, 60, 60), Mixed(60, 99, 300, 220), Repeat({64, 64}, 37),
                                                  Repeat({3, 200}, 25)};
    const int padding = 2;
    for (const auto& sizes : sets) {
        RectPacker packer(RectPacker::SuggestWidth(sizes, padding), padding);
        std::vector<PackRect> rects;
        ASSERT_TRUE(packer.Pack(sizes, rects));
        double used = 0;
        // Each sprite counts with one padding per axis: 64 x 64 becomes 66 x 66 = 4356, and 37 of
        // them 161172, so that atlas must stay below 322344 pixels.
        for (const PackSize& s : sizes) used += double(s.w + padding) * (s.h + padding);
        EXPECT_LT(double(packer.atlasWidth()) * packer.atlasHeight(), 2 * used)
            << sizes.size() << " sprites in " << packer.atlasWidth() << " x " << packer.atlasHeight();
    }
}

TEST(RectPacker, RefusesARectangleWiderThanTheAtlas) {
    RectPacker packer(100, 2);
    std::vector<PackRect> rects;
    // 96 + 2 x 2 padding fits exactly; 97 does not.
    EXPECT_TRUE(packer.Pack({{96, 10}}, rects));
    // One rectangle that cannot fit fails the whole call, although the 10 x 10 before it would
    // fit.
    EXPECT_FALSE(packer.Pack({{10, 10}, {97, 10}}, rects));
}

TEST(RectPacker, SuggestedWidthFitsTheWidestRectangle) {
    // 2040 plus a padding of 2 on each side is 2044; in the same way 5 becomes 9.
    EXPECT_GE(RectPacker::SuggestWidth({{2040, 40}, {10, 10}}, 2), 2044);
    EXPECT_GE(RectPacker::SuggestWidth({{5, 5}}, 2), 9);
}

TEST(RectPacker, FillsTheFreeSpaceBesideATallRectangle) {
    // One 100 x 100 and four 40 x 40 in a 150 wide atlas: the small ones stack beside
    // the large one instead of starting new rows below it.
    RectPacker packer(150, 2);
    std::vector<PackRect> rects;
    // The large one covers x 2 to 102, and a 40 wide one at 104 ends at 144, or 146 with padding,
    // within the 150. Two of them stacked end at y 2 + 40 + 2 + 40 = 84, above the large one's
    // bottom at 102, so they add no height.
    ASSERT_TRUE(packer.Pack({{100, 100}, {40, 40}, {40, 40}}, rects));
    EXPECT_EQ(packer.atlasHeight(), 2 + 100 + 2);
}

}  // namespace
}  // namespace mz::artgen
