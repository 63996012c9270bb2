#include "data/FacebookInviteData.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

FacebookInviteData FacebookInviteData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    FacebookInviteData record;
    try {
        RecordReader::RequireObjectOrNull(value, "FacebookInviteData");
        record.inviteToken = D::SafeString(value, "inviteToken", record.inviteToken.value_or(""));
        record.name = D::SafeString(value, "name", record.name.value_or(""));
        record.url = D::SafeString(value, "url", record.url.value_or(""));
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return record;
}

std::vector<FacebookInviteData> FacebookInviteData::DeserializeList(const JsonValue& value) {
    std::vector<FacebookInviteData> list;
    try {
        if (!value.IsList()) throw RecordReader::Error("FacebookInviteData list: not an array");
        for (const JsonValue& element : value.AsList()) list.push_back(Deserialize(element));
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return list;
}

std::string FacebookInviteData::Serialize() const {
    return JsonObjectWriter().Member("inviteToken", inviteToken).Member("name", name).Member("url", url).Finish();
}

}  // namespace mz
