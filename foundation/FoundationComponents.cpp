#include "foundation/FoundationComponents.h"

#include "engine/ComponentRegistry.h"
#include "foundation/AudioMgr.h"
#include "foundation/ObjectPoolDestroy.h"
#include "foundation/ObjectPoolRemove.h"

namespace mz {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Register<AudioMgr>("AudioMgr");
    registry.Register<ObjectPoolDestroy>("ObjectPoolDestroy");
    registry.Register<ObjectPoolRemove>("ObjectPoolRemove");
}

}  // namespace mz
