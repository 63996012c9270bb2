// Friend challenges: the tab's order, the friend suggestions, each row's buttons and the
// result window; a result pays once, from its row or from the window, and a restart
// cannot offer it again.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/NormalBoardInit.h"
#include "data/FriendData.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/ChallengeItem.h"
#include "windows/HubRules.h"
#include "windows/TournamentsWindow.h"

namespace mz {
namespace {

// Each key has a pair that only it can settle. The result "r" comes first although it expires last
// (900), and the rematch "m" comes after the normal ones although it expires first (50), so type
// outranks expiry. Among the normal ones 200 goes before 300, which puts "n2" last; at 200 sender
// 4 goes before sender 5, which puts "n1" first; "a" and "b" differ in nothing but their ids.
TEST(ChallengeOrder, TypeThenExpiryThenSenderThenId) {
    // Varies the four sort keys and holds the other arguments constant, so that none of those can
    // decide the order.
    auto c = [](const char* id, std::int64_t sender, int type, int until) {
        return std::make_shared<ChallengeData>(id, sender, "", "", 5, type, 0, 1, until);
    };
    std::vector<std::shared_ptr<ChallengeData>> list = {
        c("s", 9, Constants::CHALLENGE_TYPE_SENT, 100),    c("n2", 5, Constants::CHALLENGE_TYPE_NORMAL, 300),
        c("b", 5, Constants::CHALLENGE_TYPE_NORMAL, 200),  c("a", 5, Constants::CHALLENGE_TYPE_NORMAL, 200),
        c("n1", 4, Constants::CHALLENGE_TYPE_NORMAL, 200), c("r", 9, Constants::CHALLENGE_TYPE_RESULT, 900),
        c("m", 1, Constants::CHALLENGE_TYPE_REMATCH, 50),
    };
    HubRules::SortChallenges(list);
    std::vector<std::string> ids;
    for (const auto& x : list) ids.push_back(x->challengeId.value_or(""));
    EXPECT_EQ(ids, std::vector<std::string>({"r", "n1", "a", "b", "n2", "m", "s"}));
}

// The usual order in these tests is ClearChallenges, Add, Load, OpenTab, then taps on what Row
// finds. Add writes straight into the manager's list and not through the server, so the actions a
// test counts come from the windows and not from its own preparation.
class Challenges : public test::TournamentsHub {
protected:
    // The returned pointer is the one in the manager's list, so a later change through it is seen
    // there too. By default a challenge lasts one more hour and carries no reward; its level is 8,
    // which the accepting test expects to find in NormalBoardInit.
    std::shared_ptr<ChallengeData> Add(const std::string& id, std::int64_t sender, int type, int score = 0,
                                       int rewardType = 0, int rewardParam = 0, int until = kNow + 3600) {
        auto c = std::make_shared<ChallengeData>(id, sender, "", "Rival " + id, 5, type, score, 8, until);
        c->rewardType = rewardType;
        c->rewardParam = rewardParam;
        Gm().Challenges().push_back(c);
        return c;
    }
    TournamentsWindow* Hub() { return Win("Tournaments")->GetComponent<TournamentsWindow>(); }
    void OpenTab() {
        Trigger(WindowEvent("Tournaments", "SwitchChallenges"));
        Step();
    }
    // Searches by the challenge that the row itself holds, not by the manager's list, so a row can
    // still be found after its challenge was paid and removed. A miss records a failure but does
    // not stop the test, and the caller then gets null.
    GameObject* Row(const std::string& id) {
        for (const auto& r : Hub()->ChallengeRows())
            if (auto* item = r->GetComponent<ChallengeItem>();
                item && item->challenge && item->challenge->challengeId == id)
                return r.Get();
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    void ClearChallenges() { Gm().Challenges().clear(); }
};

// The four are added out of order on purpose. "gone" ran out 5 s before kNow and gets no row; the
// result leads although it expires after "soon"; "soon" with 60 s left goes before "late" with
// 9000.
TEST_F(Challenges, TheTabListsValidChallengesInOrder) {
    ClearChallenges();
    Add("late", 60, Constants::CHALLENGE_TYPE_NORMAL, 0, 0, 0, kNow + 9000);
    Add("won", 61, Constants::CHALLENGE_TYPE_RESULT, 5, Constants::REWARD_COINS, 300);
    Add("gone", 62, Constants::CHALLENGE_TYPE_NORMAL, 0, 0, 0, kNow - 5);
    Add("soon", 63, Constants::CHALLENGE_TYPE_NORMAL, 1234, 0, 0, kNow + 60);
    Load();
    OpenTab();
    std::vector<std::string> ids;
    for (const auto& r : Hub()->ChallengeRows())
        ids.push_back(r->GetComponent<ChallengeItem>()->challenge->challengeId.value_or(""));
    EXPECT_EQ(ids, std::vector<std::string>({"won", "soon", "late"}));
    GameObject* soon = Row("soon");
    std::string main = TextAt(Child(soon, "Main"));
    std::replace(main.begin(), main.end(), '\n', ' ');  // wrapped into lines
    EXPECT_EQ(main, "^1Rival soon^0 has challenged you with a score of ^11,234^0!");
    // The 60 s between kNow and the expiry, written as hours, minutes and seconds.
    EXPECT_EQ(TextAt(Child(soon, "TimeLeft")), "00:01:00");
    EXPECT_TRUE(Child(soon, "AcceptReject")->activeSelf());
    EXPECT_TRUE(Child(Row("won"), "Collect")->activeSelf());
    EXPECT_EQ(SpriteOf(Child(Row("won"), "Background")), "item_player");
}

// Five friends fill the list with four rows and leave no room for an invite. Three friends give
// three rows and the invite, which is counted as an item too, so the total is again four. Without
// friends the list is empty and the NoSocial panel takes its place.
TEST_F(Challenges, FriendSuggestionsAreFourOfFiveOrThreeAndAnInvite) {
    struct Case {
        int friends;
        size_t items;
        bool invite;
    };
    for (const Case c : {Case{5, 4, false}, Case{3, 4, true}, Case{0, 0, false}}) {
        std::vector<FriendData> friends;
        for (int i = 0; i < c.friends; ++i) {
            FriendData f;
            f.userId = 300 + i;
            f.fullName = "Friend " + std::to_string(i);
            f.level = 4;
            friends.push_back(f);
        }
        // The friends have to be in the manager before Load and OpenTab, which build the list anew
        // for each case.
        Gm().SetFriends(friends);
        Load();
        OpenTab();
        Step();  // the replaced items leave at the end of the frame
        GameObject* list = Win("Tournaments/Cont/Challenges/Unlocked/Friends/List");
        size_t items = 0;
        bool invite = false;
        for (const auto& child : list->children()) {
            ++items;
            invite = invite || child->name() == "FacebookFriendItemInvite";
        }
        EXPECT_EQ(items, c.items) << c.friends << " friends";
        EXPECT_EQ(invite, c.invite) << c.friends << " friends";
        EXPECT_EQ(Win("Tournaments/Cont/Challenges/Unlocked/Friends/NoSocial")->activeSelf(), c.friends == 0);
    }
}

// A friend row challenges its friend once: the challenge goes out at once with the
// friend's id, name and level on a daily level, and the row greys (no picture, the
// disabled back, the button off) so that a second tap sends nothing.
TEST_F(Challenges, AFriendRowChallengesItsFriendOnceAndGreys) {
    ClearChallenges();
    FriendData f;
    f.userId = 4242;
    f.fullName = "Pat";
    f.level = 9;
    Gm().SetFriends({f});
    Load();
    OpenTab();
    Step();
    GameObject* list = Win("Tournaments/Cont/Challenges/Unlocked/Friends/List");
    ASSERT_FALSE(list->children().empty());
    GameObject* row = list->children().front().get();
    ASSERT_EQ(row->name(), "FacebookFriendItem");
    EXPECT_EQ(TextAt(Child(row, "Name")), "Pat");
    ASSERT_TRUE(Child(row, "Icon")->activeSelf());
    Tap(Child(row, "Back"));
    Tap(Child(row, "Back"));
    const auto sent = server->Of(Constants::ACTION_SEND_CHALLENGE);
    // Stops the test unless there is exactly one, because the lines below index sent[0].
    ASSERT_EQ(sent.size(), 1u) << "one challenge per row";
    EXPECT_EQ(sent[0].longParam1, 4242);
    EXPECT_EQ(sent[0].stringParam1, "Pat");
    EXPECT_EQ(sent[0].intParam1, Constants::CHALLENGE_TYPE_NORMAL);
    EXPECT_EQ(sent[0].intParam2, 0);
    EXPECT_EQ(sent[0].intParam4, 9);
    const auto& levels = Constants::getDAILY_TOURNAMENT_LEVELS();
    // The row picks the level itself, so the test accepts any member of the daily list and prints
    // the one it got on failure.
    EXPECT_NE(std::find(levels.begin(), levels.end(), sent[0].intParam3), levels.end()) << sent[0].intParam3;
    EXPECT_FALSE(Child(row, "Icon")->activeSelf());
    EXPECT_EQ(SpriteOf(Child(row, "Back")), "button_disabled");
    EXPECT_FALSE(Child(row, "Back")->GetComponent<UIItem>()->enabled());
}

// Where there is no social network the tab offers no connect button and no invite row.
TEST_F(Challenges, WithoutASocialNetworkTheTabHasNoConnectButtonOrInviteRow) {
    ClearChallenges();
    // Set before Load, so that the tab is built without a network from the start.
    services.social->available = false;
    Gm().SetFriends({});
    Load();
    OpenTab();
    Step();
    EXPECT_TRUE(Win("Tournaments/Cont/Challenges/Unlocked/Friends/NoSocial")->activeSelf());
    EXPECT_EQ(WinText("Tournaments/Cont/Challenges/Unlocked/Friends/NoSocial/Text"), "Challenge your friends!");
    EXPECT_FALSE(Win("Tournaments/Cont/Challenges/Unlocked/Friends/NoSocial/Connect")->activeSelf());

    // Friends the server listed (no network to invite more through): their rows, no invite.
    FriendData f;
    f.userId = 301;
    f.fullName = "Sam";
    f.level = 4;
    Gm().SetFriends({f});
    // Switching to the tab again is enough to bring in the new friends; the scene is not loaded a
    // second time.
    OpenTab();
    Step();
    GameObject* list = Win("Tournaments/Cont/Challenges/Unlocked/Friends/List");
    ASSERT_EQ(list->children().size(), 1u);
    EXPECT_EQ(list->children().front()->name(), "FacebookFriendItem");
}

// Taps the same button twice in a row and once more after a frame, so neither a quick double press
// nor a late one may pay again. The 250 coins arrive once, one acknowledgement goes out and the
// challenge leaves the manager, while its row stays and turns into a rematch offer.
TEST_F(Challenges, AWonResultPaysOnceFromItsRowAndIsGoneAfterARestart) {
    ClearChallenges();
    Add("R1", 70, Constants::CHALLENGE_TYPE_RESULT, 900, Constants::REWARD_COINS, 250);
    Load();
    OpenTab();
    // Read after Load, so that the difference below comes from the taps alone.
    const int coins = Gm().Coins();
    GameObject* collect = Child(Row("R1"), "Collect/Button");
    Tap(collect);
    Tap(collect);
    Step();
    Tap(collect);
    EXPECT_EQ(Gm().Coins(), coins + 250);
    EXPECT_EQ(server->Of(Constants::ACTION_ACCEPT_CHALLENGE_RESULT).size(), 1u);
    EXPECT_EQ(Gm().GetChallengeById("R1"), nullptr);
    // What a restart reads: the stored profile without the challenge and with the coins.
    const std::string stored = MobilePrefs::Instance().GameDataString();
    EXPECT_EQ(stored.find("R1"), std::string::npos);
    // Looks for the sum as the profile's text writes it: 100 coins before the taps would have to
    // be stored as "coins":350.
    EXPECT_NE(stored.find("\"coins\":" + std::to_string(coins + 250)), std::string::npos);
    EXPECT_TRUE(Child(Row("R1"), "Rematch")->activeSelf()) << "a real player can be asked for a rematch";
}

// Both results have score 0 and no reward, so they show Ok where a won one shows Collect. Pressing
// Ok brings the rematch button for sender 71, but not for an id in the range that starts at
// TOURNAMENT_GENERATE_USER_ID_FROM. Two taps on Rematch send one challenge, addressed to 71.
TEST_F(Challenges, ALostResultOffersARematchOnlyWithARealPlayer) {
    ClearChallenges();
    Add("L1", 71, Constants::CHALLENGE_TYPE_RESULT, 0);
    Add("L2", Constants::TOURNAMENT_GENERATE_USER_ID_FROM + 5, Constants::CHALLENGE_TYPE_RESULT, 0);
    Load();
    OpenTab();
    for (const char* id : {"L1", "L2"}) Tap(Child(Row(id), "Ok/Button"));
    EXPECT_TRUE(Child(Row("L1"), "Rematch")->activeSelf());
    EXPECT_FALSE(Child(Row("L2"), "Rematch")->activeSelf());
    GameObject* rematch = Child(Row("L1"), "Rematch/Button");
    Tap(rematch);
    Tap(rematch);
    const auto sent = server->Of(Constants::ACTION_SEND_CHALLENGE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].intParam1, Constants::CHALLENGE_TYPE_REMATCH);
    EXPECT_EQ(sent[0].longParam1, 71);
}

// The tutorial character's challenge has MAX_AGE as its expiry, shows no time and survives a
// Reject. The single reject action counted at the end covers both rows: it belongs to "P", so the
// tap on "T" sent nothing and the second tap on "P" added nothing.
TEST_F(Challenges, RejectingTheTutorialCharacterDoesNothingOthersOnce) {
    ClearChallenges();
    Add("T", Constants::USER_TUTORIAL_CHARACTER, Constants::CHALLENGE_TYPE_NORMAL, 100, 0, 0, Constants::MAX_AGE);
    Add("P", 72, Constants::CHALLENGE_TYPE_NORMAL);
    Load();
    OpenTab();
    EXPECT_EQ(TextAt(Child(Row("T"), "TimeLeft")), "") << "never expires: no time shown";
    Tap(Child(Row("T"), "AcceptReject/Reject"));
    EXPECT_NE(Gm().GetChallengeById("T"), nullptr);
    Tap(Child(Row("P"), "AcceptReject/Reject"));
    // Row is asked again for "P", so this also needs the row to outlast the first tap; otherwise
    // Row would record a failure.
    Tap(Child(Row("P"), "AcceptReject/Reject"));
    EXPECT_EQ(server->Of(Constants::ACTION_REJECT_CHALLENGE).size(), 1u);
    EXPECT_EQ(Gm().GetChallengeById("P"), nullptr);
}

// Accepting leaves the game's type, challenge id and level in NormalBoardInit and asks for the
// game with one StartGame event, however often the button is tapped. The 8 is the level that Add
// gives its challenges.
TEST_F(Challenges, AcceptingStartsTheChallengeGameOnce) {
    ClearChallenges();
    Add("N", 73, Constants::CHALLENGE_TYPE_NORMAL);
    Load();
    OpenTab();
    GameObject* accept = Child(Row("N"), "AcceptReject/Accept");
    Tap(accept);
    Tap(accept);
    Step();
    EXPECT_EQ(Count("StartGame", "Call"), 1);
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_CHALLENGE);
    EXPECT_EQ(NormalBoardInit::CHALLENGE_ID, "N");
    EXPECT_EQ(NormalBoardInit::LEVEL, 8);
}

// The taps follow the hide with no step between them, so they reach the rows while the hub is
// still on its way out. Accept, Reject and Collect must all be ignored then, or a game could start
// or a reward be paid from a window that is closing.
TEST_F(Challenges, RowsDoNothingWhileTheHubSlidesOut) {
    ClearChallenges();
    Add("N", 73, Constants::CHALLENGE_TYPE_NORMAL);
    Add("R", 74, Constants::CHALLENGE_TYPE_RESULT, 50, Constants::REWARD_COINS, 40);
    Load();
    OpenTab();
    const int coins = Gm().Coins();
    GUIUtils::HideTournaments(true);
    Tap(Child(Row("N"), "AcceptReject/Accept"));
    Tap(Child(Row("N"), "AcceptReject/Reject"));
    Tap(Child(Row("R"), "Collect/Button"));
    Step();
    EXPECT_EQ(Count("StartGame", "Call"), 0);
    EXPECT_EQ(Gm().Coins(), coins);
    // Both of the server's lists must be empty as a whole, so an action of another kind would fail
    // the test as well.
    EXPECT_TRUE(server->queued.empty());
    EXPECT_TRUE(server->sent.empty());
}

// Challenges the player has sent count as active: S0 to S9 make ten, which greys the Find button,
// and a tap on it sends no challenge.
TEST_F(Challenges, TheFindButtonIsOffWithTenActiveChallenges) {
    ClearChallenges();
    for (int i = 0; i < 10; ++i) Add("S" + std::to_string(i), 80 + i, Constants::CHALLENGE_TYPE_SENT);
    Load();
    OpenTab();
    EXPECT_EQ(SpriteOf(Win("Tournaments/Cont/Challenges/Unlocked/Find")), "button_disabled");
    Tap(Win("Tournaments/Cont/Challenges/Unlocked/Find"));
    EXPECT_TRUE(server->Of(Constants::ACTION_SEND_CHALLENGE).empty());
}

// Drives the result window by its events instead of through a row of the tab. The window has to
// look up the reward by id in the manager's list, because the event carries only the id and two
// scores.
class ChallengeResult : public Challenges {
protected:
    void ShowResult(const std::string& id, int score, int opponent) {
        WindowEvent e("ChallengeFinished", "Show");
        e.category = id;
        e.param = score;
        e.param2 = opponent;
        Trigger(e);
    }
};

// The window pays when it is shown, without a button press. The second Show finds the challenge
// already settled, so the 6 gems and the acknowledgement come once.
TEST_F(ChallengeResult, AWonResultPaysOnceHoweverOftenItIsShown) {
    ClearChallenges();
    Add("W", 90, Constants::CHALLENGE_TYPE_RESULT, 500, Constants::REWARD_GEMS, 6);
    Load();
    GUIUtils::HideTournaments(false);
    const int gems = Gm().Gems();
    ShowResult("W", 12000, 9000);
    ShowResult("W", 12000, 9000);
    StepSeconds(0.5f);
    EXPECT_EQ(Gm().Gems(), gems + 6);
    EXPECT_EQ(server->Of(Constants::ACTION_ACCEPT_CHALLENGE_RESULT).size(), 1u);
    EXPECT_EQ(WinText("ChallengeFinished/Cont/TitleCont/Title"), "You Win!");
    // Searches for the id with its quotes, since a bare W could turn up inside some other word of
    // the stored text.
    EXPECT_EQ(MobilePrefs::Instance().GameDataString().find("\"W\""), std::string::npos);
}

// Call settles a result without showing it as a win: the challenge is removed and stored as gone,
// and one acknowledgement with its id goes out, but the 75 coins of its reward are not added.
TEST_F(ChallengeResult, CallAcknowledgesAndRemovesWithoutPaying) {
    ClearChallenges();
    Add("C", 92, Constants::CHALLENGE_TYPE_RESULT, 500, Constants::REWARD_COINS, 75);
    Load();
    const int coins = Gm().Coins();
    WindowEvent call("ChallengeFinished", "Call");
    call.category = "C";
    Trigger(call);
    Step();
    EXPECT_EQ(Gm().GetChallengeById("C"), nullptr);
    const auto acks = server->Of(Constants::ACTION_ACCEPT_CHALLENGE_RESULT);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].stringParam1, "C");
    EXPECT_EQ(Gm().Coins(), coins);
    EXPECT_EQ(MobilePrefs::Instance().GameDataString().find("\"C\""), std::string::npos) << "stored without it";
}

TEST_F(ChallengeResult, AnUnlistedIdGrantsNothingAndGoesToTheHub) {
    ClearChallenges();
    Load();
    // The hub is hidden first, so that finding it shown at the end means the window led back to
    // it.
    GUIUtils::HideTournaments(false);
    Step();
    const int coins = Gm().Coins(), gems = Gm().Gems();
    ShowResult("nope", 100, 50);
    StepSeconds(1);
    EXPECT_EQ(Gm().Coins(), coins);
    EXPECT_EQ(Gm().Gems(), gems);
    EXPECT_TRUE(Shown("Tournaments"));
    EXPECT_TRUE(server->Of(Constants::ACTION_ACCEPT_CHALLENGE_RESULT).empty());
}

// "K" comes from the tutorial character, so its window has no Rematch and the close button moves
// to the middle, at x 0. It is closed before "Q" is shown, whose sender 91 can be challenged
// again; two taps there send one challenge.
TEST_F(ChallengeResult, RematchIsOfferedToAllButTheTutorialCharacterAndSentOnce) {
    ClearChallenges();
    Add("K", Constants::USER_TUTORIAL_CHARACTER, Constants::CHALLENGE_TYPE_RESULT, 0);
    Add("Q", 91, Constants::CHALLENGE_TYPE_RESULT, 0);
    Load();
    ShowResult("K", 10, 20);
    EXPECT_FALSE(Win("ChallengeFinished/Cont/Rematch")->activeSelf());
    EXPECT_FLOAT_EQ(Win("ChallengeFinished/Cont/CloseButton")->transform().localPosition().x, 0);
    Tap(Win("ChallengeFinished/Cont/CloseButton"));
    ShowResult("Q", 10, 20);
    EXPECT_TRUE(Win("ChallengeFinished/Cont/Rematch")->activeSelf());
    EXPECT_EQ(WinText("ChallengeFinished/Cont/TitleCont/Title"), "Challenge Lost");
    Tap(Win("ChallengeFinished/Cont/Rematch"));
    Tap(Win("ChallengeFinished/Cont/Rematch"));
    EXPECT_EQ(server->Of(Constants::ACTION_SEND_CHALLENGE).size(), 1u);
    Step();
    // A lower bound and not an exact count, because closing the window of "K" may have added a
    // Hide of its own.
    EXPECT_GE(Count("ChallengeFinished", "Hide"), 1);
}

}  // namespace
}  // namespace mz
