/*
 * Drives the player state through Gm() and checks each action in up to three places: the value
 * held in memory, the text kept in MobilePrefs, and the ValueUpdateEvents delivered. Most tests
 * call Start(), which puts a known profile in place and drops its start-up event, so a later event
 * check sees just what the test itself caused. StoredProfile() reads the saved record back, which
 * tells a change that was committed from one that is only in memory. Setters, XP gains and
 * purchases run from case tables; the other tests build the profile they need by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "foundation/Json.h"
#include "tests/data/PlayerStateFixture.h"

namespace mz {
namespace {

using C = Constants;
using test::kNow;

// Only the id, sender, type and end of validity vary between challenges. Type and validUntil
// decide which lists a challenge appears in, and sender decides whether another may be sent; the
// other values are fixed filler.
std::shared_ptr<ChallengeData> Challenge(std::string id, std::int64_t sender, int type, int validUntil) {
    return std::make_shared<ChallengeData>(std::move(id), sender, "", "name", 3, type, 100, 20001, validUntil);
}

// A complete profile, as a stored text that read without error gives it.
GameData Profile() {
    GameData data;
    // Init treats a profile without this flag as a failed read and plays on a first-run profile
    // instead, so each hand-built profile has to set it.
    data.isValid = true;
    data.userId = 123;
    data.coins = 100;
    data.gems = 10;
    data.lives = 5;
    data.maxLives = 5;
    data.level = 1;
    return data;
}

class GameManagerTest : public test::PlayerStateTest {
protected:
    // The player state as at start-up with this profile; the queued ALL is delivered
    // and forgotten.
    void Start(GameData data = Profile()) {
        Gm().Init(std::move(data), {});
        // Step has to come before Clear. Cleared first, the list would be empty while ALL was
        // still queued, and ALL would then turn up in the test's own event check.
        Step();
        events.Clear();
    }
};

// --- Init ---

TEST_F(GameManagerTest, InitKeepsBothRecordsQueuesAllAndStoresThem) {
    AllTournamentsData tournaments;
    tournaments.dailyTournament = std::make_shared<DailyTournamentData>();
    tournaments.dailyTournament->levelId = 20004;
    // Keeps the pointer for an identity check: copying the tournaments struct copies its shared
    // pointers, so the manager must end up holding this very object.
    const auto daily = tournaments.dailyTournament;
    Gm().Init(Profile(), tournaments);

    EXPECT_EQ(Gm().UserId(), 123);
    EXPECT_EQ(Gm().DailyTournament(), daily) << "the parts are kept, not copied";
    // Compared with the text of a newly built Profile(), so Init must store the record without
    // changing a field.
    EXPECT_EQ(MobilePrefs::Instance().GameDataString(), Json::Serialize(Profile()));
    EXPECT_EQ(MobilePrefs::Instance().AllTournamentsDataString(), tournaments.Serialize());
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::ALL}));
    EXPECT_TRUE(events.Of<ValueUpdateEvent>()[0].animate);
    EXPECT_FALSE(Gm().IsProfileOnHold());
}

TEST_F(GameManagerTest, DamagedProfileKeepsTheStoredTextAndPlaysOnAFirstRunProfile) {
    // Valid JSON, but powerups holds a number where the profile keeps a list. The assertion below
    // makes sure that such a read is marked invalid before Init is given it.
    const std::string damaged = R"({"userId":55,"coins":999,"lives":3,"maxLives":5,"level":12,"powerups":7})";
    // The text must be in the preferences before Init runs. An invalid profile together with a
    // stored text puts the profile on hold; with an empty text the first-run profile is stored
    // instead, as the next test shows.
    MobilePrefs::Instance().SetGameDataString(damaged);
    const GameData read = GameData::Deserialize(Json::Deserialize(damaged));
    ASSERT_FALSE(read.isValid);

    Gm().Init(read, {});
    EXPECT_TRUE(Gm().IsProfileOnHold());
    EXPECT_EQ(MobilePrefs::Instance().GameDataString(), damaged);
    // None of the readable values is taken over: lives are the maximum and not 3, and the level is
    // 1 and not 12.
    EXPECT_EQ(Gm().Lives(), C::MAX_LIVES);
    EXPECT_EQ(Gm().MaxLives(), C::MAX_LIVES);
    EXPECT_EQ(Gm().Level(), 1);

    // Play goes on in memory; the stored record is left alone until the server's copy.
    Gm().SetLives(2);
    // SetLives and AddXp normally write the profile at once. While the profile is on hold they
    // change memory only, otherwise the first of them would overwrite the text being kept.
    Gm().AddXp(50);
    EXPECT_EQ(MobilePrefs::Instance().GameDataString(), damaged);

    GameData server = Profile();
    server.level = 12;
    // A second Init with a valid profile ends the hold and replaces the kept text. The SetLives
    // call after it shows that setters write through again.
    Gm().Init(server, {});
    EXPECT_FALSE(Gm().IsProfileOnHold());
    EXPECT_EQ(StoredProfile().level, 12);
    Gm().SetLives(4);
    EXPECT_EQ(StoredProfile().lives, 4);
}

TEST_F(GameManagerTest, IncompleteProfileWithNothingStoredStoresTheFirstRunProfile) {
    // With no stored text there is nothing to preserve, so the same kind of invalid read leads to
    // a stored first-run profile and no hold.
    MobilePrefs::Instance().SetGameDataString("");
    Gm().Init(GameData::Deserialize(Json::Deserialize("")), {});
    EXPECT_FALSE(Gm().IsProfileOnHold());
    const GameData stored = StoredProfile();
    EXPECT_TRUE(stored.isValid);
    EXPECT_EQ(stored.lives, C::MAX_LIVES);
    EXPECT_EQ(stored.level, 1);
}

TEST_F(GameManagerTest, InitKeepsTheChallengeIdsItIsGiven) {
    // Ids are the server's keys for its challenges: the player state never renames them.
    GameData data = Profile();
    data.challenges.push_back(Challenge("A", 10, C::CHALLENGE_TYPE_NORMAL, C::MAX_AGE));
    data.challenges.push_back(Challenge("B", 20, C::CHALLENGE_TYPE_NORMAL, C::MAX_AGE));
    Gm().Init(data, {});
    ASSERT_EQ(Gm().Challenges().size(), 2u);
    EXPECT_EQ(Gm().Challenges()[0]->challengeId, "A");
    EXPECT_EQ(Gm().Challenges()[1]->challengeId, "B");
    // Removal works by the id given to Init, which would fail if the manager had assigned ids of
    // its own.
    Gm().RemoveChallengeById("A");
    ASSERT_EQ(Gm().Challenges().size(), 1u);
    EXPECT_EQ(Gm().GetChallengeById("A"), nullptr);
}

TEST_F(GameManagerTest, FreshInstallStartsWithFourDistinctSeedChallenges) {
    // Nothing is stored beforehand in this test, so the text read here is what the preferences
    // give by default, and the seed challenges come from it.
    const GameData fresh = GameData::Deserialize(Json::Deserialize(MobilePrefs::Instance().GameDataString()));
    Gm().Init(fresh, {});
    ASSERT_EQ(Gm().Challenges().size(), 4u);
    std::set<std::string> ids;
    // A set drops duplicates, so four entries mean four different ids. Challenges without an id
    // would all count as one empty string and make the set smaller.
    for (const auto& c : Gm().Challenges()) ids.insert(c->challengeId.value_or(""));
    EXPECT_EQ(ids.size(), 4u);
    // The stored ids must be among those in memory: drawing new ids while saving would make the
    // two records disagree.
    for (const auto& c : StoredProfile().challenges) EXPECT_TRUE(ids.contains(c->challengeId.value_or("")));
}

// --- setters write through ---

struct SetterCase {
    // Becomes the last part of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void(GameManager&)> set;
    // Judges the profile read back from the stored text, not the one in memory, so a setter that
    // forgot to commit fails here.
    std::function<bool(const GameData&)> stored;
};

class GameManagerSetters : public GameManagerTest, public testing::WithParamInterface<SetterCase> {};

// The cases include -5 coins and 9 lives against a maximum of 5: setters store the value as given
// and do not clamp it. They also announce nothing, so a caller that needs an update event has to
// use another path, such as Buy for balances.
TEST_P(GameManagerSetters, StoreTheProfileAtOnceWithoutAnEvent) {
    Start();
    GetParam().set(Gm());
    EXPECT_TRUE(GetParam().stored(StoredProfile())) << MobilePrefs::Instance().GameDataString();
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Properties, GameManagerSetters,
    testing::Values(
        SetterCase{"Coins", [](GameManager& g) { g.SetCoins(-5); }, [](const GameData& d) { return d.coins == -5; }},
        SetterCase{"Gems", [](GameManager& g) { g.SetGems(3); }, [](const GameData& d) { return d.gems == 3; }},
        SetterCase{"Lives", [](GameManager& g) { g.SetLives(9); }, [](const GameData& d) { return d.lives == 9; }},
        SetterCase{"MaxLives", [](GameManager& g) { g.SetMaxLives(6); }, [](const GameData& d) { return d.maxLives == 6; }},
        SetterCase{"LastLifeTime", [](GameManager& g) { g.SetLastLifeTime(kNow - 5); },
                   [](const GameData& d) { return d.lastLifeTime == kNow - 5; }},
        SetterCase{"Level", [](GameManager& g) { g.SetLevel(7); }, [](const GameData& d) { return d.level == 7; }},
        SetterCase{"Xp", [](GameManager& g) { g.SetXp(70); }, [](const GameData& d) { return d.xp == 70; }},
        SetterCase{"Team", [](GameManager& g) { g.SetTeamBattleTeam(C::TEAM_BATTLE_TEAM_BLUE); },
                   [](const GameData& d) { return d.teamBattleTeam == C::TEAM_BATTLE_TEAM_BLUE; }},
        SetterCase{"Fbuid", [](GameManager& g) { g.SetFbuid("fb9"); }, [](const GameData& d) { return d.fbUid == "fb9"; }},
        SetterCase{"FirstName", [](GameManager& g) { g.SetFirstName("Eve"); },
                   [](const GameData& d) { return d.firstName == "Eve"; }},
        SetterCase{"Stats",
                   [](GameManager& g) {
                       // SetStats replaces the whole statistics record, so the case passes a
                       // complete object with one field changed.
                       GameDataStats stats;
                       stats.gamesPlayed = 4;
                       g.SetStats(stats);
                   },
                   [](const GameData& d) { return d.stats.gamesPlayed == 4; }},
        SetterCase{"Challenges",
                   [](GameManager& g) { g.SetChallenges({Challenge("X", 1, C::CHALLENGE_TYPE_SENT, kNow)}); },
                   [](const GameData& d) { return d.challenges.size() == 1 && d.challenges[0]->challengeId == "X"; }}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(GameManagerTest, SettingsAreStoredAndAnnounced) {
    Start();
    GameDataSettings settings;
    settings.music = false;
    // Unlike the setters in the table above, this one queues an event as well as storing the
    // profile.
    Gm().SetSettings(settings);
    EXPECT_FALSE(StoredProfile().settings.music);
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::SETTINGS}));
}

TEST_F(GameManagerTest, PushTokensAndWheelStayInMemoryUntilTheNextCommit) {
    Start();
    // PushTokensAndroid() hands out a reference into the state. Adding to it changes memory
    // without a commit, which is why the stored list is still empty two lines later.
    Gm().PushTokensAndroid().push_back("token");
    Gm().SetWheel(nullptr);
    EXPECT_TRUE(StoredProfile().pushTokensAndroid.empty());
    // A setter for one value writes the whole profile, so this call also saves the token added
    // earlier.
    Gm().SetLives(4);
    EXPECT_EQ(StoredProfile().pushTokensAndroid, (std::vector<std::string>{"token"}));
    EXPECT_EQ(Gm().Wheel(), nullptr);
}

TEST_F(GameManagerTest, TournamentPartSettersStoreTheTournamentState) {
    Start();
    auto battle = std::make_shared<TeamBattleData>();
    battle->goalId = C::TEAM_BATTLE_GOAL_SCORE;
    Gm().SetTeamBattle(battle);
    // Tournament parts live in a stored record of their own, apart from the profile, so the check
    // reads that text back and not StoredProfile().
    const auto stored =
        AllTournamentsData::Deserialize(Json::Deserialize(MobilePrefs::Instance().AllTournamentsDataString()));
    ASSERT_NE(stored.teamBattle, nullptr);
    EXPECT_EQ(stored.teamBattle->goalId, C::TEAM_BATTLE_GOAL_SCORE);
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

TEST_F(GameManagerTest, FacebookIdIsValidFromTwoCharacters) {
    Start();
    EXPECT_FALSE(Gm().IsFacebookValid());
    // One character is still too short; the limit lies between this id and the two-character one
    // below.
    Gm().SetFbuid("1");
    EXPECT_FALSE(Gm().IsFacebookValid());
    Gm().SetFbuid("12");
    EXPECT_TRUE(Gm().IsFacebookValid());
}

// --- AddXp ---

struct XpCase {
    // Level and XP before the gain. XP counts within the current level and starts again from the
    // remainder when a level is completed.
    int level;
    int xp;
    int amount;
    // The expected return value of AddXp: true when at least one level was completed, not merely
    // when XP was added.
    bool gained;
    int levelAfter;
    int xpAfter;
};

class GameManagerAddXp : public GameManagerTest, public testing::WithParamInterface<XpCase> {
protected:
    test::TableSandbox tables;  // no XP table: 2500 per level
};

// Each completed level subtracts its cost. From level 3 with 2000 XP, adding 700 gives 2700, and
// less 2500 that is level 4 with 200 left; adding 499 stops one short at 2499. A gain of 6000 from
// level 1 pays for two levels and leaves 1000. A profile already over the cost, 3000 at level 1,
// moves up with the next point: 3001 - 2500 = 501. Zero and negative amounts change nothing.
TEST_P(GameManagerAddXp, AddsOverLevels) {
    const XpCase c = GetParam();
    GameData data = Profile();
    data.level = c.level;
    data.xp = c.xp;
    Start(data);
    EXPECT_EQ(Gm().AddXp(c.amount), c.gained);
    EXPECT_EQ(Gm().Level(), c.levelAfter);
    EXPECT_EQ(Gm().Xp(), c.xpAfter);
    EXPECT_EQ(StoredProfile().xp, c.xpAfter);
    EXPECT_EQ(StoredProfile().level, c.levelAfter);
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GameManagerAddXp,
                         testing::Values(XpCase{3, 2000, 700, true, 4, 200}, XpCase{3, 2000, 499, false, 3, 2499},
                                         XpCase{3, 2000, 500, true, 4, 0}, XpCase{3, 2000, 0, false, 3, 2000},
                                         XpCase{3, 2000, -40, false, 3, 2000}, XpCase{1, 0, 6000, true, 3, 1000},
                                         XpCase{1, 3000, 1, true, 2, 501}));
// clang-format on

TEST_F(GameManagerTest, AddXpFollowsTheXpTable) {
    test::TableSandbox tables;
    // The cost depends on the level being left: 2300 pays 1000 for level 1 and 1200 for level 2,
    // which leaves 100 XP at level 3.
    tables.Write("LEVEL_XP_MAP", R"({"1": {"id": 1, "val": 1000}, "2": {"id": 2, "val": 1200}})");
    Start();
    EXPECT_TRUE(Gm().AddXp(2300));
    EXPECT_EQ(Gm().Level(), 3);
    EXPECT_EQ(Gm().Xp(), 100);
}

// --- Buy ---

struct BuyCase {
    int coins;
    int gems;
    int amount;
    int currency;
    bool bought;
    int coinsAfter;
    int gemsAfter;
    // Event types expected after the purchase, in order. A refused purchase must announce nothing,
    // so its list is empty.
    std::vector<int> events;
};

class GameManagerBuy : public GameManagerTest, public testing::WithParamInterface<BuyCase> {};

// Each currency is paid from its own balance: 500 gems do not help a player with 99 coins to pay
// 100 coins. A price equal to the balance is accepted and leaves 0. The row with currency 7 is
// charged to gems, 10 - 4 = 6, so a code that is not the one for coins is not refused.
TEST_P(GameManagerBuy, PaysFromTheRightBalance) {
    const BuyCase c = GetParam();
    GameData data = Profile();
    data.coins = c.coins;
    data.gems = c.gems;
    Start(data);
    // Asked before Buy, because Buy lowers the balance: after paying 10 of 10 gems, CanBuy for the
    // same price would answer false.
    EXPECT_EQ(Gm().CanBuy(c.amount, c.currency), c.bought);
    EXPECT_EQ(Gm().Buy(c.amount, c.currency), c.bought);
    EXPECT_EQ(Gm().Coins(), c.coinsAfter);
    EXPECT_EQ(Gm().Gems(), c.gemsAfter);
    EXPECT_EQ(StoredProfile().gems, c.gemsAfter);
    EXPECT_EQ(StoredProfile().coins, c.coinsAfter);
    EXPECT_EQ(DeliveredValueTypes(), c.events);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerBuy,
    testing::Values(BuyCase{100, 9, 10, C::CURRENCY_GEMS, false, 100, 9, {}},
                    BuyCase{100, 10, 10, C::CURRENCY_GEMS, true, 100, 0, {ValueUpdateEvent::GEMS}},
                    BuyCase{100, 10, 100, C::CURRENCY_COINS, true, 0, 10, {ValueUpdateEvent::COINS}},
                    BuyCase{99, 500, 100, C::CURRENCY_COINS, false, 99, 500, {}},
                    BuyCase{100, 10, 4, 7, true, 100, 6, {ValueUpdateEvent::GEMS}}));
// clang-format on

// --- tutorials and statistics ---

TEST_F(GameManagerTest, TutorialIsReportedAndStoredOnce) {
    Start();
    EXPECT_FALSE(Gm().IsTutorialDone(C::TUTORIAL_FIRST_GAME));
    Gm().SetTutorialDone(C::TUTORIAL_FIRST_GAME);
    // The repeated call must do nothing: one queued action, one analytics event and one stored id
    // are expected for the two calls.
    Gm().SetTutorialDone(C::TUTORIAL_FIRST_GAME);
    EXPECT_TRUE(Gm().IsTutorialDone(C::TUTORIAL_FIRST_GAME));
    // ASSERT and not EXPECT, since the next lines index the first element and must not run on an
    // empty queue.
    ASSERT_EQ(services.connection->queued.size(), 1u);
    EXPECT_EQ(services.connection->queued[0].action, C::ACTION_TUTORIAL_DONE);
    EXPECT_EQ(services.connection->queued[0].intParam1, C::TUTORIAL_FIRST_GAME);
    EXPECT_EQ(
        services.analytics->events,
        (std::vector<test::FakeAnalytics::Event>{{"TutorialDone", {{"id", std::to_string(C::TUTORIAL_FIRST_GAME)}}}}));
    EXPECT_EQ(StoredProfile().tutorialsDone, (std::vector<int>{C::TUTORIAL_FIRST_GAME}));
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

TEST_F(GameManagerTest, UpdateStatsQueuesTheStatisticsAndStoresNothing) {
    Start();
    // Stats() gives a reference, so this edits the state directly. UpdateStats sends those values
    // to the server queue but does not commit the profile, and the stored count stays 0.
    Gm().Stats().gamesPlayed = 12;
    Gm().UpdateStats();
    ASSERT_EQ(services.connection->queued.size(), 1u);
    EXPECT_EQ(services.connection->queued[0].action, C::ACTION_UPDATE_STATS);
    EXPECT_EQ(services.connection->queued[0].stringParam1, Json::Serialize(Gm().Stats()));
    EXPECT_EQ(StoredProfile().stats.gamesPlayed, 0);
}

// --- power-ups ---

TEST_F(GameManagerTest, UnknownPowerupGetsAnEmptyStoredEntryThatUpdatesWithoutEvent) {
    Start();
    // Asking for a power-up the profile lacks is not a pure read: it adds an entry with amount 0
    // and stores the profile.
    PowerupData potion = Gm().GetPowerup(C::POWERUP_POTION);
    EXPECT_EQ(potion.id, C::POWERUP_POTION);
    EXPECT_EQ(potion.amount, 0);
    ASSERT_EQ(StoredProfile().powerups.size(), 1u);

    potion.amount = 5;
    EXPECT_EQ(Gm().GetPowerup(C::POWERUP_POTION).amount, 0) << "GetPowerup gives a copy";
    // The entry already exists thanks to GetPowerup, so it is updated in place and no event
    // follows. Reading a power-up first therefore decides whether a later update is announced.
    Gm().UpdatePowerup(potion);
    EXPECT_EQ(Gm().GetPowerup(C::POWERUP_POTION).amount, 5);
    EXPECT_EQ(StoredProfile().powerups[0].amount, 5);
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

TEST_F(GameManagerTest, UpdateOfANewPowerupAppendsItAndAnnouncesIt) {
    Start();
    // No GetPowerup call comes before this one, so the id is new to the profile: the entry is
    // appended and POWERUPS is announced.
    Gm().UpdatePowerup(PowerupData(C::POWERUP_PUZZLE, 2));
    EXPECT_EQ(Gm().GetPowerup(C::POWERUP_PUZZLE).amount, 2);
    EXPECT_EQ(StoredProfile().powerups.size(), 1u);
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::POWERUPS}));
}

// --- challenges ---

TEST_F(GameManagerTest, ChallengeListsFilterByValidityAndType) {
    // One challenge per rule. The expired one ends exactly at kNow, so validity requires an end
    // later than now. Valid drops only that one, active also drops the result, and action-possible
    // keeps the result but drops the sent one.
    GameData data = Profile();
    data.challenges = {Challenge("normal", 1, C::CHALLENGE_TYPE_NORMAL, kNow + 10),
                       Challenge("expired", 2, C::CHALLENGE_TYPE_NORMAL, kNow),
                       Challenge("result", 3, C::CHALLENGE_TYPE_RESULT, kNow + 10),
                       Challenge("sent", 4, C::CHALLENGE_TYPE_SENT, kNow + 10),
                       Challenge("rematch", 5, C::CHALLENGE_TYPE_REMATCH, C::MAX_AGE)};
    Start(data);
    auto ids = [](const std::vector<std::shared_ptr<ChallengeData>>& list) {
        std::vector<std::string> out;
        for (const auto& c : list) out.push_back(*c->challengeId);
        return out;
    };
    EXPECT_EQ(ids(Gm().GetValidChallenges()), (std::vector<std::string>{"normal", "result", "sent", "rematch"}));
    EXPECT_EQ(ids(Gm().GetActiveChallenges()), (std::vector<std::string>{"normal", "sent", "rematch"}));
    EXPECT_EQ(ids(Gm().GetValidChallengesActionPossible()), (std::vector<std::string>{"normal", "result", "rematch"}));
    // Compares pointers: the lookup returns the object in the list, so a change made through it
    // changes the player state.
    EXPECT_EQ(Gm().GetChallengeById("sent"), Gm().Challenges()[3]);
    EXPECT_EQ(Gm().GetChallengeById("none"), nullptr);
}

TEST_F(GameManagerTest, ChallengeCanBeSentUnlessAnotherThanAResultHasThatSender) {
    GameData data = Profile();
    data.challenges = {Challenge("r", 1, C::CHALLENGE_TYPE_RESULT, kNow + 10),
                       Challenge("old", 2, C::CHALLENGE_TYPE_SENT, kNow - 100)};
    // The check looks at sender and type but not at validUntil, so it can refuse a sender who has
    // no challenge in GetValidChallenges().
    Start(data);
    EXPECT_TRUE(Gm().CanSendChallengeToId(1)) << "result challenges are ignored";
    EXPECT_FALSE(Gm().CanSendChallengeToId(2)) << "expired challenges count";
    EXPECT_TRUE(Gm().CanSendChallengeToId(3));
}

// --- friends and invites ---

FriendData Friend(std::int64_t id, int level, int messages = 0) {
    FriendData f;
    f.userId = id;
    f.fbUid = "fb" + std::to_string(id);
    f.fullName = "Friend " + std::to_string(id);
    f.level = level;
    // Tells which message the friend is not to be offered again. GetSendMessageFriends leaves the
    // friend out when asked for that type, and still lists them for another type.
    f.sendMessageValue = messages;
    return f;
}

FacebookInviteData Invite(const std::string& token) {
    FacebookInviteData invite;
    // The token identifies an invitee: FacebookRequestSent marks it as used, and the send list
    // returns it in fbUid.
    invite.inviteToken = token;
    invite.name = "Invitee " + token;
    invite.url = "http://picture/" + token;
    return invite;
}

TEST_F(GameManagerTest, FriendsAreAnnouncedAndFoundById) {
    Start();
    Gm().SetFriends({Friend(1, 4), Friend(2, 9)});
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::FRIENDS}));
    ASSERT_NE(Gm().GetFriendById(2), nullptr);
    EXPECT_EQ(Gm().GetFriendById(2)->level, 9);
    EXPECT_EQ(Gm().GetFriendById(3), nullptr);
    // Friends are grouped under their level. at() throws for an absent key, so a wrong grouping
    // fails the test and does not create an empty entry.
    EXPECT_EQ(Gm().GetAllFriendsByLevel().at(4).at(0).userId, 1);
}

TEST_F(GameManagerTest, SendMessageFriendsSkipTheFilterSortByLevelAndTakeUpToThreeInvitees) {
    Start();
    Gm().SetFriends({Friend(1, 4), Friend(2, 9, C::MESSAGE_TYPE_LIFE_SEND), Friend(3, 12), Friend(4, 2)});
    Gm().SetFacebookInviteFriends({Invite("a"), Invite("b"), Invite("c"), Invite("d"), Invite("e")});
    Gm().FacebookRequestSent("b");
    // A token that belongs to no invitee is ignored: the four other invitees are still offered
    // below.
    Gm().FacebookRequestSent("unknown");

    std::vector<FriendDataSendMessage> friends, rest;
    Gm().GetSendMessageFriends(C::MESSAGE_TYPE_LIFE_SEND, friends, rest);
    // Friend 2 is skipped for this message type, which leaves levels 12, 4 and 2 in descending
    // order, followed by three of the four unused invitees: 3 + 3 = 6. The fourth invitee goes to
    // rest.
    ASSERT_EQ(friends.size(), 6u);
    EXPECT_EQ(friends[0].userId, 3);
    EXPECT_EQ(friends[1].userId, 1);
    EXPECT_EQ(friends[2].userId, 4);
    EXPECT_EQ(friends[0].name, "Friend 3");
    std::set<std::string> tokens;
    // Which three invitees are picked is not fixed here, so tokens from both lists are gathered in
    // a set and compared without regard to order.
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(friends[i].userId, C::USER_NONE);
        tokens.insert(friends[i].fbUid);
    }
    ASSERT_EQ(rest.size(), 1u);
    tokens.insert(rest[0].fbUid);
    EXPECT_EQ(tokens, (std::set<std::string>{"a", "c", "d", "e"})) << "the used token is left out";

    // The vectors still hold the first result. Sizes of 8 and 0 show that the call replaces their
    // content, and that for this type the limit of three invitees does not apply.
    Gm().GetSendMessageFriends(C::MESSAGE_TYPE_LIFE_ASK, friends, rest);
    EXPECT_EQ(friends.size(), 8u) << "all four friends and all four unused invitees";
    EXPECT_TRUE(rest.empty());
}

// --- registration time ---

TEST_F(GameManagerTest, TimeFromRegistrationWithinAYearElseMinusOneDay) {
    // 31536000 is 365 days of 86400 seconds. Both ends count: registered now gives 0 and exactly a
    // year ago gives the full span. One second more, or a time in the future, gives -86400.
    const std::vector<std::pair<int, int>> cases = {
        {kNow - 100, 100}, {kNow, 0}, {kNow - 31536000, 31536000}, {kNow - 31536001, -86400}, {kNow + 1, -86400}};
    for (const auto& [registered, expected] : cases) {
        GameData data = Profile();
        data.registeredTime = registered;
        Gm().Init(data, {});
        EXPECT_EQ(Gm().TimeFromRegistration(), expected) << registered;
    }
}

TEST_F(GameManagerTest, SyncDataIsACopyThroughJson) {
    GameData data = Profile();
    // Set so that the empty value expected in the copy shows the field being left out, and not
    // merely a profile that never had one.
    data.authHash = "secret";
    Start(data);
    GameData copy = Gm().GetSyncData();
    EXPECT_TRUE(copy.authHash.empty());
    // Writing to the copy must not reach the player state, which still has the 100 coins from
    // Profile().
    copy.coins = 1;
    EXPECT_EQ(Gm().Coins(), 100);
}

}  // namespace
}  // namespace mz
