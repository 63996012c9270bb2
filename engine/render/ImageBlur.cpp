#include "engine/render/ImageBlur.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace mz {
namespace {

constexpr int kReduce = 4;

// One box pass along rows (horizontal) or columns, radius r, edges clamped; channels
// are kept as floats between passes so repeated passes do not band. Both directions walk
// the picture row by row, all four channels together: the column pass slides one running
// sum per column down the picture, so it reads memory in order like the row pass.
void BoxPass(std::vector<float>& src, std::vector<float>& dst, int w, int h, int r, bool horizontal) {
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    const size_t rowFloats = static_cast<size_t>(w) * 4;
    if (horizontal) {
        for (int y = 0; y < h; ++y) {
            const float* in = src.data() + static_cast<size_t>(y) * rowFloats;
            float* out = dst.data() + static_cast<size_t>(y) * rowFloats;
            auto at = [&](int i) { return in + static_cast<size_t>(std::clamp(i, 0, w - 1)) * 4; };
            float sum[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i)
                for (int ch = 0; ch < 4; ++ch) sum[ch] += at(i)[ch];
            for (int i = 0; i < w; ++i) {
                const float* add = at(i + r + 1);
                const float* drop = at(i - r);
                for (int ch = 0; ch < 4; ++ch) {
                    out[static_cast<size_t>(i) * 4 + static_cast<size_t>(ch)] = sum[ch] * norm;
                    sum[ch] += add[ch] - drop[ch];
                }
            }
        }
    } else {
        auto row = [&](int i) { return src.data() + static_cast<size_t>(std::clamp(i, 0, h - 1)) * rowFloats; };
        std::vector<float> sum(rowFloats, 0.0f);
        for (int i = -r; i <= r; ++i) {
            const float* in = row(i);
            for (size_t k = 0; k < rowFloats; ++k) sum[k] += in[k];
        }
        for (int i = 0; i < h; ++i) {
            float* out = dst.data() + static_cast<size_t>(i) * rowFloats;
            const float* add = row(i + r + 1);
            const float* drop = row(i - r);
            for (size_t k = 0; k < rowFloats; ++k) {
                out[k] = sum[k] * norm;
                sum[k] += add[k] - drop[k];
            }
        }
    }
    src.swap(dst);
}

// Where each output pixel samples the reduced picture along one axis: the two
// neighbouring cells and the weight of the second.
struct Tap {
    int a, b;
    float t;
};
std::vector<Tap> Taps(int outSize, int inSize) {
    std::vector<Tap> taps(static_cast<size_t>(outSize));
    const float f = static_cast<float>(inSize) / static_cast<float>(outSize);
    for (int i = 0; i < outSize; ++i) {
        const float s = std::clamp((static_cast<float>(i) + 0.5f) * f - 0.5f, 0.0f, static_cast<float>(inSize - 1));
        const int a = static_cast<int>(s);
        taps[static_cast<size_t>(i)] = {a, std::min(a + 1, inSize - 1), s - static_cast<float>(a)};
    }
    return taps;
}

}  // namespace

void ImageBlur::Blur(std::vector<std::uint8_t>& rgba, int width, int height, int iterations) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return;
    iterations = std::max(iterations, 0);
    const int sw = std::max(1, width / kReduce), sh = std::max(1, height / kReduce);
    const size_t stride = static_cast<size_t>(width) * 4;

    // Reduce: each cell's value is the mean of its middle 2 x 2 pixels (the whole cell
    // when it is smaller); the blur that follows hides the difference, and reading a
    // quarter of the pixels halves the cost of this step.
    std::vector<float> small(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4, 0.0f);
    auto middle = [](int from, int to, int& a, int& b) {
        const int n = to - from;
        a = n >= 4 ? from + n / 2 - 1 : from;
        b = n >= 4 ? a + 2 : to;
    };
    std::vector<int> cx0(static_cast<size_t>(sw)), cx1(static_cast<size_t>(sw));
    for (int x = 0; x < sw; ++x) {
        const int x0 = x * width / sw, x1 = std::max(x0 + 1, (x + 1) * width / sw);
        middle(x0, x1, cx0[static_cast<size_t>(x)], cx1[static_cast<size_t>(x)]);
    }
    for (int y = 0; y < sh; ++y) {
        const int y0 = y * height / sh, y1 = std::max(y0 + 1, (y + 1) * height / sh);
        int ya = 0, yb = 0;
        middle(y0, y1, ya, yb);
        for (int x = 0; x < sw; ++x) {
            std::uint32_t acc[4] = {0, 0, 0, 0};
            const int xa = cx0[static_cast<size_t>(x)], xb = cx1[static_cast<size_t>(x)];
            for (int yy = ya; yy < yb; ++yy) {
                const std::uint8_t* p = rgba.data() + static_cast<size_t>(yy) * stride + static_cast<size_t>(xa) * 4;
                for (int xx = xa; xx < xb; ++xx, p += 4) {
                    acc[0] += p[0];
                    acc[1] += p[1];
                    acc[2] += p[2];
                    acc[3] += p[3];
                }
            }
            const float n = static_cast<float>((yb - ya) * (xb - xa));
            float* out = small.data() + (static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4;
            for (int ch = 0; ch < 4; ++ch) out[ch] = static_cast<float>(acc[ch]) / n;
        }
    }

    std::vector<float> scratch(small.size());
    for (int it = 0; it < iterations; ++it) {
        BoxPass(small, scratch, sw, sh, it + 1, true);
        BoxPass(small, scratch, sw, sh, it + 1, false);
    }

    // Stretch back, sampling the reduced picture at each pixel's centre. The full-size
    // loop is the costly one: each pixel's four channels travel as four 16-bit lanes of
    // one 64-bit word, so one multiply-add blends all of them (8-bit values times 8-bit
    // weights summing to 256 never carry into the next lane).
    const std::vector<Tap> rows = Taps(height, sh);
    struct Column {
        std::uint32_t a, b;
        std::uint64_t wa, wb;
    };
    std::vector<Column> cols;
    for (const Tap& t : Taps(width, sw)) {
        const std::uint64_t wb = static_cast<std::uint64_t>(t.t * 256.0f + 0.5f);
        cols.push_back({static_cast<std::uint32_t>(t.a), static_cast<std::uint32_t>(t.b), 256 - wb, wb});
    }
    constexpr std::uint64_t kLaneMask = 0x00FF00FF00FF00FFull, kHalf = 0x0080008000800080ull;
    // The reduced picture packed once; each output row blends two of its rows the same way.
    std::vector<std::uint64_t> packed(static_cast<size_t>(sw) * static_cast<size_t>(sh));
    for (size_t i = 0; i < packed.size(); ++i) {
        std::uint64_t v = 0;
        for (int ch = 0; ch < 4; ++ch)
            v |= static_cast<std::uint64_t>(std::clamp(small[i * 4 + static_cast<size_t>(ch)], 0.0f, 255.0f) + 0.5f)
                 << (16 * ch);
        packed[i] = v;
    }
    std::vector<std::uint64_t> line(static_cast<size_t>(sw));
    for (int y = 0; y < height; ++y) {
        const Tap& r = rows[static_cast<size_t>(y)];
        const std::uint64_t wb = static_cast<std::uint64_t>(r.t * 256.0f + 0.5f), wa = 256 - wb;
        const std::uint64_t* top = packed.data() + static_cast<size_t>(r.a) * static_cast<size_t>(sw);
        const std::uint64_t* bottom = packed.data() + static_cast<size_t>(r.b) * static_cast<size_t>(sw);
        for (size_t x = 0; x < line.size(); ++x) line[x] = ((top[x] * wa + bottom[x] * wb + kHalf) >> 8) & kLaneMask;
        std::uint8_t* out = rgba.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const Column& c = cols[static_cast<size_t>(x)];
            const std::uint64_t v = ((line[c.a] * c.wa + line[c.b] * c.wb + kHalf) >> 8) & kLaneMask;
            std::uint8_t* o = out + static_cast<size_t>(x) * 4;
            if constexpr (std::endian::native == std::endian::little) {
                // The four lanes' low bytes side by side, stored in one go (r first in memory).
                const std::uint64_t pairs = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
                const auto pixel = static_cast<std::uint32_t>(pairs | (pairs >> 16));
                std::memcpy(o, &pixel, 4);
            } else {
                o[0] = static_cast<std::uint8_t>(v);
                o[1] = static_cast<std::uint8_t>(v >> 16);
                o[2] = static_cast<std::uint8_t>(v >> 32);
                o[3] = static_cast<std::uint8_t>(v >> 48);
            }
        }
    }
}

}  // namespace mz
