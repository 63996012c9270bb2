/*
 * On start, passes the renderer's shared material through vAnimatorCache and assigns the result;
 * without a renderer or a material nothing changes.
 */
#include "animation/vAnimatorChangeOpaque.h"

#include "animation/vAnimatorCache.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace mz {

void vAnimatorChangeOpaque::Start() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->SetMaterial(vAnimatorCache::Instance()->GetOpaqueMaterial(renderer->sharedMaterial()));
}

}  // namespace mz
