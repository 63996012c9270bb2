// The board scene's root: the game parameters it takes, the level it falls back to,
// centring board and camera, the tutorial start hook before "Start", the application
// pause events, the scene's removal, and the developer starts.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardContainer.h"
#include "board/BoardEvent.h"
#include "board/CustomGameScript.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using Recorder = test::EventRecorder<BoardEvent, WindowEvent>;

// The replacement is random, so the test checks that it belongs to the daily list and not which
// one it is. LEVEL has to be overwritten with the choice, or later readers of the static would
// disagree with the level on the board.
TEST(NormalBoardInit, UnknownLevelBecomesARandomDailyLevelThatTheStaticKeeps) {
    test::BoardSandbox sandbox;
    sandbox.StartGame(7);
    const auto& daily = Constants::getDAILY_TOURNAMENT_LEVELS();
    EXPECT_NE(std::find(daily.begin(), daily.end(), NormalBoardInit::LEVEL), daily.end()) << NormalBoardInit::LEVEL;
    EXPECT_EQ(sandbox.board().Level()->id, NormalBoardInit::LEVEL);
}

TEST(NormalBoardInit, BoardAndCameraAreCentredOnTheVirtualScreen) {
    test::BoardSandbox sandbox;  // 720 x 1280: the design canvas, 1280 x 2272
    sandbox.StartGame(20004);
    GameBoard& b = sandbox.board();
    // Columns are 137 apart and the last adds its full 182, giving 137 * 6 + 182 = 1004. The
    // height is 1264 - 79 + 158 = 1343. Centring then puts the container at (1280 - 1004) / 2 =
    // 138 and -(2272 - 1343) / 2 = -464.5, negative because y runs downwards from the top of the
    // screen.
    const Vector2 extent = b.GetDimensions();
    // Seven columns; from the top of (2, 0) at -79 to the bottom cell (3, 7) at -1264.
    EXPECT_EQ(extent, Vector2(137 * 6 + 182, 1264 - 79 + 158));
    EXPECT_EQ(b.SceneObjects().boardInitCont->transform().localPosition(),
              Vector3((1280 - extent.x) * 0.5f, (2272 - extent.y) * -0.5f, 0));
    const Vector3 cam = sandbox.root()->cam->transform().localPosition();
    EXPECT_EQ(cam.x, 640);
    EXPECT_EQ(cam.y, -1136);
}

TEST(NormalBoardInit, TutorialStartHookRunsBeforeTheBoardTakesItsStart) {
    test::BoardSandbox sandbox;
    // Starts as Play, a value the hook must replace, so a hook that did not run cannot pass for
    // one that saw Init.
    GameBoard::GameState seen = GameBoard::GameState::Play;
    bool registered = false;
    // Set before StartGame because the hook runs inside it. The board must already be listening by
    // then, so that a tutorial can send it board events from the hook.
    sandbox.tutorials->onGameInit = [&](GameBoard& b) {
        seen = b.CurrentState();
        registered = EventManager::Instance()->EventHasListeners(BoardEvent::kEventName);
    };
    sandbox.StartGame(20001, false);
    EXPECT_EQ(sandbox.tutorials->gameInits, 1);
    EXPECT_EQ(seen, GameBoard::GameState::Init);
    EXPECT_TRUE(registered);
}

TEST(NormalBoardInit, ApplicationPauseAndResumeEachQueueOneOnPause) {
    test::BoardSandbox sandbox;
    sandbox.StartGame(20001);
    Recorder rec;
    // Listening begins after the start, which keeps the verbs of the start itself out of the list
    // compared below.
    EventManager::Instance()->AddListener(&rec, BoardEvent::kEventName);
    const float clock = sandbox.board().Clock().TimeLeft();
    sandbox.world().ApplicationPause(true);
    sandbox.world().ApplicationPause(false);
    // The pause events are queued, so they reach the listeners in this step. After the pair the
    // board is back in Play and its clock has moved on.
    sandbox.Step();
    EXPECT_EQ(rec.Verbs<BoardEvent>(), (std::vector<std::string>{"OnPause", "OnPause"}));
    EXPECT_EQ(sandbox.board().CurrentState(), GameBoard::GameState::Play);
    EXPECT_LT(sandbox.board().Clock().TimeLeft(), clock) << "the game goes on";
    // The bus is shared and the recorder is a local that dies before the sandbox. It has to leave
    // the bus first, or events sent while the sandbox is torn down could reach a dead listener.
    EventManager::Instance()->RemoveAllListeners(&rec);
}

TEST(NormalBoardInit, OnlyTheDestroyVerbForItsNameRemovesTheGameScene) {
    test::BoardSandbox sandbox;
    sandbox.StartGame(20001);
    EventManager* bus = EventManager::Instance();
    // The first event has the right name with the wrong verb, the second the right verb with the
    // wrong name. Either one removing the scene would mean that half of the match is not checked.
    bus->TriggerEvent(WindowEvent("NormalGame", "Hide"));
    bus->TriggerEvent(WindowEvent("OtherGame", "Destroy"));
    sandbox.Step();
    ASSERT_NE(sandbox.root(), nullptr);
    bus->TriggerEvent(WindowEvent("NormalGame", "Destroy"));
    EXPECT_NE(sandbox.root(), nullptr) << "gone at the end of the frame, not at once";
    sandbox.Step();
    EXPECT_EQ(sandbox.root(), nullptr);
    EXPECT_FALSE(bus->EventHasListeners(BoardEvent::kEventName)) << "the board left the bus";
}

TEST(NormalBoardInit, OnlyAChallengeGameKeepsTheChallengeId) {
    struct Case {
        int gameType;
        bool keeps;
    };
    for (const Case c : {Case{Constants::GAME_TYPE_CHALLENGE, true}, Case{Constants::GAME_TYPE_DAILY, false},
                         Case{Constants::GAME_TYPE_TUTORIAL, false}, Case{Constants::GAME_TYPE_TEAM, false}}) {
        test::BoardSandbox sandbox;
        // Both statics are set anew for each case, before the start that reads them, since a game
        // of another type clears CHALLENGE_ID itself and the next case would otherwise begin
        // without one.
        NormalBoardInit::GAME_TYPE = c.gameType;
        NormalBoardInit::CHALLENGE_ID = "ABC";
        sandbox.StartGame(20001);
        EXPECT_EQ(sandbox.board().getGameResult().challengeId, c.keeps ? "ABC" : "") << c.gameType;
        EXPECT_EQ(NormalBoardInit::CHALLENGE_ID, c.keeps ? "ABC" : "");
    }
}

TEST(CustomGameScript, TypedNumberStartsThatDailyLevelWithoutPowerups) {
    test::BoardSandbox sandbox;
    // Filled beforehand so that the emptying done by StartGame can be seen.
    NormalBoardInit::POWERUPS = {2, 3};
    Recorder rec;
    EventManager::Instance()->AddListener(&rec, WindowEvent::kEventName);
    GameObject* o = sandbox.world().CreateObject("Custom");
    GameObject* input = sandbox.world().CreateObject("Input", o);
    // The typed number is an offset into the daily levels: "12" becomes 20000 + 12 = 20012.
    input->AddComponent<SpriteText>()->SetText("12");
    auto* script = o->AddComponent<CustomGameScript>();
    script->input = input->GetComponent<SpriteText>();
    script->StartGame();
    EXPECT_EQ(NormalBoardInit::LEVEL, 20012);
    EXPECT_TRUE(NormalBoardInit::POWERUPS.empty());
    EXPECT_TRUE(GameUtils::GameActive());
    EXPECT_EQ(sandbox.windows->menuHidden, (std::vector<bool>{true}));
    EXPECT_EQ(sandbox.windows->tournamentsHidden, (std::vector<bool>{false}));
    // The statics are set as soon as StartGame returns, but the scene is there only after a step.
    sandbox.Step();
    ASSERT_NE(sandbox.root(), nullptr) << "the game scene came in on top";
    // The object that started the game is still in the world, which a load in Single mode would
    // have removed.
    EXPECT_NE(sandbox.world().Find("/Custom"), nullptr) << "additively";
    EXPECT_EQ(sandbox.board().Level()->id, 20012);
    const std::vector<std::string> windows = rec.Verbs<WindowEvent>();
    EXPECT_NE(std::find(windows.begin(), windows.end(), "BlurCamera/Show"), windows.end());
    EventManager::Instance()->RemoveAllListeners(&rec);
}

TEST(DeveloperBoard, OpensStraightIntoAGameAndKeysOneToFourPlayItAgain) {
    test::BoardSandbox sandbox;
    // A static, so it must be set before the scene opens and reset at the end, or tests run later
    // in this process would inherit the level.
    CustomGameScript::DEVELOPER_LEVEL = 20005;
    sandbox.world().LoadScene("Untitled", LoadSceneMode::Single);
    sandbox.Step(2);
    ASSERT_NE(sandbox.root(), nullptr);
    EXPECT_EQ(sandbox.board().Level()->id, 20005);
    // The first game's statistics live as long as its board (an address could be reused).
    const std::weak_ptr<const GameBoard::GameStats> first = sandbox.board().getGameResult().stats;
    ASSERT_FALSE(first.expired());
    sandbox.world().input().QueueKeyDown(KeyCode::Alpha2);
    sandbox.Step();
    sandbox.world().input().QueueKeyUp(KeyCode::Alpha2);
    sandbox.Step(2);
    ASSERT_NE(sandbox.root(), nullptr);
    EXPECT_TRUE(first.expired()) << "a new game";
    EXPECT_EQ(sandbox.board().Level()->id, 20005);
    CustomGameScript::DEVELOPER_LEVEL.reset();
}

TEST(BoardContainer, MovesItsObjectToTheScreenCentre) {
    // The canvas keeps its height of 2272 and widens with the aspect ratio: 2272 * 1536 / 2048 =
    // 1704. The centre is therefore (852, -1136).
    test::BoardSandbox sandbox(1536, 2048);  // a tablet: 1704 x 2272
    GUIManager::Clear();
    sandbox.StartGame(20001);
    GameObject* o = sandbox.world().CreateObject("Centred");
    o->transform().SetLocalPosition({10, 20, 30});
    // The centre is added to the position the object already has, with z untouched: (10, 20, 30)
    // becomes (862, -1116, 30). It happens as the component is added, without a frame, so the
    // position has to be set first.
    o->AddComponent<BoardContainer>();
    EXPECT_EQ(o->transform().localPosition(), Vector3(10 + 852, 20 - 1136, 30));
}

}  // namespace
}  // namespace mz
