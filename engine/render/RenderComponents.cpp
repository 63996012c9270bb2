/*
 * Registers the rendering component classes, one macro call for each, with the registry the caller
 * passes in.
 */
#include "engine/render/RenderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace mz {

void RegisterRenderComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, MeshFilter);
    MZ_REGISTER_COMPONENT(registry, MeshRenderer);
    MZ_REGISTER_COMPONENT(registry, Camera);
}

}  // namespace mz
