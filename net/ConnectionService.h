#pragma once
// The sync client behind the data layer's connection hook: the player state's queued
// actions and the start-up's Synchronize reach ConnectionManager through it.

#include "data/ServiceHooks.h"

namespace mz {

class ConnectionService : public IConnectionService {
public:
    std::int64_t QueueAction(ActionData data) override;
    void Synchronize() override;
};

}  // namespace mz
