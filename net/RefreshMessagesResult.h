#pragma once
// The payload of the message poll's reply: the player's challenges and friends.

#include <memory>
#include <vector>

#include "data/ChallengeData.h"
#include "data/FriendData.h"
#include "foundation/JsonValue.h"

namespace mz {

class RefreshMessagesResult {
public:
    std::vector<std::shared_ptr<ChallengeData>> challenges;  // times as sent
    std::vector<FriendData> friends;

    RefreshMessagesResult() = default;

    // Never fails: "challenges", then "friends", each required to be an array; the first
    // that is missing or malformed ends the reading with what was read so far.
    static RefreshMessagesResult Deserialize(const JsonValue& value);
};

}  // namespace mz
