// Straight-alpha pictures: reading Cairo's premultiplied pixels back, edge extrusion
// and the colour bleed into transparent pixels.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tools/artgen/Image.h"

namespace mz::artgen {
namespace {

// A 1 x 1 surface holding exactly this colour (no blending on the way in).
Image FromOnePixel(double r, double g, double b, double a) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    // SOURCE replaces the stored pixel, alpha included, where the default operator would blend
    // with it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The pixels are read while the surface still exists; the returned image outlives it.
    Image img = Image::FromCairo(s);
    cairo_surface_destroy(s);
    return img;
}

// Straight, not premultiplied, components from 0 to 1.
struct ColourCase {
    double r, g, b, a;
};

class ImageFromCairo : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ImageFromCairo, UndoesThePremultiplication) {
    const ColourCase c = GetParam();
    const Pixel p = FromOnePixel(c.r, c.g, c.b, c.a).At(0, 0);
    const int alpha = static_cast<int>(c.a * 255 + 0.5);
    EXPECT_NEAR(p.a, alpha, 1);
    // Premultiplied storage keeps r * a in 8 bits: at low alpha the colour is coarse.
    const int tolerance = alpha >= 128 ? 2 : 255 / alpha + 1;
    // At a = 0.25 alpha is 64, so the tolerance is 255 / 64 + 1 = 4; from alpha 128 up it is 2.
    EXPECT_NEAR(p.r, c.r * 255, tolerance);
    EXPECT_NEAR(p.g, c.g * 255, tolerance);
    EXPECT_NEAR(p.b, c.b * 255, tolerance);
}

// No case may have alpha 0: the tolerance divides by alpha. The next test covers that value.
INSTANTIATE_TEST_SUITE_P(Colours, ImageFromCairo,
                         ::testing::Values(ColourCase{1, 0, 0, 1}, ColourCase{1, 0, 0, 0.5},
                                           ColourCase{0.2, 0.6, 1, 0.25}, ColourCase{1, 1, 1, 0.1},
                                           ColourCase{0.5, 0.25, 0.75, 0.8}));

TEST(Image, FullyTransparentPixelsReadAsTransparentBlack) {
    // Premultiplied white at alpha 0 is stored as zeros, so there is no colour left to recover.
    EXPECT_EQ(FromOnePixel(1, 1, 1, 0).At(0, 0), (Pixel{0, 0, 0, 0}));
}

TEST(Image, ExtrudeRepeatsEdgeAndCornerPixelsOutward) {
    Image img(6, 6);
    // Four different red values show which corner each copied pixel came from.
    const Pixel tl{10, 0, 0, 255}, tr{20, 0, 0, 255}, bl{30, 0, 0, 255}, br{40, 0, 0, 255};
    img.Set(2, 2, tl);
    img.Set(3, 2, tr);
    img.Set(2, 3, bl);
    img.Set(3, 3, br);
    img.Extrude(2, 2, 2, 2, 1);
    EXPECT_EQ(img.At(1, 1), tl);  // corner
    EXPECT_EQ(img.At(2, 1), tl);  // above
    EXPECT_EQ(img.At(1, 3), bl);  // left
    EXPECT_EQ(img.At(4, 2), tr);  // right
    EXPECT_EQ(img.At(4, 4), br);  // corner
    EXPECT_EQ(img.At(3, 4), br);  // below
    // One pixel only: the ring beyond stays untouched.
    EXPECT_EQ(img.At(0, 0), (Pixel{}));
    EXPECT_EQ(img.At(5, 5), (Pixel{}));
    // The sprite itself is unchanged.
    EXPECT_EQ(img.At(2, 2), tl);
    EXPECT_EQ(img.At(3, 3), br);
}

TEST(Image, ExtrudeAtTheImageEdgeStaysInside) {
    Image img(3, 3);
    img.Set(0, 0, Pixel{1, 2, 3, 255});
    // The sprite is the single pixel at 0, 0. Two steps right and down end exactly at 2, 2, while
    // the steps left and up would land at negative positions and must be dropped.
    img.Extrude(0, 0, 1, 1, 2);
    EXPECT_EQ(img.At(1, 1), (Pixel{1, 2, 3, 255}));
    EXPECT_EQ(img.At(2, 2), (Pixel{1, 2, 3, 255}));
}

TEST(Image, BleedColoursNearbyTransparentPixelsOnly) {
    Image img(9, 1);
    img.Set(0, 0, Pixel{200, 40, 10, 255});
    img.BleedTransparent(3);
    EXPECT_EQ(img.At(0, 0), (Pixel{200, 40, 10, 255}));
    // The colour travels three pixels, as far as the argument allows, and alpha stays 0.
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(img.At(x, 0), (Pixel{200, 40, 10, 0})) << "x " << x;
    for (int x = 4; x < 9; ++x) EXPECT_EQ(img.At(x, 0), (Pixel{})) << "x " << x;
}

TEST(Image, BleedBetweenTwoShapesAveragesTheirColours) {
    Image img(3, 1);
    img.Set(0, 0, Pixel{200, 0, 0, 255});
    img.Set(2, 0, Pixel{0, 0, 100, 128});
    img.BleedTransparent(1);
    // (200 + 0) / 2 = 100 and (0 + 100) / 2 = 50: both neighbours count equally, although one has
    // only alpha 128.
    EXPECT_EQ(img.At(1, 0), (Pixel{100, 0, 50, 0}));
    EXPECT_EQ(img.At(2, 0), (Pixel{0, 0, 100, 128}));
}

TEST(Image, OpaqueBoundsFindsTheVisiblePart) {
    Image img(10, 8);
    int x, y, w, h;
    // Alpha 0 does not count as visible even at threshold 0, so a blank picture has no bounds.
    EXPECT_FALSE(img.OpaqueBounds(0, x, y, w, h));
    img.Set(2, 3, Pixel{0, 0, 0, 255});
    img.Set(6, 5, Pixel{0, 0, 0, 255});
    img.Set(8, 7, Pixel{0, 0, 0, 5});  // below the threshold
    ASSERT_TRUE(img.OpaqueBounds(10, x, y, w, h));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    // Both ends are included: 6 - 2 + 1 = 5 wide and 5 - 3 + 1 = 3 high. Counting the faint pixel
    // at 8, 7 would give 7 x 5.
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
}

}  // namespace
}  // namespace mz::artgen
