/*
 * Builds friend records from the server's JSON, singly or as a list whose elements go through the
 * same Deserialize.
 */
#include "data/FriendData.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

FriendData FriendData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<FriendData>(value, "FriendData", [&](FriendData& record) {
        record.userId = D::SafeLong(value, "userId", record.userId);
        record.fbUid = D::SafeString(value, "fbUid", record.fbUid.value_or(""));
        record.gameCenterId = D::SafeString(value, "gameCenterId", record.gameCenterId.value_or(""));
        record.firstName = D::SafeString(value, "firstName", record.firstName.value_or(""));
        record.fullName = D::SafeString(value, "fullName", record.fullName.value_or(""));
        // The whole bit set is taken as one number: 5 carries bits 1 and 4, so HasMessageValue(4)
        // is true and HasMessageValue(2) false. A mask of several bits matches if one of them is
        // set.
        record.sendMessageValue = D::SafeInt(value, "sendMessageValue", record.sendMessageValue);
        record.level = D::SafeInt(value, "level", record.level);
    });
}

std::vector<FriendData> FriendData::DeserializeList(const JsonValue& value) {
    return RecordReader::ReadList<FriendData>(value, "FriendData", Deserialize);
}

}  // namespace mz
