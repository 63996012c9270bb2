/*
 * Builds a challenge record from its parts, reads one from JSON and writes it back as JSON text.
 * Deserialize and Serialize spell out the same eleven key names separately, so a key that is added
 * or renamed in one must be changed in the other.
 */
#include "data/ChallengeData.h"

#include <exception>
#include <utility>

#include "data/Constants.h"
#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

// The texts are taken by value and moved in, so a record made here holds all three texts even when
// they are empty; only a default-constructed record starts with nullopt.
ChallengeData::ChallengeData(std::string id, std::int64_t sender, std::string fbUid, std::string name,
                             int senderLevelValue, int challengeType, int challengeScore, int levelIdValue, int until)
    : challengeId(std::move(id)),
      senderId(sender),
      senderFbUid(std::move(fbUid)),
      senderName(std::move(name)),
      senderLevel(senderLevelValue),
      type(challengeType),
      score(challengeScore),
      levelId(levelIdValue),
      validUntil(until),
      rewardType(Constants::REWARD_NONE),
      rewardParam(0) {}

ChallengeData ChallengeData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    // The lambda fills the record in place, and each read passes the field's present value as its
    // fallback.
    return RecordReader::ReadObjectOrNull<ChallengeData>(value, "ChallengeData", [&](ChallengeData& record) {
        // A missing text reads as "": the reader's default for an absent field.
        record.challengeId = D::SafeString(value, "challengeId", record.challengeId.value_or(""));
        // The user id is 64 bits wide, hence the long reader; an int reader would not cover its
        // range.
        record.senderId = D::SafeLong(value, "senderId", record.senderId);
        record.senderFbUid = D::SafeString(value, "senderFbUid", record.senderFbUid.value_or(""));
        record.senderName = D::SafeString(value, "senderName", record.senderName.value_or(""));
        record.senderLevel = RecordReader::ReadCount(value, "ChallengeData", "senderLevel", record.senderLevel);
        record.type = D::SafeInt(value, "type", record.type);
        record.score = D::SafeInt(value, "score", record.score);
        record.levelId = D::SafeInt(value, "levelId", record.levelId);
        record.validUntil = D::SafeInt(value, "validUntil", record.validUntil);
        record.rewardType = D::SafeInt(value, "rewardType", record.rewardType);
        record.rewardParam = RecordReader::ReadCount(value, "ChallengeData", "rewardParam", record.rewardParam);
    });
}

std::string ChallengeData::Serialize() const {
    // Both reward members are written even when there is no reward, so the set of keys does not
    // depend on the values.
    return JsonObjectWriter()
        .Member("challengeId", challengeId)
        .Member("senderId", senderId)
        .Member("senderFbUid", senderFbUid)
        .Member("senderName", senderName)
        .Member("senderLevel", senderLevel)
        .Member("type", type)
        .Member("score", score)
        .Member("levelId", levelId)
        .Member("validUntil", validUntil)
        .Member("rewardType", rewardType)
        .Member("rewardParam", rewardParam)
        .Finish();
}

}  // namespace mz
