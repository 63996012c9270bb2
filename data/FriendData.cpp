#include "data/FriendData.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

FriendData FriendData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    FriendData record;
    try {
        RecordReader::RequireObjectOrNull(value, "FriendData");
        record.userId = D::SafeLong(value, "userId", record.userId);
        record.fbUid = D::SafeString(value, "fbUid", record.fbUid.value_or(""));
        record.gameCenterId = D::SafeString(value, "gameCenterId", record.gameCenterId.value_or(""));
        record.firstName = D::SafeString(value, "firstName", record.firstName.value_or(""));
        record.fullName = D::SafeString(value, "fullName", record.fullName.value_or(""));
        record.sendMessageValue = D::SafeInt(value, "sendMessageValue", record.sendMessageValue);
        record.level = D::SafeInt(value, "level", record.level);
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return record;
}

std::vector<FriendData> FriendData::DeserializeList(const JsonValue& value) {
    std::vector<FriendData> list;
    try {
        if (!value.IsList()) throw RecordReader::Error("FriendData list: not an array");
        for (const JsonValue& element : value.AsList()) list.push_back(Deserialize(element));
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return list;
}

}  // namespace mz
