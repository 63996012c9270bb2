// The menu bars: lives regained from elapsed time and the timer text, the hearts shown,
// coins, gems and XP, the team battle's split and 64-bit totals, and the ticker.

#include <gtest/gtest.h>

#include "data/TeamBattleData.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIProgressBar.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/LivesCoinsBar.h"
#include "gui/MainBottomBarScript.h"
#include "gui/MessageTicker.h"
#include "gui/TopBarLife.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

// Builds the lives bar, the team battle bar and the message ticker from bare objects and checks
// the texts, scales and values they show. Values go into Gm() before a bar is made, because it
// reads them as it starts; later changes show only after an update event, a window event or the
// bar's own timer. Stepped frames drive the animations, while clock.Set moves the time that life
// recharging is measured against.
class LivesBar : public test::MenuFixture {
protected:
    LivesCoinsBar* bar = nullptr;
    std::vector<GameObject*> hearts;

    // A bar with `slots` heart slots; it starts (catch-up, hearts, texts) in the next frame.
    void MakeBar(int slots = 5) {
        GameObject* o = Make("LivesCoinsBar");
        // Inactive while it is wired, so that the bar cannot start before its slots and texts are
        // set.
        o->SetActive(false);
        bar = o->AddComponent<LivesCoinsBar>();
        for (int i = 0; i < slots; ++i) {
            GameObject* h = Make("Life" + std::to_string(i), o);
            h->AddComponent<Sprite>();
            bar->lives.emplace_back(h->AddComponent<TopBarLife>());
            // Kept in slot order beside bar->lives; a test that makes several bars must clear it
            // between them.
            hearts.push_back(h);
        }
        auto text = [&](const char* name) { return Make(name, o)->AddComponent<SpriteText>(); };
        bar->livesText = text("LivesText");
        bar->coinsText = text("Coins");
        bar->gemsText = text("Gems");
        bar->levelText = text("Level");
        bar->xpText = text("Xp");
        GameObject* xp = Make("XpBar", o);
        xp->AddComponent<SlicedSprite>();
        auto* progress = xp->AddComponent<UIProgressBar>();
        bar->xpBar = progress;
        o->SetActive(true);
        Step();
    }
    // A lost heart is scaled down, not deactivated, so the x scale tells them apart. Call it once
    // the scaling has settled, since a heart in mid-animation may fall on either side of 0.5.
    int HeartsShown() const {
        int n = 0;
        for (GameObject* h : hearts) n += h->transform().localScale().x > 0.5f ? 1 : 0;
        return n;
    }
    // Sets the state a bar will start from; lastLifeAgo is in seconds before kNow, and a negative
    // value puts the last life in the future.
    void Lives(int lives, int max, int lastLifeAgo) {
        Gm().SetMaxLives(max);
        Gm().SetLives(lives);
        Gm().SetLastLifeTime(kNow - lastLifeAgo);
    }
};

TEST_F(LivesBar, CatchUpTurnsElapsedTimeIntoLives) {
    // clang-format off
    struct Case { const char* name; int lives, max, ago; bool inGame; int livesAfter, agoAfter; const char* text; int hearts; };
    // A life takes 480 s. 1000 s is two lives with 40 s over; 500 s is one with 20 s over, leaving
    // 460 s, or 07:40. A last life 100 s in the future leaves 580 s, or 09:40. During a game one
    // heart more than the stored lives is shown: 4 lives fill 5 hearts, and 3 fill 4.
    const Case cases[] = {
        {"two lives back, 40 s into the next",   3, 5, 1000, false, 5, 40,  "Full!",   5},
        {"one back, one to go",                  3, 5, 500,  false, 4, 20,  "+07:40",  4},
        {"exactly 480 s adds nothing yet",       3, 5, 480,  false, 3, 480, "+00:00",  3},
        {"clock set back",                       3, 5, -100, false, 3, -100, "+09:40", 3},
        {"in a game, one life missing",          4, 5, 100,  true,  4, 100, "",        5},
        {"in a game, two missing",               3, 5, 100,  true,  3, 100, "+06:20",  4},
        {"more lives than the maximum",          7, 5, 0,    false, 7, 0,   "+2 Lives", 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The previous round's hearts were destroyed with their bar, so these pointers must not be
        // read again.
        hearts.clear();
        Lives(c.lives, c.max, c.ago);
        GameUtils::SetGameActive(c.inGame);
        MakeBar();
        EXPECT_EQ(Gm().Lives(), c.livesAfter) << c.name;
        // The last-life time moves on by 480 s per life gained, not to the present, so the
        // remainder still counts towards the next life.
        EXPECT_EQ(kNow - Gm().LastLifeTime(), c.agoAfter) << c.name;
        EXPECT_EQ(bar->livesText->Text(), c.text) << c.name;
        StepSeconds(1);
        EXPECT_EQ(HeartsShown(), c.hearts) << c.name;
        // A living bar keeps adding lives to the shared Gm(), so the old one has to go before the
        // next row sets its values.
        world.DestroyImmediate(&bar->gameObject());
    }
    GameUtils::SetGameActive(false);
}

TEST_F(LivesBar, ThreeOfFiveWithAThousandSecondsShowsTheTimerAfterTheCatchUp) {
    Lives(2, 5, 1000);
    MakeBar();
    // Starting from 2 lives, 1000 s gives two more and leaves 40 s over; the 440 s still to wait
    // read as 07:20.
    EXPECT_EQ(Gm().Lives(), 4);
    EXPECT_EQ(bar->livesText->Text(), "+07:20");
}

TEST_F(LivesBar, TimerTicksAndALifeArrivesAtTheNextHalfSecondAfter480) {
    Lives(4, 5, 470);
    MakeBar();
    EXPECT_EQ(bar->livesText->Text(), "+00:10");
    clock.Set(kNow + 10);  // elapsed exactly 480
    // Longer than the half-second interval, so at least one update has run since the clock moved.
    StepSeconds(0.6f);
    EXPECT_EQ(Gm().Lives(), 4);
    EXPECT_EQ(bar->livesText->Text(), "+00:00");
    // The life needs more than 480 s, so the 481st second brings it, and the fifth life turns the
    // timer into the full text.
    clock.Set(kNow + 11);
    StepSeconds(0.6f);
    EXPECT_EQ(Gm().Lives(), 5);
    EXPECT_EQ(bar->livesText->Text(), "Full!");
}

// A server maximum above the scene's slots fills the slots there are.
TEST_F(LivesBar, MoreLivesThanHeartSlotsFillsTheSlotsThereAre) {
    Lives(8, 8, 0);
    MakeBar(5);
    StepSeconds(1);
    EXPECT_EQ(HeartsShown(), 5);
    // An update goes over the hearts again, so the limit of five slots must hold here as well as
    // at the start.
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::LIVES, true));
    StepSeconds(1);
    EXPECT_EQ(HeartsShown(), 5);
}

TEST_F(LivesBar, ValuesRefreshByTheirOwnTypeOnly) {
    Gm().SetCoins(200);
    Gm().SetGems(9);
    MakeBar();
    EXPECT_EQ(bar->coinsText->Text(), "200");
    EXPECT_EQ(bar->gemsText->Text(), "") << "gems wait for the first update";
    // Writing to Gm() alone changes no text; the bar waits for an event of the matching type.
    Gm().SetCoins(15000);
    Gm().SetGems(12);
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::GEMS, false));
    Step();
    EXPECT_EQ(bar->gemsText->Text(), "12");
    EXPECT_EQ(bar->coinsText->Text(), "200") << "a gems update changes only the gems";
    // The type is matched as a whole value, not bit by bit, so two flags joined together match
    // neither display.
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::COINS | ValueUpdateEvent::GEMS, false));
    Step();
    EXPECT_EQ(bar->coinsText->Text(), "200") << "a combined mask refreshes nothing";
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::COINS, true));
    // With the flag true the number counts up over several frames, so a single step would catch it
    // on the way.
    StepSeconds(0.6f);
    EXPECT_EQ(bar->coinsText->Text(), "15k") << "counted up to the short form";
}

TEST_F(LivesBar, XpShowsLevelPercentAndBar) {
    Gm().SetLevel(3);
    // Amounts are taken as fractions of what the level asks, so the percentages hold whatever that
    // is; integer division may round down, hence the tolerance on the bar.
    const int need = GameUtils::GetLevelXp(3);
    Gm().SetXp(need / 4);
    MakeBar();
    EXPECT_EQ(bar->levelText->Text(), "3");
    EXPECT_EQ(bar->xpText->Text(), "25 %");
    EXPECT_NEAR(bar->xpBar->Value(), 0.25f, 0.01f);
    Gm().SetXp(need * 3 / 4);
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::XP, true));
    StepSeconds(0.5f);
    // Halfway through, the bar must lie strictly between its old 0.25 and new 0.75, which shows
    // that it slides instead of jumping.
    EXPECT_GT(bar->xpBar->Value(), 0.3f);
    EXPECT_LT(bar->xpBar->Value(), 0.7f);
    StepSeconds(0.6f);
    EXPECT_NEAR(bar->xpBar->Value(), 0.75f, 0.01f);
    EXPECT_EQ(bar->xpText->Text(), "75 %");
}

TEST_F(LivesBar, IconPositionsAnswerAtOnceAndButtonsHandOver) {
    MakeBar();
    GameObject* icon = Make("CoinIcon");
    icon->transform().SetLocalPosition({12, -34, 5});
    bar->coinsIcon = icon;
    std::vector<Vector3> answers;
    Trigger(WindowEvent("LivesCoinsBar", "CoinIconPosition",
                        [&](const std::any& a) { answers.push_back(std::any_cast<Vector3>(a)); }));
    Trigger(WindowEvent("LivesCoinsBar", "CoinIconPosition"));  // no callback, no answer
    // Checked without a step: a triggered event is answered within the call, and the event without
    // a callback adds nothing.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Vector3(12, -34, 5));
    bar->BuyGems();
    bar->AddLives();
    EXPECT_EQ(gui.store->opened, std::vector<int>{Constants::CURRENCY_GEMS});
    // The store opened directly, but the lives window is asked for through the queue and needs a
    // frame.
    Step();
    EXPECT_EQ(windows.Verbs().back(), "LivesWindow/Show");
}

// Holds a team bar and its marker. Tests set the level and the battle first, since MakeBar shows
// them on activation, without stepping a frame.
class TeamBar : public test::MenuFixture {
protected:
    MainBottomBarScript* bar = nullptr;
    GameObject* highlight = nullptr;

    void MakeBar() {
        GameObject* o = Make("MainBottomBar");
        o->SetActive(false);
        bar = o->AddComponent<MainBottomBarScript>();
        bar->mainCont = Make("Main", o);
        // A child of the main container, so hiding that hides the battle too, while activeSelf
        // still reports each object's own flag.
        bar->battleCont = Make("Battle", bar->mainCont.Get());
        auto progress = [&](const char* name) {
            GameObject* p = Make(name, bar->battleCont.Get());
            p->AddComponent<SlicedSprite>();
            return p->AddComponent<UIProgressBar>();
        };
        bar->team1Progress = progress("Red");
        bar->team2Progress = progress("Blue");
        bar->team1Score = Make("RedScore", o)->AddComponent<SpriteText>();
        bar->team2Score = Make("BlueScore", o)->AddComponent<SpriteText>();
        highlight = Make("Highlight", o);
        // A y other than zero lets a test see that moving the marker changes x and leaves its
        // height alone.
        highlight->transform().SetLocalPosition({0, 7, -1});
        bar->teamProgressHighlight = highlight;
        o->SetActive(true);
    }
    void Battle(std::int64_t red, std::int64_t blue) {
        auto b = std::make_shared<TeamBattleData>();
        b->validTo = kNow + 100;
        b->red = red;
        b->blue = blue;
        Gm().SetTeamBattle(b);
    }
};

TEST_F(TeamBar, SplitOfTheTotalsMovesTheBarsAndTheMarker) {
    Gm().SetLevel(4);
    // clang-format off
    struct Case { std::int64_t red, blue; float share; const char* redText; const char* blueText; };
    // The share is red over the sum of both: 300 of 400 gives 0.75. With no points at all it is
    // one half, which avoids dividing by zero. The larger rows exceed 32 bits and would go wrong
    // if the totals were narrowed.
    const Case cases[] = {
        {0, 0, 0.5f, "0", "0"},
        {300, 100, 0.75f, "300", "100"},
        {3000000000LL, 1000000000LL, 0.75f, "3B", "1B"},
        {5000000000LL, 0, 1.0f, "5B", "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Battle(c.red, c.blue);
        MakeBar();
        EXPECT_FLOAT_EQ(bar->team1Progress->Value(), c.share) << c.red;
        EXPECT_FLOAT_EQ(bar->team2Progress->Value(), 1 - c.share);
        // The marker travels 607 units from x 0, so a share of 0.75 puts it at 455.25.
        EXPECT_FLOAT_EQ(highlight->transform().localPosition().x, c.share * 607) << c.red;
        EXPECT_EQ(highlight->transform().localPosition().y, 7.0f);
        EXPECT_EQ(bar->team1Score->Text(), c.redText);
        EXPECT_EQ(bar->team2Score->Text(), c.blueText);
        world.DestroyImmediate(&bar->gameObject());
    }
}

TEST_F(TeamBar, EvenSplitPutsTheMarkerAt303AndAHalf) {
    Gm().SetLevel(4);
    Battle(0, 0);
    MakeBar();
    // Half of 607 has a fraction, so rounding the position to whole units would show here.
    EXPECT_FLOAT_EQ(highlight->transform().localPosition().x, 303.5f);
}

TEST_F(TeamBar, BattleHiddenBelowLevelFourOrWhenOver) {
    Gm().SetLevel(3);
    Battle(1, 1);
    MakeBar();
    // The battle is still running; the level alone hides the whole container.
    EXPECT_FALSE(bar->mainCont->activeSelf());
    Gm().SetLevel(4);
    Gm().TeamBattle()->validTo = kNow - 61;
    // Level and end time are read again on each Show, so changing them in Gm() takes effect here
    // without a new bar.
    Trigger(WindowEvent("MainBottomBar", "Show"));
    EXPECT_TRUE(bar->mainCont->activeSelf());
    EXPECT_FALSE(bar->battleCont->activeSelf());
}

TEST_F(TeamBar, ScoredGameCountsUpBeyondThirtyTwoBitsWithoutStoringIt) {
    Gm().SetLevel(4);
    // Just 647 below the largest signed 32-bit value, so adding 1000000 must be done in 64 bits.
    Battle(2147483000LL, 100);
    MakeBar();
    Trigger(WindowEvent("MainBottomBar", "AnimateTeam1", 1000000));
    StepSeconds(1.1f);
    EXPECT_EQ(bar->team1Score->Text(), "2B");
    // The bar ends at the share of the raised total, 2148483000 against 100, although the stored
    // total keeps its old value.
    EXPECT_FLOAT_EQ(bar->team1Progress->Value(), MainBottomBarScript::Share(2148483000LL, 100));
    EXPECT_EQ(Gm().TeamBattle()->red, 2147483000LL) << "the next refresh shows the server's totals";
}

// Wires a ticker while it is inactive, then steps one frame so that it has started before the
// first message is sent.
class Ticker : public test::MenuFixture {
protected:
    MessageTicker* ticker = nullptr;
    void SetUp() override {
        GameObject* o = Make("MessageTicker");
        o->SetActive(false);
        ticker = o->AddComponent<MessageTicker>();
        ticker->background = Make("Band", o)->AddComponent<Sprite>();
        ticker->mainText = Make("Text", o)->AddComponent<SpriteText>();
        o->SetActive(true);
        Step();
    }
};

TEST_F(Ticker, SecondMessageReplacesTheFirstAndRestartsTwoSeconds) {
    MessageTicker::ShowMessage("first");
    Step();
    EXPECT_EQ(ticker->mainText->Text(), "first");
    StepSeconds(0.3f);
    // By 0.3 s the fade-in is over; the band stops at 0.7, not at full opacity.
    EXPECT_FLOAT_EQ(ticker->background->Alpha(), 0.7f);
    StepSeconds(0.7f);
    MessageTicker::ShowMessage("second");
    Step();
    EXPECT_EQ(ticker->mainText->Text(), "second");
    // This is 2.9 s after the first message, so a timer that had not been restarted would already
    // have hidden the ticker.
    StepSeconds(1.9f);
    EXPECT_TRUE(ticker->IsShown()) << "two seconds from the second message";
    // Brings the second message to 2.4 s, which covers its two seconds and the fade-out.
    StepSeconds(0.5f);
    EXPECT_FALSE(ticker->IsShown());
    EXPECT_EQ(ticker->mainText->Alpha(), 0.0f);
    // The hide event is looked for one frame later, which gives the queue time to deliver it.
    Step();
    EXPECT_EQ(windows.Verbs().back(), "MessageTicker/Hide");
}

}  // namespace
}  // namespace mz
