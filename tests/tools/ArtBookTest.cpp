// The game's whole art set: every sprite name the game asks for exists, names that
// one sprite switches between share a collection, the board art fits the hexagonal
// grid, the gems differ in shape as well as colour, and nothing is clipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/artgen/ArtBook.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Atlas.h"

namespace mz::artgen {
namespace {

namespace fs = std::filesystem;

const ArtTables kTables{5};

// Drawn once for the whole suite: the drawing is the slow part.
class ArtBookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const Font* font = Font::Default();
        ASSERT_NE(font, nullptr) << "the art needs " << Font::kPath;
        collections_ = new std::vector<ArtCollection>(ArtBook::Collections(*font, kTables));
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

// What the board scene's templates draw with: the piece overlays, the HUD, the centre
// texts and the effects of matches, boosters and power-ups, each in the collection the
// templates name.
std::vector<std::pair<std::string, std::string>> BoardSceneArt() {
    // clang-format off
    std::vector<std::pair<std::string, std::string>> art{
        {"hex_selected", "board"}, {"hex_hint", "board"}, {"hex_tutorial", "board"},
        {"hex_highlight", "board"}, {"powerup_spawn_flash", "board"},
        {"booster_bomb", "board"}, {"booster_rocket", "board"}, {"booster_vrocket", "board"},
        {"game_top_booster_vrocket", "board"}, {"powerup_badge", "board"},
        {"powerup3_liquid", "board"}, {"powerup3_flask", "board"},
        {"fx_glow", "board"}, {"fx_spark", "board"}, {"fx_star", "board"}, {"fx_ring", "board"},
        {"fx_smoke", "board"}, {"fx_bubble", "board"}, {"fx_shard", "board"}, {"fx_fireball", "board"},
        {"fx_blast", "board"}, {"fx_trail", "board"}, {"fx_bolt", "board"}, {"fx_bolt_end", "board"},
        {"fx_line", "board"}, {"screen_edge", "board"},
        {"game_bar_left", "ui"}, {"game_bar_mid", "ui"}, {"game_bar_right", "ui"}, {"game_bar_frame", "ui"},
        {"game_bar_glow", "ui"}, {"booster_bar_frame", "ui"}, {"booster_bar_fill", "ui"},
        {"booster_bar_glow", "ui"}, {"button_pause", "ui"}, {"hud_clock", "ui"}, {"hud_score_plate", "ui"},
        {"hud_bar_cap_left", "ui"}, {"hud_bar_cap_right", "ui"},
        {"text_hourglass", "texts"},
    };
    // clang-format on
    for (const std::string& n : Numbered("powerup", 1, 5)) art.emplace_back(n, "board");
    return art;
}

// What the menus' and windows' scenes draw with, all in one collection.
std::vector<std::string> MenuSceneArt() {
    // clang-format off
    return {
        "top_bar_bg", "bottom_bar_bg", "top_bar_slot", "team_bar_bg", "team_bar_red", "team_bar_blue",
        "team_bar_marker", "ticker_band", "slider_track", "slider_fill", "slider_knob", "toggle_on", "toggle_off",
        "badge_spinner", "icon_settings", "icon_sound_on", "icon_sound_off", "icon_support", "icon_achievements",
        "icon_leaderboards", "icon_gift", "arrow_pointer", "logo_social", "logo_games_service",
        "levelup_rays", "levelup_badge", "arrow_up", "mascot_red", "mascot_blue", "wheel_mascot", "speech_bubble",
        "icon_time", "badge_free", "out_of_time_frame_top", "out_of_time_frame_bottom", "button_social",
        "powerup_slot", "badge_winner",
    };
    // clang-format on
}

TEST_F(ArtBookTest, DrawsEverySpriteTheGameAsksForByName) {
    for (const std::string& name : NamesTheGameUses()) EXPECT_NE(Find(name), nullptr) << name;
}

TEST_F(ArtBookTest, DrawsTheBoardSceneArtInTheCollectionsItsTemplatesName) {
    for (const auto& [name, collection] : BoardSceneArt()) EXPECT_EQ(CollectionOf(name), collection) << name;
}

TEST_F(ArtBookTest, DrawsTheMenuAndWindowArtInOneCollection) {
    for (const std::string& name : MenuSceneArt()) EXPECT_EQ(CollectionOf(name), "menus") << name;
}

// A nine-sliced sprite is stretched by repeating its middle band: every column of the
// band must look the same, or a shape in it smears when the sprite grows wider; rows of
// the band may only change colour (a gradient stretches well), not shape.
TEST_F(ArtBookTest, SlicedSpritesStretchOnlyWhereTheyAreUniform) {
    auto differ = [](const Image& img, int x0, int y0, int x1, int y1, int n, bool columns) {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            const Pixel a = columns ? img.At(x0, y0 + i) : img.At(x0 + i, y0);
            const Pixel b = columns ? img.At(x1, y1 + i) : img.At(x1 + i, y1);
            sum += columns
                       ? (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a)) / 4.0
                       : std::abs(a.a - b.a);
        }
        return sum / n;
    };
    for (const ArtCollection& c : collections()) {
        for (const ArtSprite& s : c.sprites) {
            const auto& [l, r, t, b] = s.border;
            const Image& img = s.image;
            SCOPED_TRACE(s.name);
            if (l > 0 || r > 0) {
                // First and last column of the stretched band.
                EXPECT_LE(differ(img, l, 0, img.width() - r - 1, 0, img.height(), true), 3.0);
            }
            if (t > 0 || b > 0) {
                EXPECT_LE(differ(img, 0, t, 0, img.height() - b - 1, img.width(), false), 3.0);
            }
        }
    }
}

// A switch reads at a glance: the knob on the right and a green track when on, the knob
// on the left and a grey track when off.
TEST_F(ArtBookTest, SwitchesShowTheirStateByKnobSideAndColour) {
    // clang-format off
    const struct { const char* name; bool on; } cases[] = {
        {"toggle_on", true},
        {"toggle_off", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image& img = Get(c.name).image;
        double sx = 0, n = 0, r = 0, g = 0, b = 0, m = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const Pixel p = img.At(x, y);
                if (p.a < 250) continue;
                if (std::min({p.r, p.g, p.b}) > 225) {  // the white knob
                    sx += x;
                    ++n;
                } else {
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++m;
                }
            }
        }
        ASSERT_GT(n, 200);
        ASSERT_GT(m, 200);
        EXPECT_EQ(sx / n > img.width() / 2.0, c.on) << "knob side";
        const double saturation = std::max({r, g, b}) / m - std::min({r, g, b}) / m;
        if (c.on) {
            EXPECT_GT(g, 1.3 * r);
            EXPECT_GT(g, 1.3 * b);
        } else {
            EXPECT_LT(saturation, 40) << "an off switch is grey";
        }
    }
}

// Mean colour of the opaque pixels.
Pixel MeanColour(const Image& img) {
    double r = 0, g = 0, b = 0, n = 0;
    for (const Pixel& p : img.pixels()) {
        if (p.a < 250) continue;
        r += p.r;
        g += p.g;
        b += p.b;
        ++n;
    }
    return Pixel{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                 255};
}

// The teams are told apart by their mascots' colours.
TEST_F(ArtBookTest, TeamMascotsWearTheirTeamsColours) {
    const Pixel red = MeanColour(Get("mascot_red").image), blue = MeanColour(Get("mascot_blue").image);
    EXPECT_GT(red.r, red.b + 60);
    EXPECT_GT(blue.b, blue.r + 60);
}

// The new level's number is written over the badge's middle in the dark ink: the middle
// must be light.
TEST_F(ArtBookTest, LevelUpBadgeLeavesALightMiddleForTheNumber) {
    const ArtSprite& badge = Get("levelup_badge");
    for (int dy = -30; dy <= 30; dy += 10) {
        for (int dx = -30; dx <= 30; dx += 10) {
            const Pixel p = badge.image.At(128 + dx, 118 + dy);
            EXPECT_GT(0.299 * p.r + 0.587 * p.g + 0.114 * p.b, 200) << dx << ", " << dy;
        }
    }
}

// The bubble's tail lies in its lower left corner, which slicing keeps whole.
TEST_F(ArtBookTest, SpeechBubbleTailStaysInItsKeptCorner) {
    const ArtSprite& bubble = Get("speech_bubble");
    const Image& img = bubble.image;
    const auto& [l, r, t, b] = bubble.border;
    int tail = 0;
    for (int y = img.height() - b; y < img.height(); ++y)
        for (int x = 0; x < l; ++x) tail += img.At(x, y).a > 200;
    int belowBody = 0;  // opaque pixels below the body's bottom edge, outside that corner
    for (int y = img.height() - 32; y < img.height(); ++y)
        for (int x = l; x < img.width(); ++x) belowBody += img.At(x, y).a > 200;
    EXPECT_GT(tail, 150);
    EXPECT_EQ(belowBody, 0);
}

// Layers of one picture are laid over each other at one pivot: they must line up.
TEST_F(ArtBookTest, PotionLayersShareTheIconsFrame) {
    const ArtSprite& icon = Get("powerup3");
    for (const char* layer : {"powerup3_liquid", "powerup3_flask"}) {
        const ArtSprite& s = Get(layer);
        EXPECT_EQ(s.image.width(), icon.image.width()) << layer;
        EXPECT_EQ(s.image.height(), icon.image.height()) << layer;
        EXPECT_EQ(s.pivotX, icon.pivotX) << layer;
        EXPECT_EQ(s.pivotY, icon.pivotY) << layer;
    }
    // The liquid is grey, so the sprite colour alone gives it its hue.
    const Image& liquid = Get("powerup3_liquid").image;
    const Pixel p = liquid.At(56, 80);
    EXPECT_GT(p.a, 250);
    EXPECT_LE(std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}), 6);
    EXPECT_GT(p.r, 150);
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
    ASSERT_TRUE(ArtWriter::Write(dir, collections(), pictures(), ArtBook::Particles()));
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
    for (const ArtParticle& p : ArtBook::Particles()) {
        EXPECT_TRUE(fs::exists(dir / "textures" / (p.picture.name + ".png"))) << p.picture.name;
        EXPECT_TRUE(fs::exists(dir / "materials" / (p.picture.name + ".json"))) << p.picture.name;
        EXPECT_FALSE(index.contains(p.picture.name)) << p.picture.name << " is no sprite";
    }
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
    const auto again = ArtBook::Collections(*font, kTables);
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
