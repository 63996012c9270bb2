// The sync client over loopback against the test game server: the real HTTP stack, the
// real wire format, the server's own reading of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

using LoopbackSync = test::LoopbackFixture;
using test::FaultPlan;
using test::ServerFault;

// A client with no stored account has to open with a registration, which carries no user_id or
// hash because there are none yet. The identity that comes back is checked in both places the
// client keeps it, the preferences and GameManager, since one could be updated without the other.
// 1001 is the first id the server hands out.
TEST_F(LoopbackSync, NewPlayerRegistersAndAdoptsTheServersIdentity) {
    ASSERT_TRUE(Synchronised());
    ASSERT_EQ(server.PlayerCount(), 1u);
    const auto registers = RequestsTo("synchronize.php");
    // An ASSERT rather than an EXPECT, because registers[0] below would read past the end of an
    // empty list.
    ASSERT_FALSE(registers.empty());
    // Vectors compare element by element, so this fixes the order of the form fields as well as
    // their names.
    EXPECT_EQ(registers[0].FieldKeys(),
              (std::vector<std::string>{"platform", "action", "data", "device_hash", "levels", "language"}));
    EXPECT_EQ(registers[0].Field("action"), "register");
    EXPECT_TRUE(prefs().IsUserRegistered());
    EXPECT_EQ(prefs().UserId(), 1001);
    EXPECT_EQ(prefs().AuthHash(), server.AuthHashOf(1001));
    EXPECT_EQ(GameManager::Instance().UserId(), 1001);
    EXPECT_EQ(GameManager::Instance().DailyTournament()->tournamentId, "daily-test");
}

// A proxy named in the environment is not asked for this machine's own addresses: the
// synchronisation reaches the loopback server (the proxy's port takes no connection).
TEST_F(LoopbackSync, LoopbackNeverGoesThroughAProxy) {
    // Both spellings are set because HTTP libraries differ in which one they read. The overrides
    // are locals declared before the first synchronisation, so they are in force for the whole
    // exchange.
    test::EnvOverride http("http_proxy", "http://127.0.0.1:9");
    test::EnvOverride upper("HTTP_PROXY", "http://127.0.0.1:9");
    test::EnvOverride all("ALL_PROXY", "http://127.0.0.1:9");
    // An exemption list inherited from the machine running the test could cover loopback by
    // itself, and the test would then pass without the client doing anything.
    test::EnvOverride none("no_proxy", std::nullopt);
    test::EnvOverride noneUpper("NO_PROXY", std::nullopt);
    ASSERT_TRUE(Synchronised());
    EXPECT_EQ(server.PlayerCount(), 1u);
}

// The first Synchronised() lets the registration finish; the explicit Synchronize() after it then
// goes out as a known player, with user_id and hash in place of the registration's data.
TEST_F(LoopbackSync, ReturningPlayerSynchronisesWithTheExactFields) {
    ASSERT_TRUE(Synchronised());
    client->Synchronize();
    ASSERT_TRUE(Synchronised());
    const auto syncs = RequestsTo("synchronize.php");
    // The list still holds the earlier registration, so the request under test is the last one.
    const auto& last = syncs.back();
    EXPECT_EQ(last.FieldKeys(), (std::vector<std::string>{"platform", "action", "user_id", "hash", "device_hash",
                                                          "history", "stats", "levels", "language"}));
    EXPECT_EQ(last.Field("user_id"), "1001");
    EXPECT_EQ(last.Field("hash"), server.AuthHashOf(1001));
    EXPECT_EQ(last.Field("device_hash"), prefs().DeviceHash());
    // Nothing was queued, and an empty history is still sent, as an empty JSON array rather than a
    // field left out.
    EXPECT_EQ(last.Field("history"), "[]");
    EXPECT_EQ(server.PlayerCount(), 1u) << "no second account";
}

// The server's clock is a day ahead of the device's: times travel relative, so the
// client's absolute times follow its own clock, and the server's its own.
TEST_F(LoopbackSync, TimesTravelRelativeBetweenClocksThatDisagree) {
    // The device clock stands at 22:13:20 UTC. Adding exactly 86400 s gives the server the same
    // time of day on the next date, so a time that crossed as an absolute value would be wrong by
    // a whole day and could not pass for rounding.
    constexpr int kDevice = 1700000000;
    constexpr int kServer = kDevice + 86400;
    test::FixedClock clock(kDevice);
    server.SetNow(kServer);
    GameManager::Instance().SetLastLifeTime(kDevice - 100);
    // Queued before the player is registered. The registration carries the profile, which already
    // includes the effect of this action, so the action itself is not delivered; the last check of
    // the test relies on this id.
    const std::int64_t id = client->QueueAction(Action(Constants::ACTION_GAME_STARTED, 1));
    // Moving the clock 4 s between setting the life time and sending shows that the offset is
    // taken when the request leaves: -100 - 4 = -104, which the server adds to its own time. On
    // the way back the client adds -104 to kDevice + 4 and is at kDevice - 100 again.
    clock.Set(kDevice + 4);
    ASSERT_TRUE(Synchronised());
    // 104 s ago when the registration left.
    EXPECT_EQ(server.Profile(1001)["lastLifeTime"], kServer - 104) << "stored on the server's clock";
    EXPECT_EQ(GameManager::Instance().LastLifeTime(), kDevice - 100) << "back on the device's clock";
    ASSERT_NE(GameManager::Instance().DailyTournament(), nullptr);
    // The server's tournament ends at its midnight, 6,400 s after its 22:13:20.
    EXPECT_EQ(GameManager::Instance().DailyTournament()->validTo, kDevice + 4 + 6400);
    // An action queued 4 s before it leaves arrives 4 s old.
    client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 1));
    // The clock stood at kDevice + 4 when the action was queued, so moving it to kDevice + 8 makes
    // the action 4 s old, the -4 expected in timeParam1. SendActions() then sends it without
    // waiting for the batching delay.
    clock.Set(kDevice + 8);
    client->SendActions();
    // An empty history means the server's reply has been handled, so the batch is certain to be
    // among the recorded requests by then.
    ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64));
    const auto batch = RequestsTo("actions.php");
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(*batch[0].Field("actions"))[0]["timeParam1"], -4);
    EXPECT_FALSE(server.Find(prefs().DeviceHash(), id).has_value()) << "covered by the registration's profile";
}

// Queued actions are written to the stored history at once, and that history outlives the client
// object. After the restart the synchronisation carries them in its history field, under the ids
// QueueAction returned, which is how the server can tell a repeat from a new action.
TEST_F(LoopbackSync, ActionsSurviveARestartAndReachTheServerOnceWithTheirIds) {
    ASSERT_TRUE(Synchronised());
    std::vector<std::int64_t> ids;
    ids.push_back(client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 1)));
    ids.push_back(client->QueueAction(Action(Constants::ACTION_POWERUP_USED, 3)));
    ids.push_back(client->QueueAction(Action(Constants::ACTION_GAME_STARTED, 1)));
    // Frames run at 64 to the second, so ten of them are about 0.16 s.
    Frame(10);  // within the 5 s: nothing has left
    EXPECT_TRUE(RequestsTo("actions.php").empty());
    Restart();
    ASSERT_TRUE(Synchronised());
    for (const std::int64_t id : ids) {
        const auto taken = server.Find(prefs().DeviceHash(), id);
        ASSERT_TRUE(taken.has_value()) << "action " << id << " lost";
        // One receipt means the server was sent the action a single time, not that it received it
        // twice and dropped the copy.
        EXPECT_EQ(taken->receipts, 1) << "action " << id;
    }
    // ids[1] is the action queued with 3, so this shows that the parameters survive the restart
    // and not just the ids.
    EXPECT_EQ(server.Find(prefs().DeviceHash(), ids[1])->record["intParam1"], 3);
    EXPECT_TRUE(prefs().LocalHistory().empty());
    EXPECT_TRUE(RequestsTo("actions.php").empty()) << "they went with the synchronisation";
}

// Two things release a batch: the delay running out and the tenth queued action. The first half of
// the test stays below ten and waits; the second reaches ten and allows no time for the delay.
TEST_F(LoopbackSync, NineActionsLeaveInOneBatchAndATenthSendsAtOnce) {
    ASSERT_TRUE(Synchronised());
    for (int i = 0; i < 9; ++i) {
        client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i));
        // Nine rounds of 16 frames make 144 frames, or 2.25 s, which is still inside the 5 s delay
        // when the next check finds no batch.
        Frame(16);
    }
    EXPECT_TRUE(RequestsTo("actions.php").empty());
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("actions.php").size() == 1; }, 64 * 6));
    EXPECT_EQ(nlohmann::json::parse(*RequestsTo("actions.php")[0].Field("actions")).size(), 9u);
    // The request is recorded before its reply is handled. Waiting for the history to empty keeps
    // the nine old actions out of the second batch, whose count must be exactly ten.
    ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64));
    for (int i = 0; i < 10; ++i) client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i));
    // Two frames are about 0.03 s, far too short for the delay, so the batch can have left only
    // because of the count.
    Frame(2);
    ASSERT_EQ(RequestsTo("actions.php").size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(*RequestsTo("actions.php")[1].Field("actions")).size(), 10u);
}

// The queued action and the sent one each have their own callback, and the order of the calls is
// recorded in one shared list. The payload in stringParam1 is itself JSON text inside the JSON
// reply, so it is parsed a second time here.
TEST_F(LoopbackSync, RepliesReachTheirCallbacksInReplyOrderWithTheirPayloads) {
    ASSERT_TRUE(Synchronised());
    std::vector<std::string> calls;
    client->QueueAction(Action(Constants::ACTION_GET_WHEEL), [&](const ActionResponse& r) {
        // Parsing and dumping again gives sorted keys and no spaces, so the comparison does not
        // depend on how the server formats its text.
        calls.push_back("wheel " + nlohmann::json::parse(r.stringParam1).dump());
    });
    client->SendAction(Action(Constants::ACTION_GAME_COMPLETED, 1), [&](const ActionResponse& r) {
        calls.push_back("completed " +
                        nlohmann::json::parse(r.stringParam1)["dailyTournament"]["tournamentId"].get<std::string>());
    });
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }, 64));
    EXPECT_EQ(calls, (std::vector<std::string>{R"(wheel {"isDone":false,"items":[]})", "completed daily-test"}));
}

// The server processes the batch and then answers 500, so the client cannot know that its action
// arrived. It must keep the action and offer it again under the same id; the server counts two
// receipts but holds one record.
TEST_F(LoopbackSync, FailedBatchKeepsTheHistoryAndTheSynchronisationDeliversItOnce) {
    ASSERT_TRUE(Synchronised());
    server.ScriptFault({ServerFault::Http500, "actions.php"});
    const std::int64_t id = client->SendAction(Action(Constants::ACTION_LIVES_BOUGHT));
    Frame(2);
    // Checked before Synchronised() runs more frames, to show that the failed batch alone ends the
    // synchronised state.
    EXPECT_FALSE(client->IsSynchronized());
    ASSERT_TRUE(Synchronised());
    const auto taken = server.Find(prefs().DeviceHash(), id);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->receipts, 2) << "taken by the failed batch, then again in the history: once on the server";
    EXPECT_EQ(server.Taken().size(), 1u);
    EXPECT_TRUE(prefs().LocalHistory().empty());
}

TEST_F(LoopbackSync, ServerThatForgotThePlayerMakesTheClientRegisterAgain) {
    ASSERT_TRUE(Synchronised());
    // The client still holds its old user id and hash, so it first tries an ordinary
    // synchronisation and registers only after the server refuses it. Reset() also empties the
    // list of recorded requests, which is why exactly two are expected below.
    server.Reset();  // the server lost its players
    client->Synchronize();
    ASSERT_TRUE(Synchronised());
    const auto syncs = RequestsTo("synchronize.php");
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].Field("action"), "synchronize");
    EXPECT_EQ(syncs[1].Field("action"), "register");
    EXPECT_EQ(prefs().AuthHash(), server.AuthHashOf(prefs().UserId()));
}

TEST_F(LoopbackSync, HostileSessionIdReachesTheServerIntactInTheActionsAddress) {
    ASSERT_TRUE(Synchronised());
    server.ScriptFault({ServerFault::HostileSessionId, "synchronize.php"});
    client->Synchronize();
    ASSERT_TRUE(Synchronised());
    const std::string sid = client->SessionId();
    // Guards the test itself: without an ampersand in the id, an unescaped address would pass too.
    ASSERT_NE(sid.find('&'), std::string::npos);
    const std::int64_t id = client->SendAction(Action(Constants::ACTION_OUT_OF_TIME));
    ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64));
    const auto batches = RequestsTo("actions.php");
    ASSERT_EQ(batches.size(), 1u);
    // An unescaped ampersand would end the sid value early and turn the rest into further
    // parameters, so the value the server parsed must equal the client's whole id.
    EXPECT_EQ(batches[0].queryValues.at("sid"), sid) << "the session id must not change the address";
    EXPECT_EQ(batches[0].queryValues.count("gd_sid"), 1u);
    EXPECT_TRUE(server.Find(prefs().DeviceHash(), id).has_value());
    EXPECT_TRUE(client->IsSynchronized()) << "the server knew the session";
}

// No Synchronised() comes first, so the unanswered request is the registration itself. The
// expected sequence is register, ping, register: after a time-out the client probes with a ping
// before it repeats the larger request.
TEST_F(LoopbackSync, UnansweredSynchronisationTimesOutAndPingsBeforeTryingAgain) {
    server.ScriptFault({ServerFault::NoReply, "synchronize.php"});
    // 25 s at 64 frames to the second, with 8 frames to spare so that the time-out has passed and
    // been handled.
    Frame(64 * 25 + 8);
    EXPECT_TRUE(client->IsPingMode()) << "the 25 s time-out";
    ASSERT_TRUE(Synchronised());
    const auto syncs = RequestsTo("synchronize.php");
    ASSERT_GE(syncs.size(), 3u);
    EXPECT_EQ(syncs[1].Field("action"), "ping");
    EXPECT_EQ(syncs.back().Field("action"), "register");
    EXPECT_EQ(server.PlayerCount(), 1u) << "the repeated registration carries the device id: the same account";
    EXPECT_EQ(syncs.back().Field("device_hash"), prefs().DeviceHash());
    EXPECT_EQ(prefs().UserId(), 1001);
    EXPECT_EQ(prefs().AuthHash(), server.AuthHashOf(1001));
}

// A registration the server took whose reply never reached the client is sent again;
// the second gets the account the first made, whatever became of the first reply.
TEST_F(LoopbackSync, ARegistrationWhoseReplyIsLostMakesOneAccount) {
    // In these cases the server has already made the account when the reply is spoiled. They
    // differ in what the client sees: a broken connection, an error status, or a body it cannot
    // use.
    const ServerFault lost[] = {ServerFault::ResetConnection, ServerFault::Http500, ServerFault::EmptyBody,
                                ServerFault::NotJson, ServerFault::MissingData};
    for (const ServerFault fault : lost) {
        SCOPED_TRACE(test::FaultName(fault));
        server.Reset();
        // The loop reuses one client, so its history and registered flag are cleared to make it
        // register anew; the server's reset makes 1001 the next id again.
        client->ClearHistory(true);
        prefs().SetIsUserRegistered(false);
        client->Synchronize();
        // Scripted twice so that the repeat is lost as well. The third registration is the first
        // to get a usable answer, hence the minimum of three below.
        server.ScriptFault({fault, "synchronize.php"});
        server.ScriptFault({fault, "synchronize.php"});
        ASSERT_TRUE(Synchronised());
        std::size_t registrations = 0;
        for (const auto& r : RequestsTo("synchronize.php"))
            if (r.Field("action") == "register") ++registrations;
        EXPECT_GE(registrations, 3u) << "two lost replies, then the answered one";
        EXPECT_EQ(server.PlayerCount(), 1u);
        EXPECT_EQ(prefs().UserId(), 1001);
        EXPECT_EQ(prefs().AuthHash(), server.AuthHashOf(1001));
    }
}

// One row of the fault table. The name becomes part of the test's name, so it must be unique and
// made of characters GoogleTest accepts there.
struct FaultCase {
    const char* name;
    FaultPlan plan;
    // Empty by default, so most rows leave it out. The ping rows need it: a ping is sent after a
    // failed synchronisation, so that failure has to be scripted first.
    std::vector<FaultPlan> before = {};  // faults that lead up to it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class LoopbackFault : public test::LoopbackFixture, public testing::WithParamInterface<FaultCase> {};

// Whatever goes wrong once, the client ends synchronised with its actions on the server
// exactly once and nothing left in its history.
TEST_P(LoopbackFault, OneFaultIsOvercome) {
    ASSERT_TRUE(Synchronised());
    std::vector<std::int64_t> ids;
    // Four queued actions, with 0 to 3 as parameter, wait in the history when the fault strikes;
    // the one sent below makes five, the number the server must hold at the end.
    for (int i = 0; i < 4; ++i) ids.push_back(client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i)));
    for (const FaultPlan& plan : GetParam().before) server.ScriptFault(plan);
    server.ScriptFault(GetParam().plan);
    // A batch fault is met by the SendAction below. The other endpoints, the ping included, are
    // reached only through a synchronisation, so one is started here.
    if (GetParam().plan.endpoint != "actions.php") client->Synchronize();
    ids.push_back(client->SendAction(Action(Constants::ACTION_POWERUP_BOUGHT, 9)));
    // 200 s of frames, enough for several 25 s time-outs in a row. Both conditions are needed: a
    // client can be synchronised while actions still wait in its history.
    ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized() && prefs().LocalHistory().empty(); }, 64 * 200))
        << test::FaultName(GetParam().plan.fault);
    for (const std::int64_t id : ids) {
        const auto taken = server.Find(prefs().DeviceHash(), id);
        EXPECT_TRUE(taken.has_value()) << "action " << id << " lost";
    }
    EXPECT_EQ(server.Taken().size(), ids.size()) << "nothing taken twice or made up";
    EXPECT_EQ(server.PlayerCount(), 1u);
    const auto requests = server.Requests();
    // A fault that never met its request would leave an ordinary run that passes everything above,
    // so the server's record must show that it was served.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](const auto& r) {
        return r.fault == GetParam().plan.fault;
    })) << "the fault was never served";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, LoopbackFault, testing::Values(
    FaultCase{"BatchNoReply", {ServerFault::NoReply, "actions.php"}},
    FaultCase{"BatchReset", {ServerFault::ResetConnection, "actions.php"}},
    FaultCase{"BatchResetUnprocessed", {ServerFault::ResetConnection, "actions.php", 2, false}},
    FaultCase{"Batch500", {ServerFault::Http500, "actions.php"}},
    FaultCase{"BatchEmptyBody", {ServerFault::EmptyBody, "actions.php"}},
    FaultCase{"BatchNotJson", {ServerFault::NotJson, "actions.php"}},
    FaultCase{"BatchDuplicateKeys", {ServerFault::DuplicateKeyJson, "actions.php"}},
    FaultCase{"BatchDeepNesting", {ServerFault::DeepNesting, "actions.php"}},
    FaultCase{"BatchResultError", {ServerFault::ResultCode, "actions.php", 2}},
    FaultCase{"BatchResultResync", {ServerFault::ResultCode, "actions.php", 3}},
    FaultCase{"BatchResultNotRegistered", {ServerFault::ResultCode, "actions.php", 4}},
    FaultCase{"BatchResultUpdateUser", {ServerFault::ResultCode, "actions.php", 5}},
    FaultCase{"BatchResultDuplicate", {ServerFault::ResultCode, "actions.php", 6}},
    FaultCase{"BatchMissingIds", {ServerFault::MissingResponseIds, "actions.php"}},
    FaultCase{"BatchUnknownIds", {ServerFault::UnknownResponseIds, "actions.php"}},
    FaultCase{"SyncNoReply", {ServerFault::NoReply, "synchronize.php"}},
    FaultCase{"SyncReset", {ServerFault::ResetConnection, "synchronize.php"}},
    FaultCase{"Sync500", {ServerFault::Http500, "synchronize.php"}},
    FaultCase{"SyncEmptyBody", {ServerFault::EmptyBody, "synchronize.php"}},
    FaultCase{"SyncNotJson", {ServerFault::NotJson, "synchronize.php"}},
    FaultCase{"SyncDuplicateKeys", {ServerFault::DuplicateKeyJson, "synchronize.php"}},
    FaultCase{"SyncDeepNesting", {ServerFault::DeepNesting, "synchronize.php"}},
    FaultCase{"SyncResultError", {ServerFault::ResultCode, "synchronize.php", 2}},
    FaultCase{"SyncResultResync", {ServerFault::ResultCode, "synchronize.php", 3}},
    FaultCase{"SyncResultUpdateUser", {ServerFault::ResultCode, "synchronize.php", 5}},
    FaultCase{"SyncResultDuplicate", {ServerFault::ResultCode, "synchronize.php", 6}},
    FaultCase{"SyncPartialHistory", {ServerFault::PartialHistoryAck, "synchronize.php"}},
    FaultCase{"SyncUnknownHistoryIds", {ServerFault::UnknownHistoryIds, "synchronize.php"}},
    FaultCase{"SyncMissingData", {ServerFault::MissingData, "synchronize.php"}},
    FaultCase{"SyncUserIdZero", {ServerFault::UserIdZero, "synchronize.php"}},
    FaultCase{"PingNoReply", {ServerFault::NoReply, "ping"}, {{ServerFault::Http500, "synchronize.php"}}},
    FaultCase{"Ping500", {ServerFault::Http500, "ping"}, {{ServerFault::NoReply, "synchronize.php"}}},
    FaultCase{"PingEmptyBody", {ServerFault::EmptyBody, "ping"}, {{ServerFault::ResetConnection, "synchronize.php"}}},
    FaultCase{"BatchLateReply", {ServerFault::LateReply, "actions.php"}},
    FaultCase{"BatchLateProcess", {ServerFault::LateProcess, "actions.php"}},
    FaultCase{"BatchDoubleAck", {ServerFault::DoubleAck, "actions.php"}},
    FaultCase{"BatchHuge", {ServerFault::HugeBody, "actions.php"}},
    FaultCase{"BatchRedirectUnprocessed", {ServerFault::Redirect, "actions.php", 2, false}},
    FaultCase{"BatchShortLength", {ServerFault::ShortLength, "actions.php"}},
    FaultCase{"SyncLateProcess", {ServerFault::LateProcess, "synchronize.php"}},
    FaultCase{"SyncDoubleAck", {ServerFault::DoubleAck, "synchronize.php"}},
    FaultCase{"SyncTrickle", {ServerFault::Trickle, "synchronize.php"}},
    FaultCase{"Sync404", {ServerFault::NotFound, "synchronize.php"}},
    FaultCase{"SyncWrongEncoding", {ServerFault::WrongEncoding, "synchronize.php"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
// clang-format on

struct DeliveryCase {
    const char* name;
    ServerFault fault;
    const char* warning;  // what the client's warning names; null: the reply is taken as sent
    // DoubleAck sets this to false: the reply earns a warning but still counts as an answer. It
    // has no effect on a row without a warning.
    bool fails = true;    // the batch counts as unanswered: the client synchronises again
};

void PrintTo(const DeliveryCase& c, std::ostream* out) {
    *out << c.name;
}

class LoopbackDelivery : public test::LoopbackFixture, public testing::WithParamInterface<DeliveryCase> {};

// A batch reply spoiled on its way is the failure it is, named, and only that: a reply that
// comes whole but slowly is an answer like any other.
TEST_P(LoopbackDelivery, ABatchReplyIsReadAsItArrives) {
    ASSERT_TRUE(Synchronised());
    // Starts after the first synchronisation, so that the messages searched below belong to the
    // batch.
    test::LogCapture log;
    server.ScriptFault({GetParam().fault, "actions.php"});
    const std::int64_t id = client->SendAction(Action(Constants::ACTION_POWERUP_USED, 3));
    // 60 s leaves room for the 25 s time-out that ends the late reply's case.
    ASSERT_TRUE(RunUntil([&] { return !client->IsBatchInFlight(); }, 64 * 60));
    if (GetParam().warning) {
        EXPECT_TRUE(log.Mentions(GetParam().warning)) << "no warning naming \"" << GetParam().warning << "\"";
        // Not equal means synchronised exactly when fails is false: a failed batch must leave the
        // client unsynchronised, and DoubleAck must leave it synchronised. It is read as soon as
        // the batch ends, before recovery can restore the state.
        EXPECT_NE(client->IsSynchronized(), GetParam().fails) << "a failed batch makes the client synchronise again";
    } else {
        EXPECT_FALSE(log.Mentions("sync:"));
        EXPECT_TRUE(client->IsSynchronized());
        EXPECT_TRUE(prefs().LocalHistory().empty()) << "the answer acknowledged the action";
    }
    // Failed rows now recover by synchronising again. The receipts are not compared, because the
    // server may have processed the batch before its reply was spoiled.
    ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized() && prefs().LocalHistory().empty(); }, 64 * 120));
    const auto taken = server.Find(prefs().DeviceHash(), id);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->action, Constants::ACTION_POWERUP_USED);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, LoopbackDelivery, testing::Values(
    DeliveryCase{"Huge", ServerFault::HugeBody, "reply too large"},
    DeliveryCase{"Redirect", ServerFault::Redirect, "HTTP 302"},
    DeliveryCase{"NotFound", ServerFault::NotFound, "HTTP 404"},
    DeliveryCase{"WrongEncoding", ServerFault::WrongEncoding, "a batch of actions got no reply (request failed: "},
    DeliveryCase{"ShortLength", ServerFault::ShortLength, "a batch reply is not a JSON object"},
    DeliveryCase{"LateReplyAfterTheTimeOut", ServerFault::LateReply, "no answer in time"},
    DeliveryCase{"DoubleAck", ServerFault::DoubleAck, "a batch reply answers an action twice", false},
    DeliveryCase{"Trickle", ServerFault::Trickle, nullptr}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace mz
