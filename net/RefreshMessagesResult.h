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
    // Whether the reply carried each list as an array; when not, the player keeps theirs.
    bool hasChallenges = false;
    bool hasFriends = false;

    RefreshMessagesResult() = default;

    // Never fails: "challenges" and "friends", each an array read on its own; one that is
    // missing or not an array is a warning in every build and leaves its has- flag false.
    static RefreshMessagesResult Deserialize(const JsonValue& value);
};

}  // namespace mz
