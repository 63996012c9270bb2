// Readers of the server's replies: never failing, keeping what was read before a fault.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "net/ActionResponse.h"
#include "net/ConnectionManager.h"
#include "net/RefreshMessagesResult.h"
#include "net/SyncResult.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

// One reply text and the fields expected from it. A field the reply does not give is expected at
// its default, 0 or empty, so each row also shows what a fault leaves untouched.
struct ResponseCase {
    const char* name;
    std::string json;
    std::int64_t id;
    int intParam1;
    std::string stringParam3;
    std::int64_t longParam1;
    std::vector<int> intList;
};

void PrintTo(const ResponseCase& c, std::ostream* out) {
    *out << c.name;
}

class ActionResponseRead : public testing::TestWithParam<ResponseCase> {};

// Fields read before the fault keep their values. A list fault leaves id 5 in place, and the list
// [1,"x",3] yields {1}: reading stops at the text, and the 3 after it is not picked up. A reply
// that is no object at all gives a response of defaults.
TEST_P(ActionResponseRead, KeepsWhatWasReadBeforeAFault) {
    const ResponseCase& c = GetParam();
    const ActionResponse r = ActionResponse::Deserialize(Json::Deserialize(c.json));
    // Ids are 64-bit and may arrive as a number or as a string of digits; 12345678901 would not
    // fit in 32 bits.
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.intParam1, c.intParam1);
    EXPECT_EQ(r.stringParam3, c.stringParam3);
    EXPECT_EQ(r.longParam1, c.longParam1);
    EXPECT_EQ(r.intList, c.intList);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replies, ActionResponseRead, testing::Values(
    ResponseCase{"Full", R"({"id":5,"intParam1":2,"stringParam3":"c","longParam1":"9000000000","intList":[1,2]})", 5, 2, "c", 9000000000LL, {1, 2}},
    ResponseCase{"IdAsDigits", R"({"id":"12345678901","intList":[]})", 12345678901LL, 0, "", 0, {}},
    ResponseCase{"NoList", R"({"id":5,"intParam1":2})", 5, 2, "", 0, {}},
    ResponseCase{"ListNotArray", R"({"id":5,"intList":"1,2"})", 5, 0, "", 0, {}},
    ResponseCase{"ListWithText", R"({"id":5,"intList":[1,"x",3]})", 5, 0, "", 0, {1}},
    ResponseCase{"NotAnObject", R"([5])", 0, 0, "", 0, {}},
    ResponseCase{"Null", "null", 0, 0, "", 0, {}}),
    [](const testing::TestParamInfo<ResponseCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ActionRawResult, MissingOrMalformedResponsesLeaveTheListEmpty) {
    using Raw = ConnectionManager::ActionRawResult;
    // The well-formed reply comes first as the reference for the malformed ones that follow.
    const Raw ok = Raw::Deserialize(Json::Deserialize(R"({"result":1,"message":"m","responses":[{"id":3},{"id":4}]})"));
    EXPECT_EQ(ok.result, 1);
    EXPECT_EQ(ok.message, "m");
    ASSERT_EQ(ok.responses.size(), 2u);
    EXPECT_EQ(ok.responses[1].id, 4);
    // A reply without responses still delivers its result code, which the client needs in order to
    // react to a refusal.
    const Raw missing = Raw::Deserialize(Json::Deserialize(R"({"result":2,"message":"busy"})"));
    EXPECT_EQ(missing.result, 2);
    EXPECT_TRUE(missing.responses.empty());
    // An object where the array belongs is not read as a list of one, so no action is taken as
    // answered.
    const Raw wrong = Raw::Deserialize(Json::Deserialize(R"({"result":1,"responses":{"id":3}})"));
    EXPECT_TRUE(wrong.responses.empty());
    // Text that does not parse gives result 0 here, unlike SyncResult, which gives -1 for a reply
    // that is not an object.
    EXPECT_EQ(Raw::Deserialize(Json::Deserialize("not json")).result, 0);
}

class SyncResultRead : public testing::Test {
protected:
    // The reader turns relative times into absolute ones with the current time, so a fixed clock
    // makes the expected values exact. As a member it is in place before the test body runs.
    test::FixedClock clock{1700000000};
};

TEST_F(SyncResultRead, ReadsEveryPartAndMakesTournamentsAbsolute) {
    const SyncResult r = SyncResult::Deserialize(
        Json::Deserialize(R"({"result":1,"sessionId":"s","gameSessionId":4,"data":{"userId":"9000000001","level":3},)"
                          R"("localHistory":[2,"3","12345678901",true],"friends":[{"userId":8}],)"
                          R"("tournaments":{"teamBattle":{"date":"d","validFrom":-5,"validTo":60}}})"));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.sessionId, "s");
    EXPECT_EQ(r.gameSessionId, 4);
    ASSERT_TRUE(r.data.has_value());
    EXPECT_EQ(r.data->userId, 9000000001LL);
    // Digits in strings count as numbers, while true becomes 0 and keeps its place in the list
    // instead of ending the read.
    EXPECT_EQ(r.localHistory, (std::vector<std::int64_t>{2, 3, 12345678901LL, 0}));
    ASSERT_EQ(r.friends.size(), 1u);
    ASSERT_NE(r.tournaments.teamBattle, nullptr);
    // validTo arrives as 60 s from now: 1700000000 + 60 = 1700000060.
    EXPECT_EQ(r.tournaments.teamBattle->validTo, 1700000060);
}

// The reply does contain a history and a friend, yet both are dropped: without data, reading ends
// after the session. The empty localHistory matters most, since an id in it would acknowledge an
// action although no profile came with the reply.
TEST_F(SyncResultRead, MissingDataKeepsOnlyResultAndSession) {
    const SyncResult r = SyncResult::Deserialize(
        Json::Deserialize(R"({"result":1,"sessionId":"s","gameSessionId":4,"localHistory":[2],"friends":[{}]})"));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.sessionId, "s");
    EXPECT_FALSE(r.data.has_value());
    EXPECT_TRUE(r.localHistory.empty());
    EXPECT_TRUE(r.friends.empty());
}

// A part that does not read is a warning and its safe value; the parts after it still
// read (a reply whose history is not an array keeps its friends and tournaments).
TEST_F(SyncResultRead, AMalformedPartIsAWarningAndTheOthersStillRead) {
    test::LogCapture log;
    const SyncResult r = SyncResult::Deserialize(Json::Deserialize(
        R"({"result":1,"data":{},"localHistory":5,"friends":[{}],"tournaments":{"dailyTournament":{"tournamentId":"d"}}})"));
    // An empty object still counts as data being present, so reading goes on to the later parts,
    // unlike a reply where data is absent.
    EXPECT_TRUE(r.data.has_value());
    EXPECT_TRUE(r.localHistory.empty()) << "nothing acknowledged";
    EXPECT_EQ(r.friends.size(), 1u);
    ASSERT_NE(r.tournaments.dailyTournament, nullptr);
    EXPECT_EQ(r.tournaments.dailyTournament->tournamentId, "d");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SyncResult.localHistory"));
    // A reply that is not an object has no result to read and gets -1, which differs from the
    // codes a server reply carries in these tests.
    EXPECT_EQ(SyncResult::Deserialize(Json::Deserialize("[]")).result, -1);
}

// The two flags tell a list that was read from one that was missing or malformed; the size alone
// could not, since an empty list is a valid answer. A caller can therefore leave its own list
// alone when the flag is false.
TEST(RefreshMessagesResult, EachListReadsOnItsOwnAndAMalformedOneIsKeptAsItWas) {
    const auto both = RefreshMessagesResult::Deserialize(
        Json::Deserialize(R"({"challenges":[{"challengeId":"a"},{"challengeId":"b"}],"friends":[{"userId":3}]})"));
    ASSERT_EQ(both.challenges.size(), 2u);
    EXPECT_EQ(both.challenges[1]->challengeId, "b");
    EXPECT_EQ(both.friends.size(), 1u);
    EXPECT_TRUE(both.hasChallenges && both.hasFriends);
    // Created after the complete reply, it gathers the warnings of the two faulty ones below.
    // Their texts differ, missing against not an array, so each check can match only its own
    // fault.
    test::LogCapture log;
    const auto noFriends = RefreshMessagesResult::Deserialize(Json::Deserialize(R"({"challenges":[{}]})"));
    EXPECT_EQ(noFriends.challenges.size(), 1u);
    EXPECT_FALSE(noFriends.hasFriends);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RefreshMessagesResult.friends: missing"));
    const auto badChallenges =
        RefreshMessagesResult::Deserialize(Json::Deserialize(R"({"challenges":{},"friends":[{"userId":3}]})"));
    // The broken list comes first in this reply, which shows that a fault in the challenges does
    // not stop the friends from being read.
    EXPECT_FALSE(badChallenges.hasChallenges);
    EXPECT_TRUE(badChallenges.hasFriends);
    EXPECT_EQ(badChallenges.friends.size(), 1u) << "the friends still read";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RefreshMessagesResult.challenges: not an array"));
}

}  // namespace
}  // namespace mz
