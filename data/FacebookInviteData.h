#pragma once
// A friend of the social network who can be invited to the game. The player state
// holds a list of these; nothing fills it yet.

#include <optional>
#include <string>
#include <vector>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class FacebookInviteData : public JSerializable {
public:
    std::optional<std::string> inviteToken;
    std::optional<std::string> name;
    std::optional<std::string> url;

    FacebookInviteData() = default;

    // Never fail, as FriendData's readers.
    static FacebookInviteData Deserialize(const JsonValue& value);
    static std::vector<FacebookInviteData> DeserializeList(const JsonValue& value);
    // {"inviteToken":..,"name":..,"url":..}, absent texts as null.
    std::string Serialize() const override;
};

}  // namespace mz
