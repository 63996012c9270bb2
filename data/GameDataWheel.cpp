/*
 * Reads the reward wheel from the server's JSON into a record that starts with its default values.
 */
#include "data/GameDataWheel.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

GameDataWheel GameDataWheel::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObject<GameDataWheel>(value, "GameDataWheel", [&](GameDataWheel& record) {
        record.isDone = D::SafeBool(value, "isDone", record.isDone);
        record.validTo = D::SafeInt(value, "validTo", record.validTo);
        // A list that is not an array ends the read here: isDone and validTo are already set,
        // while the four reward fields below keep their initial 0.
        RecordReader::AppendListIfPresent(value, "items", record.items, DataWheelItem::Deserialize);
        record.rewardType = D::SafeInt(value, "rewardType", record.rewardType);
        record.rewardParam = RecordReader::ReadCount(value, "GameDataWheel", "rewardParam", record.rewardParam);
        record.endGameRewardType = D::SafeInt(value, "endGameRewardType", record.endGameRewardType);
        record.endGameRewardParam =
            RecordReader::ReadCount(value, "GameDataWheel", "endGameRewardParam", record.endGameRewardParam);
    });
}

}  // namespace mz
