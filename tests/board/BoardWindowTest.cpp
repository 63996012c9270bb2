// The game in a real window on a virtual X display: a click through the window system
// on a group of pieces removes the group, and a game on a daily level goes from its
// "ready" to the result screen with the mouse. The tests start their own Xvfb and click
// with xdotool; they are skipped, saying why, only when either program is missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "board/BoardHooks.h"
#include "board/CustomGameScript.h"
#include "board/DesktopResultScreen.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/T.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/GameWindow.h"
#include "tests/support/board/Groups.h"
#include "tests/support/board/X11Window.h"

namespace mz {
namespace {

// A window on a display of its own with the game's world in it, drawn every frame;
// clicks go through the window system.
class BoardWindow : public test::GameWindowTest {
protected:
    void TearDown() override {
        GameWindowTest::TearDown();
        if (sandbox_) sandbox_->windows->forward = nullptr;
        CustomGameScript::DEVELOPER_LEVEL.reset();
        BoardHooks::ForgetDesktopResult();
    }

    SdlRenderBackend& backend() { return *backend_; }
};

TEST_F(BoardWindow, AClickThroughTheWindowSystemRemovesTheGroupUnderIt) {
    sandbox().LoadGame(20001, true, 5);
    ASSERT_TRUE(PumpFrames(
        [&] {
            return sandbox().root() && sandbox().root()->gameBoard() &&
                   sandbox().board().CurrentState() == GameBoard::GameState::Play;
        },
        300));
    GameBoard& board = sandbox().board();
    board.SetTimeActive(false);

    const std::vector<std::shared_ptr<MainTile>> group = test::AGroup(board);
    ASSERT_FALSE(group.empty());
    ClickPixel(sandbox().CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
    EXPECT_TRUE(PumpFrames([&] { return test::Gone(board, group); }, 600))
        << "the group under the click is still there";
    EXPECT_GE(board.Score().Points(), 300);
}

// The developer board on a daily level, as the game starts it: "ready" and "go" at real
// speed, groups taken with the mouse, the time-out, and the result screen where the
// board was. The minute itself is cut to its last seconds once the mouse has scored.
TEST_F(BoardWindow, AGameOnADailyLevelGoesFromReadyToTheResultWithTheMouse) {
    // The desktop stand-in answers after the recorder: it keeps the result for the screen.
    {
        auto recorder = BoardHooks::SetWindows(nullptr);
        sandbox().windows->forward = &BoardHooks::Windows();
        BoardHooks::SetWindows(recorder);
    }
    BoardHooks::ForgetDesktopResult();
    const int level = Constants::getDAILY_TOURNAMENT_LEVELS().front();
    CustomGameScript::DEVELOPER_LEVEL = level;
    Random::InitState(11);
    sandbox().world().LoadScene("Untitled", LoadSceneMode::Single);
    ASSERT_TRUE(PumpFrames([&] { return sandbox().root() && sandbox().root()->gameBoard(); }, 60));
    GameBoard& board = sandbox().board();
    EXPECT_EQ(board.Level()->id, level);
    EXPECT_NE(board.CurrentState(), GameBoard::GameState::Play) << "no opening before the play";
    const float fullClock = board.Clock().TimeLeft();
    ASSERT_TRUE(PumpFrames([&] { return board.CurrentState() == GameBoard::GameState::Play; }, 64 * 20))
        << "the opening never ended";
    EXPECT_EQ(board.Clock().TimeLeft(), fullClock) << "the clock ran during the opening";

    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_TRUE(PumpFrames(
            [&] { return board.CurrentState() == GameBoard::GameState::Play && !test::AGroup(board).empty(); },
            64 * 10));
        const std::vector<std::shared_ptr<MainTile>> group = test::AGroup(board);
        const int before = board.Score().Points();
        ClickPixel(sandbox().CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
        ASSERT_TRUE(PumpFrames([&] { return test::Gone(board, group); }, 64 * 10))
            << "click " << taken + 1 << " took nothing";
        EXPECT_GT(board.Score().Points(), before);
    }
    const int scoredByMouse = board.Score().Points();
    EXPECT_LT(board.Clock().TimeLeft(), fullClock) << "the clock stood still in play";
    board.SetTimeLeft(std::min(board.Clock().TimeLeft(), 2.0f));

    auto resultText = [&]() -> GameObject* {
        GameObject* screen = sandbox().world().Find("/ResultScreen");
        Transform* t = screen ? screen->transform().Find("Text") : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    ASSERT_NE(resultText(), nullptr);
    EXPECT_FALSE(resultText()->activeSelf()) << "the result shows during the game";
    ASSERT_TRUE(PumpFrames([&] { return sandbox().root() == nullptr && resultText()->activeInHierarchy(); }, 64 * 30))
        << "no result screen after the time-out";

    ASSERT_EQ(sandbox().windows->endWindows.size(), 1u);
    const GameBoard::GameResult& ended = sandbox().windows->endWindows.back();
    EXPECT_GE(ended.score, scoredByMouse);
    EXPECT_EQ(ended.levelId, level);
    ASSERT_TRUE(BoardHooks::LastDesktopResult().has_value());
    EXPECT_EQ(BoardHooks::LastDesktopResult()->score, ended.score);
    const std::string& shown = resultText()->GetComponent<SpriteText>()->Text();
    EXPECT_EQ(shown, DesktopResultScreen::Describe(ended));
    EXPECT_NE(shown.find("Score " + T::FormatNumber(ended.score) + "\n"), std::string::npos) << shown;
    const auto* renderer = resultText()->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->isVisible()) << "the result is off screen";
    // On the window: the lines in white and the heading in yellow on the dark ground
    // (the board is gone, nothing else up there is this bright).
    int w = 0, h = 0;
    const std::vector<std::uint8_t> pixels = backend().ReadScreenPixels(w, h);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    int white = 0, yellow = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        white += r > 220 && g > 220 && b > 220;
        yellow += r > 220 && g > 170 && b < 140;
    }
    EXPECT_GT(white, w * h / 500) << "the result's lines are not drawn";
    EXPECT_GT(yellow, w * h / 5000) << "its heading is not drawn";
}

}  // namespace
}  // namespace mz
