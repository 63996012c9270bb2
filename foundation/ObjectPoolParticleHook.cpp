/*
 * Holds at most one particle hook in a function-local static, built on first use; installing
 * another replaces it, and the slot shares ownership.
 */
#include "foundation/ObjectPoolParticleHook.h"

namespace mz {
namespace {

std::shared_ptr<ObjectPoolParticleHook>& Slot() {
    static std::shared_ptr<ObjectPoolParticleHook> hook;
    return hook;
}

}  // namespace

void ObjectPoolParticleHook::Install(std::shared_ptr<ObjectPoolParticleHook> hook) {
    Slot() = std::move(hook);
}

ObjectPoolParticleHook* ObjectPoolParticleHook::Installed() {
    return Slot().get();
}

}  // namespace mz
