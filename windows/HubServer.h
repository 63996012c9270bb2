#pragma once
// How the game windows, the hub, the challenge rows and the wheel reach the game server: history actions
// queued for the next batch, and actions sent at once with a reply callback. The
// default goes to the sync client (ConnectionManager); tests install a recording one.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/ActionData.h"
#include "net/ActionResponse.h"

namespace mz {

class IHubServer {
public:
    using Reply = std::function<void(const ActionResponse&)>;
    virtual ~IHubServer() = default;
    virtual void Queue(ActionData action) = 0;
    // A reply reaches `reply` only while the client is synchronised; a failed batch
    // drops it (the callback never runs).
    virtual void Send(ActionData action, Reply reply) = 0;
};

class HubServer {
public:
    HubServer() = delete;
    static IHubServer& Get();
    // Installs `s` (null: the sync client again) and returns the one it replaces.
    static std::shared_ptr<IHubServer> Set(std::shared_ptr<IHubServer> s);
};

// A challenge to send to a player on a daily level drawn at random (level 0 when the
// tables have none); `userId` USER_NONE asks the server to find the opponent.
ActionData ChallengeAction(std::int64_t userId, const std::string& userName, int type, int userLevel);

}  // namespace mz
