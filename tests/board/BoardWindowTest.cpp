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
#include "tests/support/board/Groups.h"
#include "tests/support/board/X11Window.h"

namespace mz {
namespace {

// A window on a display of its own with the game's world in it, drawn every frame;
// clicks go through the window system.
class BoardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string xvfb = test::FindProgram("Xvfb");
        xdotool_ = test::FindProgram("xdotool");
        if (xvfb.empty() || xdotool_.empty())
            GTEST_SKIP() << "needs Xvfb and xdotool (Debian packages xvfb and xdotool, see scripts/install-deps.sh)";
        x_.emplace(xvfb);
        ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start";
        display_.emplace("DISPLAY", x_->display().c_str());
        driver_.emplace("SDL_VIDEODRIVER", "x11");
        wayland_.emplace("WAYLAND_DISPLAY", nullptr);
        shell_ = std::make_unique<DesktopShell>();
        ASSERT_TRUE(shell_->Open()) << shell_->error();
        const ScreenGeometry g = shell_->geometry();
        sandbox_ = std::make_unique<test::BoardSandbox>(
            WorldOptions{.screenWidth = g.pixelWidth, .screenHeight = g.pixelHeight});
        backend_ = std::make_unique<SdlRenderBackend>(shell_->renderer());
        backend_->SetKeepFrames(true);
        render_ = std::make_unique<RenderSystem>(backend_.get());
        shell_->SetDrawCallback([this](World& w, SDL_Renderer*) { render_->Render(w); });
    }
    void TearDown() override {
        if (sandbox_) sandbox_->windows->forward = nullptr;
        CustomGameScript::DEVELOPER_LEVEL.reset();
        BoardHooks::ForgetDesktopResult();
    }

    // Frames until `until` holds, for at most `maxFrames`; false if it never did.
    template <class F>
    bool Pump(F until, int maxFrames) {
        bool stepped = false;
        for (int i = 0; i < maxFrames && !until(); ++i)
            if (!shell_->Frame(sandbox_->world(), stepped)) return false;
        return until();
    }

    // A click at a screen pixel of the world (origin bottom left), through the window system.
    void Click(const Vector2& pixel) {
        const ScreenGeometry now = shell_->geometry();
        const int wx = static_cast<int>(pixel.x * now.windowWidth / now.pixelWidth);
        const int wy = static_cast<int>((now.pixelHeight - pixel.y) * now.windowHeight / now.pixelHeight);
        const std::uint64_t window = test::X11WindowId(shell_->window());
        ASSERT_NE(window, 0u);
        const std::string click = xdotool_ + " mousemove --window " + std::to_string(window) + " " +
                                  std::to_string(wx) + " " + std::to_string(wy) + " click 1";
        ASSERT_EQ(std::system(click.c_str()), 0) << click;
    }

    test::BoardSandbox& sandbox() { return *sandbox_; }
    SdlRenderBackend& backend() { return *backend_; }

private:
    test::IgnoreLeaks ignoreLeaks_;  // first in, last out
    std::string xdotool_;
    std::optional<test::VirtualDisplay> x_;
    std::optional<test::EnvOverride> display_, driver_, wayland_;
    std::unique_ptr<DesktopShell> shell_;
    std::unique_ptr<test::BoardSandbox> sandbox_;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<RenderSystem> render_;
};

TEST_F(BoardWindow, AClickThroughTheWindowSystemRemovesTheGroupUnderIt) {
    sandbox().LoadGame(20001, true, 5);
    ASSERT_TRUE(Pump(
        [&] {
            return sandbox().root() && sandbox().root()->gameBoard() &&
                   sandbox().board().CurrentState() == GameBoard::GameState::Play;
        },
        300));
    GameBoard& board = sandbox().board();
    board.SetTimeActive(false);

    const std::vector<std::shared_ptr<MainTile>> group = test::AGroup(board);
    ASSERT_FALSE(group.empty());
    Click(sandbox().CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
    EXPECT_TRUE(Pump([&] { return test::Gone(board, group); }, 600)) << "the group under the click is still there";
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
    ASSERT_TRUE(Pump([&] { return sandbox().root() && sandbox().root()->gameBoard(); }, 60));
    GameBoard& board = sandbox().board();
    EXPECT_EQ(board.Level()->id, level);
    EXPECT_NE(board.CurrentState(), GameBoard::GameState::Play) << "no opening before the play";
    const float fullClock = board.Clock().TimeLeft();
    ASSERT_TRUE(Pump([&] { return board.CurrentState() == GameBoard::GameState::Play; }, 64 * 20))
        << "the opening never ended";
    EXPECT_EQ(board.Clock().TimeLeft(), fullClock) << "the clock ran during the opening";

    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_TRUE(
            Pump([&] { return board.CurrentState() == GameBoard::GameState::Play && !test::AGroup(board).empty(); },
                 64 * 10));
        const std::vector<std::shared_ptr<MainTile>> group = test::AGroup(board);
        const int before = board.Score().Points();
        Click(sandbox().CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
        ASSERT_TRUE(Pump([&] { return test::Gone(board, group); }, 64 * 10))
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
    ASSERT_TRUE(Pump([&] { return sandbox().root() == nullptr && resultText()->activeInHierarchy(); }, 64 * 30))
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
