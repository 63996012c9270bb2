/*
 * Binds the two manager types to the names scene data uses, and gives the data layer a
 * ConnectionService to which no pointer is kept here.
 */
#include "net/NetComponents.h"

#include <memory>

#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "net/ConnectionManager.h"
#include "net/ConnectionService.h"
#include "net/HttpManager.h"

namespace mz {

void RegisterNetComponents(ComponentRegistry& registry) {
    registry.Register<ConnectionManager>("ConnectionManager");
    registry.Register<HttpManager>("HttpManager");
}

void InstallNetServices() {
    ServiceHooks::SetConnection(std::make_shared<ConnectionService>());
}

}  // namespace mz
