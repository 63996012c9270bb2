#pragma once
// The reply of a full synchronisation or registration: the result code, the server's
// session values, its copy of the player record and tournament state, the player's
// friends and the ids of the uploaded history actions it has taken.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/AllTournamentsData.h"
#include "data/FriendData.h"
#include "data/GameData.h"
#include "foundation/JsonValue.h"

namespace mz {

class SyncResult {
public:
    int result = -1;
    std::string sessionId;
    int gameSessionId = 0;
    std::optional<GameData> data;  // times still relative to the server's clock
    std::vector<FriendData> friends;
    AllTournamentsData tournaments;  // made absolute while reading
    std::vector<std::int64_t> localHistory;

    SyncResult() = default;

    // Never fails. Keys in this order: "result", "sessionId", "gameSessionId", "data"
    // (required), then "localHistory", "friends", "tournaments" when present. A reply
    // without "data" keeps its result and session values and nothing else; a part that
    // does not read (not an array, say) is a warning in every build and its safe value
    // (empty), and the parts after it still read.
    static SyncResult Deserialize(const JsonValue& value);
};

}  // namespace mz
