// The action queue, the stored history and the batches.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "tests/net/SyncFixture.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

using ConnectionManagerTest = test::SyncFixture;
using test::BatchReply;
using test::kFrame;
using test::SyncReply;

TEST_F(ConnectionManagerTest, FirstActionIdIsTwoAndIdsAreStoredAtOnce) {
    EXPECT_EQ(client->QueueAction(Action(Constants::ACTION_GAME_STARTED)), 2);
    EXPECT_EQ(client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 4)), 3);
    store.Restart();
    EXPECT_EQ(prefs().LastLocalHistoryId(), 3);
    ASSERT_EQ(prefs().LocalHistory().size(), 2u) << "history actions survive a restart";
    EXPECT_EQ(prefs().LocalHistory()[1]->intParam1, 4);
    EXPECT_EQ(prefs().LocalHistory()[1]->timeParam1, test::kSyncNow) << "absolute time in the store";
}

struct HistoryCase {
    int code;
    bool inHistory;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.code;
}

class ConnectionManagerHistory : public test::SyncFixture, public testing::WithParamInterface<HistoryCase> {};

TEST_P(ConnectionManagerHistory, OnlyHistoryActionsAreStored) {
    client->QueueAction(Action(GetParam().code));
    EXPECT_EQ(prefs().LocalHistory().size(), GetParam().inHistory ? 1u : 0u) << GetParam().code;
    EXPECT_EQ(client->QueuedCount(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, ConnectionManagerHistory, testing::Values(
    HistoryCase{Constants::ACTION_REFRESH_MESSAGES, false},
    HistoryCase{Constants::ACTION_REFRESH_TOURNAMENTS, false},
    HistoryCase{Constants::ACTION_FACEBOOK_UPDATE, false},
    HistoryCase{Constants::ACTION_FACEBOOK_LOG_OUT, false},
    HistoryCase{Constants::ACTION_FRIENDS_UPDATE, false},
    HistoryCase{Constants::ACTION_GET_WHEEL, false},
    HistoryCase{Constants::ACTION_GAME_STARTED, true},
    HistoryCase{Constants::ACTION_GAME_COMPLETED, true},
    HistoryCase{Constants::ACTION_SEND_CHALLENGE, true},
    HistoryCase{Constants::ACTION_ANALYTICS_EVENT, true}));
// clang-format on

TEST_F(ConnectionManagerTest, NineActionsLeaveTogetherFiveSecondsAfterTheNinthAndATenthAtOnce) {
    Synchronised();
    const std::size_t before = http->SentCount();
    for (int i = 0; i < 9; ++i) {
        client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i));
        Step(16);  // 0.25 s apart
    }
    Step(5 * 64 - 16);
    EXPECT_EQ(http->SentCount(), before) << "5 s after the ninth have not passed yet";
    Step(2);
    ASSERT_EQ(OpenTo("actions.php").size(), 1u);
    const auto& batch = http->sent()[OpenTo("actions.php").front()];
    EXPECT_EQ(nlohmann::json::parse(*batch.Field("actions")).size(), 9u);

    // With the batch answered, ten waiting actions leave at the next step.
    http->Reply(OpenTo("actions.php").front(), BatchReply({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Step();
    for (int i = 0; i < 10; ++i) client->QueueAction(Action(Constants::ACTION_POWERUP_USED, i));
    Step();
    ASSERT_EQ(OpenTo("actions.php").size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(*http->sent()[OpenTo("actions.php").front()].Field("actions")).size(), 10u);
}

TEST_F(ConnectionManagerTest, BatchCarriesRelativeTimesDeviceAndPlatformInThisOrder) {
    Synchronised();
    client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 4));
    clock.Set(test::kSyncNow + 3);
    ActionData completed = Action(Constants::ACTION_GAME_COMPLETED, 1);
    completed.intParam2 = 1500;
    completed.stringParam1 = "tour\"1";
    client->SendAction(completed);
    ASSERT_EQ(OpenTo("actions.php").size(), 1u);
    const auto& batch = http->sent()[OpenTo("actions.php").front()];
    EXPECT_EQ(batch.FieldKeys(), (std::vector<std::string>{"actions", "device_hash", "platform"}));
    EXPECT_EQ(*batch.Field("actions"),
              R"([{"id":2,"action":107,"timeParam1":-3,"intParam1":4},)"
              R"({"id":3,"action":2,"timeParam1":0,"intParam1":1,"intParam2":1500,"stringParam1":"tour\"1"}])");
    EXPECT_EQ(*batch.Field("device_hash"), prefs().DeviceHash());
    EXPECT_EQ(*batch.Field("platform"), GameUtils::GetPlatform());
    EXPECT_EQ(prefs().LocalHistory()[0]->timeParam1, test::kSyncNow) << "the stored copy keeps its absolute time";
}

struct SessionCase {
    std::string sessionId;
    std::string query;  // what follows "actions.php?"
};

void PrintTo(const SessionCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.sessionId);
}

class ConnectionManagerSession : public test::SyncFixture, public testing::WithParamInterface<SessionCase> {};

TEST_P(ConnectionManagerSession, SessionIdIsPercentEncodedIntoTheAddress) {
    Registered();
    Step();
    http->ReplyOpen(SyncReply(1, 77, {}, GetParam().sessionId));
    Step();
    ASSERT_TRUE(client->IsSynchronized());
    client->SendAction(Action(Constants::ACTION_LIVES_BOUGHT));
    ASSERT_EQ(OpenTo("actions.php").size(), 1u);
    EXPECT_EQ(http->sent()[OpenTo("actions.php").front()].outgoing.url,
              Config::APP_URL() + "actions.php?" + GetParam().query);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ids, ConnectionManagerSession, testing::Values(
    SessionCase{"abc123", "sid=abc123&gd_sid=9"},
    SessionCase{"", "sid=&gd_sid=9"},
    SessionCase{"a b&gd_sid=1#x", "sid=a%20b%26gd_sid%3D1%23x&gd_sid=9"},
    SessionCase{"../../admin?x=/", "sid=..%2F..%2Fadmin%3Fx%3D%2F&gd_sid=9"},
    SessionCase{"\\r\\nHost: evil", "sid=%0D%0AHost%3A%20evil&gd_sid=9"},
    SessionCase{"%41\\u00e9", "sid=%2541%C3%A9&gd_sid=9"}));
// clang-format on

TEST_F(ConnectionManagerTest, RepliesReachTheirCallbacksInReplyOrder) {
    Synchronised();
    std::vector<std::string> calls;
    client->QueueAction(Action(Constants::ACTION_SEND_CHALLENGE),
                        [&](const ActionResponse& r) { calls.push_back("send:" + r.stringParam1); });
    client->QueueAction(Action(Constants::ACTION_GET_WHEEL),
                        [&](const ActionResponse& r) { calls.push_back("wheel:" + r.stringParam1); });
    client->SendActions();
    http->ReplyOpen(
        R"({"result":1,"responses":[{"id":3,"stringParam1":"w","intList":[]},{"id":2,"stringParam1":"s","intList":[]}]})");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"wheel:w", "send:s"}));
    EXPECT_EQ(client->QueuedCount(), 0u);
    EXPECT_TRUE(prefs().LocalHistory().empty());
}

TEST_F(ConnectionManagerTest, FailedBatchDropsTheQueueKeepsTheHistoryAndForcesASynchronisation) {
    Synchronised();
    int callbacks = 0;
    client->QueueAction(Action(Constants::ACTION_GAME_STARTED), [&](const ActionResponse&) { ++callbacks; });
    client->QueueAction(Action(Constants::ACTION_GET_WHEEL), [&](const ActionResponse&) { ++callbacks; });
    client->SendActions();
    states.Clear();
    http->FailOpen("Connection reset by peer");
    Step();
    EXPECT_FALSE(client->IsSynchronized());
    EXPECT_EQ(client->QueuedCount(), 0u);
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{2})) << "the history action waits for the synchronisation";
    Step();
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u) << "a synchronisation follows at the next step";
    const auto history = nlohmann::json::parse(*http->sent()[OpenTo("synchronize.php").front()].Field("history"));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["id"], 2);
    http->ReplyOpen(SyncReply(1, 77, {2}));
    Step(2);
    EXPECT_TRUE(client->IsSynchronized());
    EXPECT_EQ(callbacks, 0) << "callbacks of a failed batch never run";
    const std::vector<int> types = StateTypes(states);
    EXPECT_NE(std::find(types.begin(), types.end(), ConnectionStateEvent::STATE_CONNECTING), types.end());
}

TEST_F(ConnectionManagerTest, ReplyIdOfAnActionQueuedAfterTheBatchLeftIsNotTakenAsItsAnswer) {
    Synchronised();
    client->SendAction(Action(Constants::ACTION_GAME_STARTED));  // id 2, in flight
    int lateCalls = 0;
    const std::int64_t late =
        client->QueueAction(Action(Constants::ACTION_OUT_OF_TIME), [&](const ActionResponse&) { ++lateCalls; });
    test::LogCapture log;
    http->ReplyOpen(BatchReply({2, late}));
    Step();
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{late})) << "the later action must not leave unsent";
    EXPECT_EQ(client->QueuedCount(), 1u);
    EXPECT_FALSE(log.Problems().empty());
    client->SendActions();
    const auto actions = nlohmann::json::parse(*http->Last().Field("actions"));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["id"], late);
}

TEST_F(ConnectionManagerTest, InvalidResultStillRunsTheAnsweredCallbacksThenUnsynchronises) {
    Synchronised();
    int calls = 0;
    client->QueueAction(Action(Constants::ACTION_SEND_CHALLENGE), [&](const ActionResponse&) { ++calls; });
    client->SendActions();
    http->ReplyOpen(BatchReply({2}, Constants::RESULT_ERROR));
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client->IsSynchronized());
    EXPECT_TRUE(prefs().LocalHistory().empty());
}

TEST_F(ConnectionManagerTest, ThrowingCallbackForcesASynchronisationAndLaterResponsesWait) {
    Synchronised();
    test::LogCapture log;
    client->QueueAction(Action(Constants::ACTION_SEND_CHALLENGE),
                        [](const ActionResponse&) { throw std::runtime_error("window gone"); });
    int secondCalls = 0;
    client->QueueAction(Action(Constants::ACTION_GAME_COMPLETED), [&](const ActionResponse&) { ++secondCalls; });
    client->SendActions();
    http->ReplyOpen(BatchReply({2, 3}));
    Step();
    EXPECT_FALSE(client->IsSynchronized());
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{3})) << "its action goes with the synchronisation";
    EXPECT_TRUE(log.Mentions("window gone"));
}

TEST_F(ConnectionManagerTest, UnansweredActionGoesOutAgainInTheNextBatch) {
    Synchronised();
    client->QueueAction(Action(Constants::ACTION_GAME_STARTED));
    client->QueueAction(Action(Constants::ACTION_LIVES_BOUGHT));
    client->SendActions();
    http->ReplyOpen(BatchReply({2}));
    Step(2);  // the reply arrives, then the next step
    ASSERT_EQ(OpenTo("actions.php").size(), 1u) << "the next step resends what got no answer";
    const auto actions = nlohmann::json::parse(*http->Last().Field("actions"));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["id"], 3);
}

TEST_F(ConnectionManagerTest, SendActionWhileUnsynchronisedSendsNoBatchAndItsCallbackNeverRuns) {
    Registered();
    int calls = 0;
    EXPECT_EQ(client->SendAction(Action(Constants::ACTION_GAME_COMPLETED), [&](const ActionResponse&) { ++calls; }), 2);
    EXPECT_TRUE(http->To("actions.php").empty());
    ASSERT_EQ(OpenTo("synchronize.php").size(), 1u) << "it may start the synchronisation";
    http->ReplyOpen(SyncReply(1, 77, {2}));
    Step(3);
    EXPECT_TRUE(client->IsSynchronized());
    EXPECT_TRUE(http->To("actions.php").empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(ConnectionManagerTest, ClearHistoryRestartsIdsAndAStaleReplyRemovesNoNewAction) {
    Synchronised();
    client->SendAction(Action(Constants::ACTION_GAME_STARTED));  // id 2 in flight
    const std::string device = prefs().DeviceHash();
    client->ClearHistory(true);
    EXPECT_NE(prefs().DeviceHash(), device);
    EXPECT_EQ(client->QueueAction(Action(Constants::ACTION_TUTORIAL_DONE, 1)), 2) << "ids start again at 2";
    http->Reply(http->To("actions.php").front(), BatchReply({2}));
    Step();
    EXPECT_EQ(HistoryIds(), (std::vector<std::int64_t>{2})) << "the old batch's answer is not the new action's";
    EXPECT_EQ(client->QueuedCount(), 1u);
}

TEST_F(ConnectionManagerTest, MessagePollSendsTournamentsAndMessagesTogetherAndAppliesThem) {
    Synchronised();
    EXPECT_EQ(client->NextMessagesTime(), test::kSyncNow + 300);
    clock.Set(test::kSyncNow + 301);
    Step();
    ASSERT_EQ(OpenTo("actions.php").size(), 1u);
    const auto actions = nlohmann::json::parse(*http->Last().Field("actions"));
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]["action"], Constants::ACTION_REFRESH_TOURNAMENTS);
    EXPECT_EQ(actions[1]["action"], Constants::ACTION_REFRESH_MESSAGES);
    EXPECT_EQ(client->NextMessagesTime(), 0) << "no further poll until this one is answered";
    const std::string messages =
        R"({"challenges":[{"challengeId":"c9","senderId":5,"senderName":"Ann","type":2,"validUntil":1700009999}],)"
        R"("friends":[{"userId":5,"fbUid":"f5","firstName":"Ann","level":3}]})";
    http->ReplyOpen(R"({"result":1,"responses":[{"id":3,"stringParam1":)" + nlohmann::json(messages).dump() + "}]}");
    Step();
    ASSERT_EQ(GameManager::Instance().Challenges().size(), 1u);
    EXPECT_EQ(GameManager::Instance().Challenges()[0]->challengeId, "c9");
    ASSERT_EQ(GameManager::Instance().Friends().size(), 1u);
    EXPECT_EQ(client->NextMessagesTime(), test::kSyncNow + 301 + 300);
}

TEST_F(ConnectionManagerTest, UnreadableMessagePayloadKeepsTheChallenges) {
    Synchronised();
    const std::size_t challenges = GameManager::Instance().Challenges().size();
    ASSERT_GT(challenges, 0u);
    client->RefreshMessages();
    http->ReplyOpen(R"({"result":1,"responses":[{"id":3,"stringParam1":"<html>"}]})");
    Step();
    EXPECT_EQ(GameManager::Instance().Challenges().size(), challenges);
    EXPECT_TRUE(client->IsSynchronized());
}

TEST_F(ConnectionManagerTest, StateRequestIsAnsweredWithTheCurrentState) {
    Synchronised();
    Step();
    states.Clear();
    EventManager::Instance()->QueueEvent(ConnectionStateEvent(ConnectionStateEvent::GET_STATE));
    Step(2);
    EXPECT_EQ(StateTypes(states),
              (std::vector<int>{ConnectionStateEvent::GET_STATE, ConnectionStateEvent::STATE_CONNECTED}));
}

}  // namespace
}  // namespace mz
