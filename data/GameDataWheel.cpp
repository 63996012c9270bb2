#include "data/GameDataWheel.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

GameDataWheel GameDataWheel::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    GameDataWheel record;
    try {
        RecordReader::RequireObject(value, "GameDataWheel");
        record.isDone = D::SafeBool(value, "isDone", record.isDone);
        record.validTo = D::SafeInt(value, "validTo", record.validTo);
        if (value.Contains("items")) {
            for (const JsonValue& element : RecordReader::RequireList(value, "items"))
                record.items.push_back(DataWheelItem::Deserialize(element));
        }
        record.rewardType = D::SafeInt(value, "rewardType", record.rewardType);
        record.rewardParam = D::SafeInt(value, "rewardParam", record.rewardParam);
        record.endGameRewardType = D::SafeInt(value, "endGameRewardType", record.endGameRewardType);
        record.endGameRewardParam = D::SafeInt(value, "endGameRewardParam", record.endGameRewardParam);
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return record;
}

}  // namespace mz
