#include "engine/render/ImageBlur.h"

#include <algorithm>
#include <cmath>

namespace mz {
namespace {

constexpr int kReduce = 4;

// One box pass along rows (horizontal) or columns, radius r, edges clamped; channels
// are kept as floats between passes so repeated passes do not band.
void BoxPass(std::vector<float>& src, std::vector<float>& dst, int w, int h, int r, bool horizontal) {
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    const int step = horizontal ? 4 : w * 4;
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        const int base = horizontal ? line * w * 4 : line * 4;
        for (int ch = 0; ch < 4; ++ch) {
            auto at = [&](int i) { return src[static_cast<size_t>(base + std::clamp(i, 0, len - 1) * step + ch)]; };
            float sum = 0;
            for (int i = -r; i <= r; ++i) sum += at(i);
            for (int i = 0; i < len; ++i) {
                dst[static_cast<size_t>(base + i * step + ch)] = sum * norm;
                sum += at(i + r + 1) - at(i - r);
            }
        }
    }
    src.swap(dst);
}

}  // namespace

void ImageBlur::Blur(std::vector<std::uint8_t>& rgba, int width, int height, int iterations) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return;
    iterations = std::max(iterations, 0);
    const int sw = std::max(1, width / kReduce), sh = std::max(1, height / kReduce);
    // Reduce: the average of each cell (the last cells take the remainder).
    std::vector<float> small(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4, 0.0f);
    for (int y = 0; y < sh; ++y) {
        const int y0 = y * height / sh, y1 = std::max(y0 + 1, (y + 1) * height / sh);
        for (int x = 0; x < sw; ++x) {
            const int x0 = x * width / sw, x1 = std::max(x0 + 1, (x + 1) * width / sw);
            float acc[4] = {0, 0, 0, 0};
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const size_t i =
                        (static_cast<size_t>(yy) * static_cast<size_t>(width) + static_cast<size_t>(xx)) * 4;
                    for (int ch = 0; ch < 4; ++ch) acc[ch] += rgba[i + static_cast<size_t>(ch)];
                }
            const float n = static_cast<float>((y1 - y0) * (x1 - x0));
            for (int ch = 0; ch < 4; ++ch)
                small[(static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4 +
                      static_cast<size_t>(ch)] = acc[ch] / n;
        }
    }
    std::vector<float> scratch(small.size());
    for (int it = 0; it < iterations; ++it) {
        BoxPass(small, scratch, sw, sh, it + 1, true);
        BoxPass(small, scratch, sw, sh, it + 1, false);
    }
    // Stretch back, sampling the reduced picture at each pixel's centre.
    const float fx = static_cast<float>(sw) / static_cast<float>(width);
    const float fy = static_cast<float>(sh) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * fy - 0.5f, 0.0f, static_cast<float>(sh - 1));
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, sh - 1);
        const float ty = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * fx - 0.5f, 0.0f, static_cast<float>(sw - 1));
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, sw - 1);
            const float tx = sx - static_cast<float>(x0);
            auto s = [&](int xx, int yy, int ch) {
                return small[(static_cast<size_t>(yy) * static_cast<size_t>(sw) + static_cast<size_t>(xx)) * 4 +
                             static_cast<size_t>(ch)];
            };
            const size_t o = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            for (int ch = 0; ch < 4; ++ch) {
                const float top = s(x0, y0, ch) + (s(x1, y0, ch) - s(x0, y0, ch)) * tx;
                const float bottom = s(x0, y1, ch) + (s(x1, y1, ch) - s(x0, y1, ch)) * tx;
                rgba[o + static_cast<size_t>(ch)] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(top + (bottom - top) * ty, 0.0f, 255.0f)));
            }
        }
    }
}

}  // namespace mz
