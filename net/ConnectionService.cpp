/*
 * Hands both hook calls to the ConnectionManager instance; queued actions go without a callback,
 * so callers receive only the id.
 */
#include "net/ConnectionService.h"

#include <utility>

#include "net/ConnectionManager.h"

namespace mz {

std::int64_t ConnectionService::QueueAction(ActionData data) {
    return ConnectionManager::Instance()->QueueAction(std::move(data));
}

void ConnectionService::Synchronize() {
    ConnectionManager::Instance()->Synchronize();
}

}  // namespace mz
