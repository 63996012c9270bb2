// Atlas building: every sprite's pixels land in its rectangle, the edges are
// extruded, and the definition and material follow the collection format.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/artgen/Atlas.h"

namespace mz::artgen {
namespace {

// A sprite whose every pixel differs (position encoded in the colour), so a
// misplaced or flipped copy shows.
ArtSprite Numbered(const std::string& name, int w, int h, std::uint8_t tag) {
    ArtSprite s;
    s.name = name;
    s.image = Image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red holds the column, green the row and blue the sprite's tag. The casts keep eight
            // bits, so a side over 256 would repeat values; the longest side used in these tests
            // is 120.
            s.image.Set(x, y, Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), tag, 255});
        }
    }
    return s;
}

// Five sprites of very different shapes, tagged 1 to 5 so that the blue channel tells them apart.
// Their order matters: the definition test reads the sliced sprite by index 4 and a plain one by
// index 0.
ArtCollection Sample() {
    ArtCollection c;
    c.name = "sample";
    c.sprites.push_back(Numbered("wide", 120, 20, 1));
    c.sprites.push_back(Numbered("tall", 16, 90, 2));
    c.sprites.push_back(Numbered("square", 50, 50, 3));
    c.sprites.push_back(Numbered("dot", 1, 1, 4));
    ArtSprite sliced = Numbered("sliced", 60, 40, 5);
    sliced.Border(10, 12, 8, 6).Pivot(0.25, 1);
    c.sprites.push_back(sliced);
    return c;
}

TEST(Atlas, CopiesEverySpriteIntoItsRectangle) {
    const ArtCollection c = Sample();
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(c));
    // Entries must come back in collection order, so that index i means the same sprite on both
    // sides. A different count ends the test before the loop can index past the end.
    ASSERT_EQ(atlas.entries().size(), c.sprites.size());
    for (std::size_t i = 0; i < c.sprites.size(); ++i) {
        const AtlasEntry& e = atlas.entries()[i];
        const Image& src = c.sprites[i].image;
        EXPECT_EQ(e.name, c.sprites[i].name);
        // Equal width and height rule out a rotated or trimmed copy. These four checks are ASSERTs
        // because the pixel loop below would otherwise read outside one of the two images.
        ASSERT_EQ(e.rect.w, src.width());
        ASSERT_EQ(e.rect.h, src.height());
        ASSERT_LE(e.rect.x + e.rect.w, atlas.image().width());
        ASSERT_LE(e.rect.y + e.rect.h, atlas.image().height());
        for (int y = 0; y < src.height(); ++y) {
            for (int x = 0; x < src.width(); ++x) {
                ASSERT_EQ(atlas.image().At(e.rect.x + x, e.rect.y + y), src.At(x, y))
                    << e.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(Atlas, ExtrudesEachSpriteWithoutTouchingItsNeighbours) {
    const ArtCollection c = Sample();
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(c));
    const Image& img = atlas.image();
    constexpr int e = Atlas::kExtrude;
    for (std::size_t i = 0; i < c.sprites.size(); ++i) {
        const PackRect r = atlas.entries()[i].rect;
        const Image& src = c.sprites[i].image;
        // The rings just outside the rectangle repeat the sprite's own border pixels.
        for (int k = 1; k <= e; ++k) {
            // Row r.y - k lies above the sprite and r.y + r.h - 1 + k below it: with r.y 10 and
            // r.h 20, k = 1 gives rows 9 and 30. Whatever k is, the source row stays the border
            // row, so the rim repeats it and does not mirror the sprite.
            for (int x = 0; x < r.w; ++x) {
                EXPECT_EQ(img.At(r.x + x, r.y - k), src.At(x, 0));
                EXPECT_EQ(img.At(r.x + x, r.y + r.h - 1 + k), src.At(x, r.h - 1));
            }
            for (int y = 0; y < r.h; ++y) {
                EXPECT_EQ(img.At(r.x - k, r.y + y), src.At(0, y));
                EXPECT_EQ(img.At(r.x + r.w - 1 + k, r.y + y), src.At(r.w - 1, y));
            }
            // Pixels diagonal to a corner repeat that corner pixel. In the 1 x 1 sprite both
            // corners are the same pixel.
            EXPECT_EQ(img.At(r.x - k, r.y - k), src.At(0, 0));
            EXPECT_EQ(img.At(r.x + r.w - 1 + k, r.y + r.h - 1 + k), src.At(r.w - 1, r.h - 1));
        }
    }
    // Nothing is drawn outside the sprites and their extrusions, and no extrusion reaches
    // into another sprite.
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // owners counts the rectangles grown by e on each side that hold this texel, inOwn the
            // bare ones. A bare rectangle lies inside its own grown one, so inOwn = 1 already
            // makes owners at least 1; a 2 there means a neighbour's rim reaches in.
            int owners = 0, inOwn = 0;
            for (const AtlasEntry& entry : atlas.entries()) {
                const PackRect r = entry.rect;
                // Each chain of comparisons adds 0 or 1. The ranges are half-open: x 10 with width
                // 20 covers 10 to 29.
                owners += x >= r.x - e && x < r.x + r.w + e && y >= r.y - e && y < r.y + r.h + e;
                inOwn += x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            }
            // Only alpha is compared, since a transparent texel may still carry a bled colour.
            if (owners == 0) {
                EXPECT_EQ(img.At(x, y).a, 0) << x << ", " << y << " lies outside every sprite";
            }
            EXPECT_LE(inOwn, 1) << x << ", " << y;
            if (inOwn == 1) {
                EXPECT_EQ(owners, 1) << x << ", " << y << ": a neighbour's extrusion reaches in";
            }
        }
    }
}

// At half size (the small-screen textures) the texels just outside each sprite still hold
// only that sprite's colours, so a sliced sprite's edge never shows a neighbour's rim.
TEST(Atlas, HalfSizeKeepsEachSpritesEdgeItsOwn) {
    ArtCollection c = Sample();
    // Sizes run from 7 x 5 to 17 x 10, and the tags 10 to 15 stay clear of the 1 to 5 used by
    // Sample.
    for (int i = 0; i < 6; ++i)  // odd and even sizes packed side by side and stacked
        c.sprites.push_back(Numbered("odd" + std::to_string(i), 7 + 2 * i, 5 + i, static_cast<std::uint8_t>(10 + i)));
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(c));
    const Image half = atlas.image().Halved();
    for (std::size_t i = 0; i < c.sprites.size(); ++i) {
        const PackRect r = atlas.entries()[i].rect;
        // Blue is the same in all pixels of a sprite, so averaging its own texels keeps the tag,
        // while red and green change with position and could not identify the owner.
        const std::uint8_t tag = c.sprites[i].image.At(0, 0).b;
        // The half rectangle's ring: the texel column or row on each side of it.
        const int x0 = r.x / 2 - 1, y0 = r.y / 2 - 1, x1 = (r.x + r.w + 1) / 2, y1 = (r.y + r.h + 1) / 2;
        // With r.x 5 and r.w 7 the sprite's texels 5 to 11 fall into half texels 2 to 5, and the
        // formulas give x0 = 1 and x1 = 6, one step outside on each side. The + 1 in x1 rounds up,
        // so a half texel that the sprite covers only partly still counts as inside.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                if (x > x0 && x < x1 && y > y0 && y < y1) continue;
                // For a sprite near the atlas border the ring can fall off the image.
                if (x < 0 || y < 0 || x >= half.width() || y >= half.height()) continue;
                const Pixel p = half.At(x, y);
                if (p.a == 0) continue;
                EXPECT_EQ(p.b, tag) << c.sprites[i].name << " at half texel " << x << ", " << y;
            }
    }
}

TEST(Atlas, DefinitionFollowsTheCollectionFormat) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(Sample()));
    const nlohmann::ordered_json j = atlas.ToJson();
    std::vector<std::string> keys;
    // ordered_json keeps insertion order, so comparing the key lists checks the order of the
    // fields as well as their names.
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "texture", "texelSize", "sprites"}));
    EXPECT_EQ(j["name"], "sample");
    EXPECT_EQ(j["texture"], "sprites/sample.png");
    EXPECT_EQ(j["texelSize"], 1);
    ASSERT_TRUE(j["sprites"].is_array());
    ASSERT_EQ(j["sprites"].size(), atlas.entries().size());
    for (std::size_t i = 0; i < atlas.entries().size(); ++i) {
        const auto& s = j["sprites"][i];
        const AtlasEntry& e = atlas.entries()[i];
        std::vector<std::string> spriteKeys;
        for (const auto& [k, v] : s.items()) spriteKeys.push_back(k);
        EXPECT_EQ(spriteKeys, (std::vector<std::string>{"name", "x", "y", "w", "h", "pivot", "border"}));
        EXPECT_EQ(s["name"], e.name);
        // The type needs its own check because the JSON library compares 5 and 5.0 as equal.
        EXPECT_TRUE(s["x"].is_number_integer());
        EXPECT_EQ(s["x"], e.rect.x);
        EXPECT_EQ(s["y"], e.rect.y);
        EXPECT_EQ(s["w"], e.rect.w);
        EXPECT_EQ(s["h"], e.rect.h);
        ASSERT_EQ(s["pivot"].size(), 2u);
        ASSERT_EQ(s["border"].size(), 4u);
    }
    // Index 4 is the one sprite in Sample with its own pivot and border. Both must come out in the
    // order in which they were set.
    const auto& sliced = j["sprites"][4];
    EXPECT_EQ(sliced["pivot"], nlohmann::ordered_json({0.25, 1.0}));
    EXPECT_EQ(sliced["border"], nlohmann::ordered_json({10, 12, 8, 6}));
    // A sprite that sets neither gets a centred pivot and a border of zeros, written out and not
    // left away.
    EXPECT_EQ(j["sprites"][0]["pivot"], nlohmann::ordered_json({0.5, 0.5}));
    EXPECT_EQ(j["sprites"][0]["border"], nlohmann::ordered_json({0, 0, 0, 0}));
}

TEST(Atlas, MaterialDrawsTheAtlasWithTheTransparentShader) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(Sample()));
    // The texture path is the one the definition test expects, so definition and material point to
    // the same picture.
    EXPECT_EQ(atlas.MaterialJson(),
              nlohmann::ordered_json::parse(
                  R"({"shader": "Unlit/Transparent Colored", "textures": {"_MainTex": "sprites/sample.png"}})"));
}

TEST(Atlas, RefusesASpriteWithoutPixels) {
    ArtCollection c = Sample();
    // Sample builds without trouble in the other tests and the added sprite gets a name, which
    // leaves the missing pixels as the reason to refuse. One such sprite fails the whole build.
    c.sprites.push_back(ArtSprite{});
    c.sprites.back().name = "nothing";
    Atlas atlas;
    EXPECT_FALSE(atlas.Build(c));
}

TEST(Atlas, BleedsSpriteColoursIntoTheirTransparentMargin) {
    ArtCollection c;
    c.name = "bleed";
    ArtSprite s;
    s.name = "dot";
    s.image = Image(5, 5);
    // One opaque pixel in the middle of 5 x 5 leaves 24 transparent ones. The texel to its left
    // must take its colour but keep alpha 0, so the bleed itself stays invisible.
    s.image.Set(2, 2, Pixel{250, 100, 0, 255});
    c.sprites.push_back(s);
    Atlas atlas;
    ASSERT_TRUE(atlas.Build(c));
    const PackRect r = atlas.entries()[0].rect;
    // Filtering next to the dot blends towards orange, never towards black.
    EXPECT_EQ(atlas.image().At(r.x + 1, r.y + 2), (Pixel{250, 100, 0, 0}));
    EXPECT_EQ(atlas.image().At(r.x + 2, r.y + 2), (Pixel{250, 100, 0, 255}));
}

}  // namespace
}  // namespace mz::artgen
