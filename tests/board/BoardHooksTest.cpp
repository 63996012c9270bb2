// The desktop stand-ins for the windows and tutorials the board calls, which later
// subsystems replace: what each does and what it must never leave behind.

#include <gtest/gtest.h>

#include "board/BoardEvent.h"
#include "board/BoardHooks.h"
#include "board/CustomGameScript.h"
#include "board/DesktopResultScreen.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "data/TeamBattleData.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/ScriptedPlayer.h"

namespace mz {
namespace {

// The stand-ins themselves, with the sandbox's recorders out of the way.
class DesktopHooks : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    std::shared_ptr<IGameWindows> recorder;
    std::shared_ptr<IBoardTutorials> tutorials;

    // A game already in play, then the stand-ins in place of the sandbox's recorders.
    void StartWithStandIns() {
        sandbox.StartGame(20001);
        recorder = BoardHooks::SetWindows(nullptr);
        tutorials = BoardHooks::SetTutorials(nullptr);
    }
    ~DesktopHooks() override {
        if (recorder) BoardHooks::SetWindows(recorder);
        if (tutorials) BoardHooks::SetTutorials(tutorials);
    }

    // Splits the bus traffic into board actions and window events written as "name/action". One
    // listener serves both event names, and the cast tells which kind arrived.
    struct Events : IEventListener {
        std::vector<std::string> board, windows;
        void HandleEvent(const IEvent& e) override {
            if (const auto* b = e.As<BoardEvent>()) board.push_back(b->action);
            if (const auto* w = e.As<WindowEvent>(); w && w->name != "ScreenEdge")  // the board's own, each frame
                windows.push_back(w->name + "/" + w->action);
        }
    } events;
    // Registers a member of the fixture by address, so a test that calls this must remove the
    // listener before it ends.
    void Listen() {
        EventManager::Instance()->AddListener(&events, BoardEvent::kEventName);
        EventManager::Instance()->AddListener(&events, WindowEvent::kEventName);
    }
};

TEST_F(DesktopHooks, EndOfGameLogsReportsTheGameAndLeavesTheGameScene) {
    StartWithStandIns();
    GameUtils::SetGameActive(true);
    // The challenge id, the team battle date and the tournament id each have a distinct value, so
    // the checks on the three string parameters would catch any two being swapped.
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_CHALLENGE;
    NormalBoardInit::CHALLENGE_ID = "CH";
    auto team = std::make_shared<TeamBattleData>();
    team->date = "2026-12-31";
    GameManager::Instance().SetTeamBattle(team);
    GameBoard& b = sandbox.board();
    GameBoard::GameResult result = b.ResultFor(4000);
    result.dailyTournamentId = "DT";
    // Starts capturing after the set-up, so the one info line expected below has to come from the
    // end of the game itself.
    test::LogCapture log;
    BoardHooks::Windows().ShowGameEndWindow(result);
    for (const std::string& p : log.Problems()) ADD_FAILURE() << p;
    ASSERT_EQ(log.Texts(LogLevel::Info).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Info).front().find("4000"), std::string::npos);
    ASSERT_EQ(sandbox.services.connection->queued.size(), 1u);
    const ActionData& a = sandbox.services.connection->queued.front();
    EXPECT_EQ(a.action, Constants::ACTION_GAME_COMPLETED);
    EXPECT_EQ(a.intParam1, Constants::GAME_TYPE_CHALLENGE);
    EXPECT_EQ(a.intParam2, result.sumScore);
    EXPECT_EQ(a.stringParam1, "DT");
    EXPECT_EQ(a.stringParam2, "2026-12-31");
    EXPECT_EQ(a.stringParam3, "CH");
    EXPECT_FALSE(GameUtils::GameActive());
    // The report and the inactive flag are there as soon as the call returns; the scene is gone
    // after one step.
    sandbox.Step();
    EXPECT_EQ(sandbox.root(), nullptr) << "back to the menu";
}

TEST_F(DesktopHooks, ScoreIsReportedOnlyWhileTheGameCountsForTheServer) {
    StartWithStandIns();
    // Switching the score off doesn't drop the report: the finished game is still queued, with 0
    // in place of its sum.
    NormalBoardInit::UPDATE_SCORE_SERVER = false;
    BoardHooks::Windows().ShowGameEndWindow(sandbox.board().ResultFor(4000));
    ASSERT_EQ(sandbox.services.connection->queued.size(), 1u);
    EXPECT_EQ(sandbox.services.connection->queued.front().intParam2, 0);
}

// One booster is enough, and so is a bar of at least 0.05. The limit itself counts: 0.049 ends the
// game, 0.05 goes on to the splash.
TEST(DesktopOutOfTime, OfferPassesIntoTheFinalSplashOnlyWithSomethingToCash) {
    struct Case {
        int boosters;
        float bar;
        bool splash;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0.0f, false},
        {0, 0.049f, false},
        {0, 0.05f, true},
        {1, 0.0f, true},
    };
    // clang-format on
    for (const Case c : cases) {
        // A new sandbox for each case, because a case without a splash ends its game and leaves
        // the scene.
        test::BoardSandbox local;
        local.StartGame(20001);
        auto keep = BoardHooks::SetWindows(nullptr);
        struct : IEventListener {
            std::vector<std::string> board;
            void HandleEvent(const IEvent& e) override {
                if (const auto* b = e.As<BoardEvent>()) board.push_back(b->action);
            }
        } rec;
        EventManager::Instance()->AddListener(&rec, BoardEvent::kEventName);
        // Works on a copy of the board's result, so boosters and bar are changed only in what the
        // window is handed.
        auto result = std::make_shared<GameBoard::GameResult>(local.board().getGameResult());
        result->boosters = c.boosters;
        result->boosterBar = c.bar;
        BoardHooks::Windows().ShowOutOfTurns(result);
        // The step comes before both checks, so that events and a scene change which wait for the
        // next frame have taken place.
        local.Step();
        const bool splashed = std::find(rec.board.begin(), rec.board.end(), "FinalSplash") != rec.board.end();
        EXPECT_EQ(splashed, c.splash) << c.boosters << " boosters, bar " << c.bar;
        EXPECT_EQ(local.root() == nullptr, !c.splash) << "without a splash the game ends at once";
        // The listener lives in the loop body, so it must leave the bus before this round ends.
        EventManager::Instance()->RemoveAllListeners(&rec);
        BoardHooks::SetWindows(keep);
    }
}

TEST_F(DesktopHooks, PauseWithoutADialogGoesOnAtOnce) {
    StartWithStandIns();
    EventManager::Instance()->TriggerEvent(BoardEvent("GamePaused"));
    EXPECT_FALSE(sandbox.board().Paused());
    // The flag alone could be false on a stuck game; a clock that falls over one step shows that
    // play really goes on.
    const float clock = sandbox.board().Clock().TimeLeft();
    sandbox.Step();
    EXPECT_LT(sandbox.board().Clock().TimeLeft(), clock);
}

// The game's own window calls, as start-up installs them, on a scene with no pause window
// (the developer board): the pause must not freeze the game for good.
TEST_F(DesktopHooks, PauseWithTheMenusInstalledButNoPauseWindowGoesOnAtOnce) {
    StartWithStandIns();
    // Setting null is used here to get hold of the hooks in place, so that they can be put back
    // once InstallGuiServices has installed its own.
    const auto windowCount = ServiceHooks::SetWindows(nullptr);
    const auto params = GuiHooks::SetParams(nullptr);
    const auto pictures = GuiHooks::SetPictures(nullptr);
    InstallGuiServices();

    EventManager::Instance()->TriggerEvent(BoardEvent("GamePaused"));
    sandbox.Step();
    EXPECT_FALSE(sandbox.board().Paused());
    const float clock = sandbox.board().Clock().TimeLeft();
    sandbox.Step();
    EXPECT_LT(sandbox.board().Clock().TimeLeft(), clock);

    BoardHooks::SetWindows(nullptr);
    ServiceHooks::SetWindows(windowCount);
    GuiHooks::SetParams(params);
    GuiHooks::SetPictures(pictures);
}

TEST_F(DesktopHooks, MenuCallsSendTheirWindowEvents) {
    StartWithStandIns();
    Listen();
    BoardHooks::Windows().HideTournaments(true);  // sent at once
    EXPECT_EQ(events.windows, (std::vector<std::string>{"Tournaments/Hide", "TournamentsStarter/Hide"}));
    // Empties the list so that the next comparison, which is exact in content and order, sees only
    // the second call.
    events.windows.clear();
    BoardHooks::Windows().HideMenuUI(false);  // queued
    EXPECT_TRUE(events.windows.empty());
    sandbox.Step();
    EXPECT_EQ(events.windows, (std::vector<std::string>{"LivesCoinsBar/Hide", "MainBottomBar/Hide"}));
    EventManager::Instance()->RemoveAllListeners(&events);
}

TEST_F(DesktopHooks, NoTutorialIsActiveOrStopsTheGame) {
    IBoardTutorials& t = BoardHooks::Tutorials();
    for (int id : {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS3})
        EXPECT_FALSE(t.IsTutorialActive(id));
    EXPECT_FALSE(t.TutorialsPreventMatching());
}

TEST(DesktopResultScreen, LinesNameScoreBonusTotalCoinsAndXpWithThousandsSeparated) {
    struct Case {
        int score, bonus, coins, xp;
        const char* lines;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 5, 100, "^1Game over^0\n\nScore 0\nBonus 0\nTotal 0\n\n+5 coins   +100 XP\n\n^2Click to play again^0"},
        {12345, 2000, 17, 1450, "^1Game over^0\n\nScore 12,345\nBonus 2,000\nTotal 14,345\n\n+17 coins   +1,450 XP\n\n^2Click to play again^0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        GameBoard::GameResult r;
        r.score = c.score;
        r.scoreBonus = c.bonus;
        // The total is a field of its own, filled in to agree with its parts: 12345 + 2000 =
        // 14345, shown as 14,345.
        r.sumScore = c.score + c.bonus;
        r.coins = c.coins;
        r.xp = c.xp;
        EXPECT_EQ(DesktopResultScreen::Describe(r), c.lines);
    }
}

// The developer board played to its end on the desktop: the result shows where the
// board was, and a click plays the level again.
TEST(DesktopResultScreen, ShowsTheLastResultAfterTheGameAndAClickPlaysAgain) {
    test::BoardSandbox sandbox;
    auto keepWindows = BoardHooks::SetWindows(nullptr);
    // The last result is shared state that outlives a game, so one left by an earlier test would
    // otherwise be on show here.
    BoardHooks::ForgetDesktopResult();
    // Must be set before the scene is loaded, and stays set through the replay, which is why the
    // second game has the same level.
    CustomGameScript::DEVELOPER_LEVEL = 20003;
    sandbox.world().LoadScene("Untitled", LoadSceneMode::Single);
    sandbox.Step(2);
    ASSERT_NE(sandbox.root(), nullptr);
    // Hidden objects are found through their parent.
    auto resultText = [&]() -> GameObject* {
        GameObject* screen = sandbox.world().Find("/ResultScreen");
        Transform* t = screen ? screen->transform().Find("Text") : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    GameObject* text = resultText();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->activeSelf()) << "nothing to show during the game";

    GameBoard& board = sandbox.board();
    sandbox.TapScreen({360, 640});
    sandbox.Step(2);
    ASSERT_NE(sandbox.root(), nullptr);
    // Compares addresses: a click that had restarted the level would have made another board.
    EXPECT_EQ(&sandbox.board(), &board) << "a click during the game is the game's";
    test::ScriptedPlayer player(sandbox, 3);  // a few seconds of play for a score to report
    for (int i = 0; i < 64 * 4; ++i) {
        player.BeforeFrame();
        sandbox.Step();
    }
    // Lets moves still under way finish, so that the points read next don't grow afterwards.
    ASSERT_TRUE(sandbox.StepUntilSettled());
    // Copied now, since the board is gone by the time the result is checked.
    const int score = board.Score().Points();
    ASSERT_GT(score, 0);
    // Cuts the remaining time to half a second instead of playing the level out. The loop allows
    // up to 1280 frames for the ending and stops as soon as the board has left.
    board.SetTimeLeft(0.5f);
    for (int i = 0; i < 64 * 20 && sandbox.root(); ++i) sandbox.Step();
    ASSERT_EQ(sandbox.root(), nullptr) << "the game ended and left";
    sandbox.Step();
    ASSERT_TRUE(BoardHooks::LastDesktopResult().has_value());
    // Compares the points without the bonus, which the result keeps in a separate field.
    EXPECT_EQ(BoardHooks::LastDesktopResult()->score, score);
    ASSERT_TRUE(text->activeInHierarchy());
    EXPECT_EQ(text->GetComponent<SpriteText>()->Text(),
              DesktopResultScreen::Describe(*BoardHooks::LastDesktopResult()));

    // The same point as the tap during the game, which was ignored then and starts a new game now.
    sandbox.TapScreen({360, 640});
    sandbox.Step(2);
    ASSERT_NE(sandbox.root(), nullptr) << "a new game after the click";
    EXPECT_EQ(sandbox.board().Level()->id, 20003);
    EXPECT_EQ(sandbox.board().Score().Points(), 0);
    GameObject* again = resultText();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->activeSelf()) << "hidden while the new game runs";

    // The level and the last result are static, so both are cleared for the tests that follow.
    CustomGameScript::DEVELOPER_LEVEL.reset();
    BoardHooks::ForgetDesktopResult();
    BoardHooks::SetWindows(keepWindows);
}

}  // namespace
}  // namespace mz
