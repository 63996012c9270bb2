/*
 * Reads and writes the reward of a finished team battle and tells whether its effect is still
 * running. IsValid() compares the stored end time with the clock on each call, so its answer can
 * change without any change to the record.
 */
#include "data/GameDataTeamBattleRewards.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

// The last second counts: with validTo 1000 the result is true at 1000 and false at 1001. isDone
// plays no part in it.
bool GameDataTeamBattleRewards::IsValid() const {
    return validTo >= Utils::GetUnixTimestamp();
}

GameDataTeamBattleRewards GameDataTeamBattleRewards::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    // Null gives the default record, with nothing pending and validTo 0.
    return RecordReader::ReadObjectOrNull<GameDataTeamBattleRewards>(
        value, "GameDataTeamBattleRewards", [&](GameDataTeamBattleRewards& record) {
            record.isDone = D::SafeBool(value, "isDone", record.isDone);
            record.validTo = D::SafeInt(value, "validTo", record.validTo);
            record.contributionPercent = D::SafeInt(value, "contributionPercent", record.contributionPercent);
            record.rewardCoins =
                RecordReader::ReadCount(value, "GameDataTeamBattleRewards", "rewardCoins", record.rewardCoins);
            record.rewardId = D::SafeInt(value, "rewardId", record.rewardId);
            record.rewardParam =
                RecordReader::ReadCount(value, "GameDataTeamBattleRewards", "rewardParam", record.rewardParam);
        });
}

// Each key must be spelled as in Deserialize to be found again.
std::string GameDataTeamBattleRewards::Serialize() const {
    return JsonObjectWriter()
        .Member("isDone", isDone)
        .Member("validTo", validTo)
        .Member("contributionPercent", contributionPercent)
        .Member("rewardCoins", rewardCoins)
        .Member("rewardId", rewardId)
        .Member("rewardParam", rewardParam)
        .Finish();
}

}  // namespace mz
