/*
 * Captures one object's transform, layer, tag, components and particle start settings, then puts
 * them back once and removes itself.
 */
#include "foundation/ObjectPoolRollback.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/ObjectPoolParticleHook.h"

namespace mz {

void ObjectPoolRollback::Record() {
    GameObject& go = gameObject();
    const Transform& t = go.transform();
    originalPosition = t.localPosition();
    originalRotation = t.localRotation();
    originalScale = t.localScale();
    originalLayer = go.layer();
    originalTag = go.tag();
    originalComponents.clear();
    // This component is on the list too, so the clean-up loop in Rollback does not destroy the
    // record while it runs.
    for (const auto& c : go.components()) originalComponents.insert(c->InstanceId());
    hasParticles_ = false;
    if (ObjectPoolParticleHook* particles = ObjectPoolParticleHook::Installed()) {
        if (auto settings = particles->Read(go)) {
            hasParticles_ = true;
            psSize = settings->startSize;
            psSpeed = settings->startSpeed;
            // Started only after its settings are read, so the record holds the values from before
            // playing.
            particles->Play(go);
        }
    }
}

void ObjectPoolRollback::Rollback() {
    GameObject& go = gameObject();
    go.SetLayer(originalLayer);
    go.SetTag(originalTag);
    Transform& t = go.transform();
    t.SetLocalPosition(originalPosition);
    t.SetLocalRotation(originalRotation);
    t.SetLocalScale(originalScale);
    // Collected first: destroying changes the component list.
    std::vector<Component*> added;
    for (const auto& c : go.components())
        if (!originalComponents.count(c->InstanceId())) added.push_back(c.get());
    for (Component* c : added) go.world().DestroyImmediate(c);
    if (hasParticles_) {
        // Looked up again, because the hook may have been uninstalled since Record.
        if (ObjectPoolParticleHook* particles = ObjectPoolParticleHook::Installed())
            particles->Reset(go, ObjectPoolParticleHook::Settings{psSize, psSpeed});
    }
    // Deferred destruction, since this method is still running on the object.
    go.world().Destroy(this);
}

}  // namespace mz
