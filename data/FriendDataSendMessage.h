#pragma once
// One entry of the list offered for sending or asking lives: a friend, or a friend
// who can be invited (then userId is Constants::USER_NONE and fbUid the invite token).
// Built by the player state; no JSON form.

#include <cstdint>
#include <optional>
#include <string>

namespace mz {

class FriendDataSendMessage {
public:
    std::int64_t userId = 0;
    std::string fbUid;
    std::optional<std::string> name;
    std::string url;  // picture address of an invitable friend
    int level = 0;

    FriendDataSendMessage() = default;
};

}  // namespace mz
