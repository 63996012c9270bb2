#include "windows/HubServer.h"

#include <utility>

#include "net/ConnectionManager.h"

namespace mz {
namespace {

class SyncClientServer : public IHubServer {
public:
    void Queue(ActionData action) override { ConnectionManager::Instance()->QueueAction(std::move(action)); }
    void Send(ActionData action, Reply reply) override {
        ConnectionManager::Instance()->SendAction(std::move(action), std::move(reply));
    }
};

std::shared_ptr<IHubServer>& Installed() {
    static std::shared_ptr<IHubServer> s;
    return s;
}

}  // namespace

IHubServer& HubServer::Get() {
    static SyncClientServer fallback;
    return Installed() ? *Installed() : fallback;
}

std::shared_ptr<IHubServer> HubServer::Set(std::shared_ptr<IHubServer> s) {
    std::swap(Installed(), s);
    return s;
}

}  // namespace mz
