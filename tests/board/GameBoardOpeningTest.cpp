// The opening of a game as the player lives it: nothing moves until "Start", "ready"
// and "go" at their times, the pieces dropping in, and taps counting only from play on.

#include <gtest/gtest.h>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using State = GameBoard::GameState;

// Records the centre texts the board asks for, with the frame they arrive in.
class MatchTexts : public IEventListener {
public:
    std::vector<std::pair<std::string, int>> shown;
    void HandleEvent(const IEvent& e) override {
        if (const auto* w = e.As<WindowEvent>(); w && w->name == "MatchText" && w->action == "Show")
            shown.emplace_back(w->category, World::Current().frameCount());
    }
};

TEST(GameBoardOpening, ReadyAndGoComeAtTheirTimesAndPlayStartsAfterGo) {
    test::BoardSandbox sandbox;
    MatchTexts texts;
    EventManager::Instance()->AddListener(&texts, WindowEvent::kEventName);
    sandbox.StartGame(20001, false);
    const int start = sandbox.world().frameCount();  // the frame that delivered "Start"
    GameBoard& board = sandbox.board();
    EXPECT_EQ(board.currentState, State::Init);

    int playFrame = -1;
    for (int i = 0; i < 4 * 64 && playFrame < 0; ++i) {
        sandbox.Step();
        if (board.currentState == State::Play) playFrame = sandbox.world().frameCount();
    }
    ASSERT_EQ(texts.shown.size(), 2u);
    EXPECT_EQ(texts.shown[0].first, "ready");
    EXPECT_EQ(texts.shown[1].first, "go");
    auto seconds = [&](int frame) { return static_cast<float>(frame - start) * test::BoardSandbox::kFrame; };
    // Each delayed call fires in the first frame strictly past its time; a queued text
    // arrives one frame after it was sent.
    EXPECT_NEAR(seconds(texts.shown[0].second), 1.3f, 0.05f);
    EXPECT_NEAR(seconds(texts.shown[1].second), 2.5f, 0.05f);
    EXPECT_NEAR(seconds(playFrame), 2.8f, 0.05f);
    EventManager::Instance()->RemoveAllListeners(&texts);
}

}  // namespace
}  // namespace mz
