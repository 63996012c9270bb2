#pragma once
// Reading what a frame shows. Frames are RGBA rows read back from a back end, top row
// first; points are screen points as cameras give them, origin at the bottom left.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace mz::test {

struct FrameView {
    const std::vector<std::uint8_t>& px;
    int width;
    int height;

    // The pixel under a screen point; black off the frame.
    Color32 At(Vector2 point) const {
        const int x = static_cast<int>(point.x), y = height - 1 - static_cast<int>(point.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], 255};
    }
    // The average colour of the square of (2 half + 1) pixels a side round a screen point.
    Color32 Average(Vector2 point, int half) const {
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const int x = static_cast<int>(point.x) + dx, y = height - 1 - (static_cast<int>(point.y) + dy);
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                r += px[i];
                g += px[i + 1];
                b += px[i + 2];
                ++n;
            }
        if (n == 0) return {};
        return Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                       static_cast<std::uint8_t>(b / n));
    }
    // The brightness (r + g + b) from the darkest to the brightest pixel of a row (top row
    // 0) from column x0 to x1, both included.
    int RowSpread(int row, int x0, int x1) const {
        int lo = 1000, hi = -1;
        for (int x = x0; x <= x1; ++x) {
            const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            const int v = px[i] + px[i + 1] + px[i + 2];
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        return hi - lo;
    }
    // The longest run of rows from row0 up to (not including) row1 whose pixels from x0 to
    // x1 are all of one shade (spread at most `tolerance`): an empty band. Its first row
    // and the row after it.
    std::pair<int, int> LongestPlainBand(int x0, int x1, int row0, int row1, int tolerance = 12) const {
        std::pair<int, int> best{row0, row0};
        int start = -1;
        for (int y = row0; y <= row1; ++y) {
            const bool plain = y < row1 && RowSpread(y, x0, x1) <= tolerance;
            if (plain && start < 0) start = y;
            if (!plain && start >= 0) {
                if (y - start > best.second - best.first) best = {start, y};
                start = -1;
            }
        }
        return best;
    }
};

// How far apart two colours are: the sum of their channels' differences.
inline int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Whether a colour is what a piece of one kind shows at its centre (1 red heart ..
// 6 purple hexagon).
inline bool LooksLikePiece(int colour, Color32 c) {
    switch (colour) {
        case 1:
            return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60;
        case 2:
            return c.r > 170 && c.g > 70 && c.g < c.r - 40 && c.b < 80;
        case 3:
            return c.r > 150 && c.g > 120 && c.b < c.g - 60;
        case 4:
            return c.g > c.r + 40 && c.g > c.b + 30;
        case 5:
            return c.b > c.r + 60 && c.b > 130;
        case 6:
            return c.r > c.g + 30 && c.b > c.g + 30;
    }
    return false;
}

}  // namespace mz::test
