#pragma once
// A friend as the game server reports it. Friends live in memory only: there is no
// writer. Texts a default-constructed record lacks are nullopt; reading fills every
// text (a missing one as "").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JsonValue.h"

namespace mz {

class FriendData {
public:
    std::int64_t userId = 0;
    std::optional<std::string> fbUid;
    std::optional<std::string> gameCenterId;
    std::optional<std::string> firstName;
    std::optional<std::string> fullName;  // the name shown in friend lists
    int sendMessageValue = 0;             // Constants::MESSAGE_TYPE_ bits set by the server
    int level = 0;

    FriendData() = default;

    // (sendMessageValue & v) > 0.
    bool HasMessageValue(int v) const { return (sendMessageValue & v) > 0; }
    // sendMessageValue |= v.
    void SetMessageValue(int v) { sendMessageValue |= v; }

    // Never fail; a non-object, or for the list a non-array, is logged and answered
    // with what was read so far.
    static FriendData Deserialize(const JsonValue& value);
    static std::vector<FriendData> DeserializeList(const JsonValue& value);
};

}  // namespace mz
