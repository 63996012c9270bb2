// The hub's windows as a player sees them, each in a telling state, drawn headless (and
// written to MZ_SHOT_DIR when it is set): what the picture must show is checked at its
// pixels and texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/DataWheelItem.h"
#include "data/GameDataDailyTournamentRewards.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameDataWheel.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/WheelWindow.h"

namespace mz {
namespace {

// Each test sets the game data first and calls Load after it, then steps time until the window
// stands still, and only then draws. Draw returns the pixels that At reads, so positions and
// pixels must come from the same moment.
class HubPictures : public test::TournamentsHub {
protected:
    // A sum over three channels, so a threshold on it is three times as large as one on a single
    // channel: a difference of 60 means 20 per channel on average, and 600 means an average of
    // 200.
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }
    // Share of pixels in a box whose colour is far from grey and blue (prizes, badges).
    static double Colourful(const std::vector<std::uint8_t>& px, int x0, int y0, int x1, int y1) {
        // Only every second pixel of every second line is looked at, and n counts these samples,
        // not pixels. The right and lower edges of the box are excluded.
        int n = 0, hits = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2, ++n) {
                const Color32 c = At(px, x, y);
                // Both parts are needed: (230, 180, 40) counts, a light grey (200, 200, 200) fails
                // the distance from blue, and a dark red (150, 0, 0) fails the minimum of red.
                if (c.r > 180 && c.r > c.b + 60) ++hits;
            }
        // A box without samples gives 0 instead of a division by zero.
        return n ? static_cast<double>(hits) / n : 0;
    }
    // Builds a wheel that has not been spun, with eight sectors and a prize already fixed. The
    // prize has to match one sector for the tests that count on where the wheel stops.
    static std::shared_ptr<GameDataWheel> Wheel() {
        auto w = std::make_shared<GameDataWheel>();
        w->isDone = false;
        const int types[8][2] = {{3, 500}, {4, 5}, {1, 2}, {2, 1}, {3, 1000}, {4, 10}, {2, 2}, {3, 250}};
        for (const auto& t : types) {
            DataWheelItem item;
            item.type = t[0];
            item.param = t[1];
            // Sectors of type 2 carry a different end-game prize (5, 15); the others repeat their
            // normal one. With this table that concerns the sectors at index 3 and 6.
            item.typeEndGame = t[0] == 2 ? 5 : t[0];
            item.paramEndGame = t[0] == 2 ? 15 : t[1];
            w->items.push_back(item);
        }
        // The pair (3, 1000) occurs once in the table, at index 4, which is why the test below
        // expects 4 as the only candidate. The end-game pair (5, 15) would fit two sectors, 3 and
        // 6.
        w->rewardType = 3;
        w->rewardParam = 1000;
        w->endGameRewardType = 5;
        w->endGameRewardParam = 15;
        return w;
    }
};

TEST_F(HubPictures, ChallengeTab) {
    // The list is emptied so that the picture holds the three rows added here and not those of the
    // profile.
    Gm().Challenges().clear();
    // A reward of 0 also leaves the reward type at 0, so of the three challenges only the first
    // carries a coin prize.
    auto add = [&](const char* id, std::int64_t from, const char* name, int type, int score, int reward = 0) {
        auto c = std::make_shared<ChallengeData>(id, from, "", name, 7, type, score, 7, kNow + 5000);
        c->rewardType = reward ? Constants::REWARD_COINS : 0;
        c->rewardParam = reward;
        Gm().Challenges().push_back(c);
    };
    add("1", 201, "Oska", Constants::CHALLENGE_TYPE_RESULT, 4000, 300);
    add("2", 202, "Lumi", Constants::CHALLENGE_TYPE_NORMAL, 52300);
    add("3", 203, "Reto", Constants::CHALLENGE_TYPE_SENT, 18000);
    Load();
    Trigger(WindowEvent("Tournaments", "SwitchChallenges"));
    StepSeconds(1);
    const auto px = Draw("hub_challenges");
    EXPECT_EQ(WinText("Tournaments/Cont/Challenges/Unlocked/Find/Label"), "Find Challenge");
    // The box is 640 by 520 pixels, which makes 320 * 260 = 83,200 samples; 0.005 of them means
    // that more than 416 must be warm in colour.
    EXPECT_GT(Colourful(px, 40, 380, 680, 900), 0.005) << "the coin prize and the yellow result row";
    EXPECT_TRUE(Win("Tournaments/Cont/Challenges/Unlocked/Friends/NoSocial")->activeSelf());
}

TEST_F(HubPictures, LockedChallengeTabShowsSampleRows) {
    // One level below the one the text names, so the tab shows its locked panel.
    Gm().SetLevel(2);
    Load();
    Trigger(WindowEvent("Tournaments", "SwitchChallenges"));
    StepSeconds(1);
    Draw("hub_challenges_locked");
    EXPECT_EQ(WinText("Tournaments/Cont/Challenges/Locked/Text"), "Unlocks at Level 3");
    // Searches for a part of the text, so that whatever stands around the name in the sample row
    // does not matter.
    EXPECT_NE(WinText("Tournaments/Cont/Challenges/Locked/Sample0/Main").find("Marlop Tim"), std::string::npos);
}

TEST_F(HubPictures, TeamTab) {
    // Team 2 is the blue side: the title over the blue score must read "You" for this player.
    Gm().SetTeamBattleTeam(2);
    auto battle = std::make_shared<TeamBattleData>();
    battle->validTo = kNow + 5 * 3600;
    // Red holds 1.2 of 3.8 million points, a share of about 0.32. That puts the highlight well to
    // the left of the bar's middle, which the pixel checks at the end rely on.
    battle->red = 1200000;
    battle->blue = 2600000;
    battle->goalId = 1;
    battle->goalParam = 1;
    battle->rewardCoins = 500;
    battle->rewardId = Constants::TEAM_BATTLE_REWARD_SCORE_BONUS;
    battle->rewardParam = 10;
    Gm().SetTeamBattle(battle);
    Load();
    Trigger(WindowEvent("Tournaments", "SwitchTeamBattle"));
    StepSeconds(1);
    const auto px = Draw("hub_team");
    EXPECT_EQ(WinText("Tournaments/Cont/Team/Unlocked/TitleBlue"), "You");
    // 2,600,000 is cut to whole millions and not rounded, or the text would be "3M".
    EXPECT_EQ(WinText("Tournaments/Cont/Team/Unlocked/BlueScore"), "2M");
    // The red share of the bar is short: left of the highlight red, right of it blue.
    const Vector2 mark = ScreenOf(Win("Tournaments/Cont/Team/Unlocked/Bars/Highlight"));
    // The colours are taken at some distance on either side of the mark, because at the mark
    // itself the highlight would be read instead of the bar.
    const Color32 left = At(px, static_cast<int>(mark.x) - 30, static_cast<int>(mark.y));
    const Color32 right = At(px, static_cast<int>(mark.x) + 60, static_cast<int>(mark.y));
    EXPECT_GT(left.r, left.b);
    EXPECT_GT(right.b, right.r);
    EXPECT_LT(mark.x, 360) << "less than half for red";
}

TEST_F(HubPictures, StarterWindow) {
    // Replaces the fixture's profile with a new player's at level 1, for whom no tutorial is
    // marked as done here. Load then brings up the starter window without any event from the test.
    GameData profile = GameData::Default();
    profile.isValid = true;
    profile.userId = kMe;
    profile.level = 1;
    // The profile is moved into the game data, so every field has to be set before this line; and
    // Init must come before Load, which builds the windows from it.
    Gm().Init(std::move(profile), AllTournamentsData());
    Load();
    StepSeconds(1);
    const auto px = Draw("starter");
    const Vector2 play = ScreenOf(Win("TournamentsStarter/Cont/Play"));
    const Color32 c = At(px, static_cast<int>(play.x) - 60, static_cast<int>(play.y) + 10);
    // Together with the next check this asks for green to be the strongest channel, without tying
    // the test to one exact shade.
    EXPECT_GT(c.g, c.r) << "the green play button";
    EXPECT_GT(c.g, c.b);
}

TEST_F(HubPictures, DailyRewardWindow) {
    auto r = std::make_shared<GameDataDailyTournamentRewards>();
    // The reward is still open, and that is enough for its window to come up after Load: the test
    // sends no event to show it.
    r->isDone = false;
    r->tournamentId = "D";
    r->pos = 1;
    r->max = 30;
    r->index = 4;
    r->rewardCoins = 8000;
    r->rewardGems = 30;
    r->rewardPowerupId = 1;
    r->rewardPowerupAmount = 5;
    Gm().SetDailyRewards(r);
    Load();
    StepSeconds(2.5f);
    const auto px = Draw("reward_daily");
    EXPECT_EQ(WinText("TournamentRewards/Cont/First/Coins"), "8,000");
    // The box gives 260 * 300 = 78,000 samples, so more than 1,560 of them must be warm in colour.
    EXPECT_GT(Colourful(px, 100, 300, 620, 900), 0.02) << "the gold badge and the prizes";
}

TEST_F(HubPictures, TeamRewardWindow) {
    Gm().SetTeamBattleTeam(Constants::TEAM_BATTLE_TEAM_RED);
    auto r = std::make_shared<GameDataTeamBattleRewards>();
    r->isDone = false;
    // 20,000 seconds are 5 hours (18,000), 33 minutes (1,980) and 20 seconds. The text is expected
    // in full after 2.5 s of steps, so stepping frames must not move the game's clock away from
    // kNow.
    r->validTo = kNow + 20000;
    r->contributionPercent = 25;
    r->rewardCoins = 1200;
    r->rewardId = Constants::TEAM_BATTLE_REWARD_SCORE_BONUS;
    r->rewardParam = 10;
    Gm().SetTeamRewards(r);
    Load();
    StepSeconds(2.5f);
    Draw("reward_team");
    EXPECT_TRUE(Shown("TeamBattleRewards"));
    EXPECT_NE(WinText("TeamBattleRewards/Cont/TimeLeft").find("05:33:20 left"), std::string::npos);
}

TEST_F(HubPictures, ChallengeWonWindow) {
    auto c =
        std::make_shared<ChallengeData>("X", 301, "", "Sefa", 8, Constants::CHALLENGE_TYPE_RESULT, 10, 7, kNow + 5000);
    // The prize is read from the challenge itself, while the scores in the window come with the
    // event further down.
    c->rewardType = Constants::REWARD_GEMS;
    c->rewardParam = 12;
    Gm().Challenges().push_back(c);
    Load();
    // The hub opens by itself on Load; it is put away so that the result window is shown and drawn
    // without it.
    GUIUtils::HideTournaments(false);
    WindowEvent show("ChallengeFinished", "Show");
    // The id picks the challenge "X" from the list, which is where the window finds the opponent's
    // name and the 12 gems.
    show.category = "X";
    // The first number is the score on the left, shown as "48,200". It has to be above param2 for
    // the challenge to count as won.
    show.param = 48200;
    show.param2 = 31000;
    Trigger(show);
    StepSeconds(1.2f);
    Draw("challenge_won");
    EXPECT_EQ(WinText("ChallengeFinished/Cont/TopCont/Left/Score"), "48,200");
    EXPECT_EQ(WinText("ChallengeFinished/Cont/TopCont/Right/Name"), "Sefa");
    EXPECT_EQ(WinText("ChallengeFinished/Cont/BotCont/Reward/Cont/Amount/Text"), "12");
}

TEST_F(HubPictures, WheelReadyAndSpinning) {
    // The wheel must be set before Load and the Show event, since the window lays out its sectors
    // from these items.
    Gm().SetWheel(Wheel());
    Load();
    Trigger(WindowEvent("WheelWindow", "Show", 0));
    StepSeconds(1);
    const auto ready = Draw("wheel_ready");
    auto* w = Win("WheelWindow")->GetComponent<WheelWindow>();
    // Stops the test here if the count is wrong, because a sector is reached by its index further
    // down.
    ASSERT_EQ(w->SectorItems().size(), 8u);
    EXPECT_EQ(w->Candidates(), std::vector<int>({4}));
    // Each sector shows its prize: the coin of sector 0 sits right of the top.
    GameObject* coin = w->SectorItems()[0].Get();
    ASSERT_NE(coin, nullptr);
    const Vector2 p = ScreenOf(coin);
    // Read at the coin's own position, so this fails as well when the coin is placed correctly but
    // something else is drawn over it.
    const Color32 gold = At(ready, static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(gold.r, 180);
    EXPECT_GT(gold.r, gold.b + 80) << "gold";
    EXPECT_GT(p.x, ScreenOf(Win("WheelWindow/Cont/WheelCont")).x);

    // The tap only asks for the spin: the wheel starts once the video has been watched. The step
    // in between lets the tap take effect, so that there is a video for WatchSpinVideo to
    // complete.
    Tap(Win("WheelWindow/Cont/Spin/Scale"));
    Step();
    ASSERT_TRUE(gui.ads->WatchSpinVideo());
    StepSeconds(2);
    Draw("wheel_spinning");
    EXPECT_TRUE(w->isSpinning);
    // The times follow the phases of the spin, counted from the video: turning at 2 s, the prize
    // at 6.7 s, the cool-down at 8.7 s. A change to the length of the spin has to be carried over
    // here.
    StepSeconds(4.7f);
    Draw("wheel_prize");
    EXPECT_EQ(WinText("WheelWindow/Cont/Bubble/Text"), "Congratulations!");
    StepSeconds(2);
    Draw("wheel_cooldown");
    // The full five minutes are still expected some seconds later, because the cool-down is
    // measured on the game's clock and not in frames.
    EXPECT_EQ(WinText("WheelWindow/Cont/WheelCont/TimeLeft"), "05:00");
}

// Every tournament's name (the six slots of the day) stays inside its tab with a margin,
// and so do the other tabs' names and the team tab's shield, before its name.
TEST_F(HubPictures, TabNamesAndTheTeamShieldStayInsideTheirTabs) {
    for (int slot = 0; slot < 6; ++slot) {
        Gm().SetDailyTournament(Ladder({Player(1, 5, 900), Player(2, kMe, 500)}));
        // The index selects the tournament of the day and with it the name on the first tab. It is
        // set before Load, so each round lays its tabs out for its own name.
        Gm().DailyTournament()->index = slot;
        Load();
        StepSeconds(0.5f);
        Draw("hub_tabs_" + std::to_string(slot));
        for (int tab = 0; tab < 3; ++tab) {
            const std::string at = "Tournaments/Cont/Tabs/Tab" + std::to_string(tab) + "/Button";
            // Both boxes are looked up again in each round, since the label's box depends on the
            // text it has just been given.
            const ScreenBox label = BoxOf(Win(at + "/Label")), frame = BoxOf(Win(at));
            EXPECT_TRUE(label.Inside(frame, 10)) << "slot " << slot << " tab " << tab << " '" << WinText(at + "/Label")
                                                 << "' " << Describe(label) << " in " << Describe(frame);
        }
        const ScreenBox icon = BoxOf(Win("Tournaments/Cont/Tabs/Tab2/Icon")),
                        team = BoxOf(Win("Tournaments/Cont/Tabs/Tab2/Button")),
                        name = BoxOf(Win("Tournaments/Cont/Tabs/Tab2/Button/Label"));
        EXPECT_TRUE(icon.Inside(team, 10)) << "the team's shield " << Describe(icon) << " in " << Describe(team);
        // Compares the shield's right edge with the label's left edge. Both could lie inside the
        // tab and still cover each other, which the checks above would let through.
        EXPECT_LT(icon.x1, name.x0) << "the shield stands before the tab's name";
    }
}

// The grand prize's amounts and the time left keep inside the prize's box, also with the
// widest texts: a prize in the thousands and a tournament with hours to go.
TEST_F(HubPictures, TheGrandPrizesTextsStayInsideItsBox) {
    auto tournament = Ladder({Player(1, 5, 900), Player(2, kMe, 500)});
    tournament->rewardCoins = 8000;
    tournament->rewardGems = 30;
    tournament->rewardPowerupAmount = 5;
    // 3 hours, 59 minutes and 58 seconds make 14,398 seconds, shown as "03:59:58" with all eight
    // characters in use.
    tournament->validTo = kNow + 3 * 3600 + 59 * 60 + 58;
    Gm().SetDailyTournament(tournament);
    Load();
    StepSeconds(0.5f);
    Draw("hub_grand_prize");
    const std::string prize = "Tournaments/Cont/Daily/Ready/Prize/";
    // Checks the text before its box, so that the margins below are known to be measured with the
    // long time and not with a shorter or empty text.
    EXPECT_EQ(WinText(prize + "TimeLeft"), "03:59:58");
    const ScreenBox box = BoxOf(Win(prize + "Back"));
    // An EXPECT in the loop lets every part be reported in one run, each with its text and its
    // box.
    for (const char* part : {"Title", "Coins", "Gems", "PowerupAmount", "TimeLeft", "ClockIcon"}) {
        const ScreenBox b = BoxOf(Win(prize + part));
        EXPECT_TRUE(b.Inside(box, 8)) << part << " '" << WinText(prize + part) << "' " << Describe(b) << " in "
                                      << Describe(box);
    }
}

// Each of the wheel creature's lines keeps clear of the speech bubble's rim.
TEST_F(HubPictures, TheWheelCreaturesLinesStayInsideItsBubble) {
    // Called once in each phase, because the creature says something else each time. The boxes are
    // read anew at every call; a box kept from the first line would say nothing about the later
    // ones.
    auto check = [&](const char* when) {
        const ScreenBox line = BoxOf(Win("WheelWindow/Cont/Bubble/Text")),
                        bubble = BoxOf(Win("WheelWindow/Cont/Bubble"));
        EXPECT_TRUE(line.Inside(bubble, 18)) << when << ": '" << WinText("WheelWindow/Cont/Bubble/Text") << "' "
                                             << Describe(line) << " in " << Describe(bubble);
    };
    Gm().SetWheel(Wheel());
    Load();
    Trigger(WindowEvent("WheelWindow", "Show", 0));
    StepSeconds(1);
    check("ready");
    // From here on the same steps and times as in the test of the spinning wheel, so that each
    // check meets the phase it is named after.
    Tap(Win("WheelWindow/Cont/Spin/Scale"));
    Step();
    ASSERT_TRUE(gui.ads->WatchSpinVideo());
    StepSeconds(2);
    check("spinning");
    StepSeconds(4.7f);
    check("prize");
    StepSeconds(2);
    Draw("wheel_bubble_cooldown");
    check("cool-down");
}

// The final place's medal: gold, silver and bronze for the first three, a colour by place
// after them; shaded metal (not a flat disc) on a ribbon that keeps its own red.
TEST_F(HubPictures, TheResultsMedalTakesThePlacesMetal) {
    struct Case {
        int pos;
        const char* metal;
    };
    // Three places with a metal of their own, and 12 for all those that take the default branch
    // below.
    for (const Case& c : {Case{1, "gold"}, Case{2, "silver"}, Case{3, "bronze"}, Case{12, "by place"}}) {
        auto r = std::make_shared<GameDataDailyTournamentRewards>();
        r->isDone = false;
        // Every round gets its own tournament id: "D1", "D2", "D3" and "D12".
        r->tournamentId = std::string("D") + std::to_string(c.pos);
        r->pos = c.pos;
        r->max = 30;
        r->index = 4;
        r->rewardCoins = 900;
        Gm().SetDailyRewards(r);
        Load();
        StepSeconds(2.5f);
        // Without the window the pixels below would belong to whatever else is on the screen, so
        // the test stops here.
        ASSERT_TRUE(Shown("TournamentRewards")) << c.metal;
        const auto px = Draw(std::string("medal_") + std::to_string(c.pos));
        GameObject* medal = Win("TournamentRewards/Cont/Badge");
        const Vector2 m = ScreenOf(medal);
        const int mx = static_cast<int>(m.x), my = static_cast<int>(m.y);
        // The face beside the star, the rim at the lower right, the ribbon above the disc.
        const Color32 face = At(px, mx - 38, my + 10), rim = At(px, mx + 34, my + 34),
                      ribbon = At(px, mx - 28, my - 56);
        auto rgb = [](Color32 k) {
            return std::to_string(k.r) + "," + std::to_string(k.g) + "," + std::to_string(k.b);
        };
        // Adds the three colours to every failure below in this round, since the checks alone
        // would not tell which shade was read.
        SCOPED_TRACE(std::string(c.metal) + " face " + rgb(face) + " rim " + rgb(rim) + " ribbon " + rgb(ribbon));
        // A flat disc would give nearly the same sum at both points; 60 is a difference of 20 per
        // channel on average.
        EXPECT_GT(Brightness(face), Brightness(rim) + 60) << "shaded metal";
        EXPECT_GT(ribbon.r, ribbon.g + 80) << "the red ribbon";
        switch (c.pos) {
            // Gold has red and green both high and blue low, so neither silver nor bronze can
            // pass.
            case 1:
                EXPECT_GT(face.r, 200);
                EXPECT_GT(face.g, 200);
                EXPECT_LT(face.b, 100);
                break;
            case 2:
                EXPECT_GT(face.b, 180);
                // Red and blue must lie close together, as in (200, 205, 215), where they are 15
                // apart. The channels are subtracted as ints, so a negative difference is handled
                // by abs.
                EXPECT_LT(std::abs(face.r - face.b), 30);
                break;
            case 3:
                // Bronze falls in clear steps from red to green to blue, as (200, 130, 80) does. A
                // gold such as (220, 210, 80) fails here, as its green is too close to its red.
                EXPECT_GT(face.r, face.g + 20);
                EXPECT_GT(face.g, face.b + 20);
                break;
            default:
                // One low channel is enough; a bright silver such as (200, 200, 210) fails both
                // halves.
                EXPECT_TRUE(face.b < 160 || face.g < 160) << "a colour, not a grey";
        }
        // Dismisses this round's reward and gives the window a second to leave before the next
        // round loads its own.
        Tap(Win("TournamentRewards/Cont/Ok"));
        StepSeconds(1);
    }
}

// The challenge tab's badge counts what the rows offer: a new player's four challenges
// are four rows in sight under a "4"; with more than fit, the rest scroll into sight.
TEST_F(HubPictures, TheChallengeCountAndTheRowsAgree) {
    GameData profile = GameData::Default();  // with its four challenges
    profile.isValid = true;
    profile.userId = kMe;
    profile.level = 6;
    Gm().Init(std::move(profile), AllTournamentsData());
    // Init puts a new profile in place, so the tutorials can only be marked as done after it.
    Gm().SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
    Gm().SetTutorialDone(Constants::TUTORIAL_STARTER_END);
    const std::string list = "Tournaments/Cont/Challenges/Unlocked/List";
    // Counts the active rows and checks on the way that each lies between the find button and the
    // friends' panel and is really drawn there. The picture must have been drawn after the last
    // change or scroll, or the boxes and the pixels would not belong together.
    auto rowsInSight = [&](const std::vector<std::uint8_t>& px) {
        const ScreenBox area = BoxOf(Win("Tournaments/Cont/Challenges/Unlocked/Friends/Back"));
        std::vector<GameObject*> seen;
        const Transform& content = Win(list + "/Content")->transform();
        for (int i = 0; i < content.childCount(); ++i) {
            GameObject& row = content.GetChild(i)->gameObject();
            // Rows scrolled out of the area are inactive but remain children of the content: with
            // six children, four are counted further down.
            if (!row.activeInHierarchy()) continue;
            const ScreenBox box = BoxOf(Child(&row, "Background"));
            EXPECT_LT(box.y1, area.y0 + 2) << "a row over the friends' panel: " << Describe(box);
            EXPECT_GT(box.y0, 300) << "a row over the find button: " << Describe(box);
            // The row's back is drawn where it is: the light row, not the panel behind.
            const Color32 back = At(px, static_cast<int>(box.x0) + 150, static_cast<int>((box.y0 + box.y1) / 2) + 30);
            EXPECT_GT(Brightness(back), 600) << Describe(box);
            seen.push_back(&row);
        }
        return seen.size();
    };
    Load();
    Trigger(WindowEvent("Tournaments", "SwitchChallenges"));
    StepSeconds(1);
    auto px = Draw("challenges_count_rows");
    EXPECT_EQ(WinText("Tournaments/Cont/Tabs/Tab1/Badge/Text"), "4");
    EXPECT_EQ(rowsInSight(px), 4u);

    // Two more: a result (counted) and a sent challenge (a row, not counted).
    Gm().Challenges().push_back(std::make_shared<ChallengeData>(
        "R", 201, "", "Oska", 7, Constants::CHALLENGE_TYPE_RESULT, 4000, 7, kNow + 5000));
    Gm().Challenges().push_back(std::make_shared<ChallengeData>("S", 203, "", "Reto", 7, Constants::CHALLENGE_TYPE_SENT,
                                                                18000, 7, kNow + 5000));
    // The challenges were put straight into the list, which tells no window about it; this event
    // makes the hub rebuild its rows and its badge.
    Update(ValueUpdateEvent::CHALLENGES);
    StepSeconds(1);
    px = Draw("challenges_count_rows_more");
    EXPECT_EQ(WinText("Tournaments/Cont/Tabs/Tab1/Badge/Text"), "5");
    // Six rows under a "5": the four from the start and the result are counted, the sent one only
    // takes a row.
    EXPECT_EQ(Win(list + "/Content")->transform().childCount(), 6);
    const size_t top = rowsInSight(px);
    EXPECT_EQ(top, 4u);
    auto* scroll = Win(list)->GetComponent<UIScrollableArea>();
    ASSERT_NE(scroll, nullptr);
    // 1 is the lower end of the scroll. The short wait after it lets the rows be switched on and
    // off for the new position before they are counted.
    scroll->SetValue(1);
    StepSeconds(0.2f);
    px = Draw("challenges_count_rows_scrolled");
    // Only a minimum is asked for, because how many of the earlier rows still fit at the lower end
    // is not what is tested.
    EXPECT_GE(rowsInSight(px), 2u) << "the last rows scroll into sight";
}

}  // namespace
}  // namespace mz
