// The backdrop blur: flat pictures stay flat, edges soften, more passes soften more, and
// pictures of a wrong size are left alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/ImageBlur.h"

namespace mz {
namespace {

std::vector<std::uint8_t> HalfAndHalf(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            const std::uint8_t v = x < w / 2 ? 0 : 255;
            px[i] = px[i + 1] = px[i + 2] = v;
            px[i + 3] = 255;
        }
    return px;
}

// The widest step between neighbours along the middle row.
int SteepestStep(const std::vector<std::uint8_t>& px, int w, int h) {
    int steepest = 0;
    const size_t row = static_cast<size_t>(h / 2) * static_cast<size_t>(w);
    for (int x = 0; x + 1 < w; ++x)
        steepest = std::max(
            steepest, std::abs(px[(row + static_cast<size_t>(x) + 1) * 4] - px[(row + static_cast<size_t>(x)) * 4]));
    return steepest;
}

TEST(ImageBlur, FlatPictureStaysFlat) {
    std::vector<std::uint8_t> px(64 * 48 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 10;
        px[i + 1] = 120;
        px[i + 2] = 200;
        px[i + 3] = 255;
    }
    const auto before = px;
    ImageBlur::Blur(px, 64, 48, 3);
    EXPECT_EQ(px, before);
}

TEST(ImageBlur, MorePassesSoftenAnEdgeMore) {
    constexpr int w = 160, h = 40;
    int previous = 256;
    for (int iterations : {0, 1, 2, 3}) {
        auto px = HalfAndHalf(w, h);
        ImageBlur::Blur(px, w, h, iterations);
        const int step = SteepestStep(px, w, h);
        EXPECT_LT(step, previous) << iterations << " passes";
        previous = step;
        // Far from the edge the two halves keep their colours.
        EXPECT_LT(px[(static_cast<size_t>(h / 2) * w + 2) * 4], 10);
        EXPECT_GT(px[(static_cast<size_t>(h / 2) * w + w - 3) * 4], 245);
    }
}

// Rows and columns are blurred alike, and each channel on its own: a picture mirrored
// across its diagonal blurs to the mirror image of its blur, whatever the passes and the
// sizes. The stretch back rounds rows before columns, so the two may differ by 2.
TEST(ImageBlur, RowsAndColumnsAreBlurredAlike) {
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{64, 48}, Size{37, 90}, Size{8, 8}}) {
        std::vector<std::uint8_t> px(static_cast<size_t>(sz.w) * static_cast<size_t>(sz.h) * 4);
        for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // opaque, the others noise
        const auto at = [](const std::vector<std::uint8_t>& p, int w, int x, int y, int ch) {
            return p[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                     static_cast<size_t>(ch)];
        };
        std::vector<std::uint8_t> mirrored(px.size());
        for (int y = 0; y < sz.h; ++y)
            for (int x = 0; x < sz.w; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    mirrored[(static_cast<size_t>(x) * static_cast<size_t>(sz.h) + static_cast<size_t>(y)) * 4 +
                             static_cast<size_t>(ch)] = at(px, sz.w, x, y, ch);
        for (int iterations : {0, 1, 2, 3}) {
            auto a = px, b = mirrored;
            ImageBlur::Blur(a, sz.w, sz.h, iterations);
            ImageBlur::Blur(b, sz.h, sz.w, iterations);
            int worst = 0;
            for (int y = 0; y < sz.h; ++y)
                for (int x = 0; x < sz.w; ++x)
                    for (int ch = 0; ch < 4; ++ch)
                        worst = std::max(worst, std::abs(at(a, sz.w, x, y, ch) - at(b, sz.h, y, x, ch)));
            EXPECT_LE(worst, 2) << sz.w << " x " << sz.h << ", " << iterations << " passes";
            EXPECT_EQ(at(a, sz.w, sz.w / 2, sz.h / 2, 3), 255) << "alpha stays opaque";
        }
    }
}

TEST(ImageBlur, WrongSizeOrNegativePassesAreSafe) {
    std::vector<std::uint8_t> px(10 * 10 * 4 - 4, 7);
    const auto before = px;
    ImageBlur::Blur(px, 10, 10, 2);
    EXPECT_EQ(px, before);
    auto tiny = HalfAndHalf(3, 2);  // smaller than the reduction
    ImageBlur::Blur(tiny, 3, 2, -4);
    EXPECT_EQ(tiny.size(), 3u * 2u * 4u);
}

}  // namespace
}  // namespace mz
