// A frame of a game drawn headless through the software renderer, as a player would
// see it mid-game: the pieces in their colours on the board, the score and the clock
// in the HUD, the time bar as full as the clock, and the screen's warning frame in the
// last seconds. The frame is also written as a PNG (MZ_SHOT_DIR=folder keeps it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "board/NormalBoardUI.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/TiledSprite.h"
#include "foundation/T.h"
#include "tests/support/TempDir.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/ScriptedPlayer.h"

namespace mz {
namespace {

constexpr int kW = 720, kH = 1280;

class BoardPicture : public ::testing::Test {
protected:
    test::BoardSandbox sandbox{kW, kH};
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(kW, kH);
    RenderSystem render;  // visibility only while the game plays; pixels for the frames looked at
    std::vector<std::uint8_t> pixels;

    BoardPicture() { render.Attach(sandbox.world()); }

    // The average colour of a square of pixels around a world point.
    Color32 At(const Vector3& world, int half = 3) const {
        const Vector3 s = sandbox.camera()->WorldToScreenPoint(world);
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const int x = static_cast<int>(s.x) + dx, y = kH - 1 - (static_cast<int>(s.y) + dy);
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
                r += pixels[i];
                g += pixels[i + 1];
                b += pixels[i + 2];
                ++n;
            }
        return Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                       static_cast<std::uint8_t>(b / n));
    }
    Color32 AtPixel(int x, int yFromTop) const {
        const size_t i = (static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)) * 4;
        return Color32(pixels[i], pixels[i + 1], pixels[i + 2]);
    }
    // Bright, unsaturated pixels (text, the clock's face) in a screen box.
    int LightPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color32 c = AtPixel(x, y);
                n += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return n;
    }
    void Frame() {
        render.SetBackend(backend.get());
        sandbox.Step();
        int w = 0, h = 0;
        pixels = backend->ReadScreenPixels(w, h);
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
};

bool Looks(int colour, Color32 c) {
    switch (colour) {
        case 1:  // red heart
            return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60;
        case 2:  // orange triangle
            return c.r > 170 && c.g > 70 && c.g < c.r - 40 && c.b < 80;
        case 3:  // yellow star
            return c.r > 150 && c.g > 120 && c.b < c.g - 60;
        case 4:  // green diamond
            return c.g > c.r + 40 && c.g > c.b + 30;
        case 5:  // blue drop
            return c.b > c.r + 60 && c.b > 130;
        case 6:  // purple hexagon
            return c.r > c.g + 30 && c.b > c.g + 30;
    }
    return false;
}

TEST_F(BoardPicture, MidGameFrameShowsBoardPiecesHudAndTheWarningFrame) {
    // A short round, as the tutorials set one: six seconds of play bring it into its last seconds.
    sandbox.tutorials->onGameInit = [](GameBoard& board) { board.SetTimeLeft(11.5f); };
    sandbox.StartGame(20015, true, 4);  // six colours
    GameBoard& b = sandbox.board();
    test::ScriptedPlayer player(sandbox, 11);
    for (int i = 0; i < 64 * 6; ++i) {
        player.BeforeFrame();
        sandbox.Step();
    }
    ASSERT_TRUE(sandbox.StepUntilSettled());
    ASSERT_GT(b.Score().Points(), 0);
    while (b.Clock().TimeLeft() > 4.6f) sandbox.Step();  // inside the last seconds: the frame shows its warning
    Frame();
    sandbox.Step(2);
    b.SetTimeActive(false);
    Frame();

    // Every piece shows its own colour at its centre.
    int checked = 0;
    for (const auto& record : b.Grid().Records()) {
        if (!BoardGrid::canTileBeMatched(record.get()) || record->Object()->HintObj()) continue;
        const Color32 c = At(b.GetGlobalTileCoords(static_cast<float>(record->X()), static_cast<float>(record->Y())));
        EXPECT_TRUE(Looks(record->Param(), c))
            << "colour " << record->Param() << " at (" << record->X() << ", " << record->Y() << ") looks " << int(c.r)
            << " " << int(c.g) << " " << int(c.b);
        ++checked;
    }
    EXPECT_GT(checked, 60);

    // The score is written on its plate, the seconds on the stopwatch.
    NormalBoardUI* hud = sandbox.root()->boardUi.Get();
    EXPECT_EQ(hud->scoreText->Text(), T::FormatNumber(b.Score().Points()));
    const Vector3 score = sandbox.camera()->WorldToScreenPoint(hud->scoreText->transform().position());
    const int sx = static_cast<int>(score.x), sy = kH - static_cast<int>(score.y);
    EXPECT_GT(LightPixels(sx - 100, sy - 25, sx + 100, sy + 25), 150) << "white digits on the plate";
    const Color32 plate = AtPixel(sx - 120, sy);
    EXPECT_GT(plate.b, plate.r + 40) << "a blue plate around them";
    EXPECT_EQ(hud->progressText->Text(), "5");

    // The time bar is lit up to the clock's share and dark beyond it.
    const float share = b.Clock().TimeLeft() / b.Clock().TotalTime();
    const Vector3 barLeft = sandbox.camera()->WorldToScreenPoint(hud->progressPSCont->transform().position());
    const int barY = kH - static_cast<int>(barLeft.y);
    const float barPixels = 1148.0f * kW / 1280.0f;
    const Color32 lit = AtPixel(static_cast<int>(barLeft.x + barPixels * share * 0.5f), barY);
    const Color32 unlit = AtPixel(static_cast<int>(barLeft.x + barPixels * 0.6f), barY);
    EXPECT_GT(lit.g + lit.b, 350) << "the filled part is light cyan";
    EXPECT_LT(unlit.g + unlit.b, 300) << "the empty part is dark";

    // The warning frame runs round the screen's edge in yellow.
    const Color32 edge = AtPixel(1, kH / 2), inside = AtPixel(60, kH / 2);  // the outer rim
    EXPECT_GT(edge.r, inside.r + 40);
    EXPECT_GT(edge.g, inside.g + 40);
    EXPECT_GT(edge.r, edge.b + 60);

    test::TempDir dir;
    const char* keep = std::getenv("MZ_SHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / "board_midgame.png";
    ASSERT_TRUE(WritePng(file.string(), pixels, kW, kH));
    EXPECT_GT(std::filesystem::file_size(file), 100000u) << "a full picture, not a blank one";
}

// The board's effect layer: every effect object of a given template name.
std::vector<GameObject*> EffectsNamed(test::BoardSandbox& sandbox, const char* name) {
    std::vector<GameObject*> out;
    GameObject* effects = sandbox.board().SceneObjects().effectsCont.Get();
    for (int i = 0; effects && i < effects->transform().childCount(); ++i)
        if (GameObject& o = effects->transform().GetChild(i)->gameObject(); o.name() == name) out.push_back(&o);
    return out;
}

TEST_F(BoardPicture, SpecialsShowABlastFireballsLightningAndThePotionsColour) {
    // A bomb and a rocket on a board of six colours; a lightning, a potion and a mine go on
    // pieces of groups: the potion's 5s at the right, the lightning's 3s at the bottom, the
    // mine's 1s beside the rocket.
    const std::vector<std::string> rows = {"0000005", "0B00005", "0000005", "0000000",
                                           "0000000", "00000R1", "0000001", "0033301"};
    GameBoard& b = sandbox.StartOnRows(91501, rows, {1, 2, 3, 4, 5, 6});
    b.SetTimeActive(false);
    const auto lightning = b.GetMainTile(3, 7), potion = b.GetMainTile(6, 1);
    lightning->Object()->AddPowerup(Constants::POWERUP_LIGHTNING);
    potion->Object()->AddPowerup(Constants::POWERUP_POTION);
    b.GetMainTile(6, 6)->Object()->AddPowerup(Constants::POWERUP_BOMB);
    sandbox.Step(20);
    const int potionColour = potion->Param();
    const int boltColour = lightning->Param();
    // The bomb tapped, then in its pause the three groups, the rocket's last: the mine's
    // blast takes the rocket with it.
    sandbox.PressCell(1, 1);
    for (const auto& [x, y] : {std::pair{6, 1}, std::pair{3, 7}, std::pair{6, 6}}) sandbox.PressCell(x, y);
    ASSERT_EQ(b.Stats().boosterBombs + b.Stats().boosterRockets, 2);
    sandbox.StepSeconds(0.2f);  // the bolts are all lit, the fireballs on their way
    Frame();

    // The bomb's blast glows orange over its cell, which is empty now.
    const Color32 blast = At(b.GetGlobalTileCoords(1, 1), 6);
    EXPECT_GT(blast.r, 200) << "blast " << int(blast.r) << " " << int(blast.g) << " " << int(blast.b);
    EXPECT_GT(blast.g, 150) << "white-hot, where the empty cell would be dark blue";

    // Twelve fireballs, bright where each one is.
    const auto fireballs = EffectsNamed(sandbox, "FireballParticleSystem");
    EXPECT_EQ(fireballs.size(), 12u);
    int bright = 0;
    for (GameObject* f : fireballs) {
        const Vector3 s = sandbox.camera()->WorldToScreenPoint(f->transform().position());
        if (s.x < 10 || s.y < 10 || s.x > kW - 10 || s.y > kH - 10) continue;  // already off screen
        const Color32 c = At(f->transform().position(), 4);
        bright += c.r > 200 && c.g > 120;
    }
    EXPECT_GE(bright, 6) << "the fireballs still over the board are bright";

    // A bolt runs from the lightning to every piece of its colour: light blue along it.
    const auto bolts = EffectsNamed(sandbox, "LightningBolt");
    ASSERT_FALSE(bolts.empty());
    int lit = 0;
    for (GameObject* bolt : bolts) {
        const float length = bolt->GetComponentInChildren<TiledSprite>()->dimensions().x;
        if (length < 300) continue;  // short ones sit under the blast of their own removal
        const Vector3 mid = bolt->transform().TransformPoint({length * 0.5f, 0.0f, 0.0f});
        const Color32 c = At(mid, 1);
        lit += c.b > 170 && c.b >= c.r;
    }
    EXPECT_GT(lit, 0) << "of " << bolts.size() << " bolts of colour " << boltColour;

    // The potion's flask hangs over its cell in a strong colour.
    const auto potions = EffectsNamed(sandbox, "PowerupBoard3");
    ASSERT_EQ(potions.size(), 1u);
    const Vector3 flask = sandbox.camera()->WorldToScreenPoint(potions[0]->transform().position());
    int strong = 0;  // pixels of a strong colour round the flask
    for (int y = kH - static_cast<int>(flask.y) - 30; y < kH - static_cast<int>(flask.y) + 30; ++y)
        for (int x = static_cast<int>(flask.x) - 30; x < static_cast<int>(flask.x) + 30; ++x) {
            const Color32 c = AtPixel(x, y);
            strong += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 120;
        }
    EXPECT_GT(strong, 150) << "the potion's liquid in its cycling colour, over the dark board";

    test::TempDir dir;
    const char* keep = std::getenv("MZ_SHOT_DIR");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : dir.Path();
    ASSERT_TRUE(WritePng((folder / "board_specials.png").string(), pixels, kW, kH));

    // After the refill the potion's cells show its colour.
    ASSERT_TRUE(sandbox.StepUntilSettled());
    sandbox.StepSeconds(0.5f);
    Frame();
    int recoloured = 0;
    for (const HexTile* cell : BoardGrid::getPotionArea(b.Grid().Cells().GetTile(6, 1))) {
        const auto record = b.GetMainTile(cell->X(), cell->Y());
        if (!BoardGrid::canTileBeMatched(record.get()) || record->Object()->HintObj()) continue;
        ASSERT_EQ(record->Param(), potionColour);
        const Color32 c = At(b.GetGlobalTileCoords(static_cast<float>(cell->X()), static_cast<float>(cell->Y())));
        EXPECT_TRUE(Looks(potionColour, c))
            << cell->X() << ", " << cell->Y() << " looks " << int(c.r) << " " << int(c.g) << " " << int(c.b);
        ++recoloured;
    }
    EXPECT_GT(recoloured, 8);
    ASSERT_TRUE(WritePng((folder / "board_potion.png").string(), pixels, kW, kH));
}

}  // namespace
}  // namespace mz
