#pragma once
// An RGBA8 picture with straight (not premultiplied) alpha, rows from the top: the
// form the atlases are written in.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace mz::artgen {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};
static_assert(sizeof(Pixel) == 4, "pixels are written to PNG rows as raw bytes");

class Image {
public:
    Image() = default;
    // Fully transparent black.
    Image(int width, int height);

    // Copies a Cairo ARGB32 surface (premultiplied, native byte order), undoing the
    // premultiplication.
    static Image FromCairo(cairo_surface_t* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }
    // Row-major r, g, b, a bytes.
    const std::vector<Pixel>& pixels() const { return pixels_; }

    // Copies `src` whole with its top-left corner at (x, y); it must fit.
    void Blit(const Image& src, int x, int y);
    // Repeats the outermost pixels of the rectangle (x, y, w, h) `count` pixels outward
    // (corners included), clipped to the image, so bilinear sampling at the rectangle's
    // edge reads the sprite's own colours rather than a neighbour's.
    void Extrude(int x, int y, int w, int h, int count);
    // Gives fully transparent pixels the colour of their opaque neighbours, growing
    // `passes` pixels out from the drawn shapes. Alpha is untouched: the pixels stay
    // invisible, but filtering at a shape's edge blends towards its own colour
    // instead of towards black.
    void BleedTransparent(int passes);
    // Half the size (rounded up), each pixel the average of the 2 x 2 block it covers:
    // colours weighted by their alpha (the image is straight alpha), alpha plain.
    Image Halved() const;
    // The smallest rectangle holding every pixel with alpha above `threshold`;
    // false when there is none.
    bool OpaqueBounds(int threshold, int& x, int& y, int& w, int& h) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace mz::artgen
