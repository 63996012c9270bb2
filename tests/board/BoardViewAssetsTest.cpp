// What the board's frames make and play is prepared when the board is set up: with the
// templates and sounds taken out of the installation once the game has started, a
// frenzy of boosters and power-ups still finds every one of them.

#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardViewAssets.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "engine/RecordingAudio.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "tests/support/AssetsOverlay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/ScriptedPlayer.h"

namespace mz {
namespace {

namespace fs = std::filesystem;

TEST(BoardViewAssets, EveryNamedTemplateIsPackaged) {
    test::BoardSandbox::RegisterComponents();
    for (const char* name : BoardViewAssets::Templates()) EXPECT_TRUE(Template::Load(name)) << name;
}

class BoardViewAssetsGame : public ::testing::Test {
protected:
    void SetUp() override {
        packaged_ = Resources::AssetRoot();
        powerups_ = NormalBoardInit::POWERUPS;
        Template::ClearCache();  // parsed by earlier tests from the packaged folder
        Resources::SetAssetRoot(overlay_.root());
    }
    void TearDown() override {
        Resources::SetAssetRoot(packaged_);
        Template::ClearCache();
        NormalBoardInit::POWERUPS = powerups_;
    }
    // Takes every file of the folder out of the installation the game reads.
    void RemoveFolder(const std::string& folder) {
        for (const auto& entry : fs::directory_iterator(packaged_ / folder))
            overlay_.Remove(folder + "/" + entry.path().filename().string());
    }

    test::AssetsOverlay overlay_;
    fs::path packaged_;
    std::vector<int> powerups_;
};

TEST_F(BoardViewAssetsGame, AFrenzyOfBoostersAndPowerupsReadsNoTemplateOrSoundAfterTheStart) {
    test::BoardSandbox sandbox;
    sandbox.tutorials->active = {Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS2,
                                 Constants::TUTORIAL_BOOSTERS3};
    NormalBoardInit::POWERUPS = {1, 2, 3, 4, 5};
    sandbox.StartGame(20015, true, 3);
    RemoveFolder("templates");
    RemoveFolder("sounds");
    ASSERT_FALSE(Resources::ReadFile("templates/BombEffect.json")) << "the game sees no templates now";

    test::LogCapture log;
    GameBoard& board = sandbox.board();
    test::ScriptedPlayer::Options fast;
    fast.minPause = fast.maxPause = 0.06f;
    fast.wrongTapChance = 0;
    fast.specialTapChance = 0.6f;
    test::ScriptedPlayer player(sandbox, 7, fast);
    for (int frame = 0; frame < 64 * 20 && sandbox.windows->endWindows.empty(); ++frame) {
        if (!board.Score().FrenzyActive()) board.SetSeriesFromMax(0);
        if (board.CurrentState() == GameBoard::GameState::Play && board.Grid().getBoosters().size() < 4)
            board.SetBoosterBarFromMax(0);
        player.BeforeFrame();
        sandbox.Step();
    }
    const auto& stats = board.Stats();
    EXPECT_GT(stats.boosterBombs + stats.boosterRockets + stats.boosterVRockets, 2) << "boosters fired";
    EXPECT_GT(stats.numPowerups, 0) << "power-ups fired";
    EXPECT_FALSE(log.Problem("templates/")) << ::testing::PrintToString(log.Problems());
    EXPECT_FALSE(log.Problem("sounds/")) << ::testing::PrintToString(log.Problems());
    int played = 0;
    for (const AudioRecord& r : sandbox.audio().records()) played += r.action == AudioAction::OneShot;
    EXPECT_GT(played, 10) << "the game's sounds played from what was loaded at the start";
}

}  // namespace
}  // namespace mz
