/*
 * Enters in the given registry the component types that data may name: the audio manager as well
 * as the two pool markers.
 */
#include "foundation/FoundationComponents.h"

#include "engine/ComponentRegistry.h"
#include "foundation/AudioMgr.h"
#include "foundation/ObjectPoolDestroy.h"
#include "foundation/ObjectPoolRemove.h"

namespace mz {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, AudioMgr);
    MZ_REGISTER_COMPONENT(registry, ObjectPoolDestroy);
    MZ_REGISTER_COMPONENT(registry, ObjectPoolRemove);
}

}  // namespace mz
