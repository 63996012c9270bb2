#include "windows/HubServer.h"

#include <utility>

#include "data/ServiceHooks.h"
#include "data/ServiceSlot.h"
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

}  // namespace mz
