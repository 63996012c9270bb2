/*
 * Renders a contact sheet from two solid-colour sprites and counts pure red and pure green pixels
 * to tell which sprites were drawn, how often and how large.
 */
#include <gtest/gtest.h>

#include "tools/artgen/ContactSheet.h"

namespace mz::artgen {
namespace {

ArtSprite Solid(const std::string& name, int w, int h, Pixel p) {
    ArtSprite s;
    s.name = name;
    s.image = Image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.image.Set(x, y, p);
    return s;
}

// The sheet shows each chosen sprite twice, once on each background, and only those.
TEST(ContactSheet, ShowsTheChosenSpritesOnBothBackgrounds) {
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    ArtCollection c{"test",
                    {Solid("red_one", 20, 20, Pixel{255, 0, 0, 255}), Solid("green", 20, 20, Pixel{0, 255, 0, 255})}};
    // The filter "red" picks "red_one", so part of a name is enough.
    const Image sheet = ContactSheet::Render(c, *font, 2, {"red"});
    ASSERT_FALSE(sheet.empty());
    int red = 0, green = 0;
    for (const Pixel& p : sheet.pixels()) {
        red += p.r == 255 && p.g == 0 && p.b == 0;
        green += p.r == 0 && p.g == 255 && p.b == 0;
    }
    // Magnified twice, 20 px become 40, so one copy has 1600 pixels and both have 3200.
    EXPECT_EQ(red, 2 * 40 * 40) << "two copies, magnified twice";
    EXPECT_EQ(green, 0);
    // A filter that matches nothing gives an empty image.
    EXPECT_TRUE(ContactSheet::Render(c, *font, 1, {"blue"}).empty());
    EXPECT_TRUE(ContactSheet::BoardPreview({c}).empty()) << "no board collection";
}

}  // namespace
}  // namespace mz::artgen
