// The in-game HUD as the board drives it: the three-part time bar and its seconds,
// the booster bar and icons, the score, the pause button, and the centre texts.

#include <gtest/gtest.h>

#include <cmath>

#include "board/GameBoard.h"
#include "board/MatchTextScript.h"
#include "board/NormalBoardInit.h"
#include "board/NormalBoardUI.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UIProgressBar.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

// Fixture with a running game whose HUD the tests drive by hand. The plain pointers belong to the
// game scene and are valid only while it stands.
class Hud : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    GameBoard* b = nullptr;
    NormalBoardUI* hud = nullptr;

    void SetUp() override {
        sandbox.StartGame(20001);
        b = &sandbox.board();
        // With the clock stopped, frames stepped by a test do not run the game's time down under
        // the values being checked.
        b->SetTimeActive(false);
        hud = sandbox.root()->boardUi.Get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hud
        // without checking it again.
        ASSERT_NE(hud, nullptr);
    }
    std::vector<float> Segments() const {
        return {hud->progressBarLeft->Value(), hud->progressBarMid->Value(), hud->progressBarRight->Value()};
    }
};

// The bar is 1280 less 66 on either side, 1148, and begins at minus half of that. Its two ends
// take 153 each, which leaves 1148 - 306 = 842 for the middle. The coefficient, about 0.415, is
// the value the middle bar has when it counts as full.
TEST_F(Hud, TimeBarSpansTheScreenLessItsMargins) {
    EXPECT_FLOAT_EQ(hud->PROGRESS_BAR_WIDTH_LOCAL, 1148);
    EXPECT_FLOAT_EQ(hud->PROGRESS_BAR_MID_WIDTH_LOCAL, 842);
    EXPECT_FLOAT_EQ(hud->PROGRESS_BAR_MID_COEF, 846.0f / 2040.0f);
    EXPECT_FLOAT_EQ(hud->progressPSCont->transform().localPosition().x, -574);
    EXPECT_FLOAT_EQ(hud->bottomBarLeft->transform().localPosition().x, -640);
    EXPECT_FLOAT_EQ(hud->bottomBarRight->transform().localPosition().x, 640);
}

// One clock reading and the fill it should give. The filled length is timeLeft / 60 * 1148, shared
// out from the left: 153 units to the left end, 842 to the middle, and what lies beyond 995 to the
// right end.
struct BarCase {
    float timeLeft;
    float left, mid, right;  // mid as a share of the middle segment's full use
    const char* why;
};

// clang-format off
const BarCase kBars[] = {
    {60,   1, 1, 1,                       "full"},
    {30,   1, (574.0f - 153) / 842, 0,    "half: the middle part fills from the left"},
    {6,    114.8f / 153, 0, 0,            "the last 153 units are the left end's"},
    {0,    0, 0, 0,                       "empty"},
    {58,   1, 1, (1109.7333f - 995) / 153, "the right end takes the first seconds"},
};
// clang-format on

TEST_F(Hud, TimeBarFillsItsEndsAndMiddleInTurn) {
    // At 58 s the length is 1109.73, so the right end holds 114.73 / 153 = 0.75 while the other
    // two are full. At 30 s it is 574: the left end is full and the middle has 421 / 842 = 0.5.
    for (const BarCase& c : kBars) {
        hud->UpdateTimeLeft(c.timeLeft, 60);
        const auto v = Segments();
        EXPECT_NEAR(v[0], c.left, 1e-4f) << c.why;
        // The middle bar's own value runs from 0 to the coefficient and not to 1, so the expected
        // share is scaled before comparing.
        EXPECT_NEAR(v[1], c.mid * hud->PROGRESS_BAR_MID_COEF, 1e-4f) << c.why;
        EXPECT_NEAR(v[2], c.right, 1e-4f) << c.why;
        EXPECT_NEAR(hud->bottomProgressBarHighlight->transform().localPosition().x, c.timeLeft / 60 * 1148, 1e-3f);
    }
}

// Within a twentieth of either end the glow follows a quarter sine wave of the distance to that
// end. At 0.025 and at 0.975 that is sin(pi / 4), about 0.71, and the particle rate is ten times
// the scale, about 7.1.
TEST_F(Hud, GlowShrinksToNothingAtBothEndsOfTheBar) {
    // clang-format off
    const std::pair<float, float> cases[] = {
        {0, 0}, {0.025f, std::sin(0.025f * 1.5707963f / 0.05f)}, {0.05f, 1}, {0.5f, 1}, {0.95f, 1},
        {0.975f, std::sin(0.025f * 1.5707963f / 0.05f)}, {1, 0},
    };
    // clang-format on
    for (auto [f, e] : cases) {
        hud->UpdateTimeLeft(f * 60, 60);
        EXPECT_NEAR(hud->bottomProgressBarHighlight->transform().localScale().y, e, 1e-4f) << f;
        EXPECT_NEAR(hud->particleSystems.front()->emissionRate, e * 10, 1e-3f) << f;
    }
}

// Rounding up means that "0" appears only when the time has really run out: 0.4 s still reads "1".
TEST_F(Hud, SecondsShowTheClockRoundedUp) {
    // clang-format off
    const std::pair<float, const char*> cases[] = {{60, "60"}, {59.2f, "60"}, {5.01f, "6"}, {0.4f, "1"}, {0, "0"}};
    // clang-format on
    for (auto [t, text] : cases) {
        hud->UpdateTimeLeft(t, 60);
        EXPECT_EQ(hud->progressText->Text(), text) << t;
    }
}

TEST_F(Hud, ClockAboveItsLengthOverfillsTheRightEnd) {
    // The length comes to 66 / 60 * 1148 = 1262.8, which asks the right end for 267.8 / 153 =
    // 1.75. The progress bar limits that to 1, but the glow's position has no such limit.
    hud->UpdateTimeLeft(66, 60);  // an hourglass past the game's length
    EXPECT_FLOAT_EQ(hud->progressBarRight->Value(), 1) << "the bar itself holds at full";
    EXPECT_GT(hud->bottomProgressBarHighlight->transform().localPosition().x, 1148) << "the glow runs past the end";
}

TEST_F(Hud, ClockOfNoLengthShowsAnEmptyBar) {
    b->SetTimeLeft(0);
    // With a total of zero the share of time left would be 0 / 0, not a number, and would spread
    // into the segments and the glow's position. The share has to come out as 0 instead.
    hud->UpdateTimeLeft(b->Clock().TimeLeft(), b->Clock().TotalTime());
    EXPECT_EQ(Segments(), (std::vector<float>{0, 0, 0}));
    EXPECT_FALSE(std::isnan(hud->bottomProgressBarHighlight->transform().localPosition().x));
    EXPECT_EQ(hud->progressText->Text(), "0");
}

TEST_F(Hud, BoosterBarAndIconsFollowTheBoard) {
    hud->UpdatePowerupBar(0.5f);
    EXPECT_FLOAT_EQ(hud->powerupBar->Value(), 0.5f);
    // The highlight follows the fill along a bar 485 units long, so half of it is 242.5.
    EXPECT_FLOAT_EQ(hud->powerupBarHighlight->transform().localPosition().x, 242.5f);
    struct Case {
        int id;
        bool bomb, rocket, vrocket;
    };
    // clang-format off
    const Case cases[] = {
        {Constants::BOOSTER_ROCKETS, false, true, false},
        {Constants::BOOSTER_VROCKETS, false, false, true},
        {-1, false, false, true},  // not yet chosen: as it was
        {Constants::BOOSTER_BOMB, true, false, false},
    };
    // clang-format on
    for (const Case c : cases) {
        hud->UpdateBooster(c.id);
        EXPECT_EQ(hud->boosterBomb->activeSelf(), c.bomb) << c.id;
        EXPECT_EQ(hud->boosterRocket->activeSelf(), c.rocket) << c.id;
        EXPECT_EQ(hud->boosterVRocket->activeSelf(), c.vrocket) << c.id;
    }
    EXPECT_EQ(hud->GetBoosterObject(Constants::BOOSTER_ROCKETS), hud->boosterRocket.Get());
    // An unknown id gets the vertical rocket's object and not null.
    EXPECT_EQ(hud->GetBoosterObject(99), hud->boosterVRocket.Get());
}

TEST_F(Hud, BoostersOffHideTheBarAndItsIcons) {
    EXPECT_FALSE(b->Specials().BoostersEnabled()) << "a new player has not met boosters";
    EXPECT_FALSE(hud->boosterCont->activeSelf());
}

// This does not use the fixture, whose SetUp has already started a game. The active tutorials must
// be in place before the start, when the board decides whether it has boosters and which ones.
TEST(HudBoosters, ShowWhenTheBoosterTutorialIsActive) {
    test::BoardSandbox sandbox;
    sandbox.tutorials->active = {Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS2};
    sandbox.StartGame(20001);
    const GameBoard& b = sandbox.board();
    EXPECT_TRUE(b.Specials().BoostersEnabled());
    EXPECT_EQ(b.Specials().AvailableBoosters(),
              (std::vector<int>{Constants::BOOSTER_BOMB, Constants::BOOSTER_ROCKETS}));
    EXPECT_TRUE(sandbox.root()->boardUi->boosterCont->activeSelf());
}

TEST_F(Hud, ScoreShowsGroupedDigits) {
    hud->UpdateScore(1234567);
    EXPECT_EQ(hud->scoreText->Text(), "1,234,567");
}

TEST_F(Hud, PauseButtonPausesOnlyAGameInPlay) {
    GameObject* pause = sandbox.world().Find("/NormalGame/HUD/BoardTopBar/Pause");
    ASSERT_NE(pause, nullptr);
    // Puts the board into its refill, outside the Play state, so that the first click is ignored.
    // The same click works once the board has settled.
    ASSERT_TRUE(sandbox.PressAGroupIntoRefill());
    pause->GetComponent<UIItem>()->SimulateClick();
    EXPECT_FALSE(b->Paused());
    ASSERT_TRUE(sandbox.StepUntilSettled());
    pause->GetComponent<UIItem>()->SimulateClick();
    EXPECT_TRUE(b->Paused());
    EXPECT_EQ(sandbox.windows->pausedShown, 1);
}

TEST_F(Hud, CentreTextsEachPlayOnACopyOfTheirOwn) {
    GameObject* matchText = sandbox.world().Find("/NormalGame/MatchText");
    ASSERT_NE(matchText, nullptr);
    const int before = matchText->childCount();
    EventManager::Instance()->QueueEvent(WindowEvent("MatchText", "Show", std::string("ready")));
    EventManager::Instance()->QueueEvent(WindowEvent("MatchText", "Show", std::string("go")));
    // Addressed to another window, so it must add no copy: the count below rises by two, not
    // three.
    EventManager::Instance()->QueueEvent(WindowEvent("Other", "Show", std::string("time")));
    sandbox.Step();
    ASSERT_EQ(matchText->childCount(), before + 2);
    // Copies are appended in the order of their events, which lets the old child count serve as
    // the index of the first one.
    GameObject* ready = matchText->GetChild(before);
    GameObject* go = matchText->GetChild(before + 1);
    const SpriteBase* readySprite = ready->GetComponent<SpriteBase>();
    // The event's text picks the sprite: "ready" becomes "text_ready".
    EXPECT_EQ(readySprite->GetSpriteNameById(readySprite->spriteId()), "text_ready");
    EXPECT_TRUE(ready->activeSelf());
    // "go" is quicker: both grow in, each at its own pace.
    sandbox.StepSeconds(0.1f);
    EXPECT_NEAR(go->transform().localScale().x, 1, 0.05f);
    EXPECT_LT(ready->transform().localScale().x, 0.95f);
    // Now 1.6 s after the texts appeared. A finished copy is scaled to nothing but not destroyed,
    // so the pointers above can still be read.
    sandbox.StepSeconds(1.5f);
    EXPECT_NEAR(ready->transform().localScale().x, 0, 1e-3f) << "shrunk away, still there";
    EXPECT_FALSE(matchText->GetChild(0)->activeSelf()) << "the template stays hidden";
}

}  // namespace
}  // namespace mz
