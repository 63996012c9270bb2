// The opening of a game as the player lives it: nothing moves until "Start", "ready"
// and "go" at their times, the pieces dropping in, and taps counting only from play on.

#include <gtest/gtest.h>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using State = GameBoard::GameState;

TEST(GameBoardOpening, ReadyAndGoComeAtTheirTimesAndPlayStartsAfterGo) {
    test::BoardSandbox sandbox;
    // The centre texts the board asks for, with the frame they arrive in.
    test::EventRecorder<WindowEvent> windows;
    windows.Listen();
    sandbox.StartGame(20001, false);
    const int start = sandbox.world().frameCount();  // the frame that delivered "Start"
    GameBoard& board = sandbox.board();
    EXPECT_EQ(board.CurrentState(), State::Init);

    int playFrame = -1;
    for (int i = 0; i < 4 * 64 && playFrame < 0; ++i) {
        sandbox.Step();
        if (board.CurrentState() == State::Play) playFrame = sandbox.world().frameCount();
    }
    std::vector<std::string> texts;
    std::vector<int> frames;
    for (size_t i = 0; i < windows.Of().size(); ++i) {
        const WindowEvent& w = windows.Of()[i];
        if (w.name != "MatchText" || w.action != "Show") continue;
        texts.push_back(w.category);
        frames.push_back(windows.FramesOf()[i]);
    }
    ASSERT_EQ(texts, (std::vector<std::string>{"ready", "go"}));
    auto seconds = [&](int frame) { return static_cast<float>(frame - start) * test::BoardSandbox::kFrame; };
    // Each delayed call fires in the first frame strictly past its time; a queued text
    // arrives one frame after it was sent.
    EXPECT_NEAR(seconds(frames[0]), 1.3f, 0.05f);
    EXPECT_NEAR(seconds(frames[1]), 2.5f, 0.05f);
    EXPECT_NEAR(seconds(playFrame), 2.8f, 0.05f);
    EventManager::Instance()->RemoveAllListeners(&windows);
}

}  // namespace
}  // namespace mz
