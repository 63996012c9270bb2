// The board's state machine: the clock and what stands with it, the last-seconds
// warning, the time-out branches by player level, extra time, pause and resume, and
// the calls that must not outlive a game.

#include <gtest/gtest.h>

#include <cmath>

#include "animation/vEasing.h"
#include "board/BoardEvent.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudio.h"
#include "engine/World.h"
#include "engine/toolkit/ParticleSystem.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "sprites/SlicedRepeatSprite.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using State = GameBoard::GameState;

// Tests drive the board in two ways: directly through b, and through BoardEvent verbs as other
// parts of the game would. b is set by Start, so a test that does not call it must fill b itself
// before use.
class BoardState : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    GameBoard* b = nullptr;

    // The player level goes into the shared GameManager before the game starts. The default of 1
    // lies below the level from which extra time is offered, so a time-out then leads straight to
    // the end window.
    void Start(bool skipOpening = true, int playerLevel = 1) {
        GameManager::Instance().SetLevel(playerLevel);
        sandbox.StartGame(20001, skipOpening);
        b = &sandbox.board();
    }
    // Handled before the call returns, so a test can check the effect on the next line.
    static void Send(const char* verb, int param = 0) {
        EventManager::Instance()->TriggerEvent(BoardEvent(verb, param));
    }
    // Waits in the queue until a later frame; a test has to step the sandbox before it looks for
    // the effect.
    static void Queue(const char* verb, int param = 0) {
        EventManager::Instance()->QueueEvent(BoardEvent(verb, param));
    }
    // The board answers by calling back into the local variable, which works because a triggered
    // event is handled before this method returns. With no answer the result is false.
    bool AskIsPlay() {
        bool answer = false;
        EventManager::Instance()->TriggerEvent(BoardEvent("IsPlay", 0, [&](bool a) { answer = a; }));
        return answer;
    }
    // Runs the clock down to `seconds` left without ending the game.
    void ClockTo(float seconds) { b->SetTimeLeft(seconds); }
    // One-shots are skipped, which leaves the records of the main sound: its starts, seeks and
    // stops. The result is null if there are none, and it points to one recorded entry, so it is
    // fetched afresh after stepping.
    const AudioRecord* LastMain() {
        const AudioRecord* last = nullptr;
        for (const AudioRecord& r : sandbox.audio().records())
            if (r.action != AudioAction::OneShot) last = &r;
        return last;
    }
    Color EdgeColour() {
        GameObject* edge = sandbox.world().Find("/NormalGame/ScreenEdge");
        return edge->GetComponent<SlicedRepeatSprite>()->color();
    }
};

TEST_F(BoardState, SkippedOpeningPlaysInTheFrameOfStartWithEveryPieceShownAndNoSound) {
    Start(true);
    // No frame has been stepped yet: play must begin within the start call itself.
    EXPECT_EQ(b->CurrentState(), State::Play);
    for (const auto& record : b->Grid().Records()) {
        if (record->Object()->BoardObj()) {
            EXPECT_TRUE(record->Object()->BoardObj()->activeInHierarchy());
        }
    }
    // Gives a sound of the opening one frame in which it could still turn up before the recording
    // is searched.
    sandbox.Step();
    for (const std::string& s : sandbox.OneShots()) EXPECT_FALSE(s.starts_with("game_")) << s;
}

TEST_F(BoardState, OpeningHidesThePiecesUntilTheyDropInFromAbove) {
    // The level has to be registered before StartGame can look it up by its number.
    test::BoardSandbox::AddLevel(
        test::BoardSandbox::MakeLevel(93001, std::vector<std::string>(9, "000000000"), {1, 2, 3, 4}));
    sandbox.StartGame(93001, false);
    b = &sandbox.board();
    // A piece of the lowest and one of the highest half-row.
    auto pieceOf = [&](const std::vector<HexTile*>& row) -> std::pair<GameObject*, const HexTile*> {
        // Takes the first cell of the half-row whose piece has a view; cells without one are
        // passed over, and a pair of nulls means the row has none.
        for (const HexTile* cell : row)
            if (GameObject* o = b->GetMainTile(cell->X(), cell->Y())->Object()->BoardObj()) return {o, cell};
        return {nullptr, nullptr};
    };
    const auto [low, lowest] = pieceOf(b->Grid().Cells().GetRowsFromBottom().front());
    const auto [high, highest] = pieceOf(b->Grid().Cells().GetRowsFromBottom().back());
    ASSERT_TRUE(low && high);
    EXPECT_FALSE(low->activeInHierarchy());
    // The opening waits 0.3 s before it drops anything, so 0.35 s lands just after the first
    // half-row is released while the highest is still hidden.
    sandbox.StepSeconds(0.35f);  // initGame has run: the lowest half-row drops at once
    EXPECT_TRUE(low->activeInHierarchy());
    EXPECT_FALSE(high->activeInHierarchy());
    // Row 8 is the bottom one of nine and y grows upwards, so the piece just shown must still be
    // far above its cell.
    EXPECT_GT(low->transform().localPosition().y, GameBoard::GetCenterPositionFromCoordinates(0, 8).y + 1000);
    sandbox.StepSeconds(1.2f);
    EXPECT_TRUE(high->activeInHierarchy());
    const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(highest->X(), highest->Y());
    EXPECT_EQ(high->transform().localPosition(), Vector3(c.x, c.y, 0)) << "all landed by then";
}

TEST_F(BoardState, TapsCountOnlyOnceTheOpeningIsOver) {
    Start(false);
    // Tap cell after cell until play begins: nothing before it counts at all.
    b->SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX) - 5);
    int taps = 0;
    // Sweeps the board row by row, wrapping round at the end: on a board 9 wide, i = 10 taps cell
    // (1, 1). The bound keeps an opening that never ends from looping for ever.
    for (int i = 0; b->CurrentState() != State::Play && i < 64 * 4; ++i) {
        sandbox.TapCell(i % b->Grid().Width(), (i / b->Grid().Width()) % b->Grid().Height());
        ++taps;
    }
    // Guards against an empty test: had play begun at once, the checks below would pass without a
    // single early tap.
    EXPECT_GT(taps, 60);
    EXPECT_EQ(b->Score().Points(), 0);
    EXPECT_EQ(b->Score().Series(), 0);
    // The bar was set to 5, and it sinks a little with the clock. A wrong tap would take away more
    // than the 0.1 allowed here.
    EXPECT_GT(b->Specials().Bar(), 4.9f) << "no wrong tap either (the clock ran one frame)";
}

TEST_F(BoardState, StoppedClockHoldsTimeHintAndBarButTapsStillWork) {
    Start();
    b->SetTimeActive(false);
    b->SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX) - 5);
    const float clock = b->Clock().TimeLeft(), hint = b->Clock().SinceHint();
    // Longer than the four seconds after which a hint would appear, so a hint timer that kept
    // running would show in the loop below.
    sandbox.StepSeconds(6);
    EXPECT_FLOAT_EQ(b->Clock().TimeLeft(), clock);
    EXPECT_FLOAT_EQ(b->Clock().SinceHint(), hint);
    EXPECT_FLOAT_EQ(b->Specials().Bar(), 5);
    for (const auto& record : b->Grid().Records()) EXPECT_EQ(record->Object()->HintObj(), nullptr);
    // A charging series still times out in play, as soon as the clock runs again.
    ASSERT_TRUE(sandbox.PressAGroup());
    // Two seconds are already past the one-second limit, yet the count stands while the clock is
    // stopped; the first frame with a running clock then clears it.
    sandbox.StepSeconds(2);
    EXPECT_EQ(b->Score().Series(), 1);
    b->SetTimeActive(true);
    sandbox.Step();
    EXPECT_EQ(b->Score().Series(), 0);
}

TEST_F(BoardState, HintMarksAGroupAfterFourSecondsWithoutATap) {
    Start();
    sandbox.StepSeconds(3.9f);
    int hinted = 0;
    for (const auto& record : b->Grid().Records()) hinted += record->Object()->HintObj() != nullptr;
    EXPECT_EQ(hinted, 0);
    sandbox.StepSeconds(0.2f);
    // Adds to the same counter, which the check above has shown to be 0. At least three pieces are
    // expected, the smallest group that scores.
    for (const auto& record : b->Grid().Records()) hinted += record->Object()->HintObj() != nullptr;
    EXPECT_GE(hinted, 3);
}

// w is the height within one pulse, rising from 0 to 1 and back in a straight line. Down to 2 s a
// pulse lasts a second: 4.6 is 0.1 from the middle, so w = 1 - 2 * 0.1 = 0.8. Below 2 s it lasts
// half a second: 1.2 is 0.2 into its pulse, or 0.4 of it, which again gives 0.8.
struct PulseCase {
    float timeLeft;
    // The peak depends on the whole seconds left and grows by 0.13 with each one gone: 0.95 - 0.13
    // * 4 = 0.43 at 4.6 s, and 0.95 in the last second.
    float peak, w;  // of the warning: alpha = easeInOutSine(peak * w)
};

// clang-format off
const PulseCase kPulses[] = {
    {4.6f,  0.43f, 0.8f},
    {4.9f,  0.43f, 0.2f},
    {3.5f,  0.56f, 1.0f},
    {2.5f,  0.69f, 1.0f},
    {1.2f,  0.82f, 0.8f},
    {1.9f,  0.82f, 0.4f},
    {1.5f,  0.82f, 0.0f},
    {0.25f, 0.95f, 1.0f},
    {0.6f,  0.95f, 0.4f},
};
// clang-format on

TEST_F(BoardState, WarningPulsesOnceASecondThenTwiceAndGrowsStronger) {
    Start();
    for (const PulseCase& c : kPulses) {
        // The colour is computed from the time passed in, so the cases can jump about without
        // moving the board's clock.
        const Color colour = b->TimeOutEffectColor(c.timeLeft);
        EXPECT_NEAR(colour.a, vEasing::easeInOutSine(0, 1, c.peak * c.w), 1e-4f) << c.timeLeft;
        EXPECT_EQ(colour.r, 1);
        EXPECT_EQ(colour.g, 1);
        EXPECT_EQ(colour.b, 0);
    }
}

TEST_F(BoardState, ScreenEdgeShowsTheWarningOnlyInTheLastSeconds) {
    Start();
    ClockTo(6);
    sandbox.Step();
    EXPECT_EQ(EdgeColour().a, 0);
    // The step takes one frame off the clock before the edge is coloured; the extra frame makes it
    // show the value for exactly 4.6 s.
    ClockTo(4.6f + test::BoardSandbox::kFrame);
    sandbox.Step();
    EXPECT_NEAR(EdgeColour().a, vEasing::easeInOutSine(0, 1, 0.43f * 0.8f), 1e-4f);
    const AudioRecord* last5 = LastMain();
    ASSERT_NE(last5, nullptr);
    EXPECT_EQ(last5->action, AudioAction::Start) << "the countdown sound runs with the clock";
}

TEST_F(BoardState, ClockAtZeroDuringARefillWaitsForPlay) {
    Start();
    // The clock must run out while pieces are still falling, so it is given just enough to survive
    // the tap.
    ClockTo(2 * test::BoardSandbox::kFrame);  // out in the frame after the tap
    ASSERT_TRUE(sandbox.PressAGroupIntoRefill());
    EXPECT_FLOAT_EQ(b->Clock().TimeLeft(), 0);
    EXPECT_NE(b->CurrentState(), State::Done);
    ASSERT_TRUE(sandbox.StepUntilSettled());
    // Once the board has settled, one more frame lets it notice the empty clock and end the game.
    sandbox.Step();
    EXPECT_EQ(b->CurrentState(), State::Done);
}

// Levels 2 and 3 are the pair that matters, one on each side of the threshold; 0 and 20 cover the
// far ends.
struct TimeOutCase {
    int playerLevel;
    bool offer;  // the out-of-time window, else the end window
};

// clang-format off
const TimeOutCase kTimeOuts[] = {
    {0, false}, {1, false}, {2, false},
    {3, true}, {4, true}, {20, true},
};
// clang-format on

TEST(BoardTimeOut, OffersExtraTimeFromPlayerLevelThreeOnElseEndsTheGame) {
    for (const TimeOutCase& c : kTimeOuts) {
        SCOPED_TRACE(c.playerLevel);
        // A new sandbox for each case, so windows and state recorded for one level cannot leak
        // into the next.
        test::BoardSandbox local;
        GameManager::Instance().SetLevel(c.playerLevel);
        local.StartGame(20001);
        GameBoard& game = local.board();
        // Less than one frame of 1/64 s, so the single step below empties the clock.
        game.SetTimeLeft(0.01f);
        local.Step();
        EXPECT_EQ(game.CurrentState(), State::Done);
        // With the frame already stepped this stays just under the 1.2 s delay; the 0.1 s that
        // follows crosses it.
        local.StepSeconds(1.15f);
        EXPECT_TRUE(local.windows->calls.empty()) << "1.2 s after the time-out";
        local.StepSeconds(0.1f);
        if (c.offer) {
            ASSERT_EQ(local.windows->outOfTurns.size(), 1u);
            EXPECT_TRUE(local.windows->endWindows.empty());
            EXPECT_TRUE(game.Score().FrenzyActive()) << "a frenzy while the offer is open";
            EXPECT_EQ(game.Score().Series(), kBoardTuning.SERIES_MAX);
        } else {
            ASSERT_EQ(local.windows->endWindows.size(), 1u);
            EXPECT_TRUE(local.windows->outOfTurns.empty());
        }
    }
}

TEST_F(BoardState, ExtraTimeSetsTheClockAndPlaysOnASecondLater) {
    Start(true, 5);
    b->SetTimeLeft(0.01f);
    sandbox.StepSeconds(1.3f);
    ASSERT_EQ(sandbox.windows->outOfTurns.size(), 1u);
    Queue("AdditionalGameTimeWheel", 3);
    sandbox.Step();
    // Exactly 3, because the clock stands still until play resumes a second later.
    EXPECT_FLOAT_EQ(b->Clock().TimeLeft(), 3);
    EXPECT_TRUE(b->OutOfTurnsShown());
    const AudioRecord* last5 = LastMain();
    ASSERT_NE(last5, nullptr);
    EXPECT_NE(last5->action, AudioAction::Stop) << "moved to 2 s into the countdown";
    EXPECT_EQ(b->CurrentState(), State::Done);
    sandbox.StepSeconds(1.05f);
    EXPECT_EQ(b->CurrentState(), State::Play);
    EXPECT_TRUE(b->Score().FrenzyActive()) << "the frenzy carries over";
    // The second time-out goes to the end of the game, never to a second offer.
    b->SetTimeLeft(0.01f);
    // Steps until the end window shows, for at most five seconds. The check on the offers after it
    // proves that this time-out took the other branch.
    for (int i = 0; i < 64 * 5 && sandbox.windows->endWindows.empty(); ++i) sandbox.Step();
    EXPECT_EQ(sandbox.windows->outOfTurns.size(), 1u);
    EXPECT_EQ(sandbox.windows->endWindows.size(), 1u);
    EXPECT_TRUE(b->Ended());
}

TEST(BoardExtraTime, SecondsFromTheWheelStopOrMoveTheCountdownSound) {
    struct Case {
        int seconds;
        AudioAction action;
    };
    // Ten seconds lie outside the five-second countdown, so its sound stops. With three left it
    // has to jump to 5 - 3 = 2 s into the clip.
    for (const Case c : {Case{10, AudioAction::Stop}, Case{3, AudioAction::Seek}}) {
        SCOPED_TRACE(c.seconds);
        test::BoardSandbox local;
        GameManager::Instance().SetLevel(5);
        local.StartGame(20001);
        GameBoard& game = local.board();
        // This first step starts the countdown sound. If the clock went straight to 0.01, the test
        // would not have a clip running from a known place to stop or move.
        game.SetTimeLeft(4);  // the countdown starts 1 s into its clip
        local.Step();
        game.SetTimeLeft(0.01f);
        local.StepSeconds(1.3f);
        ASSERT_EQ(local.windows->outOfTurns.size(), 1u);
        ASSERT_TRUE(Audio::Current().IsMainPlaying());
        EventManager::Instance()->QueueEvent(BoardEvent("AdditionalGameTimeWheel", c.seconds));
        local.Step();
        EXPECT_FLOAT_EQ(game.Clock().TimeLeft(), static_cast<float>(c.seconds));
        const AudioRecord& last = local.audio().records().back();
        EXPECT_EQ(last.action, c.action);
        if (c.action == AudioAction::Seek) {
            // Positions are counted in samples, so two seconds are twice the clip's frequency:
            // 88200 for a clip at 44100 Hz.
            EXPECT_EQ(last.sample, 2 * Audio::LoadClip("last5")->frequency()) << "2 s into the clip";
        }
    }
}

TEST_F(BoardState, GivingUpTheOfferWithNothingToCashEndsTheGame) {
    Start(true, 5);
    b->SetTimeLeft(0.01f);
    sandbox.StepSeconds(1.3f);
    Queue("FinalSplash");
    for (int i = 0; i < 64 * 3 && sandbox.windows->endWindows.empty(); ++i) sandbox.Step();
    ASSERT_EQ(sandbox.windows->endWindows.size(), 1u);
    // The open offer runs a frenzy of its own, so its particles must have been stopped by the time
    // the end window is up.
    for (const auto& g : b->FrenzyObjects())
        for (const ParticleSystem* ps : g->GetComponentsInChildren<ParticleSystem>(true))
            EXPECT_FALSE(ps->isPlaying()) << "the offer's frenzy glitter is off";
    EXPECT_TRUE(b->Ended());
    EXPECT_EQ(b->CurrentState(), State::Done);
}

TEST_F(BoardState, FinalSplashDrainsTheBarIntoRandomRemovalsOfThreeHundredPoints) {
    if (BuildInfo::IS_DEBUG)
        GTEST_SKIP() << "a debug build's booster bar is an eighth as long: no bar of a few points below its maximum";
    Start(true, 5);
    b->SetTimeLeft(0.01f);
    sandbox.StepSeconds(1.3f);
    // The argument is the shortfall from the maximum, rounded up so that the bar ends at or just
    // under 3 %. With a maximum of 150 that is 145.5, so 146, which leaves a bar of 4.
    b->SetBoosterBarFromMax(
        static_cast<int>(std::ceil(kBoardTuning.POWERUP_BAR_MAX * (1 - 0.03f))));  // below the splash text's threshold
    // Taken after the time-out, so the difference below holds the points of the splash alone: two
    // removals at 300 each.
    const int score = b->Score().Points();
    sandbox.windows->calls.clear();
    Queue("FinalSplash");
    for (int i = 0; i < 64 * 5 && sandbox.windows->endWindows.empty(); ++i) sandbox.Step();
    ASSERT_EQ(sandbox.windows->endWindows.size(), 1u);
    EXPECT_EQ(b->Score().Points() - score, 600) << "a bar at 3 % of its maximum: two removals";
    EXPECT_FLOAT_EQ(b->Specials().Bar(), 0);
    // The window must receive the total after the removals, not the score at the time-out.
    EXPECT_EQ(sandbox.windows->endWindows.front().score, b->Score().Points());
}

TEST_F(BoardState, PauseOnlyInPlayAndTheBoardStandsStillUntilResumed) {
    Start(false);
    EXPECT_FALSE(AskIsPlay());
    Send("GamePaused");
    EXPECT_FALSE(b->Paused()) << "the opening cannot be paused";
    // Lets the opening run out, for at most four seconds; the pause sent after it is accepted in
    // play and would otherwise be ignored.
    for (int i = 0; i < 64 * 4 && b->CurrentState() != State::Play; ++i) sandbox.Step();
    ASSERT_TRUE(AskIsPlay());
    Send("GamePaused");
    EXPECT_TRUE(b->Paused());
    EXPECT_EQ(sandbox.windows->pausedShown, 1);
    const float clock = b->Clock().TimeLeft();
    sandbox.StepSeconds(2);
    EXPECT_FLOAT_EQ(b->Clock().TimeLeft(), clock);
    Send("GameResumed");
    // One frame is enough to show that the clock runs again.
    sandbox.Step();
    EXPECT_LT(b->Clock().TimeLeft(), clock);
}

TEST_F(BoardState, PauseDuringARefillDoesNothing) {
    Start();
    // Leaves the board in the middle of a refill, a state that is neither the opening nor play, so
    // the pause request must be dropped.
    ASSERT_TRUE(sandbox.PressAGroupIntoRefill());
    EXPECT_FALSE(AskIsPlay());
    Send("GamePaused");
    EXPECT_FALSE(b->Paused());
}

TEST_F(BoardState, HideBoardDeactivatesTheBoardsContainer) {
    Start();
    Send("HideBoard");
    EXPECT_FALSE(b->SceneObjects().boardCont->activeSelf());
    // Hiding affects the view alone: the state machine stays in play.
    EXPECT_EQ(b->CurrentState(), State::Play);
}

TEST_F(BoardState, OpeningCallsDieWithTheGameScene) {
    Start(false);
    EventManager::Instance()->TriggerEvent(WindowEvent("NormalGame", "Destroy"));
    sandbox.Step();  // the scene goes at the end of this frame, before the opening's 0.3 s
    ASSERT_EQ(sandbox.root(), nullptr);
    // From here on the recording holds only what sounds after the scene is gone, and the 3 s that
    // follow reach well past the opening's delay. The checks go through the sandbox and no longer
    // through b.
    sandbox.audio().Clear();
    sandbox.StepSeconds(3);
    for (const std::string& s : sandbox.OneShots()) EXPECT_FALSE(s.starts_with("game_")) << s;
}

}  // namespace
}  // namespace mz
