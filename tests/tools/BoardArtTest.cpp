// What a player sees of the board's art, checked on the drawn pixels: gems lit without
// hard edges and with their twinkle on the gem, a bomb that stands out on a dark cell,
// an outline that reads as a rim, and a highlight that leaves the piece clear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/BoardArt.h"
#include "tools/artgen/Font.h"
#include "tools/artgen/PieceArt.h"

namespace mz::artgen {
namespace {

class BoardArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const Font* font = Font::Default();
        ASSERT_NE(font, nullptr) << "the art needs " << Font::kPath;
        board_ = new ArtCollection(BoardArt::Draw(*font));
    }
    static void TearDownTestSuite() {
        delete board_;
        board_ = nullptr;
    }
    static const Image& Get(const std::string& name) {
        for (const ArtSprite& s : board_->sprites)
            if (s.name == name) return s.image;
        throw std::runtime_error("no sprite " + name);
    }

private:
    static inline ArtCollection* board_ = nullptr;
};

// Perceived brightness 0..255.
double Luma(const Pixel& p) {
    return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

// Relative luminance of a colour, 0..1, as contrast ratios use it.
double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Contrast(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// Pixels whose whole (2m+1)-square neighbourhood is opaque: the gem's body away from
// its silhouette.
std::vector<std::vector<bool>> Interior(const Image& img, int m) {
    std::vector<std::vector<bool>> in(img.height(), std::vector<bool>(img.width(), false));
    for (int y = m; y < img.height() - m; ++y) {
        for (int x = m; x < img.width() - m; ++x) {
            bool all = true;
            for (int dy = -m; dy <= m && all; ++dy)
                for (int dx = -m; dx <= m && all; ++dx) all = img.At(x + dx, y + dy).a >= 250;
            in[y][x] = all;
        }
    }
    return in;
}

const char* const kGems[] = {"square1", "square2", "square3", "square4", "square5", "square6"};

// A gloss that starts at full strength below a pointed top draws a hard line across the
// gem: from one row to the next its light jumps from nothing to near white. Its light is
// what the gem shows with the gloss minus what it shows without.
TEST_F(BoardArtTest, GemGlossRisesAndFadesWithoutAHardLineAcrossTheGem) {
    for (int index = 0; index < PieceArt::kGemCount; ++index) {
        SCOPED_TRACE(kGems[index]);
        const Image lit = PieceArt::Gem(index, true).image, plain = PieceArt::Gem(index, false).image;
        ASSERT_EQ(lit.pixels(), Get(kGems[index]).pixels()) << "the board's gem is the one judged";
        double previous = -1, worst = 0, brightest = 0;
        int worstRow = -1;
        for (int y = 0; y < lit.height(); ++y) {
            double sum = 0;
            int n = 0;
            for (int x = 0; x < lit.width(); ++x) {
                if (lit.At(x, y).a < 255 || plain.At(x, y).a < 255) continue;
                sum += Luma(lit.At(x, y)) - Luma(plain.At(x, y));
                ++n;
            }
            if (n < 3) {
                previous = -1;
                continue;
            }
            const double mean = sum / n;
            brightest = std::max(brightest, mean);
            if (previous >= 0 && std::fabs(mean - previous) > worst) {
                worst = std::fabs(mean - previous);
                worstRow = y;
            }
            previous = mean;
        }
        EXPECT_GT(brightest, 15) << "no gloss to be seen";
        EXPECT_LT(worst, 10) << "the gloss jumps by " << worst << " at row " << worstRow;
    }
}

// The twinkle is the gem's own light: every near-white pixel of it lies well inside the
// gem's body, none over the shadow or the empty corners of the sprite.
TEST_F(BoardArtTest, GemSparkleSitsInsideTheGem) {
    for (const char* name : kGems) {
        SCOPED_TRACE(name);
        const Image& gem = Get(name);
        const auto in = Interior(gem, 3);
        int sparkle = 0, outside = 0;
        for (int y = 0; y < gem.height(); ++y) {
            for (int x = 0; x < gem.width(); ++x) {
                const Pixel p = gem.At(x, y);
                if (p.a < 200 || std::min({p.r, p.g, p.b}) < 240) continue;
                ++sparkle;
                outside += !in[y][x];
            }
        }
        EXPECT_GT(sparkle, 10) << "no twinkle to be seen";
        EXPECT_EQ(outside, 0) << "twinkle pixels off the gem";
    }
}

// The bomb's edge, where it meets the cell, must stand clear of the dark cell colour.
TEST_F(BoardArtTest, BombEdgeContrastsWithTheDarkCell) {
    const Image& cell = Get("hex_black");
    const Pixel c = cell.At(cell.width() / 2, cell.height() / 2);
    const double cellLuminance = Luminance(c.r, c.g, c.b);
    for (const char* name : {"booster_bomb"}) {
        SCOPED_TRACE(name);
        const Image& bomb = Get(name);
        const auto body = Interior(bomb, 0);  // opaque pixels
        const auto inner = Interior(bomb, 4);
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < bomb.height(); ++y) {
            for (int x = 0; x < bomb.width(); ++x) {
                if (!body[y][x] || inner[y][x]) continue;  // the opaque ring along the silhouette
                const Pixel p = bomb.At(x, y);
                r += p.r;
                g += p.g;
                b += p.b;
                ++n;
            }
        }
        ASSERT_GT(n, 100);
        EXPECT_GE(Contrast(Luminance(r / n, g / n, b / n), cellLuminance), 3.0);
    }
}

struct Side {
    const char* name;
    double dx, dy;  // from the cell centre to the middle of the side, on screen (y down)
};
const double kS = std::sqrt(3.0) / 2;
// clang-format off
const Side kSides[] = {
    {"hex_edge_t", 0, -1},
    {"hex_edge_b", 0, 1},
    {"hex_edge_tl", -kS, -0.5},
    {"hex_edge_tr", kS, -0.5},
    {"hex_edge_bl", -kS, 0.5},
    {"hex_edge_br", kS, 0.5},
};
// clang-format on

// Opaque run across the side at `along` px from its middle (towards a corner), and the
// brightness range of its opaque pixels.
void Across(const Image& img, const Side& side, double along, int& thickness, double& range) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0, apothem = BoardArt::kCellHeight / 2;
    const double ux = -side.dy, uy = side.dx;  // along the side
    thickness = 0;
    double lo = 255, hi = 0;
    for (double t = -24; t <= 24; t += 1) {
        const int x = static_cast<int>(std::floor(cx + side.dx * (apothem + t) + ux * along));
        const int y = static_cast<int>(std::floor(cy + side.dy * (apothem + t) + uy * along));
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
        const Pixel p = img.At(x, y);
        if (p.a >= 128) ++thickness;
        if (p.a >= 250) {
            lo = std::min(lo, Luma(p));
            hi = std::max(hi, Luma(p));
        }
    }
    range = hi >= lo ? hi - lo : 0;
}

// A flat bar has one width and one colour all along; the rim swells into a pearl at each
// corner and is lit across its width.
TEST_F(BoardArtTest, OutlineSidesAreShapedRimsNotFlatBars) {
    const double corner = BoardArt::kCellRadius / 2;  // from the side's middle to its corner
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        const Image& img = Get(side.name);
        int middle = 0, end1 = 0, end2 = 0;
        double range = 0, unused = 0;
        Across(img, side, 0, middle, range);
        Across(img, side, corner, end1, unused);
        Across(img, side, -corner, end2, unused);
        ASSERT_GT(middle, 8) << "no rim across the middle of the side";
        EXPECT_GE(end1, 1.3 * middle);
        EXPECT_GE(end2, 1.3 * middle);
        EXPECT_GE(range, 60) << "the rim is one flat colour across";
    }
}

// Laid over a piece at up to 30 % alpha, the highlight must not fog the piece: clear in
// the middle, a light glow towards the cell's edge, and no grey anywhere.
TEST_F(BoardArtTest, HighlightLeavesThePieceClearAndGlowsTowardsTheEdge) {
    const Image& h = Get("hex_highlight");
    const double cx = h.width() / 2.0, cy = h.height() / 2.0, apothem = BoardArt::kCellHeight / 2;
    int strongest = 0, middle = 0, grey = 0;
    for (int y = 0; y < h.height(); ++y) {
        for (int x = 0; x < h.width(); ++x) {
            const Pixel p = h.At(x, y);
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < 0.4 * apothem) middle = std::max(middle, +p.a);
            if (std::fabs(y + 0.5 - cy) > 0.8 * apothem) strongest = std::max(strongest, +p.a);
            if (p.a >= 16 && Luma(p) < 230) ++grey;
        }
    }
    EXPECT_LE(middle, 8) << "the middle of the piece is covered";
    EXPECT_GE(strongest, 200) << "no glow at the edge";
    EXPECT_EQ(grey, 0);
}

}  // namespace
}  // namespace mz::artgen
