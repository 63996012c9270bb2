// The starter phase: the offline six-player tournament in place of a missing or small
// one, its name slot by the UTC hour, and the starter window's play button.

#include <gtest/gtest.h>

#include "board/NormalBoardInit.h"
#include "data/GameUtils.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/HubRules.h"
#include "windows/TournamentsWindow.h"

namespace mz {
namespace {

// The day falls into six slots of four hours, and the cases sit on both sides of the edges: second
// 14399 is still slot 0 and 14400 is slot 1, while 43205 / 14400 gives slot 3.
TEST(StarterTournament, NameSlotFollowsTheUtcHour) {
    struct Case {
        int secondsOfDay, slot;
    };
    const int day = 1700006400;  // a midnight UTC
    for (const Case c : {Case{0, 0}, Case{4 * 3600 - 1, 0}, Case{4 * 3600, 1}, Case{12 * 3600 + 5, 3},
                         Case{20 * 3600, 5}, Case{24 * 3600 - 1, 5}}) {
        const auto t = HubRules::MakeStarterTournament(day + c.secondsOfDay, 77, 2, "");
        EXPECT_EQ(t.index, c.slot) << c.secondsOfDay;
    }
}

// The shared place does not use up the next one: after 4 and 4 the sixth player stands at 5, not
// 6.
TEST(StarterTournament, SixPlayersWithTheFifthPresetSharingPlaceFour) {
    const auto t = HubRules::MakeStarterTournament(1700000000, 77, 3, "fb9");
    ASSERT_EQ(t.players.size(), 6u);
    std::vector<int> places;
    for (const auto& p : t.players) places.push_back(p.position);
    EXPECT_EQ(places, std::vector<int>({1, 2, 3, 4, 4, 5}));
    // The own player is the last entry, which the expiry test below also relies on when it changes
    // the score through back().
    const auto& me = t.players.back();
    EXPECT_EQ(me.playerId, 77);
    EXPECT_EQ(me.level, 3);
    EXPECT_EQ(me.score, 0);
    EXPECT_EQ(me.rewardCoins, 200);
    EXPECT_EQ(me.playerFbUid.value_or(""), "fb9");
    EXPECT_EQ(t.players[1].playerName.value_or(""), "Player 38754");
    EXPECT_EQ(t.validTo - t.validFrom, 900);
    EXPECT_EQ(t.tournamentId.value_or(""), "STARTER");
    EXPECT_TRUE(t.isStarterOffline);
}

// Covers a new player's phase, in which neither tutorial is done and the offline tournament may
// stand in for the server's.
class Starter : public test::TournamentsHub {
protected:
    // The base class marks both tutorials as done, so a second Init with a new profile has to come
    // after it to bring the starter phase back.
    void SetUp() override {
        TournamentsHub::SetUp();
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.userId = kMe;
        profile.level = 2;
        Gm().Init(std::move(profile), AllTournamentsData());  // no tutorial done
    }
    // Calls the hub directly instead of queuing an update, so the tournament can be checked
    // straight away without a Step.
    void Rebuild() { Win("Tournaments")->GetComponent<TournamentsWindow>()->updateTournament(false); }
};

TEST_F(Starter, SmallTournamentsAreReplacedDuringThePhaseLargerOnesStay) {
    struct Case {
        size_t players;
        bool replaced;
    };
    Load();
    // Four and five players are the two sides of the limit: four is replaced, five stays. The id
    // "SERVER" tells the test's ladder from the offline one.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        std::vector<DailyTournamentPlayer> ladder;
        for (size_t i = 0; i < c.players; ++i) ladder.push_back(Player(static_cast<int>(i) + 1, 100 + i, 50));
        Gm().SetDailyTournament(Ladder(ladder, "SERVER"));
        Rebuild();
        EXPECT_EQ(Gm().DailyTournament()->tournamentId.value_or("") == "STARTER", c.replaced) << c.players;
    }
}

TEST_F(Starter, AnExpiredStarterIsBuiltAgainWithTheScoreAtZero) {
    Load();
    Rebuild();
    auto t = Gm().DailyTournament();
    ASSERT_EQ(t->tournamentId.value_or(""), "STARTER");
    // The score is changed and the end put one second into the past through the shared pointer.
    // The rebuild must therefore make a new tournament, with score 0 and 900 seconds to run,
    // instead of extending this one.
    t->players.back().score = 4000;
    t->validTo = kNow - 1;
    Rebuild();
    EXPECT_EQ(Gm().DailyTournament()->players.back().score, 0);
    EXPECT_EQ(Gm().DailyTournament()->validTo, kNow + 900);

    // With the phase over, even a ladder of one player is kept, although four were too few before.
    Gm().SetTutorialDone(Constants::TUTORIAL_STARTER_END);
    Gm().SetDailyTournament(Ladder({Player(1, 5, 10)}, "SERVER"));
    Rebuild();
    EXPECT_EQ(Gm().DailyTournament()->tournamentId.value_or(""), "SERVER") << "the phase is over";
}

TEST_F(Starter, TheStarterWindowPlaysOneTutorialTypeGame) {
    Load();
    EXPECT_TRUE(Shown("TournamentsStarter")) << "before the fish-frenzy tutorial";
    EXPECT_FALSE(Shown("Tournaments"));
    EXPECT_TRUE(Win("TournamentsStarter/Cont/Connect")->activeSelf()) << "a social network, not connected";
    EXPECT_EQ(WinText("TournamentsStarter/Cont/Connect/Label"), "Connect");
    GameObject* play = Win("TournamentsStarter/Cont/Play");
    // Two taps before the next step must lead to one StartGame call, so the first has to block the
    // second.
    Tap(play);
    Tap(play);
    Step();
    EXPECT_EQ(Count("StartGame", "Call"), 1);
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_TUTORIAL);
    EXPECT_NE(GameUtils::GetLevel(NormalBoardInit::LEVEL), nullptr) << "a level of the table";
}

TEST_F(Starter, TheConnectButtonShowsOnlyWhereASocialNetworkCanBeConnected) {
    struct Case {
        bool available, connected, shown;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        // Set before Load so that the freshly loaded window meets the new state; a button left
        // over from the previous case goes with the old scene.
        services.social->available = c.available;
        services.social->enabled = c.connected;
        Load();
        EXPECT_EQ(Win("TournamentsStarter/Cont/Connect")->activeSelf(), c.shown)
            << "available " << c.available << ", connected " << c.connected;
    }
}

TEST_F(Starter, TheHubTakesOverWhenTheTutorialIsDone) {
    Load();
    ASSERT_TRUE(Shown("TournamentsStarter"));
    // The flag comes before the event, because the update is what makes the windows look at the
    // tutorial state again. The second that follows gives the change of windows time to finish.
    Gm().SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
    Update(ValueUpdateEvent::TOURNAMENTS);
    StepSeconds(1);
    EXPECT_TRUE(Shown("Tournaments"));
    EXPECT_FALSE(Shown("TournamentsStarter"));
}

}  // namespace
}  // namespace mz
