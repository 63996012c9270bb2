// The out-of-time offer: its countdown, the two ways of giving up, buying time with the
// store's hand-over, and exactly one way out per showing.

#include <gtest/gtest.h>

#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameDataWheel.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/OutOfTurnsWindow.h"

namespace mz::test {
namespace {

class OutOfTurns : public WindowsSandbox {
protected:
    void Open(const GameBoard::GameResult& r) {
        ShowWith("OutOfTurns", r);
        Step();
    }
    int BoardEvents(const std::string& action) {
        int n = 0;
        for (const auto& s : gui.board->sent)
            if (s.action == action) ++n;
        return n;
    }
    // Every way the game can be answered: exactly one of these per showing.
    int Answers() {
        return BoardEvents("FinalSplash") + BoardEvents("AdditionalGameTime") + BoardEvents("AdditionalGameTimeWheel") +
               CountVerb("GameEnded/Show") + CountVerb("LevelUp/Show");
    }
    static constexpr const char* kTime = "OutOfTurns/Cont/Main/Time";
};

TEST_F(OutOfTurns, TheCountdownStartsAtEightAndEndsTheGameAtZero) {
    Open(Result(800));
    EXPECT_EQ(TextOf(kTime), "8");
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Score"), "Score: ^1800");
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Continue"), "^1Continue playing?");
    // 8.45 s are 540.8 frames of 1/64 s (the showing frame counts the first): after 540
    // it still counts, the 541st reaches 0 and ends the game.
    auto* window = Find("OutOfTurns")->GetComponent<OutOfTurnsWindow>();
    Step(539);
    EXPECT_EQ(TextOf(kTime), "0");
    EXPECT_TRUE(window->isShown);
    EXPECT_GT(window->timeLeft, 0.0f);
    Step(1);
    EXPECT_FALSE(window->isShown);
    EXPECT_EQ(window->timeLeft, 0.0f);
    Step(2);
    EXPECT_EQ(Answers(), 1);
    Step(600);
    EXPECT_EQ(Answers(), 1);
    // One statistics action from giving up, one from the results window it opened.
    EXPECT_EQ(Actions(Constants::ACTION_UPDATE_STATS).size(), 2u);
}

TEST_F(OutOfTurns, GivingUpSplashesWhatIsLeftOrEndsTheGame) {
    struct Case {
        int boosters;
        float bar;
        bool splash;
    } const cases[] = {{0, 0.0f, false}, {0, 0.049f, false}, {0, 0.05f, true}, {1, 0.0f, true}, {3, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boosters << " boosters, bar " << c.bar);
        gui.board->sent.clear();
        log.Clear();
        GameBoard::GameResult r = Result(500);
        r.boosters = c.boosters;
        r.boosterBar = c.bar;
        Open(r);
        ASSERT_TRUE(Press("OutOfTurns/Cont/Screen/GiveUp/Button"));
        Step(2);
        EXPECT_EQ(BoardEvents("FinalSplash"), c.splash ? 1 : 0);
        EXPECT_EQ(CountVerb("GameEnded/Show"), c.splash ? 0 : 1);
        EXPECT_EQ(CountVerb("OutOfTurns/Hide"), 1);
    }
}

TEST_F(OutOfTurns, OneWayOutPerShowing) {
    // A tap on give-up in the frame the countdown runs out, a second tap, the back key,
    // and a purchase after giving up: the game is answered once and nothing is charged.
    Open(Result(500));
    Step(538);
    ASSERT_TRUE(Press("OutOfTurns/Cont/Screen/GiveUp/Button"));
    Step(3);
    Press("OutOfTurns/Cont/Screen/GiveUp/Button");
    Press("OutOfTurns/Cont/Main/Buy");
    BackKey();
    Step(5);
    EXPECT_EQ(Answers(), 1);
    EXPECT_EQ(Gm().Gems(), 20);
    EXPECT_TRUE(Actions(Constants::ACTION_OUT_OF_TIME).empty());
    EXPECT_EQ(Actions(Constants::ACTION_UPDATE_STATS).size(), 1u);
}

TEST_F(OutOfTurns, BuyingTimeChargesOnceAndResumesTheGame) {
    Open(Result(500));
    ASSERT_TRUE(Press("OutOfTurns/Cont/Main/Buy"));
    Press("OutOfTurns/Cont/Main/Buy");
    Press("OutOfTurns/Cont/Screen/GiveUp/Button");
    Step(600);
    EXPECT_EQ(Gm().Gems(), 13);
    EXPECT_EQ(Actions(Constants::ACTION_OUT_OF_TIME).size(), 1u);
    EXPECT_EQ(BoardEvents("AdditionalGameTime"), 1);
    EXPECT_EQ(Answers(), 1);
    // The board's bars come back, the menu's go.
    EXPECT_GE(CountVerb("BoardTopBar/Show"), 1);
    EXPECT_GE(CountVerb("LivesCoinsBar/Hide"), 1);
}

TEST_F(OutOfTurns, TooFewGemsHoldTheCountdownWhileTheStoreIsOpen) {
    Gm().SetGems(3);
    Open(Result(500));
    ASSERT_TRUE(Press("OutOfTurns/Cont/Main/Buy"));
    EXPECT_EQ(gui.store->opened, std::vector<int>{Constants::CURRENCY_GEMS});
    Step(1000);  // far past 8.45 s: the countdown waits for the store
    EXPECT_EQ(Answers(), 0);
    // Back with gems: the purchase goes through, once.
    Gm().SetGems(10);
    gui.store->CloseAll();
    Step(2);
    EXPECT_EQ(Gm().Gems(), 3);
    EXPECT_EQ(BoardEvents("AdditionalGameTime"), 1);
    // Back without: the countdown goes on from where it stood.
    gui.board->sent.clear();
    Gm().SetGems(0);
    Open(Result(400));
    Step(64);
    ASSERT_TRUE(Press("OutOfTurns/Cont/Main/Buy"));
    gui.store->CloseAll();
    EXPECT_EQ(TextOf(kTime), "7");
    Step(600);
    EXPECT_EQ(CountVerb("GameEnded/Show"), 1);
}

TEST_F(OutOfTurns, AChallengeBelowTheOpponentShowsThePointsMissing) {
    auto challenge = std::make_shared<ChallengeData>("ch-1", 5, "", "Rival", 9, 0, 12000, 20001, kNow + 3600);
    Gm().Challenges().push_back(challenge);
    GameBoard::GameResult r = Result(10500);
    r.gameType = Constants::GAME_TYPE_CHALLENGE;
    r.challengeId = "ch-1";
    Open(r);
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Continue"), "^11,500^0 to beat opponent!");
    // No wheel record: no wheel, the content sits lower.
    EXPECT_FALSE(Active("OutOfTurns/Cont/Wheel"));
    EXPECT_FLOAT_EQ(Find("OutOfTurns/Cont/Main")->transform().localPosition().y, -95.0f);
}

// The wheel of time is offered only with a wheel record, out of its cool-down, and a
// rewarded video to pay for the spin.
TEST_F(OutOfTurns, TheWheelIsOfferedWithARecordAndAVideo) {
    struct Case {
        bool record, video, offered;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "record " << c.record << ", video " << c.video);
        auto wheel = std::make_shared<GameDataWheel>();
        wheel->isDone = !c.record;
        Gm().SetWheel(wheel);
        MobilePrefs::Instance().SetLastWheelTimeGameEnd(0);
        gui.ads->available = c.video;
        Open(Result(400));
        EXPECT_EQ(Active("OutOfTurns/Cont/Wheel"), c.offered);
        EXPECT_FLOAT_EQ(Find("OutOfTurns/Cont/Main")->transform().localPosition().y, c.offered ? 0.0f : -95.0f);
        ASSERT_TRUE(Press("OutOfTurns/Cont/Screen/GiveUp/Button"));
        Step(64);
    }
}

TEST_F(OutOfTurns, AWheelPrizeAddsItsSecondsAfterAFifthOfASecond) {
    Open(Result(500));
    Queue(WindowEvent("OutOfTurns", "PauseTimer"));
    Step(1000);
    EXPECT_EQ(Answers(), 0);
    Queue(WindowEvent("OutOfTurns", "AddWheelMoves", 12));
    Queue(WindowEvent("OutOfTurns", "AddWheelMoves", 12));
    Step(2);
    EXPECT_EQ(BoardEvents("AdditionalGameTimeWheel"), 0);
    StepSeconds(0.25f);
    ASSERT_EQ(BoardEvents("AdditionalGameTimeWheel"), 1);
    Press("OutOfTurns/Cont/Screen/GiveUp/Button");
    Step(2);
    EXPECT_EQ(Answers(), 1);
}

}  // namespace
}  // namespace mz::test

namespace mz::test {
namespace {

TEST_F(OutOfTurns, ThePlayerSeesTheOfferFramedAcrossTheScreen) {
    Open(Result(8350));
    StepSeconds(1.0f);
    const auto px = Draw("offer");
    EXPECT_EQ(TextOf(kTime), "7");
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Buy/Text"), "+15 Seconds");
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Buy/Cost/Text"), "7");
    EXPECT_EQ(TextOf("OutOfTurns/Cont/Screen/GiveUp/Button/Text"), "Give up");
    // The blue buy button, and the warning bands at the screen's top and bottom edges,
    // reaching across its whole width.
    const Color32 buy = PixelAt(px, "OutOfTurns/Cont/Main/Buy", {-200, 0});
    EXPECT_GT(buy.b, buy.r + 60) << int(buy.r) << "," << int(buy.g) << "," << int(buy.b);
    for (int x : {4, kW / 2, kW - 4}) {
        const size_t top = (static_cast<size_t>(10) * kW + static_cast<size_t>(x)) * 4;
        EXPECT_GT(px[top], px[top + 2] + 60) << "top band at x " << x;
        const size_t bottom = (static_cast<size_t>(kH - 10) * kW + static_cast<size_t>(x)) * 4;
        EXPECT_GT(px[bottom], px[bottom + 2] + 60) << "bottom band at x " << x;
    }
}

}  // namespace
}  // namespace mz::test
