#include "windows/HubServer.h"

#include <utility>

#include "data/Constants.h"
#include "data/ServiceHooks.h"
#include "data/ServiceSlot.h"
#include "foundation/Utils.h"
#include "net/ConnectionManager.h"

namespace mz {
namespace {

// The sync client when it runs (start-up makes it); without it (a scene tried on its own)
// the data layer's connection hook, which queues and never replies.
class SyncClientServer : public IHubServer {
public:
    void Queue(ActionData action) override {
        if (ConnectionManager::Exists())
            ConnectionManager::Instance()->QueueAction(std::move(action));
        else
            ServiceHooks::Connection().QueueAction(std::move(action));
    }
    void Send(ActionData action, Reply reply) override {
        if (ConnectionManager::Exists())
            ConnectionManager::Instance()->SendAction(std::move(action), std::move(reply));
        else
            ServiceHooks::Connection().QueueAction(std::move(action));
    }
};

ServiceSlot<IHubServer, SyncClientServer> server;

}  // namespace

IHubServer& HubServer::Get() {
    return server.Get();
}

std::shared_ptr<IHubServer> HubServer::Set(std::shared_ptr<IHubServer> s) {
    return server.Set(std::move(s));
}

ActionData ChallengeAction(std::int64_t userId, const std::string& userName, int type, int userLevel) {
    const auto& levels = Constants::getDAILY_TOURNAMENT_LEVELS();
    ActionData a;
    a.action = Constants::ACTION_SEND_CHALLENGE;
    a.longParam1 = userId;
    a.stringParam1 = userName;
    a.intParam1 = type;
    a.intParam3 = levels.empty() ? 0 : Utils::GetRandomItem(levels);
    a.intParam4 = userLevel;
    return a;
}

}  // namespace mz
