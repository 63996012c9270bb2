// The reward wheel: where it stops, where its prizes and lamps sit, its light show and
// pointer, and a spin paid once per wheel record, behind a watched video (a debug build
// spins on the press), with the two cool-downs apart.

#include <gtest/gtest.h>

#include <cmath>

#include "data/BuildInfo.h"
#include "data/DataWheelItem.h"
#include "data/GameDataWheel.h"
#include "engine/Input.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/HubRules.h"
#include "windows/WheelWindow.h"

namespace mz {
namespace {

// The stop angle is 7.5 + 45 * quadrant + 15 * hand + 15 * u. StopTurn returns how far to turn
// from start to reach it, brought into the range from 0 up to but not including 360, so the result
// holds no whole turns.
TEST(WheelStop, EndsInTheHandsFieldOfTheQuadrantFromAnyStart) {
    struct Case {
        int quadrant, hand;
        float u, start, expected;
    };
    // Quadrant 3, hand 1, u 0.5 gives 7.5 + 135 + 15 + 7.5 = 165. Quadrant 7, hand 2, u 0.85 gives
    // 365.25, which wraps to 5.25. The last three cases start from a turned wheel: from 200 to 189
    // is -11, so 349; two whole turns (720) change nothing; a start of -30 lengthens the way,
    // 279.75 + 30 = 309.75.
    const Case cases[] = {
        {0, 0, 0.1f, 0, 9.0f},    {0, 1, 0.5f, 0, 30.0f},           {0, 2, 0.9f, 0, 51.0f},
        {3, 1, 0.5f, 0, 165.0f},  {7, 2, 0.85f, 0, 5.25f},          {4, 0, 0.1f, 200, 9.0f + 180 - 200 + 360},
        {1, 1, 0.5f, 720, 75.0f}, {6, 0, 0.15f, -30, 279.75f + 30},
    };
    for (const Case& c : cases) {
        const float r = HubRules::StopTurn(c.quadrant, c.hand, c.u, c.start);
        EXPECT_NEAR(r, c.expected, 1e-3f) << "quadrant " << c.quadrant << " hand " << c.hand << " from " << c.start;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
    }
    // The fraction of each hand's field must leave a tenth free at both ends, so that a stop can't
    // fall on the border with the next field. TheStopLandsOnTheOutcomesSector counts on the same
    // 0.1 and 0.9.
    for (int hand = 0; hand < 3; ++hand) {
        float from = 0, to = 0;
        HubRules::HandFraction(hand, from, to);
        EXPECT_LT(from, to);
        EXPECT_GE(from, 0.1f);
        EXPECT_LE(to, 0.9f);
    }
}

// Sector s sits on a circle of radius 240 at 67.5 - 45 * s degrees from the x axis and is turned
// by -22.5 - 45 * s. Sector 2 is therefore at -22.5 degrees, turned by -112.5. The rotation is not
// wrapped: sector 7 gives -337.5, not 22.5.
TEST(WheelLayout, SectorsFromTheTopClockwiseAndLampsAroundThem) {
    struct Case {
        int sector;
        float x, y, rotation;
    };
    const float r = 240;
    const Case cases[] = {
        {0, r * std::cos(67.5f * kDeg2Rad), r * std::sin(67.5f * kDeg2Rad), -22.5f},
        {2, r * std::cos(-22.5f * kDeg2Rad), r * std::sin(-22.5f * kDeg2Rad), -112.5f},
        {4, r * std::cos(-112.5f * kDeg2Rad), r * std::sin(-112.5f * kDeg2Rad), -202.5f},
        {7, r * std::cos(-247.5f * kDeg2Rad), r * std::sin(-247.5f * kDeg2Rad), -337.5f},
    };
    for (const Case& c : cases) {
        const Vector3 p = HubRules::SectorPosition(c.sector);
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.sector;
        EXPECT_NEAR(p.y, c.y, 1e-3f) << c.sector;
        EXPECT_FLOAT_EQ(HubRules::SectorRotation(c.sector), c.rotation);
    }
    EXPECT_GT(HubRules::SectorPosition(0).x, 0) << "sector 0 right of the top";
    // Lamps are 10 degrees apart at radius 430, counted clockwise from the top, so lamp 9 is at 90
    // degrees and lamp 18 at the bottom.
    EXPECT_NEAR(HubRules::LightPosition(0).y, 430, 1e-3f);
    EXPECT_NEAR(HubRules::LightPosition(9).x, 430, 1e-3f) << "a quarter turn clockwise";
    EXPECT_NEAR(HubRules::LightPosition(18).y, -430, 1e-3f);
}

TEST(WheelLights, EachPhaseOfTheShow) {
    struct Case {
        int phase, step, lamp;
        bool on;
    };
    // Phase 0 lights five lamps in a row starting at the step and wraps after lamp 35: at step 34
    // these are 34, 35, 0, 1 and 2, so lamp 3 is dark. In phase 1 the pattern moves on by one lamp
    // per step, in phase 2 a lamp that is lit at step 0 is dark at step 1, and phase 3 begins
    // dark.
    const Case cases[] = {
        {0, 0, 0, true},  {0, 0, 4, true}, {0, 0, 5, false}, {0, 34, 2, true}, {0, 34, 3, false}, {1, 0, 1, true},
        {1, 0, 2, false}, {1, 1, 2, true}, {1, 1, 3, false}, {2, 0, 17, true}, {2, 1, 17, false}, {3, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HubRules::ShowLampOn(c.phase, c.step, c.lamp), c.on)
            << "phase " << c.phase << " step " << c.step << " lamp " << c.lamp;
}

// The arguments are the pointer's last angle, the wheel's angle and the time passed. Pegs stand at
// 7.5 degrees and each 15 after it; the first 2 degrees past a peg give no lift.
TEST(WheelPointer, APegLiftsThePointerAndItFallsBack) {
    EXPECT_FLOAT_EQ(HubRules::HandAngle(0, 7.5f + 1, 0), 0) << "just past a peg";
    EXPECT_FLOAT_EQ(HubRules::HandAngle(0, 7.5f + 15, 0), 0) << "on a peg";
    // 14.9 degrees past a peg, less the 2 without lift, is 12.9 of the 13 over which the pointer
    // rises to 45 degrees: about 44.65.
    EXPECT_NEAR(HubRules::HandAngle(0, 7.5f + 14.9f, 0), 45 * 12.9f / 13, 1e-3f) << "riding up to the next";
    // With the wheel at 8, half a degree past a peg, there is no lift, so the pointer only falls:
    // 40 - 200 * 0.1 = 20. From 10 the same fall would give -10 and is held at 0.
    EXPECT_FLOAT_EQ(HubRules::HandAngle(40, 8, 0.1f), 20) << "falls at 200 per second";
    EXPECT_FLOAT_EQ(HubRules::HandAngle(10, 8, 0.1f), 0);
    // The index is the angle less 7.5, rounded to a whole degree, divided by 15 and cut down: 22
    // gives 14.5, then 14, then 0.
    EXPECT_EQ(HubRules::ClickIndex(7.5f), 0);
    EXPECT_EQ(HubRules::ClickIndex(22.0f), 0) << "14.5 rounds to even";
    EXPECT_EQ(HubRules::ClickIndex(23.5f), 1) << "16: one click per 15 degrees";
}

// The usual order is SetWheel, Load, Open, a tap on the spin button and a Step, then WatchAndStop.
// StepSeconds runs the wheel's animation but leaves the wall clock at kNow; cool-downs move on
// only through clock.Set.
class Wheel : public test::TournamentsHub {
protected:
    static constexpr const char* kSpin = "WheelWindow/Cont/Spin/Scale";

    // Eight sectors; the outcome is on the sectors listed.
    static std::shared_ptr<GameDataWheel> Record(int type, int param, std::vector<int> onSectors) {
        // Menu and end-of-game fields get the same values, so one record serves both ways of
        // opening the wheel. The other sectors hold 1 to 8 gems, so a gem prize that must match
        // just its own sectors needs an amount above 8.
        auto w = std::make_shared<GameDataWheel>();
        w->isDone = false;
        for (int i = 0; i < 8; ++i) {
            DataWheelItem item;
            const bool hit = std::find(onSectors.begin(), onSectors.end(), i) != onSectors.end();
            item.type = item.typeEndGame = hit ? type : Constants::REWARD_GEMS;
            item.param = item.paramEndGame = hit ? param : 1 + i;
            w->items.push_back(item);
        }
        w->rewardType = w->endGameRewardType = type;
        w->rewardParam = w->endGameRewardParam = param;
        return w;
    }
    WheelWindow* Window() { return Win("WheelWindow")->GetComponent<WheelWindow>(); }
    // The event's parameter chooses the mode: 1 for a wheel opened from the out-of-time window, 0
    // for the menu's.
    void Open(bool outOfTurns = false) {
        Trigger(WindowEvent("WheelWindow", "Show", outOfTurns ? 1 : 0));
        Step();
    }
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    void WatchAndStop() {
        ASSERT_TRUE(gui.ads->WatchSpinVideo());
        StepSeconds(6.2f);  // the wheel stops
        StepSeconds(2.2f);  // the prize, then the cool-down state
    }
};

TEST_F(Wheel, OneSpinPerRecordPaysOnceAndTheNextRecordArrivesTenSecondsAfter) {
    Gm().SetWheel(Record(Constants::REWARD_COINS, 120, {5}));
    Load();
    Open();
    auto* w = Window();
    ASSERT_TRUE(w->isEnabled);
    EXPECT_EQ(w->Candidates(), std::vector<int>({5}));
    const int coins = Gm().Coins();
    // Two taps fall in one frame and a third comes a frame later, so a repeated press is tried
    // both before and after the window has had a frame to react.
    Tap(Win(kSpin));
    Tap(Win(kSpin));
    Step();
    Tap(Win(kSpin));
    Step();
    if (BuildInfo::IS_DEBUG) {
        EXPECT_TRUE(w->isSpinning) << "turning since the first press";
    } else {
        ASSERT_EQ(gui.ads->pending.size(), 1u) << "one video for one spin";
        EXPECT_FALSE(gui.ads->shownOutOfTurns[0]) << "the menu's placement";
    }
    WatchAndStop();
    EXPECT_EQ(Gm().Coins(), coins + 120);
    EXPECT_EQ(MobilePrefs::Instance().LastWheelTime(), kNow);
    EXPECT_EQ(MobilePrefs::Instance().LastWheelTimeGameEnd(), 0) << "the end-of-game cool-down is apart";
    EXPECT_FALSE(w->isEnabled);

    // Only the clock moves here. Availability needs both an elapsed cool-down and a record not yet
    // spun, and this step separates the two.
    clock.Set(kNow + 400);  // the cool-down is over, but this record is spent
    StepSeconds(1);
    EXPECT_FALSE(w->isEnabled);
    Tap(Win(kSpin));
    EXPECT_TRUE(gui.ads->pending.empty());

    // About 9.4 stepped seconds have passed since the video, some 3 since the stop, so the fetch
    // must not have gone out yet. The next 7 take it past the 10 second mark.
    EXPECT_TRUE(server->Of(Constants::ACTION_GET_WHEEL).empty());
    StepSeconds(7);  // 10 s after the stop
    auto fetches = server->Of(Constants::ACTION_GET_WHEEL);
    ASSERT_EQ(fetches.size(), 1u);
    ActionResponse reply;
    // One sector is enough for a usable record, as long as it carries the outcome: type 4,
    // parameter 9 in both places.
    reply.stringParam1 = R"({"isDone":false,"items":[{"type":4,"param":9,"typeEndGame":4,"paramEndGame":9}],)"
                         R"("rewardType":4,"rewardParam":9,"endGameRewardType":4,"endGameRewardParam":9})";
    server->sent.back().reply(reply);
    Step(2);
    EXPECT_TRUE(w->isEnabled) << "a new record: a new spin";
    EXPECT_EQ(Gm().Coins(), coins + 120) << "still paid once";
}

TEST_F(Wheel, ALostFetchKeepsTheWheelOffUntilASynchronisationBringsARecord) {
    Gm().SetWheel(Record(Constants::REWARD_COINS, 40, {1}));
    Load();
    Open();
    const int coins = Gm().Coins();
    Tap(Win(kSpin));
    Step();
    WatchAndStop();
    StepSeconds(8);
    ASSERT_EQ(server->Of(Constants::ACTION_GET_WHEEL).size(), 1u);  // its reply never comes
    // The cool-down is long over by now, so the spent record is the one thing left that keeps the
    // wheel off.
    clock.Set(kNow + 1000);
    StepSeconds(2);
    EXPECT_FALSE(Window()->isEnabled);
    // The copy is taken after the first payout and so carries the 40 coins already won; the final
    // sum of 80 depends on that.
    GameData synced = Gm().GetSyncData();
    synced.wheel = Record(Constants::REWARD_COINS, 40, {1});  // the same prize, a new record
    Gm().Init(std::move(synced), AllTournamentsData());
    Step(2);
    EXPECT_TRUE(Window()->isEnabled);
    Tap(Win(kSpin));
    Step();
    WatchAndStop();
    EXPECT_EQ(Gm().Coins(), coins + 80) << "two records, two prizes";
}

TEST_F(Wheel, TheHubsWheelButtonFollowsTheRecord) {
    Load();
    EXPECT_EQ(SpriteOf(Win("Tournaments/Cont/WheelButton")), "tournament_bot_button_disabled");
    EXPECT_FALSE(Win("Tournaments/Cont/WheelButton/Wheel/Main")->activeSelf());
    // The hub is already loaded here, so the new record is followed by a WHEEL update, unlike in
    // the tests that set the record before Load.
    Gm().SetWheel(Record(Constants::REWARD_COINS, 40, {1}));
    Update(ValueUpdateEvent::WHEEL);
    Step();
    EXPECT_EQ(SpriteOf(Win("Tournaments/Cont/WheelButton")), "tournament_bot_button");
    EXPECT_TRUE(Win("Tournaments/Cont/WheelButton/Wheel/Main")->activeSelf());
    EXPECT_TRUE(Win("Tournaments/Cont/WheelButton/Wheel/Main/Mark")->activeSelf()) << "a spin is ready";
    Tap(Win("Tournaments/Cont/WheelButton"));
    Step();
    EXPECT_TRUE(Shown("WheelWindow"));
    EXPECT_EQ(WinText("WheelWindow/Cont/Ribbon/Title"), "Lucky Wheel");
}

TEST_F(Wheel, TheBackKeyNeitherClosesASpinningWheelNorPaysTwice) {
    Gm().SetWheel(Record(Constants::REWARD_COINS, 70, {2}));
    Load();
    StepSeconds(0.6f);
    Open();
    StepSeconds(1);
    const int coins = Gm().Coins();
    auto back = [&] {
        world.input().QueueKeyDown(KeyCode::Escape);
        world.input().QueueKeyUp(KeyCode::Escape);
        Step(2);
        StepSeconds(0.6f);  // the back key acts at most twice a second
    };
    Tap(Win(kSpin));
    Step();
    ASSERT_TRUE(gui.ads->WatchSpinVideo());
    // Both presses, with their waits, take little more than a second and so fall well inside the
    // spin of about six seconds.
    back();
    back();
    EXPECT_TRUE(Shown("WheelWindow")) << "refused while it spins";
    StepSeconds(8);
    EXPECT_EQ(Gm().Coins(), coins + 70);
    back();
    StepSeconds(1);
    EXPECT_FALSE(Shown("WheelWindow"));
    // This press comes after the window has closed and must not bring a second payment.
    back();
    EXPECT_EQ(Gm().Coins(), coins + 70);
}

TEST_F(Wheel, TheStopLandsOnTheOutcomesSector) {
    Gm().SetWheel(Record(Constants::REWARD_GEMS, 50, {6}));
    Load();
    Open();
    Tap(Win(kSpin));
    Step();
    ASSERT_TRUE(gui.ads->WatchSpinVideo());
    StepSeconds(6.3f);
    auto* w = Window();
    const float end = std::fmod(w->angle, 360.0f);
    // For sector 6 the field starts at 277.5, 292.5 or 307.5, by hand. Even the highest end, 307.5
    // + 13.5 = 321, stays under 360, so the comparison needs no wrapping; sector 7 with hand 2
    // would need it.
    const float field = 7.5f + 45 * 6 + 15 * static_cast<float>(w->finalHand);
    EXPECT_GE(end, field + 15 * 0.1f - 0.01f);
    EXPECT_LE(end, field + 15 * 0.9f + 0.01f);
    EXPECT_GT(w->angle, 1440) << "four whole turns first";
}

TEST_F(Wheel, AnOutcomeOnNoSectorOffersNoSpinUntilAUsableRecord) {
    // 999 coins match none of the filler sectors, which hold gems, so the wheel has nowhere to
    // stop.
    Gm().SetWheel(Record(Constants::REWARD_COINS, 999, {}));
    Load();
    Open();
    auto* w = Window();
    EXPECT_FALSE(w->isEnabled);
    EXPECT_FALSE(Win("WheelWindow/Cont/Spin")->activeSelf());
    Tap(Win(kSpin));
    EXPECT_TRUE(gui.ads->pending.empty());
    Gm().SetWheel(Record(Constants::REWARD_COINS, 999, {2, 6}));
    Update(ValueUpdateEvent::WHEEL);
    Step();
    EXPECT_TRUE(w->isEnabled);
    EXPECT_EQ(w->Candidates(), std::vector<int>({2, 6}));
    // With two matching sectors the window may choose either, so the test accepts both.
    EXPECT_TRUE(w->finalQuadrant == 2 || w->finalQuadrant == 6);
}

TEST_F(Wheel, AVideoNotWatchedToTheEndSpinsNothing) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build's wheel shows no video";
    Gm().SetWheel(Record(Constants::REWARD_COINS, 10, {0}));
    Load();
    Open();
    Tap(Win(kSpin));
    Step();
    ASSERT_TRUE(gui.ads->Finish(false));
    Step();
    EXPECT_FALSE(Window()->isSpinning);
    // In a release build the cool-down must start with the spin and not with the press, or a
    // broken-off video would cost the player a turn.
    EXPECT_EQ(MobilePrefs::Instance().LastWheelTime(), 0) << "no cool-down";
    Tap(Win(kSpin));
    Step();
    EXPECT_EQ(gui.ads->pending.size(), 1u) << "another try";
}

// Without a video the native notice says so; where no notice can be shown the ticker does.
TEST_F(Wheel, NoVideoShowsTheNoticeAndSpinsNothing) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build's wheel needs no video";
    const std::string notice = "Sorry, no video is available at the moment. Please try again later!";
    for (bool canShow : {true, false}) {
        SCOPED_TRACE(canShow);
        Gm().SetWheel(Record(Constants::REWARD_COINS, 10, {0}));
        gui.ads->available = false;
        services.native->canShow = canShow;
        // Dialogs and recorded window events are emptied in each pass, so the checks below see
        // only what this pass caused.
        services.native->dialogs.clear();
        windows.Clear();
        Load();
        Open();
        Tap(Win(kSpin));
        Step();
        EXPECT_TRUE(gui.ads->pending.empty());
        EXPECT_FALSE(Window()->isSpinning);
        if (canShow) {
            // The fake records a notice as its kind, a colon, the text, a bar and the button's
            // label.
            EXPECT_EQ(services.native->dialogs, std::vector<std::string>{"ok:" + notice + "|OK"});
        }
        EXPECT_EQ(Count("MessageTicker", "Show"), canShow ? 0 : 1);
    }
}

TEST_F(Wheel, ATimePrizeGoesBackToTheOutOfTimeWindowAndTheOtherCoolDownStaysFree) {
    Gm().SetWheel(Record(Constants::REWARD_TIME, 15, {3}));
    Load();
    Open(true);
    EXPECT_EQ(WinText("WheelWindow/Cont/Ribbon/Title"), "Wheel of Time");
    Tap(Win(kSpin));
    Step();
    if (!BuildInfo::IS_DEBUG) {
        ASSERT_EQ(gui.ads->shownOutOfTurns.size(), 1u);
        EXPECT_TRUE(gui.ads->shownOutOfTurns[0]) << "the end of game's placement";
    }
    ASSERT_TRUE(gui.ads->WatchSpinVideo());
    Tap(Win("WheelWindow/Cont/Close"));
    Step();
    EXPECT_EQ(Count("WheelWindow", "Hide"), 0) << "no closing while it spins";
    StepSeconds(6.2f + 2.7f);
    EXPECT_EQ(Count("OutOfTurns", "PauseTimer"), 1);
    // The prize travels as an event to the out-of-time window. Summing the parameters, not just
    // looking for one event, also catches a double payment, which would give 30.
    int seconds = 0;
    for (const auto& e : windows.Of())
        if (e.name == "OutOfTurns" && e.action == "AddWheelMoves") seconds += e.param;
    EXPECT_EQ(seconds, 15);
    EXPECT_FALSE(Window()->isShown);
    EXPECT_EQ(MobilePrefs::Instance().LastWheelTimeGameEnd(), kNow);
    // The argument false asks about the menu's wheel, whose last time this spin must leave alone.
    EXPECT_TRUE(GUIUtils::IsWheelAvailable(false)) << "the menu's wheel is still free";
}

// The window is loaded but never opened, so the idle show must run by itself. Two lamps 18 apart,
// opposite each other in the ring of 36, move on by one about each second.
TEST_F(Wheel, TheIdleLampsStepFromLampOneAndNineteen) {
    Gm().SetWheel(Record(Constants::REWARD_COINS, 10, {0}));
    Load();
    auto* w = Window();
    ASSERT_EQ(w->lights.size(), 36u);
    std::vector<int> lit;
    for (int i = 0; i < 36; ++i)
        if (w->lights[static_cast<size_t>(i)]->isOn) lit.push_back(i);
    EXPECT_EQ(lit, std::vector<int>({1, 19}));
    StepSeconds(1.05f);
    lit.clear();
    for (int i = 0; i < 36; ++i)
        if (w->lights[static_cast<size_t>(i)]->isOn) lit.push_back(i);
    EXPECT_EQ(lit, std::vector<int>({2, 20}));
}

// A debug build turns the wheel on the press, whether a video is ready or not: none is
// asked for or shown, no notice, and the prize and the cool-down are a video spin's.
TEST_F(Wheel, ADebugBuildSpinsAtOnceWithoutAVideo) {
    if (!BuildInfo::IS_DEBUG) GTEST_SKIP() << "a release build spins after a watched video";
    for (bool videoReady : {true, false}) {
        SCOPED_TRACE(videoReady);
        Gm().SetWheel(Record(Constants::REWARD_COINS, 25, {4}));
        // The first pass leaves the last wheel time at kNow and the clock stands still, so without
        // this the second pass would begin inside the cool-down.
        MobilePrefs::Instance().SetLastWheelTime(0);
        gui.ads->available = videoReady;
        services.native->dialogs.clear();
        windows.Clear();
        Load();
        Open();
        const int coins = Gm().Coins();
        Tap(Win(kSpin));
        auto* w = Window();
        // Checked before any Step, so a spin that began a frame later would fail.
        EXPECT_TRUE(w->isSpinning) << "turning within the press";
        EXPECT_FALSE(w->isEnabled);
        EXPECT_EQ(MobilePrefs::Instance().LastWheelTime(), kNow);
        Step();
        // Nine seconds cover the turning and the prize after it, together about 8.4.
        StepSeconds(9);
        EXPECT_TRUE(gui.ads->pending.empty());
        EXPECT_TRUE(gui.ads->shownOutOfTurns.empty()) << "no video shown";
        EXPECT_TRUE(services.native->dialogs.empty());
        EXPECT_EQ(Count("MessageTicker", "Show"), 0);
        EXPECT_EQ(Gm().Coins(), coins + 25);
        EXPECT_FALSE(w->isSpinning);
    }
}

// The desktop has no ad network: a release build's spin never starts and says why; a
// debug build's turns all the same.
TEST_F(Wheel, TheDesktopHasNoVideoToSpinFor) {
    // Sector 2's filler is also 3 gems, so the wheel may stop on either; the payment is the same.
    Gm().SetWheel(Record(Constants::REWARD_GEMS, 3, {1}));
    GuiHooks::SetAds(nullptr);
    Load();
    Open();
    const int gems = Gm().Gems();
    Tap(Win(kSpin));
    StepSeconds(9);
    EXPECT_FALSE(Window()->isSpinning);
    if (BuildInfo::IS_DEBUG) {
        EXPECT_EQ(Gm().Gems(), gems + 3);
        EXPECT_TRUE(services.native->dialogs.empty());
    } else {
        EXPECT_EQ(Gm().Gems(), gems);
        EXPECT_EQ(services.native->dialogs.size(), 1u);
    }
    // The hooks are global and must be put back for later tests. The checks in this body are
    // EXPECTs, so a failed one still reaches this line.
    GuiHooks::SetAds(gui.ads);
}

// Without the server's parameters the wheel waits its build's own delay after a spin: a
// minute in a debug build, five in a release build.
TEST_F(Wheel, TheCoolDownLastsTheBuildsDelay) {
    GuiHooks::SetParams(nullptr);
    const int delay = BuildInfo::IS_DEBUG ? 60 : 300;
    Gm().SetWheel(Record(Constants::REWARD_COINS, 10, {0}));
    Load();
    Open();
    Tap(Win(kSpin));
    Step();
    WatchAndStop();
    // The clock has not moved since the spin, so the label shows the whole delay although seconds
    // of animation have run.
    EXPECT_EQ(WinText("WheelWindow/Cont/WheelCont/TimeLeft"), BuildInfo::IS_DEBUG ? "01:00" : "05:00");
    // The end is exclusive: in a debug build the wheel is still closed at 60 seconds and opens at
    // 61.
    clock.Set(kNow + delay);
    EXPECT_FALSE(GUIUtils::IsWheelAvailable(false));
    clock.Set(kNow + delay + 1);
    EXPECT_TRUE(GUIUtils::IsWheelAvailable(false));
    GuiHooks::SetParams(gui.params);
}

}  // namespace
}  // namespace mz
