/*
 * Implements the straight-alpha picture: it takes finished Cairo surfaces, copies pictures into
 * larger ones, and prepares their edges and smaller sizes for filtered sampling. Pixels sit in one
 * row-major vector reached through unchecked indices, so the methods clip or assert their
 * coordinates themselves. Extrude repeats colour and alpha outwards from a rectangle, while
 * BleedTransparent spreads colour alone into invisible pixels.
 */
#include "tools/artgen/Image.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace mz::artgen {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {
    assert(width >= 0 && height >= 0);
}

Image Image::FromCairo(cairo_surface_t* surface) {
    // Finishes pending drawing before the pixel memory is read directly.
    cairo_surface_flush(surface);
    assert(cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb;
            // Rows are found through the stride, since Cairo may pad them beyond w * 4 bytes.
            // Reading the pixel as one native 32-bit value puts alpha in the top byte on any byte
            // order.
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            Pixel p;
            p.a = static_cast<std::uint8_t>(a);
            if (a != 0) {
                // Rounded division: premultiplied channel c = colour * a / 255.
                auto un = [a](std::uint32_t c) {
                    // With c = 64 and a = 128 this gives (16320 + 64) / 128 = 128. The cap at 255
                    // covers a channel larger than its alpha. Pixels with zero alpha skip the
                    // division and stay transparent black.
                    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
                };
                p.r = un((argb >> 16) & 0xff);
                p.g = un((argb >> 8) & 0xff);
                p.b = un(argb & 0xff);
            }
            out.Set(x, y, p);
        }
    }
    return out;
}

void Image::Blit(const Image& src, int x, int y) {
    assert(x >= 0 && y >= 0 && x + src.width_ <= width_ && y + src.height_ <= height_);
    for (int row = 0; row < src.height_; ++row) {
        // Overwrites whole rows, alpha included; nothing is blended with what was there.
        std::copy_n(src.pixels_.begin() + static_cast<std::ptrdiff_t>(row) * src.width_, src.width_,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x, y + row)));
    }
}

void Image::Extrude(int x, int y, int w, int h, int count) {
    if (w <= 0 || h <= 0) return;
    for (int dy = -count; dy < h + count; ++dy) {
        for (int dx = -count; dx < w + count; ++dx) {
            const bool inside = dx >= 0 && dx < w && dy >= 0 && dy < h;
            const int tx = x + dx, ty = y + dy;
            if (inside || tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            // Clamping picks the nearest pixel of the rectangle: for w = 4, dx = -2 reads column 0
            // and dx = 5 reads column 3. Sources lie inside the rectangle, which is never written,
            // so the visiting order does not matter. The rectangle itself must lie within the
            // image, because At does not check.
            const int sx = x + std::clamp(dx, 0, w - 1);
            const int sy = y + std::clamp(dy, 0, h - 1);
            Set(tx, ty, At(sx, sy));
        }
    }
}

void Image::BleedTransparent(int passes) {
    // `filled` marks pixels whose colour is meaningful: drawn ones and those given a
    // colour by an earlier pass. Each pass looks only at the unfilled neighbours of
    // what the pass before filled, so the work follows the shapes' outlines.
    std::vector<std::uint8_t> filled(pixels_.size());
    // Holds the last pass that queued each pixel, so a pixel with several filled neighbours enters
    // the frontier once per pass. Passes count from 1, which leaves 0 for "not queued yet".
    std::vector<std::uint32_t> queuedIn(pixels_.size(), 0);
    std::vector<std::size_t> frontier, grown;
    for (std::size_t i = 0; i < pixels_.size(); ++i) filled[i] = pixels_[i].a != 0;
    auto queueNeighbours = [&](int x, int y, std::uint32_t pass) {
        for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
                const std::size_t j = Index(nx, ny);
                if (filled[j] || queuedIn[j] == pass) continue;
                queuedIn[j] = pass;
                frontier.push_back(j);
            }
        }
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (filled[Index(x, y)]) queueNeighbours(x, y, 1);
        }
    }
    for (int pass = 1; pass <= passes && !frontier.empty(); ++pass) {
        grown.clear();
        for (std::size_t i : frontier) {
            const int x = static_cast<int>(i % width_), y = static_cast<int>(i / width_);
            // A queued pixel has at least one filled neighbour, the one that queued it, so n is
            // never zero below. The average is unweighted and rounds down.
            int r = 0, g = 0, b = 0, n = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
                    const std::size_t j = Index(nx, ny);
                    if (!filled[j]) continue;
                    r += pixels_[j].r;
                    g += pixels_[j].g;
                    b += pixels_[j].b;
                    ++n;
                }
            }
            pixels_[i] = Pixel{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                               static_cast<std::uint8_t>(b / n), 0};
            grown.push_back(i);
        }
        // Marked after the pass, so each pass grows exactly one pixel.
        for (std::size_t i : grown) filled[i] = 1;
        // `grown` keeps this pass's pixels while the frontier is emptied and refilled for the next
        // one. When nothing is left to fill, the frontier stays empty and the loop ends early.
        frontier.clear();
        for (std::size_t i : grown) {
            queueNeighbours(static_cast<int>(i % width_), static_cast<int>(i / width_),
                            static_cast<std::uint32_t>(pass + 1));
        }
    }
}

bool Image::OpaqueBounds(int threshold, int& x, int& y, int& w, int& h) const {
    // The bounds start inside out, so the first match sets all four. If x1 is still -1 at the end
    // nothing matched, and the output arguments are left untouched. Matches in columns 3 to 7 give
    // x = 3 and w = 5.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (At(px, py).a <= threshold) continue;
            x0 = std::min(x0, px);
            y0 = std::min(y0, py);
            x1 = std::max(x1, px);
            y1 = std::max(y1, py);
        }
    }
    if (x1 < 0) return false;
    x = x0;
    y = y0;
    w = x1 - x0 + 1;
    h = y1 - y0 + 1;
    return true;
}

Image Image::Halved() const {
    const Image& full = *this;
    Image half((full.width() + 1) / 2, (full.height() + 1) / 2);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    // With an odd size the last column or row covers fewer source pixels, and `n`
                    // counts those that exist. The block's first pixel is inside the image, so n
                    // is at least 1.
                    if (sx >= full.width() || sy >= full.height()) continue;
                    const Pixel p = full.At(sx, sy);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++n;
                }
            // One opaque red pixel among three transparent ones gives red (65025 + 127) / 255 =
            // 255 and alpha (255 + 2) / 4 = 64: fainter, but not darkened by the empty pixels.
            auto channel = [&](int sum) { return static_cast<std::uint8_t>(a > 0 ? (sum + a / 2) / a : 0); };
            half.Set(x, y, Pixel{channel(r), channel(g), channel(b), static_cast<std::uint8_t>((a + n / 2) / n)});
        }
    return half;
}

}  // namespace mz::artgen
