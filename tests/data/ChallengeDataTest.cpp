#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/FacebookInviteData.h"
#include "data/FriendData.h"
#include "foundation/Json.h"

namespace mz {
namespace {

ChallengeData ReadChallenge(const std::string& text) {
    return ChallengeData::Deserialize(Json::Deserialize(text));
}

TEST(ChallengeData, EmptyObjectGivesEmptyTextsZerosAndNoReward) {
    const ChallengeData c = ReadChallenge("{}");
    EXPECT_EQ(c.challengeId, "");
    EXPECT_EQ(c.senderFbUid, "");
    EXPECT_EQ(c.senderName, "");
    EXPECT_EQ(c.senderId, 0);
    EXPECT_EQ(c.senderLevel, 0);
    EXPECT_EQ(c.type, 0);
    EXPECT_EQ(c.score, 0);
    EXPECT_EQ(c.levelId, 0);
    EXPECT_EQ(c.validUntil, 0);
    EXPECT_EQ(c.rewardType, Constants::REWARD_NONE);
    EXPECT_EQ(c.rewardParam, 0);
}

TEST(ChallengeData, FreshRecordWritesNullForItsAbsentTexts) {
    EXPECT_EQ(ChallengeData().Serialize(),
              R"({"challengeId":null,"senderId":0,"senderFbUid":null,"senderName":null,"senderLevel":0,"type":0,)"
              R"("score":0,"levelId":0,"validUntil":0,"rewardType":0,"rewardParam":0})");
}

TEST(ChallengeData, NineValueConstructorWritesTheElevenKeysInOrder) {
    ChallengeData c("ABC", 77, "fb", "Zoe \"Z\"", 4, Constants::CHALLENGE_TYPE_SENT, 1234, 20005, 1800000000);
    EXPECT_EQ(c.rewardType, Constants::REWARD_NONE);
    EXPECT_EQ(c.Serialize(),
              R"({"challengeId":"ABC","senderId":77,"senderFbUid":"fb","senderName":"Zoe \"Z\"","senderLevel":4,)"
              R"("type":4,"score":1234,"levelId":20005,"validUntil":1800000000,"rewardType":0,"rewardParam":0})");
}

TEST(ChallengeData, ReadsBackWhatItWritesWithA64BitSender) {
    ChallengeData c("X1", 9000000000LL, "", "Al", 2, Constants::CHALLENGE_TYPE_REMATCH, 5, 6, -300);
    c.rewardType = Constants::REWARD_COINS;
    c.rewardParam = 40;
    const ChallengeData back = ReadChallenge(c.Serialize());
    EXPECT_EQ(back.Serialize(), c.Serialize());
    EXPECT_EQ(back.senderId, 9000000000LL);
    // Times are taken as sent: a relative time stays relative.
    EXPECT_EQ(back.validUntil, -300);
}

TEST(ChallengeData, SenderIdSentAsDigitTextKeepsAll64Bits) {
    EXPECT_EQ(ReadChallenge(R"({"senderId":"9000000001"})").senderId, 9000000001LL);
}

TEST(ChallengeData, WronglyTypedMembersAreReadLeniently) {
    const ChallengeData c =
        ReadChallenge(R"({"challengeId":12,"score":"12x","type":null,"levelId":[1],"senderName":true})");
    EXPECT_EQ(c.challengeId, "12");
    EXPECT_EQ(c.score, 12);
    EXPECT_EQ(c.type, 0);
    EXPECT_EQ(c.levelId, 0);
    EXPECT_EQ(c.senderName, "True");
}

TEST(ChallengeData, NonObjectGivesTheConstructorDefaults) {
    for (const char* text : {"5", "[]", "\"id\""}) {
        const ChallengeData c = ReadChallenge(text);
        EXPECT_EQ(c.Serialize(), ChallengeData().Serialize()) << text;
    }
}

// Friends -------------------------------------------------------------------

struct MaskCase {
    int mask;
    int v;
    bool has;
};

class FriendDataMessageValue : public testing::TestWithParam<MaskCase> {};

TEST_P(FriendDataMessageValue, HasMessageValueTestsAnyCommonBit) {
    FriendData f;
    f.sendMessageValue = GetParam().mask;
    EXPECT_EQ(f.HasMessageValue(GetParam().v), GetParam().has);
}

INSTANTIATE_TEST_SUITE_P(Masks, FriendDataMessageValue,
                         testing::Values(MaskCase{2, 3, true}, MaskCase{1, 2, false}, MaskCase{4, 4, true},
                                         MaskCase{0, 7, false}, MaskCase{5, 1, true}, MaskCase{6, 1, false},
                                         MaskCase{7, 0, false}));

TEST(FriendData, SetMessageValueAddsBitsAndKeepsTheOthers) {
    FriendData f;
    f.sendMessageValue = Constants::MESSAGE_TYPE_LIFE_SEND;
    f.SetMessageValue(Constants::MESSAGE_TYPE_LIFE_SEND_ASKED);
    EXPECT_EQ(f.sendMessageValue, 5);
    f.SetMessageValue(Constants::MESSAGE_TYPE_LIFE_SEND);
    EXPECT_EQ(f.sendMessageValue, 5);
}

TEST(FriendData, ReadsEveryFieldAndMissingTextsAsEmpty) {
    const FriendData f = FriendData::Deserialize(Json::Deserialize(
        R"({"userId":"6000000000","fbUid":"fb9","firstName":"Kai","fullName":"Kai M","sendMessageValue":2,"level":"8"})"));
    EXPECT_EQ(f.userId, 6000000000LL);
    EXPECT_EQ(f.fbUid, "fb9");
    EXPECT_EQ(f.gameCenterId, "");
    EXPECT_EQ(f.firstName, "Kai");
    EXPECT_EQ(f.fullName, "Kai M");
    EXPECT_EQ(f.sendMessageValue, 2);
    EXPECT_EQ(f.level, 8);
}

TEST(FriendData, DeserializeListReadsArraysInOrderAndNothingElse) {
    const std::vector<FriendData> list =
        FriendData::DeserializeList(Json::Deserialize(R"([{"userId":1},7,{"userId":3,"level":2}])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].userId, 1);
    EXPECT_EQ(list[1].userId, 0);  // not an object: the defaults
    EXPECT_EQ(list[2].userId, 3);
    EXPECT_EQ(list[2].level, 2);
    for (const char* text : {R"({"userId":1})", "null", "3", ""})
        EXPECT_TRUE(FriendData::DeserializeList(Json::Deserialize(text)).empty()) << text;
}

TEST(FacebookInviteData, WritesTokenNameUrlWithAbsentTextsAsNull) {
    FacebookInviteData invite;
    invite.inviteToken = "tok";
    EXPECT_EQ(invite.Serialize(), R"({"inviteToken":"tok","name":null,"url":null})");
    const FacebookInviteData back = FacebookInviteData::Deserialize(Json::Deserialize(invite.Serialize()));
    EXPECT_EQ(back.inviteToken, "tok");
    EXPECT_EQ(back.name, "");
    EXPECT_EQ(back.url, "");
    const auto list = FacebookInviteData::DeserializeList(Json::Deserialize(R"([{"name":"A"},{"url":"u"}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].url, "u");
    EXPECT_TRUE(FacebookInviteData::DeserializeList(Json::Deserialize("{}")).empty());
}

}  // namespace
}  // namespace mz
