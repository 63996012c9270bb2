// The game's whole art set: every sprite name the game asks for exists, names that
// one sprite switches between share a collection, the board art fits the hexagonal
// grid, the gems differ in shape as well as colour, and nothing is clipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/artgen/ArtBook.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Atlas.h"

namespace mz::artgen {
namespace {

namespace fs = std::filesystem;

// Drawn once for the whole suite: the drawing is the slow part.
class ArtBookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const Font* font = Font::Default();
        ASSERT_NE(font, nullptr) << "the art needs " << Font::kPath;
        collections_ = new std::vector<ArtCollection>(ArtBook::Collections(*font));
        pictures_ = new std::vector<ArtSprite>(ArtBook::Pictures());
    }
    static void TearDownTestSuite() {
        delete collections_;
        delete pictures_;
        collections_ = nullptr;
        pictures_ = nullptr;
    }

    static const std::vector<ArtCollection>& collections() { return *collections_; }
    static const std::vector<ArtSprite>& pictures() { return *pictures_; }

    // The collection holding `name`, or "" when no collection has it.
    static std::string CollectionOf(const std::string& name) {
        for (const ArtCollection& c : collections())
            for (const ArtSprite& s : c.sprites)
                if (s.name == name) return c.name;
        return {};
    }
    static const ArtSprite* Find(const std::string& name) {
        for (const ArtCollection& c : collections())
            for (const ArtSprite& s : c.sprites)
                if (s.name == name) return &s;
        return nullptr;
    }
    static const ArtSprite& Get(const std::string& name) {
        const ArtSprite* s = Find(name);
        if (!s) throw std::runtime_error("no sprite " + name);
        return *s;
    }

private:
    static inline std::vector<ArtCollection>* collections_ = nullptr;
    static inline std::vector<ArtSprite>* pictures_ = nullptr;
};

std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// Sprite names the game's code sets by name.
std::vector<std::string> NamesTheGameUses() {
    std::vector<std::string> names{"hex_black",
                                   "hex_edge_tl",
                                   "hex_edge_t",
                                   "hex_edge_tr",
                                   "hex_edge_b",
                                   "hex_edge_bl",
                                   "hex_edge_br",
                                   "game_top_booster_bomb",
                                   "game_top_booster_rocket",
                                   "top_bar_xp",
                                   "text_ready",
                                   "text_go",
                                   "text_time",
                                   "text_overtime",
                                   "text_zennik",
                                   "currency_coins",
                                   "currency_gems",
                                   "button_ok",
                                   "button_cancel",
                                   "button_highlight",
                                   "button_disabled",
                                   "tournament_bot_button",
                                   "tournament_bot_button_disabled",
                                   "item_odd",
                                   "item_even",
                                   "item_player",
                                   "bottom_team_battle_red",
                                   "bottom_team_battle_blue",
                                   "silhouette_connecting",
                                   "silhouette_connected",
                                   "player_kitty"};
    for (auto group : {Numbered("square", 1, 6), Numbered("powerup", 1, 5), Numbered("wheel_light", 1, 4, "on"),
                       Numbered("wheel_light", 1, 4, "off"), Numbered("random_player", 0, 16)}) {
        names.insert(names.end(), group.begin(), group.end());
    }
    return names;
}

TEST_F(ArtBookTest, DrawsEverySpriteTheGameAsksForByName) {
    for (const std::string& name : NamesTheGameUses()) EXPECT_NE(Find(name), nullptr) << name;
}

TEST_F(ArtBookTest, DrawsThePlayerPicturesLoadedAsTextures) {
    std::set<std::string> names;
    for (const ArtSprite& p : pictures()) names.insert(p.name);
    EXPECT_EQ(names, (std::set<std::string>{"player_icon_self", "player_icon_random1", "player_icon_random2",
                                            "player_icon_random3", "player_icon_default"}));
}

// One sprite object switches among the names of a group by name, so they must
// come from one collection.
TEST_F(ArtBookTest, NamesOneSpriteSwitchesBetweenShareACollection) {
    std::vector<std::vector<std::string>> groups{
        // the team-battle goal and reward icon: a power-up, a booster, the XP star or a gem
        [] {
            auto g = Numbered("powerup", 1, 5);
            auto sq = Numbered("square", 1, 6);
            g.insert(g.end(), sq.begin(), sq.end());
            g.insert(g.end(), {"game_top_booster_bomb", "game_top_booster_rocket", "top_bar_xp"});
            return g;
        }(),
        {"text_ready", "text_go", "text_time", "text_overtime", "text_zennik"},
        {"silhouette_connecting", "silhouette_connected"},
        {"button_ok", "button_cancel"},
        {"button_highlight", "button_disabled"},
        {"tournament_bot_button", "tournament_bot_button_disabled"},
        {"item_odd", "item_even", "item_player"},
        {"bottom_team_battle_red", "bottom_team_battle_blue"},
        {"currency_coins", "currency_gems"},
        [] {
            auto g = Numbered("wheel_light", 1, 4, "on");
            auto off = Numbered("wheel_light", 1, 4, "off");
            g.insert(g.end(), off.begin(), off.end());
            return g;
        }(),
        [] {
            auto g = Numbered("random_player", 0, 16);
            g.push_back("player_kitty");
            return g;
        }(),
    };
    for (const auto& group : groups) {
        const std::string first = CollectionOf(group.front());
        for (const std::string& name : group) EXPECT_EQ(CollectionOf(name), first) << name << " vs " << group.front();
    }
    EXPECT_EQ(CollectionOf("hex_black"), CollectionOf("hex_edge_t")) << "the board batches take one collection each";
}

TEST_F(ArtBookTest, WrittenIndexNamesEverySpriteExactlyOnceWhereItLives) {
    const test::TempDir scratch;
    const fs::path& dir = scratch.Path();
    ASSERT_TRUE(ArtWriter::Write(dir, collections(), pictures()));
    const auto index = nlohmann::json::parse(std::ifstream(dir / "sprites" / "index.json"));
    std::map<std::string, int> seen;
    std::size_t total = 0;
    for (const ArtCollection& c : collections()) {
        const auto def = nlohmann::json::parse(std::ifstream(dir / "sprites" / (c.name + ".json")));
        EXPECT_TRUE(fs::exists(dir / "materials" / (c.name + ".json"))) << c.name;
        for (const auto& s : def["sprites"]) {
            const std::string name = s["name"];
            ++seen[name];
            ++total;
            EXPECT_EQ(index.value(name, ""), c.name) << name;
        }
    }
    EXPECT_EQ(index.size(), total);
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
    for (const ArtSprite& p : pictures()) EXPECT_TRUE(fs::exists(dir / "textures" / (p.name + ".png"))) << p.name;
}

TEST_F(ArtBookTest, SpriteDefinitionsAreSound) {
    for (const ArtCollection& c : collections()) {
        for (const ArtSprite& s : c.sprites) {
            SCOPED_TRACE(s.name);
            EXPECT_FALSE(s.image.empty());
            EXPECT_GE(s.pivotX, 0);
            EXPECT_LE(s.pivotX, 1);
            EXPECT_GE(s.pivotY, 0);
            EXPECT_LE(s.pivotY, 1);
            for (int b : s.border) EXPECT_GE(b, 0);
            // A nine-slice needs a centre left between its borders.
            EXPECT_LT(s.border[0] + s.border[1], s.image.width());
            EXPECT_LT(s.border[2] + s.border[3], s.image.height());
            int x, y, w, h;
            EXPECT_TRUE(s.image.OpaqueBounds(8, x, y, w, h)) << "nothing visible";
        }
    }
}

// A drawing that runs off its canvas is cut straight at the edge; only art meant to
// meet its edges (sliced, tiled or stretched) may have visible edge pixels.
TEST_F(ArtBookTest, NothingIsClippedByItsCanvas) {
    for (const ArtCollection& c : collections()) {
        for (const ArtSprite& s : c.sprites) {
            if (s.edgeToEdge) continue;
            const Image& img = s.image;
            int worst = 0;
            for (int x = 0; x < img.width(); ++x)
                worst = std::max({worst, +img.At(x, 0).a, +img.At(x, img.height() - 1).a});
            for (int y = 0; y < img.height(); ++y)
                worst = std::max({worst, +img.At(0, y).a, +img.At(img.width() - 1, y).a});
            EXPECT_LE(worst, 2) << s.name << " touches its canvas edge";
        }
    }
}

// The board places the cell background at each cell centre: flat-topped hexagons
// 158 high, columns 137 apart. The drawn cell must fill that without overlapping
// its neighbours.
TEST_F(ArtBookTest, CellBackgroundFitsTheHexGrid) {
    const Image& cell = Get("hex_black").image;
    int x, y, w, h;
    ASSERT_TRUE(cell.OpaqueBounds(128, x, y, w, h));
    EXPECT_GE(h, 150);
    EXPECT_LE(h, 158);
    // Corner to corner: 2 x 158 / sqrt(3) = 182.4 at most.
    EXPECT_GE(w, 174);
    EXPECT_LE(w, 183);
    // Flat top and bottom, pointed left and right.
    EXPECT_GT(cell.At(cell.width() / 2, y + 2).a, 128);
    EXPECT_LT(cell.At(x + 4, y + 4).a, 16);
    EXPECT_GT(cell.At(x + 2, y + h / 2).a, 64);
    // Centred on the sprite's pivot.
    EXPECT_NEAR(x + w / 2.0, cell.width() / 2.0, 1.5);
    EXPECT_NEAR(y + h / 2.0, cell.height() / 2.0, 1.5);
}

// Each outline side is drawn round the cell centre: its ink must lie on its own side.
TEST_F(ArtBookTest, EachOutlineSideLiesOnItsSideOfTheCell) {
    struct Side {
        const char* name;
        double dx, dy;  // direction from the cell centre on screen (y down)
    };
    const double s = std::sqrt(3.0) / 2;
    const Side sides[] = {{"hex_edge_t", 0, -1},    {"hex_edge_b", 0, 1},     {"hex_edge_tl", -s, -0.5},
                          {"hex_edge_tr", s, -0.5}, {"hex_edge_bl", -s, 0.5}, {"hex_edge_br", s, 0.5}};
    const Image& first = Get("hex_edge_t").image;
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        const ArtSprite& edge = Get(side.name);
        EXPECT_EQ(edge.image.width(), first.width());
        EXPECT_EQ(edge.image.height(), first.height());
        EXPECT_EQ(edge.pivotX, 0.5);
        EXPECT_EQ(edge.pivotY, 0.5);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < edge.image.height(); ++y) {
            for (int x = 0; x < edge.image.width(); ++x) {
                const double a = edge.image.At(x, y).a;
                sx += a * (x + 0.5 - edge.image.width() / 2.0);
                sy += a * (y + 0.5 - edge.image.height() / 2.0);
                n += a;
            }
        }
        ASSERT_GT(n, 0);
        const double cx = sx / n, cy = sy / n, len = std::hypot(cx, cy);
        // The middle of a side is 79 px (half the cell height) from the centre.
        EXPECT_NEAR(len, 79, 8);
        EXPECT_GT((cx * side.dx + cy * side.dy) / len, 0.98);
    }
}

// Gems are told apart by shape as well as colour: their silhouettes differ.
TEST_F(ArtBookTest, GemsDifferInShapeAndInColour) {
    std::vector<const Image*> gems;
    for (const std::string& n : Numbered("square", 1, 6)) gems.push_back(&Get(n).image);
    auto hueOf = [](const Image& img) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const Pixel& p : img.pixels()) {
            if (p.a < 250) continue;
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
        // Angle of the mean colour on the colour wheel, degrees.
        const double x = (2 * r - g - b) / 2, y = std::sqrt(3.0) / 2 * (g - b);
        return std::atan2(y, x) * 180 / 3.14159265358979;
    };
    for (std::size_t i = 0; i < gems.size(); ++i) {
        for (std::size_t j = i + 1; j < gems.size(); ++j) {
            ASSERT_EQ(gems[i]->width(), gems[j]->width());
            ASSERT_EQ(gems[i]->height(), gems[j]->height());
            int differ = 0, either = 0;
            for (int y = 0; y < gems[i]->height(); ++y) {
                for (int x = 0; x < gems[i]->width(); ++x) {
                    const bool a = gems[i]->At(x, y).a > 128, b = gems[j]->At(x, y).a > 128;
                    differ += a != b;
                    either += a || b;
                }
            }
            EXPECT_GT(double(differ) / either, 0.12) << "square" << i + 1 << " and square" << j + 1 << " look alike";
            double dh = std::fabs(hueOf(*gems[i]) - hueOf(*gems[j]));
            dh = std::min(dh, 360 - dh);
            EXPECT_GT(dh, 18) << "square" << i + 1 << " and square" << j + 1 << " share a hue";
        }
    }
}

TEST_F(ArtBookTest, GemsFitInsideACell) {
    int cx, cy, cw, ch;
    ASSERT_TRUE(Get("hex_black").image.OpaqueBounds(128, cx, cy, cw, ch));
    for (const std::string& n : Numbered("square", 1, 6)) {
        int x, y, w, h;
        ASSERT_TRUE(Get(n).image.OpaqueBounds(128, x, y, w, h));
        EXPECT_LE(h, ch - 20) << n;
        EXPECT_LE(w, ch - 20) << n;
    }
}

// The HUD's time bar arithmetic counts on these widths (153 + the middle + 153, and a
// middle sprite 2040 wide); the booster bar's glow travels 485.
TEST_F(ArtBookTest, HudBarsHaveTheWidthsTheHudComputesWith) {
    EXPECT_EQ(Get("game_bar_left").image.width(), 153);
    EXPECT_EQ(Get("game_bar_right").image.width(), 153);
    EXPECT_EQ(Get("game_bar_mid").image.width(), 2040);
    EXPECT_EQ(Get("booster_bar_fill").image.width(), 485);
    EXPECT_EQ(Get("game_bar_left").image.height(), Get("game_bar_mid").image.height());
    EXPECT_EQ(Get("game_bar_right").image.height(), Get("game_bar_mid").image.height());
}

// The lightning bolt is laid as a row of tiles: both ends must meet at one height.
TEST_F(ArtBookTest, BoltTileJoinsItselfEndToEnd) {
    const Image& bolt = Get("fx_bolt").image;
    for (int y = 0; y < bolt.height(); ++y) {
        EXPECT_NEAR(bolt.At(0, y).a, bolt.At(bolt.width() - 1, y).a, 40) << "row " << y;
    }
}

TEST_F(ArtBookTest, AtlasesAreNotMostlyEmpty) {
    for (const ArtCollection& c : collections()) {
        Atlas atlas;
        ASSERT_TRUE(atlas.Build(c)) << c.name;
        double used = 0;
        for (const ArtSprite& s : c.sprites) used += double(s.image.width()) * s.image.height();
        const double area = double(atlas.image().width()) * atlas.image().height();
        EXPECT_GT(used / area, 0.6) << c.name << ": " << atlas.image().width() << " x " << atlas.image().height();
    }
}

TEST_F(ArtBookTest, DrawingIsTheSameEveryTime) {
    const Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    const auto again = ArtBook::Collections(*font);
    ASSERT_EQ(again.size(), collections().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        ASSERT_EQ(again[i].sprites.size(), collections()[i].sprites.size());
        for (std::size_t k = 0; k < again[i].sprites.size(); ++k) {
            EXPECT_EQ(again[i].sprites[k].image.pixels(), collections()[i].sprites[k].image.pixels())
                << again[i].sprites[k].name;
        }
    }
}

}  // namespace
}  // namespace mz::artgen
