/*
 * Converts invitable friends to and from JSON; the list reader applies the single-record
 * Deserialize to the elements, so both follow the same field rules.
 */
#include "data/FacebookInviteData.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

FacebookInviteData FacebookInviteData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<FacebookInviteData>(
        value, "FacebookInviteData", [&](FacebookInviteData& record) {
            // The empty fallback means a record that was read holds a text here, while a
            // default-constructed one holds nullopt and is serialized as null.
            record.inviteToken = D::SafeString(value, "inviteToken", record.inviteToken.value_or(""));
            record.name = D::SafeString(value, "name", record.name.value_or(""));
            record.url = D::SafeString(value, "url", record.url.value_or(""));
        });
}

std::vector<FacebookInviteData> FacebookInviteData::DeserializeList(const JsonValue& value) {
    return RecordReader::ReadList<FacebookInviteData>(value, "FacebookInviteData", Deserialize);
}

std::string FacebookInviteData::Serialize() const {
    return JsonObjectWriter().Member("inviteToken", inviteToken).Member("name", name).Member("url", url).Finish();
}

}  // namespace mz
