// The tournaments hub in the packaged menu scene: the daily ladder (rows, gaps, scroll),
// the team battle's share and totals, the loading panel, play, and its arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/NormalBoardInit.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/UIProgressBar.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/HubRules.h"
#include "windows/TournamentItem.h"
#include "windows/TournamentsWindow.h"

namespace mz {
namespace {

using test::TournamentsHub;

TEST(LadderScroll, CentresTheOwnRowAndStaysInRange) {
    struct Case {
        float visible, content, ownY, expected;
        const char* what;
    };
    // The expected values follow from (-ownY - visible / 2) / (content - visible), held between 0
    // and 1. For the row in the middle this is (840 - 420) / 840 = 0.5; for the one near the top
    // it is negative and becomes 0; for -3000 it is about 3.07 and becomes 1.
    const Case cases[] = {
        {840, 600, -75, 0, "content shorter than the area: no scroll"},
        {840, 840, -75, 0, "content exactly fits: no division by zero"},
        {840, 1680, -75, 0, "own row near the top: clamped to the top"},
        {840, 1680, -3000, 1, "own row beyond the end: clamped to the bottom"},
        {840, 1680, -840, 0.5f, "own row in the middle of the content"},
        {840, 2520, -1260, 0.5f, "a longer ladder, own row in the middle"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HubRules::LadderScrollValue(c.visible, c.content, c.ownY), c.expected) << c.what;
}

// Without points there is nothing to divide by, and the bar stays even. The third case has totals
// beyond a signed 32-bit integer: 3 of 4 billion is 0.75. The last one shows that a red total of 0
// is a real share of 0 once blue has points.
TEST(TeamShare, EvenWithoutPointsAndExactBeyond32Bits) {
    EXPECT_FLOAT_EQ(HubRules::RedShare(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(HubRules::RedShare(-5, 0), 0.5f);
    EXPECT_FLOAT_EQ(HubRules::RedShare(3000000000LL, 1000000000LL), 0.75f);
    EXPECT_FLOAT_EQ(HubRules::RedShare(0, 7), 0.0f);
}

class Hub : public TournamentsHub {
protected:
    TournamentsWindow* HubScript() { return Script<TournamentsWindow>("Tournaments"); }
    // A param above 0 lets the own row climb to its place, while the default 0 shows the ladder at
    // rest. The step afterwards gives the window a frame to lay itself out.
    void ShowHub(int param = 0) {
        Trigger(WindowEvent("Tournaments", "Show", false, param));
        Step();
    }
    // Gives plain pointers to the rows of this moment. Fetch them again after a rebuild or another
    // showing instead of keeping them, as the rows may have been replaced.
    std::vector<GameObject*> Rows() {
        std::vector<GameObject*> out;
        for (const auto& r : HubScript()->LadderRows()) out.push_back(r.Get());
        return out;
    }
};

TEST_F(Hub, OpensOnTheHomeWindowAfterTheFishFrenzyTutorial) {
    Load();
    EXPECT_TRUE(Shown("Tournaments"));
    EXPECT_FALSE(Shown("TournamentsStarter"));
    EXPECT_TRUE(HubScript()->isShown);
}

TEST_F(Hub, ALadderOfOneEntryWithoutScoreIsJustStarting) {
    struct Case {
        int score;
        bool rows;
    };
    // The same ladder with one player in both cases, so the score alone decides between the "just
    // starting" text and a row.
    for (const Case c : {Case{0, false}, Case{1200, true}}) {
        Gm().SetDailyTournament(Ladder({Player(1, 42, c.score)}));
        Load();
        ShowHub();
        const std::string starting = WinText("Tournaments/Cont/Daily/Ready/Starting");
        if (c.rows) {
            EXPECT_EQ(starting, "");
            ASSERT_EQ(Rows().size(), 1u);
            EXPECT_EQ(TextAt(Child(Rows()[0], "Score")), "1,200");
        } else {
            EXPECT_NE(starting.find("is just starting!"), std::string::npos) << starting;
            EXPECT_TRUE(Rows().empty());
        }
    }
}

TEST_F(Hub, GapRowsTakeAPlaceAndTheNextParity) {
    // The third entry is no player: it has USER_NONE as its user and stands for 37 places left out
    // between 2 and 40.
    Gm().SetDailyTournament(Ladder({Player(1, 11, 900), Player(2, 12, 800), Player(0, Constants::USER_NONE, 0, 37),
                                    Player(40, 13, 500), Player(41, kMe, 400), Player(42, 14, 300)}));
    Load();
    ShowHub();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    auto* hub = HubScript();
    // Rows alternate, starting with odd, and the gap counts as the third: place 40 is thus the
    // fourth row and even. If the gap were skipped it would be the third and odd. The null entry
    // marks the gap, which is checked by its text instead.
    const char* expected[] = {"item_odd", "item_even", nullptr, "item_even", "item_player", "item_even"};
    for (size_t k = 0; k < rows.size(); ++k) {
        // Every row, the gap included, takes one full height: row k lies k heights below the
        // offset.
        EXPECT_FLOAT_EQ(rows[k]->transform().localPosition().y,
                        hub->itemsOffset - static_cast<float>(k) * hub->itemsHeight)
            << "row " << k;
        if (!expected[k]) {
            EXPECT_NE(rows[k]->GetComponent<TournamentItemMore>(), nullptr);
            EXPECT_EQ(TextAt(Child(rows[k], "Text")), "-- 37 more --");
            continue;
        }
        EXPECT_EQ(SpriteOf(Child(rows[k], "Background")), expected[k]) << "row " << k;
    }
    EXPECT_EQ(TextAt(Child(rows[4], "Name")), "You");
}

TEST_F(Hub, ScrollIsKeptWhileScrolledAndRecentredForANewTournament) {
    std::vector<DailyTournamentPlayer> ladder;
    // Twenty rows with the player at index 15, which is place 16. That is long enough to scroll
    // and low enough for the centred position to lie in the lower half.
    for (int i = 0; i < 20; ++i) ladder.push_back(Player(i + 1, i == 15 ? kMe : 100 + i, 10000 - i * 100));
    Gm().SetDailyTournament(Ladder(ladder, "T1"));
    Load();
    ShowHub();
    auto* scroll = HubScript()->DailyScroll();
    ASSERT_NE(scroll, nullptr);
    const float centred = scroll->Value();
    EXPECT_GT(centred, 0.5f) << "row 16 of 20 sits low in the ladder";
    EXPECT_LE(centred, 1.0f);

    // Tells the hub that the player has scrolled, as a drag would. The rebuild that follows has to
    // respect this and leave the value at 0.1.
    HubScript()->OnDailyTournamentScroll();
    scroll->SetValue(0.1f);
    Update(ValueUpdateEvent::TOURNAMENTS);
    Step();
    EXPECT_FLOAT_EQ(scroll->Value(), 0.1f) << "the player's own scroll survives a rebuild";

    // The rows are the same and only the id differs, so the return to the first value can only
    // come from the change of tournament.
    Gm().SetDailyTournament(Ladder(ladder, "T2"));
    Update(ValueUpdateEvent::TOURNAMENTS);
    Step();
    EXPECT_FLOAT_EQ(scroll->Value(), centred) << "a new tournament centres on the player again";
}

TEST_F(Hub, ShowWithoutAnimationNeverClimbs) {
    // The last argument is the player's gain of three places, shown as "+3". There is something to
    // climb, so the first showing stays still because of its param and not for lack of a gain.
    Gm().SetDailyTournament(Ladder({Player(1, 11, 900), Player(2, kMe, 800, 6, "", 300, 3)}));
    Load();
    ShowHub(0);
    EXPECT_FALSE(HubScript()->animatingPosition);
    GameObject* own = Rows()[1];
    EXPECT_FLOAT_EQ(own->transform().localPosition().y, HubScript()->itemsOffset - HubScript()->itemsHeight);
    EXPECT_EQ(TextAt(Child(own, "Arrow/Text")), "+3");

    // The hub is hidden first, so that the next event is a new showing and not one for a window
    // already open.
    GUIUtils::HideTournaments(false);
    ShowHub(1);
    EXPECT_TRUE(HubScript()->animatingPosition) << "the climb runs for a positive param";
    StepSeconds(2.5f);
    EXPECT_FALSE(HubScript()->animatingPosition);
    // Fetched again, since the second showing may have built new rows and the earlier pointer
    // belongs to the first.
    own = Rows()[1];
    EXPECT_FLOAT_EQ(own->transform().localPosition().y, HubScript()->itemsOffset - HubScript()->itemsHeight)
        << "the row ends exactly at its place";
}

TEST_F(Hub, TeamTotalsOfZeroGiveAnEvenBarAndLargeTotalsKeepTheirSize) {
    // Puts the player on the red side, which is why "You" is expected over the red score in both
    // cases.
    Gm().SetTeamBattleTeam(Constants::TEAM_BATTLE_TEAM_RED);
    struct Case {
        std::int64_t red, blue;
        float share;
        const char* redText;
    };
    for (const Case c : {Case{0, 0, 0.5f, "0"}, Case{3000000000LL, 1000000000LL, 0.75f, "3B"}}) {
        auto battle = std::make_shared<TeamBattleData>();
        battle->validTo = kNow + 3600;
        battle->red = c.red;
        battle->blue = c.blue;
        Gm().SetTeamBattle(battle);
        Load();
        Trigger(WindowEvent("Tournaments", "SwitchTeamBattle"));
        Step();
        EXPECT_FLOAT_EQ(Win("Tournaments/Cont/Team/Unlocked/Bars/Red")->GetComponent<UIProgressBar>()->Value(),
                        c.share);
        // The highlight moves along a bar 868 units wide: 0.5 puts it at 434 and 0.75 at 651, so
        // it stands where the red part ends.
        EXPECT_FLOAT_EQ(Win("Tournaments/Cont/Team/Unlocked/Bars/Highlight")->transform().localPosition().x,
                        c.share * 868);
        EXPECT_EQ(WinText("Tournaments/Cont/Team/Unlocked/RedScore"), c.redText);
        EXPECT_EQ(WinText("Tournaments/Cont/Team/Unlocked/TitleRed"), "You");
    }
}

TEST_F(Hub, TheTeamTabIsLockedBelowLevelFourEvenWithABattle) {
    // With a battle present, the level is the only thing left that can lock the tab.
    auto battle = std::make_shared<TeamBattleData>();
    battle->validTo = kNow + 3600;
    Gm().SetTeamBattle(battle);
    struct Case {
        int level;
        bool locked;
    };
    // The two levels on either side of the limit: 3 is still locked, 4 is the first that is open.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        Gm().SetLevel(c.level);
        Load();
        Trigger(WindowEvent("Tournaments", "SwitchTeamBattle"));
        Step();
        EXPECT_EQ(Win("Tournaments/Cont/Team/Locked")->activeSelf(), c.locked) << c.level;
        EXPECT_EQ(Win("Tournaments/Cont/Team/Unlocked")->activeSelf(), !c.locked) << c.level;
        if (c.locked) {
            EXPECT_EQ(WinText("Tournaments/Cont/Team/Locked/Text"), "Unlocks at Level 4");
        }
    }
}

TEST_F(Hub, TheLoadingPanelLeavesWhenTheTeamBattleArrives) {
    Load();
    Trigger(WindowEvent("Tournaments", "SwitchTeamBattle"));
    Step();
    GameObject* loading = Win("Tournaments/Cont/Loading");
    EXPECT_TRUE(loading->activeSelf()) << "no team battle yet";
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the text and leaves open what follows it.
    EXPECT_EQ(WinText("Tournaments/Cont/Loading/Text").rfind("Connecting to game servers", 0), 0u);

    auto battle = std::make_shared<TeamBattleData>();
    battle->validTo = kNow + 3600;
    Gm().SetTeamBattle(battle);
    // Setting the battle changes only the data; the hub takes notice through this event and then
    // puts the loading panel away.
    Update(ValueUpdateEvent::TOURNAMENTS);
    Step();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(Win("Tournaments/Cont/Team")->activeSelf());
    HubScript()->SwitchDaily();
    EXPECT_FALSE(loading->activeSelf()) << "and it never covers the other tabs";
}

TEST_F(Hub, PlayStartsOneGameOfTheSelectedTabHoweverOftenItIsTapped) {
    Gm().SetDailyTournament(Ladder({Player(1, 11, 900), Player(2, kMe, 800)}));
    Load();
    ShowHub();
    GameObject* play = Win("Tournaments/Cont/Play");
    // Three taps in two frames must give one game. The second comes before the hub had a frame to
    // react and the third while it is already leaving, so the hub has to remember by itself that
    // play was pressed.
    Tap(play);
    Tap(play);  // twice in one frame
    Step();
    Tap(play);  // and in the next, while the hub slides out
    Step();
    EXPECT_EQ(Count("StartGame", "Call"), 1);
    EXPECT_EQ(std::count(gui.tutorials->hooks.begin(), gui.tutorials->hooks.end(), "click:StartGame"), 1);
    // The board takes its start from these static values, so they must describe the selected tab
    // when the game is called.
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_DAILY);
    EXPECT_EQ(NormalBoardInit::LEVEL, 20007) << "the tournament's level";
    // The score of the player's own row in the ladder, 800, and not that of the leader.
    EXPECT_EQ(NormalBoardInit::LAST_TOURNAMENT_SCORE, 800);

    // A new showing makes the button work again: the count rises to 2, so the block on repeated
    // taps ends with the showing it belongs to.
    ShowHub();
    HubScript()->SwitchTeamBattle();
    Tap(play);
    Step();
    EXPECT_EQ(Count("StartGame", "Call"), 2);
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_TEAM);
    const auto& levels = Constants::getDAILY_TOURNAMENT_LEVELS();
    // The team game takes one of the daily levels. Which one is left open, so the test only asks
    // that it is in the list.
    EXPECT_NE(std::find(levels.begin(), levels.end(), NormalBoardInit::LEVEL), levels.end());
}

TEST_F(Hub, TheMouseSwitchesTabsChallengesFromTheLadderAndPlays) {
    Gm().SetDailyTournament(Ladder({Player(1, 42, 5000, 6, "Orla"), Player(2, kMe, 800)}));
    Load();
    // The click positions are worked out from where the objects are now; while the hub is still
    // sliding they would be out of date by the time the pointer arrives.
    StepSeconds(1);  // slid in
    Camera* cam = world.Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    // Goes through the camera and the real input instead of calling the button, so a control that
    // is covered or out of place fails here. Press and release are put in different frames, as
    // with a real mouse.
    auto click = [&](GameObject* o) {
        ASSERT_NE(o, nullptr);
        const Vector3 p = cam->WorldToScreenPoint(o->transform().position());
        world.input().QueuePointerDown(0, {p.x, p.y});
        Step();
        world.input().QueuePointerUp(0, {p.x, p.y});
        Step(2);
    };
    // The first row belongs to user 42, and that id must arrive in the request: the button has to
    // know its own row.
    click(Child(Rows()[0], "Challenge"));
    ASSERT_EQ(server->Of(Constants::ACTION_SEND_CHALLENGE).size(), 1u);
    EXPECT_EQ(server->Of(Constants::ACTION_SEND_CHALLENGE)[0].longParam1, 42);
    click(Win("Tournaments/Cont/Tabs/Tab2/Button"));
    EXPECT_EQ(HubScript()->currentType, Constants::GAME_TYPE_TEAM);
    click(Win("Tournaments/Cont/Tabs/Tab1/Button"));
    EXPECT_EQ(HubScript()->currentType, Constants::GAME_TYPE_CHALLENGE);
    click(Win("Tournaments/Cont/Play"));
    EXPECT_EQ(Count("StartGame", "Call"), 1);
    // The tab was changed by mouse just before, so this shows that play follows the tab selected
    // last and not the one the hub opened on.
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_CHALLENGE);
}

TEST_F(Hub, TheFirstShowingAnnouncesNoChallengesLaterOnesDo) {
    Gm().SetTutorialDone(Constants::TUTORIAL_CHALLENGES);
    auto incoming = [&](const std::string& id) {
        // The sender is made from the length of the id, so "a", "bb" and "ccc" come from users 51,
        // 52 and 53 and count as different people.
        Gm().Challenges().push_back(std::make_shared<ChallengeData>(
            id, 50 + static_cast<int>(id.size()), "", "Ann", 5, Constants::CHALLENGE_TYPE_NORMAL, 0, 7, kNow + 500));
    };
    incoming("a");
    Load();
    // Load already shows the hub once with challenge "a" waiting; that first showing must stay
    // quiet.
    EXPECT_EQ(Count("MessageTicker", "Show"), 0);
    GUIUtils::HideTournaments(false);
    incoming("bb");
    incoming("ccc");
    ShowHub();
    // One message for both arrivals. Its text says 2 and not 3, because "a" was there at the first
    // showing and is no longer new.
    ASSERT_EQ(Count("MessageTicker", "Show"), 1);
    for (const auto& e : windows.Of())
        if (e.name == "MessageTicker") {
            EXPECT_EQ(e.category, "You have 2 new challenges!");
        }
}

TEST_F(Hub, PausingStoresTheProfileAndQueuesTheStatistics) {
    Load();
    // Emptied first, so that any text found after the pause must have been written by the pause.
    MobilePrefs::Instance().SetGameDataString("");
    // Counted relative to this moment, since loading may have queued requests of its own.
    const size_t before = services.connection->queued.size();
    world.ApplicationPause(true);
    EXPECT_FALSE(MobilePrefs::Instance().GameDataString().empty()) << "stored";
    // Must hold before the last entry is looked at, as back() on an empty list is undefined.
    ASSERT_EQ(services.connection->queued.size(), before + 1);
    EXPECT_EQ(services.connection->queued.back().action, Constants::ACTION_UPDATE_STATS);
}

TEST_F(Hub, AnExpiredTournamentIsAskedForAgainEveryThirtySeconds) {
    auto old = Ladder({Player(1, 11, 900)});
    // Ten seconds past its end, the ladder stays in sight while a new one is being asked for, so
    // the two checks below expect it to be still on display.
    old->validTo = kNow - 10;  // still displayed for 50 s
    Gm().SetDailyTournament(old);
    Load();
    EXPECT_NE(WinText("Tournaments/Cont/Daily/Ready/Prize/TimeLeft"), "<no text>");
    EXPECT_TRUE(Win("Tournaments/Cont/Daily/Ready")->activeSelf()) << "display validity";
    auto* hub = HubScript();
    StepSeconds(1.2f);
    // The time of the next request is set 30 seconds ahead, so the hub does not ask again in every
    // frame while the answer is under way.
    EXPECT_EQ(hub->tournamentUpdateTime, kNow + 30);
}

}  // namespace
}  // namespace mz

namespace mz {
namespace {

class HubPicture : public test::TournamentsHub {};

TEST_F(HubPicture, TheLadderShowsPrizesRowsAndTheOwnRowHighlighted) {
    std::vector<DailyTournamentPlayer> ladder;
    for (int i = 0; i < 9; ++i)
        ladder.push_back(
            Player(i + 1, i == 3 ? kMe : 100 + i, 90000 - i * 7000, 4 + i % 5, "", i == 3 ? 450 : 0, i == 3 ? 2 : 0));
    // The gap goes in at index 6, behind the player's row, so that row keeps index 3 and the
    // ladder grows from nine rows to ten.
    ladder.insert(ladder.begin() + 6, Player(0, Constants::USER_NONE, 0, 113));
    Gm().SetDailyTournament(Ladder(ladder));
    Load();
    StepSeconds(1.5f);
    const auto px = Draw("hub_daily");
    auto* hub = Win("Tournaments")->GetComponent<TournamentsWindow>();
    ASSERT_EQ(hub->LadderRows().size(), 10u);
    // The own row's background is the warm yellow one, the others are blue.
    const Vector2 own = ScreenOf(hub->LadderRows()[3].Get());
    // A direct neighbour of the own row, sampled at the same distance from its place, so the two
    // pixels differ by the row's background and not by the spot chosen.
    const Vector2 other = ScreenOf(hub->LadderRows()[2].Get());
    const Color32 ownPx = At(px, static_cast<int>(own.x) + 60, static_cast<int>(own.y) + 20);
    const Color32 otherPx = At(px, static_cast<int>(other.x) + 60, static_cast<int>(other.y) + 20);
    EXPECT_GT(ownPx.r, ownPx.b + 40) << "yellow";
    EXPECT_GT(otherPx.b, otherPx.r) << "blue";
    EXPECT_EQ(WinText("Tournaments/Cont/Daily/Ready/Prize/Coins"), "25k");
    // A full hour although 1.5 s have been stepped: the time left is taken from the game's clock,
    // which the frames do not move.
    EXPECT_EQ(WinText("Tournaments/Cont/Daily/Ready/Prize/TimeLeft"), "01:00:00");
}

}  // namespace
}  // namespace mz
