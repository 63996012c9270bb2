// Ladder rows: the own row's reward and arrow, who can be challenged from a row, and a
// challenge sent once.

#include <gtest/gtest.h>

#include "tests/windows/TournamentsHubFixture.h"
#include "windows/TournamentItem.h"
#include "windows/TournamentsWindow.h"

namespace mz {
namespace {

// Game data goes in before Load, which reloads the scene and queues a full update; the tests then
// look at the built rows by the names of their child objects.
class LadderRow : public test::TournamentsHub {
protected:
    // k counts down the hub's list and is not a place: an own player at place 3 who heads the
    // ladder is Row(0). An index past the end gives null instead of reading outside the vector.
    GameObject* Row(size_t k) {
        auto* hub = Win("Tournaments")->GetComponent<TournamentsWindow>();
        return k < hub->LadderRows().size() ? hub->LadderRows()[k].Get() : nullptr;
    }
    bool Visible(GameObject* row, const char* part) { return Child(row, part)->activeSelf(); }
    // The ids from 5000 up stay clear of player 42, whose row is tested, so the button depends on
    // the number of challenges and not on one already sent to that player.
    void AddActiveChallenges(int n) {
        for (int i = 0; i < n; ++i)
            Gm().Challenges().push_back(std::make_shared<ChallengeData>(
                "c" + std::to_string(i), 5000 + i, "", "X", 5, Constants::CHALLENGE_TYPE_SENT, 0, 7, kNow + 900));
    }
};

TEST_F(LadderRow, TheOwnRowShowsItsRewardExceptInFirstPlace) {
    struct Case {
        int place, reward, diff;
        bool rewardShown, arrowShown;
        const char* what;
    };
    const Case cases[] = {
        {3, 450, 2, true, true, "a paid place, gained two"},
        {1, 8000, 1, false, true, "first place keeps only the badge"},
        {3, 0, 0, false, false, "no reward, no gain"},
        {3, 200, -2, true, false, "a lost place shows no arrow"},
    };
    for (const Case& c : cases) {
        // The own player is listed first in these ladders, whatever its place, so Row(0) below is
        // the own row.
        Gm().SetDailyTournament(Ladder({Player(c.place, kMe, 500, 6, "", c.reward, c.diff), Player(9, 42, 1)}));
        Load();
        GameObject* own = Row(0);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(Visible(own, "Reward"), c.rewardShown) << c.what;
        EXPECT_FALSE(Visible(own, "Challenge")) << c.what << ": never challenge oneself";
        EXPECT_EQ(Visible(own, "Arrow"), c.arrowShown) << c.what;
        if (c.rewardShown) {
            EXPECT_EQ(TextAt(Child(own, "Reward/Text")), std::to_string(c.reward));
        }
        EXPECT_EQ(SpriteOf(Child(own, "Background")), "item_player");
    }
}

TEST_F(LadderRow, OnlyPlayersFromLevelThreeCanBeChallengedAndOnlyBelowTenActive) {
    struct Case {
        int rowLevel, ownLevel, active;
        bool button;
        const char* what;
    };
    const Case cases[] = {
        {3, 6, 0, true, "both at least level 3"},     {2, 6, 0, false, "the row's player below level 3"},
        {5, 2, 0, false, "the player below level 3"}, {5, 6, 9, true, "nine active challenges"},
        {5, 6, 10, false, "ten active challenges"},
    };
    for (const Case& c : cases) {
        // Challenges carry over from case to case. Without the clear, the last case would run with
        // 9 + 10 = 19 instead of exactly ten.
        Gm().Challenges().clear();
        AddActiveChallenges(c.active);
        Gm().SetLevel(c.ownLevel);
        Gm().SetDailyTournament(Ladder({Player(1, 42, 500, c.rowLevel), Player(2, kMe, 100)}));
        Load();
        EXPECT_EQ(Visible(Row(0), "Challenge"), c.button) << c.what;
    }
}

TEST_F(LadderRow, AChallengeIsSentOnceAndTheNextRebuildKeepsTheButtonHidden) {
    Gm().SetDailyTournament(Ladder({Player(1, 42, 500, 7, "Maris"), Player(2, kMe, 100)}));
    Load();
    GameObject* button = Child(Row(0), "Challenge");
    // Both taps land before a frame is stepped, so the first must block the second at once,
    // without waiting for an update or a reply.
    Tap(button);
    Tap(button);
    Step();
    const auto sent = server->Of(Constants::ACTION_SEND_CHALLENGE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].longParam1, 42);
    EXPECT_EQ(sent[0].stringParam1, "Maris");
    EXPECT_EQ(sent[0].intParam1, Constants::CHALLENGE_TYPE_NORMAL);
    EXPECT_EQ(sent[0].intParam4, 7);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(Gm().CanSendChallengeToId(42)) << "the local sent record blocks the id";
    // The update stands for a later refresh. Row(0) is looked up afresh afterwards, because a
    // rebuild may replace the row that the button pointer belongs to.
    Update(ValueUpdateEvent::CHALLENGES);
    Step();
    EXPECT_FALSE(Visible(Row(0), "Challenge"));
}

}  // namespace
}  // namespace mz
