// Registration, full synchronisation, ping and their timing.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "tests/net/SyncFixture.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

using ConnectionManagerTest = test::SyncFixture;
using test::SyncReply;

// Builds the text expected in the "levels" field: the level ids in list order, without spaces, as
// in [1,2,3]. The comparison is made on the text, so the order and the lack of spaces count.
std::string LevelsField() {
    std::string levels = "[";
    // The string already holds the opening bracket, so a length above 1 means an id has been added
    // and a comma is due. An empty list gives "[]".
    for (const auto& level : GameUtils::GetLevelsList())
        levels += (levels.size() > 1 ? "," : "") + std::to_string(level->id);
    return levels + "]";
}

// A player who is not registered needs no call to start a registration: the first step sends it.
// The key list is compared as a whole, so an extra field, a missing one or a changed order fails
// the test. Neither user_id nor hash is in it, since the server has yet to issue them.
TEST_F(ConnectionManagerTest, FirstStepRegistersWithTheWholeProfile) {
    client->QueueAction(Action(Constants::ACTION_GAME_STARTED));
    // Set 100 s before the test's clock, so that the two forms of the time can be told apart: the
    // request must hold -100, the live profile the absolute value. Converting the profile in place
    // instead of a copy would fail the second check.
    GameManager::Instance().SetLastLifeTime(test::kSyncNow - 100);
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u);
    const auto& request = http->Last();
    EXPECT_EQ(request.outgoing.url, Config::APP_URL() + "synchronize.php");
    EXPECT_EQ(request.FieldKeys(),
              (std::vector<std::string>{"platform", "action", "data", "device_hash", "levels", "language"}));
    EXPECT_EQ(request.Field("action"), "register");
    EXPECT_EQ(request.Field("platform"), GameUtils::GetPlatform());
    EXPECT_EQ(request.Field("levels"), LevelsField());
    EXPECT_EQ(request.Field("language"), "1");
    const auto data = nlohmann::json::parse(*request.Field("data"));
    EXPECT_EQ(data["lastLifeTime"], -100) << "relative on the wire";
    EXPECT_EQ(GameManager::Instance().LastLifeTime(), test::kSyncNow - 100) << "absolute in the live profile";
    EXPECT_TRUE(client->IsSynchronizationInProgress());
}

// With a registered player the request identifies itself by user_id and hash and carries the
// queued actions as "history", where a registration sends the whole profile as "data".
TEST_F(ConnectionManagerTest, SynchronizeRequestCarriesIdentityHistoryAndStatsInThisOrder) {
    Registered(4242, "tok-4242");
    client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 4));
    // Moving the clock between queueing and sending shows when the action's time is made relative:
    // it is queued at kSyncNow and sent at kSyncNow + 7, so timeParam1 reads -7. Computed at
    // queueing time it would be 0.
    clock.Set(test::kSyncNow + 7);
    Step();
    const auto& request = http->Last();
    EXPECT_EQ(request.FieldKeys(), (std::vector<std::string>{"platform", "action", "user_id", "hash", "device_hash",
                                                             "history", "stats", "levels", "language"}));
    EXPECT_EQ(request.Field("action"), "synchronize");
    EXPECT_EQ(request.Field("user_id"), "4242");
    EXPECT_EQ(request.Field("hash"), "tok-4242");
    EXPECT_EQ(request.Field("device_hash"), prefs().DeviceHash());
    // The first action queued in this fixture gets id 2; the tests below that acknowledge ids 2, 3
    // and 4 count on that.
    EXPECT_EQ(request.Field("history"), R"([{"id":2,"action":107,"timeParam1":-7,"intParam1":4}])");
    EXPECT_EQ(request.Field("stats"), GameManager::Instance().Stats().Serialize());
}

TEST_F(ConnectionManagerTest, EmptyHistoryIsSentAsAnEmptyArray) {
    Registered();
    Step();
    EXPECT_EQ(http->Last().Field("history"), "[]");
}

// A registration sends the profile and no history, so actions queued before it left are already
// covered by that profile and sending them again would count them twice. Action 2 is dropped when
// the reply arrives; action 3, queued while the request was open, is in neither and must stay.
TEST_F(ConnectionManagerTest, RegistrationAdoptsTokenAndUserIdAndDropsTheHistoryItCovered) {
    client->QueueAction(Action(Constants::ACTION_GAME_STARTED));  // 2, in the profile already
    Step();
    const std::int64_t during = client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 1));  // 3, after it left
    http->ReplyOpen(SyncReply(1, 501, {}, "s-501", "", "new-token"));
    Step();
    EXPECT_TRUE(prefs().IsUserRegistered());
    EXPECT_EQ(prefs().UserId(), 501);
    EXPECT_EQ(prefs().AuthHash(), "new-token");
    EXPECT_EQ(GameManager::Instance().UserId(), 501);
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{during})) << "only what the registration covered is dropped";
    // One action is left over, so the player is registered but not yet synchronised, and the next
    // step sends the remainder under the new token.
    EXPECT_FALSE(client->IsSynchronized());
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u) << "the rest goes at once with a synchronisation";
    EXPECT_EQ(http->Last().Field("action"), "synchronize");
    EXPECT_EQ(http->Last().Field("hash"), "new-token");
}

// Only a registration's reply may set the token. Here the reply to a plain synchronisation carries
// a different one, is otherwise accepted, and the stored token stays.
TEST_F(ConnectionManagerTest, LaterSynchronisationKeepsTheStoredToken) {
    Registered(77, "T0KEN-77");
    Step();
    http->ReplyOpen(SyncReply(1, 77, {}, "s", "", "other-token"));
    Step();
    EXPECT_TRUE(client->IsSynchronized());
    EXPECT_EQ(prefs().AuthHash(), "T0KEN-77");
}

// Times travel relative to the moment of the exchange and are kept absolute: -60 in the record
// becomes kSyncNow - 60, and the team battle's validTo of 3600 becomes kSyncNow + 3600. The coins
// show that the server's record replaced the local one, in memory and in the preferences.
TEST_F(ConnectionManagerTest, SuccessfulSynchronisationReplacesTheProfileWithAbsoluteTimes) {
    Registered();
    Step();
    GameData server = GameData::Default();
    server.userId = 77;
    server.coins = 12345;
    server.lastLifeTime = -60;
    std::string record = server.Serialize();
    // Put together by hand because the test needs a record with its own coins and life time inside
    // "data", with the tournaments beside it.
    const std::string reply =
        R"({"result":1,"sessionId":"s","gameSessionId":1,"data":)" + record +
        R"(,"localHistory":[],"tournaments":{"teamBattle":{"date":"d1","validFrom":-10,"validTo":3600}}})";
    http->ReplyOpen(reply);
    Step();
    EXPECT_EQ(GameManager::Instance().Coins(), 12345);
    EXPECT_EQ(GameManager::Instance().LastLifeTime(), test::kSyncNow - 60);
    ASSERT_NE(GameManager::Instance().TeamBattle(), nullptr);
    EXPECT_EQ(GameManager::Instance().TeamBattle()->validTo, test::kSyncNow + 3600);
    EXPECT_NE(prefs().GameDataString().find("12345"), std::string::npos) << "stored";
    EXPECT_EQ(client->SessionId(), "s");
    EXPECT_EQ(client->GameDataSessionId(), 1);
}

// Missing tournaments and an empty friend list are treated in opposite ways: the first clears the
// local state, the second leaves it alone. Both start out filled, since otherwise neither outcome
// could be seen.
TEST_F(ConnectionManagerTest, AppliedRecordWithoutTournamentsLeavesNoneAndEmptyFriendsKeepTheList) {
    AllTournamentsData before;
    before.teamBattle = std::make_shared<TeamBattleData>();
    GameManager::Instance().Init(GameData::Default().Copy(), before);
    GameManager::Instance().SetFriends({FriendData::Deserialize(Json::Deserialize(R"({"userId":5})"))});
    Registered();
    Step();
    http->ReplyOpen(SyncReply(1, 77, {}, "s", R"(,"friends":[])"));
    Step();
    ASSERT_TRUE(client->IsSynchronized());
    EXPECT_EQ(GameManager::Instance().TeamBattle(), nullptr) << "the server's empty state replaces the local one";
    EXPECT_EQ(GameManager::Instance().Friends().size(), 1u) << "an empty friend list keeps the local one";
}

// Three actions get the ids 2, 3 and 4. The reply acknowledges 2 and 3, so 4 stays in the history
// and the client counts as unsynchronised until a second exchange acknowledges it. As the first
// reply made progress, the second request leaves at the very next step, with no retry delay.
TEST_F(ConnectionManagerTest, PartialAcknowledgementSynchronisesAgainAtOnceWithTheRest) {
    Registered();
    for (int i = 0; i < 3; ++i) client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i));
    Step();
    http->ReplyOpen(SyncReply(1, 77, {2, 3}));
    Step();
    EXPECT_FALSE(client->IsSynchronized());
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u);
    const auto history = nlohmann::json::parse(*http->Last().Field("history"));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["id"], 4);
    http->ReplyOpen(SyncReply(1, 77, {4}));
    Step();
    EXPECT_TRUE(client->IsSynchronized());
}

// Counterpart to the partial acknowledgement: with no progress at all, an immediate repeat would
// send a request every frame for as long as the server behaves this way. The action stays queued
// and the client waits.
TEST_F(ConnectionManagerTest, ServerThatAcknowledgesNothingIsAskedAgainOnlyAfterTheRetryDelay) {
    Registered();
    client->QueueAction(Action(Constants::ACTION_GAME_STARTED));
    Step();
    test::LogCapture log;
    http->ReplyOpen(SyncReply(1, 77, {}));
    const std::size_t before = http->SentCount();
    // A second is 64 frames. 29 s pass without a request and the next 2 s bring exactly one, which
    // brackets the 30 s delay without depending on a single frame.
    Step(64 * 29);
    EXPECT_EQ(http->SentCount(), before) << "not every frame";
    Step(64 * 2);
    EXPECT_EQ(http->SentCount(), before + 1);
    // One entry for the whole wait shows that the problem is logged when the reply is handled, not
    // again in each waiting frame.
    EXPECT_EQ(log.Problems().size(), 1u);
}

// An acknowledgement counts only for ids that the request carried. The reply names an action the
// server cannot have received yet; dropping it on the reply's word would lose it for good.
TEST_F(ConnectionManagerTest, AcknowledgementOfAnActionQueuedAfterTheRequestLeftIsIgnored) {
    Registered();
    Step();  // sent with an empty history
    const std::int64_t late = client->QueueAction(Action(Constants::ACTION_OUT_OF_TIME));
    http->ReplyOpen(SyncReply(1, 77, {late}));
    Step();
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{late}));
    EXPECT_FALSE(client->IsSynchronized());
    Step();
    EXPECT_EQ(nlohmann::json::parse(*http->Last().Field("history")).size(), 1u) << "it still reaches the server";
}

// Result 4 tells a registered client that the server does not know its player. The client clears
// its registered mark, and the following step therefore builds a registration instead of a
// synchronisation.
TEST_F(ConnectionManagerTest, NotRegisteredLeadsToARegistrationAtTheNextStep) {
    Registered();
    Step();
    http->ReplyOpen(R"({"result":4,"sessionId":"","gameSessionId":0,"data":{}})");
    Step();
    EXPECT_FALSE(prefs().IsUserRegistered());
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u);
    EXPECT_EQ(http->Last().Field("action"), "register");
}

// The same result 4 in answer to a registration must not take the immediate path of the test
// above, as register and "not registered" would then follow each other without end.
TEST_F(ConnectionManagerTest, NotRegisteredAnswerToARegistrationWaitsTheRetryDelay) {
    Step();  // register
    http->ReplyOpen(R"({"result":4,"data":{}})");
    const std::size_t before = http->SentCount();
    Step(64 * 29);
    EXPECT_EQ(http->SentCount(), before) << "a registration answered 'not registered' must not repeat every frame";
    Step(64 * 2);
    EXPECT_EQ(http->SentCount(), before + 1);
}

// The body is a std::string rather than a literal pointer because one case builds its 200000
// brackets at run time.
struct BadReplyCase {
    const char* name;
    std::string body;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's bytes. The overload for the other case type does the same.
void PrintTo(const BadReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class ConnectionManagerBadReply : public test::SyncFixture, public testing::WithParamInterface<BadReplyCase> {};

// Each leaves the local profile as it was and tries again 30 s after the request.
TEST_P(ConnectionManagerBadReply, IsLoggedAndRetriedAfterTheDelay) {
    Registered();
    // A value that no reply carries: if any part of a bad reply were applied to the profile, the
    // coins would no longer be 321.
    GameManager::Instance().SetCoins(321);
    Step();
    test::LogCapture log;
    http->ReplyOpen(GetParam().body);
    Step();
    EXPECT_FALSE(client->IsSynchronized());
    // A reply did arrive, however bad, so the server can be reached. Ping mode is for requests
    // that failed on the way, and a synchronisation, not a ping, is what follows the delay.
    EXPECT_FALSE(client->IsPingMode());
    EXPECT_EQ(GameManager::Instance().Coins(), 321);
    // The sync client's own warning, whatever the record readers add.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sync: ")) << GetParam().name;
    // Counted after the reply has been handled, so an immediate repeat in that step would go
    // unnoticed here; the exact count after 31 s still proves that one request, and not one per
    // frame, follows.
    const std::size_t before = http->SentCount();
    Step(64 * 29);
    EXPECT_EQ(http->SentCount(), before);
    Step(64 * 2);
    ASSERT_EQ(http->SentCount(), before + 1);
    EXPECT_EQ(http->Last().Field("action"), "synchronize");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replies, ConnectionManagerBadReply, testing::Values(
    BadReplyCase{"NotJson", "<html>502 Bad Gateway</html>"},
    BadReplyCase{"DuplicateKeys", R"({"result":1,"result":1,"data":{}})"},
    BadReplyCase{"ResultError", R"({"result":2,"data":{}})"},
    BadReplyCase{"ResultResynchronize", R"({"result":3,"data":{}})"},
    BadReplyCase{"ResultUpdateUser", R"({"result":5,"data":{}})"},
    BadReplyCase{"ResultDuplicate", R"({"result":6,"data":{}})"},
    BadReplyCase{"MissingData", R"({"result":1,"sessionId":"s"})"},
    BadReplyCase{"DataNotAnObject", R"({"result":1,"data":[1,2]})"},
    BadReplyCase{"UserIdZero", R"({"result":1,"sessionId":"s","gameSessionId":2,"data":{"userId":0,"level":4}})"},
    BadReplyCase{"DeepNesting", std::string(100000, '[') + std::string(100000, ']')},
    BadReplyCase{"JsonArray", "[1,2,3]"}));
// clang-format on

// The statistics are counted on the device; a reply's copy holds them as its request
// carried them. What was counted while the request was on its way stays on top of the
// server's count, in memory and in the stored profile.
struct CountedDuringSyncCase {
    const char* name;
    bool registered;
    // The expected result is the server's count plus what was counted locally since the request
    // left. With 5 sessions sent, 9 in the reply and 1 started meanwhile, the player ends at 9 + 1
    // = 10. Taking the larger of the two counts would give 9 and lose a session.
    int serverSessions, serverGames;  // the reply's copy
    int sessionsRise, gamesRise;      // counted while the request was on its way
    int sessions, games;              // the player's afterwards
};

void PrintTo(const CountedDuringSyncCase& c, std::ostream* out) {
    *out << c.name;
}

class ConnectionManagerCountedDuringSync : public test::SyncFixture,
                                           public testing::WithParamInterface<CountedDuringSyncCase> {};

// Runs the same exchange as a synchronisation or as a registration, depending on the case. The
// order matters: the counts are set to 5 and 3 before the step that sends them, and raised only
// once the request is open, so that the rise is missing from what the server was told.
TEST_P(ConnectionManagerCountedDuringSync, KeepsWhatTheReplysCopyLacks) {
    const CountedDuringSyncCase& c = GetParam();
    if (c.registered) Registered();
    GameDataStats sent = GameManager::Instance().Stats().Copy();
    sent.sessions = 5;
    sent.gamesPlayed = 3;
    GameManager::Instance().SetStats(sent.Copy());
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u);
    // A synchronisation has the statistics in a field of their own, a registration inside the
    // profile in "data". Both must show the 5 sessions, which proves that the request was built
    // before the rise.
    const std::string field = c.registered ? *http->Last().Field("stats")
                                           : nlohmann::json::parse(*http->Last().Field("data"))["stats"].dump();
    EXPECT_EQ(nlohmann::json::parse(field)["sessions"], 5);

    // Plays the part of a session or game that happens while the request is open. The client has
    // to find the difference by itself, by comparing these counts with those it sent.
    GameDataStats counted = GameManager::Instance().Stats().Copy();
    counted.sessions += c.sessionsRise;
    counted.gamesPlayed += c.gamesRise;
    GameManager::Instance().SetStats(std::move(counted));

    GameData server = GameData::Default();
    server.userId = 77;
    server.coins = 4321;
    server.stats.sessions = c.serverSessions;
    server.stats.gamesPlayed = c.serverGames;
    std::string record = server.Serialize();
    // Position 1 is just behind the record's opening brace, so the token becomes its first member
    // and the comma joins it to the rest. The registration case needs a token to adopt; the other
    // cases keep the one they have.
    record.insert(1, R"("authHash":"T0KEN-77",)");
    http->ReplyOpen(R"({"result":1,"sessionId":"s","gameSessionId":1,"data":)" + record + R"(,"localHistory":[]})");
    Step();
    ASSERT_TRUE(client->IsSynchronized());
    EXPECT_EQ(GameManager::Instance().Coins(), 4321) << "the server's record replaced the player's";
    EXPECT_EQ(GameManager::Instance().Stats().sessions, c.sessions);
    EXPECT_EQ(GameManager::Instance().Stats().gamesPlayed, c.games);
    // Read back from the stored text, since a merge made only in memory would be lost at the next
    // start.
    const GameData stored = GameData::Deserialize(Json::Deserialize(prefs().GameDataString()));
    EXPECT_EQ(stored.stats.sessions, c.sessions);
    EXPECT_EQ(stored.stats.gamesPlayed, c.games);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ConnectionManagerCountedDuringSync, testing::Values(
    CountedDuringSyncCase{"SessionStartedWhileSynchronising", true, 5, 3, 1, 0, 6, 3},
    CountedDuringSyncCase{"SessionAndGameWhileRegistering", false, 5, 3, 1, 1, 6, 4},
    CountedDuringSyncCase{"ServerCountedMoreElsewhere", true, 9, 7, 1, 2, 10, 9},
    CountedDuringSyncCase{"NothingCountedTheServersCopyHolds", true, 2, 1, 0, 0, 2, 1}));
// clang-format on

TEST_F(ConnectionManagerTest, UserIdZeroStillAppliesFriendsAndTournaments) {
    // User id 0 makes the profile in the reply unusable, so the synchronisation does not count as
    // done. Friends and tournaments stand beside the profile and are still taken over.
    Registered();
    Step();
    http->ReplyOpen(SyncReply(1, 0, {}, "s",
                              R"(,"friends":[{"userId":9,"firstName":"Bo"}],)"
                              R"("tournaments":{"teamBattle":{"date":"x","validTo":100}})"));
    Step();
    EXPECT_FALSE(client->IsSynchronized());
    ASSERT_EQ(GameManager::Instance().Friends().size(), 1u);
    ASSERT_NE(GameManager::Instance().TeamBattle(), nullptr);
    EXPECT_EQ(GameManager::Instance().TeamBattle()->date, "x");
}

// A request that fails on the way leads to ping mode: small "ping" requests test the connection,
// and a full synchronisation is sent only after one is answered. Two waits apply: 30 s from the
// failed request to the first ping, then 1 s from each failed ping to the next.
TEST_F(ConnectionManagerTest, FailedSynchronisationPingsThirtySecondsAfterTheRequestThenEverySecond) {
    Registered();
    Step();  // frame 1: the request; 30 s count down from frame 2
    Step(640);
    http->FailOpen("Could not connect");
    Step();  // frame 642: the failure arrives
    EXPECT_TRUE(client->IsPingMode());
    const std::size_t before = http->SentCount();
    // Frames are counted from the request in frame 1. 642 have passed, so 64 * 30 - 642 = 1278
    // more end at frame 1920, one short of the 30 s that began with frame 2. The single step after
    // it, frame 1921, sends the ping. Counting from the failure would put it some 10 s later.
    Step(64 * 30 - 642);
    EXPECT_EQ(http->SentCount(), before) << "30 s counted from the request, not from the failure";
    Step();
    ASSERT_EQ(http->SentCount(), before + 1);
    EXPECT_EQ(http->Last().FieldKeys(), (std::vector<std::string>{"action"}));
    EXPECT_EQ(http->Last().Field("action"), "ping");

    http->FailOpen("Could not connect");
    Step();  // the failed ping arrives: one second to the next
    // 63 frames after the failure was handled are one short of a second; the 64th sends the next
    // ping.
    Step(63);
    EXPECT_EQ(http->SentCount(), before + 1);
    Step();
    ASSERT_EQ(http->SentCount(), before + 2) << "the next ping a second after the failed one";
    EXPECT_EQ(http->Last().Field("action"), "ping");

    // The ping's answer is not JSON, and it need not be: that an answer came is what ends ping
    // mode.
    http->ReplyOpen("pong");
    Step(2);
    ASSERT_EQ(http->SentCount(), before + 3) << "an answered ping leads to a synchronisation at once";
    EXPECT_EQ(http->Last().Field("action"), "synchronize");
    EXPECT_FALSE(client->IsPingMode());
}

// One server reply is one change of each stored record, made through the player
// state's one entry point: the profile is serialised once, the tournaments once, and
// the preferences file is written once, at the end of the frame. (Before: three
// serialisations of the profile, up to five of the tournaments and about seven full
// writes of every key.)
TEST_F(ConnectionManagerTest, ASynchronisationReplyChangesEachStoredRecordOnce) {
    Registered();
    Step();
    // Writes out whatever the registration set-up left pending, so that the counts taken next
    // start from a clean state and the reply's own writes are the difference.
    store.EndFrame();
    const int commits = GameManager::Instance().ProfileCommits();
    const int keyWrites = prefs().KeyWrites();
    const int saves = store.saves();
    http->ReplyOpen(SyncReply(1, 77, {}, "sess-1",
                              R"(,"friends":[{"userId":5}],"tournaments":{"dailyTournament":{"tournamentId":"d"},)"
                              R"("teamBattle":{"date":"x"}})"));
    Step();
    ASSERT_TRUE(client->IsSynchronized());
    EXPECT_EQ(GameManager::Instance().ProfileCommits(), commits + 1);
    EXPECT_EQ(store.saves(), saves + 1) << "one write, in the frame's save phase";
    // Another save phase with nothing changed since must write nothing, or the file would be
    // rewritten every frame.
    store.EndFrame();
    EXPECT_EQ(store.saves(), saves + 1);
    EXPECT_EQ(prefs().KeyWrites(), keyWrites + 2) << "the profile and the tournaments, once each";
    ASSERT_NE(GameManager::Instance().DailyTournament(), nullptr);
    EXPECT_EQ(GameManager::Instance().DailyTournament()->tournamentId, "d");
    EXPECT_EQ(GameManager::Instance().Friends().size(), 1u);
}

// A message poll whose challenges do not read keeps the player's challenges.
TEST_F(ConnectionManagerTest, AMessagePollWithUnreadableChallengesKeepsThePlayers) {
    Synchronised();
    auto challenge = std::make_shared<ChallengeData>();
    challenge->challengeId = "mine";
    GameManager::Instance().SetChallenges({challenge});
    // The poll only queues its actions; SendActions puts them on their way at once, so the test
    // can read their ids from the open request and answer them.
    client->RefreshMessages();
    client->SendActions();
    const auto open = OpenTo("actions.php");
    ASSERT_EQ(open.size(), 1u);
    const auto actions = nlohmann::json::parse(*http->sent()[open[0]].Field("actions"));
    ASSERT_EQ(actions.size(), 2u);
    // The result of an action travels as text inside the reply, so the payload is JSON wrapped in
    // a JSON string: dump() of a string value adds the quotes and escapes the inner ones.
    // "challenges" is an object where a list is expected, while "friends" is well formed.
    const std::string payload = nlohmann::json(R"({"challenges":{"oops":1},"friends":[{"userId":8}]})").dump();
    http->Reply(open[0], "{\"result\":1,\"message\":\"\",\"responses\":[{\"id\":" + actions[0]["id"].dump() +
                             ",\"stringParam1\":\"{}\"},{\"id\":" + actions[1]["id"].dump() +
                             ",\"stringParam1\":" + payload + "}]}");
    test::LogCapture log;
    Step();
    ASSERT_EQ(GameManager::Instance().Challenges().size(), 1u);
    // The unreadable part is left out on its own. Treating it as an empty list would delete the
    // player's challenges because of one malformed reply.
    EXPECT_EQ(GameManager::Instance().Challenges()[0]->challengeId, "mine");
    EXPECT_EQ(GameManager::Instance().Friends().size(), 1u) << "the friends still read";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RefreshMessagesResult.challenges"));
}

// Every build names why a synchronisation failed, and no secret goes with the cause.
TEST_F(ConnectionManagerTest, AFailedSynchronisationNamesItsCauseWithoutSecrets) {
    const char* const causes[] = {"HTTP 302", "reply too large", "the reply is not text in UTF-8",
                                  "Failed to connect to 127.0.0.1 port 9: Connection refused"};
    // Each cause gets a fresh exchange and a fresh capture, so a warning from an earlier round
    // cannot satisfy a later one.
    for (const char* cause : causes) {
        SCOPED_TRACE(cause);
        Registered();
        client->Synchronize();
        test::LogCapture log;
        http->FailOpen(cause);
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("(request failed: ") + cause + ")"));
    }
    Registered();
    client->Synchronize();
    test::LogCapture log;
    // A transport's error text can repeat parts of the request. The cause must still be logged,
    // with the device hash and the token each replaced by "...".
    http->FailOpen("refused for device " + prefs().DeviceHash() + " with " + prefs().AuthHash());
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "request failed: refused for device ... with ..."));
    EXPECT_FALSE(log.Mentions(prefs().DeviceHash()));
}

// A connection that accepts a ping and then stays silent would otherwise hold the client in ping
// mode for good. The time-out is handled like a failed ping, so the usual one second follows
// before the next.
TEST_F(ConnectionManagerTest, PingWithoutAnAnswerInTenSecondsCountsAsFailed) {
    Registered();
    Step();
    http->FailOpen("down");
    Step(64 * 30);
    ASSERT_EQ(http->Last().Field("action"), "ping");
    const std::size_t pings = http->SentCount();
    // Exactly 10 s still lies within the time-out, so the extra frame is the one that ends the
    // ping. The 65 frames after it cover the second's wait.
    Step(64 * 10 + 1);
    EXPECT_EQ(http->SentCount(), pings) << "the time-out, then a second's wait";
    Step(65);
    EXPECT_EQ(http->SentCount(), pings + 1);
    EXPECT_EQ(http->Last().Field("action"), "ping");
}

TEST_F(ConnectionManagerTest, SynchronizeDuringARegistrationSendsNoSecondOneUntilItIsAnswered) {
    Step();  // a registration in flight
    // Asking for a synchronisation normally replaces the open request. A registration is the
    // exception: the server may already have made the account, and dropping its reply would lose
    // the id and token. The wish is remembered and served after the answer.
    client->Synchronize();
    client->Synchronize();
    Step(3);
    EXPECT_EQ(http->To("synchronize.php").size(), 1u) << "two registrations would make two accounts";
    http->ReplyOpen(SyncReply(1, 600, {}, "s", "", "tok-600"));
    Step();
    EXPECT_TRUE(prefs().IsUserRegistered()) << "the registration's answer is still taken";
    EXPECT_EQ(prefs().AuthHash(), "tok-600");
    EXPECT_FALSE(client->IsSynchronized()) << "the synchronisation asked for meanwhile is still owed";
    Step();
    ASSERT_EQ(http->To("synchronize.php").size(), 2u);
    EXPECT_EQ(http->Last().Field("action"), "synchronize");
    http->ReplyOpen(SyncReply(1, 600));
    Step();
    EXPECT_TRUE(client->IsSynchronized());
}

// How a reply is read depends on what its request was, not on the registered mark at the time of
// arrival. Judged by the mark, this reply would pass for a later synchronisation and the old token
// would be kept.
TEST_F(ConnectionManagerTest, RegistrationModeIsFixedWhenTheRequestIsBuilt) {
    Step();  // a registration in flight
    // Something marks the player registered meanwhile (another copy of the game state).
    prefs().SetIsUserRegistered(true);
    prefs().SetAuthHash("old");
    http->ReplyOpen(SyncReply(1, 700, {}, "s", "", "tok-700"));
    Step();
    EXPECT_EQ(prefs().AuthHash(), "tok-700") << "the reply answers a registration";
    EXPECT_EQ(prefs().UserId(), 700);
}

// Each call announces STATE_CONNECTING, even when the client is unsynchronised already, so two
// calls give two events. The queued wheel request is thrown away by the first.
TEST_F(ConnectionManagerTest, SynchronizeDropsTheQueueAndAnnouncesConnectingEvenWhenUnsynchronised) {
    Registered();
    client->QueueAction(Action(Constants::ACTION_GET_WHEEL));
    client->Synchronize();
    EXPECT_EQ(client->QueuedCount(), 0u);
    client->Synchronize();
    Step();
    const std::vector<int> types = StateTypes(states);
    EXPECT_EQ(std::count(types.begin(), types.end(), ConnectionStateEvent::STATE_CONNECTING), 2);
}

// Debug lines are captured too, as they are the most talkative. The marker texts are planted in
// the token, the session id, a friend's name and an error message, so the exchange passes through
// both the accepted and the refused reply.
TEST_F(ConnectionManagerTest, LogsNeverCarryTokenDeviceIdSessionIdOrReplies) {
    test::LogCapture log(test::LogCapture::DebugLines::On);
    Registered(77, "S3CRET-TOKEN");
    Step();
    http->ReplyOpen(SyncReply(1, 77, {}, "S3SSION", R"(,"friends":[{"userId":1,"firstName":"R3PLYNAME"}])"));
    Step();
    ASSERT_TRUE(client->IsSynchronized());
    client->SendAction(Action(Constants::ACTION_GAME_STARTED));
    http->ReplyOpen(R"({"result":2,"message":"R3PLYMSG","responses":[]})");
    Step(3);
    // Guards the loop below: with nothing captured, each check for a missing text would pass
    // without proving anything.
    ASSERT_FALSE(log.Lines().empty());
    for (const std::string& secret : {std::string("S3CRET-TOKEN"), prefs().DeviceHash(), std::string("S3SSION"),
                                      std::string("R3PLYNAME"), std::string("R3PLYMSG")})
        EXPECT_FALSE(log.Mentions(secret)) << secret;
}

}  // namespace
}  // namespace mz
