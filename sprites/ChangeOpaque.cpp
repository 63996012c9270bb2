/*
 * Gives the renderer's material an unblended shader once, when the object starts.
 */
#include "sprites/ChangeOpaque.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace mz {

void ChangeOpaque::Start() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    // Without a renderer or a material the object stays as it is.
    if (!renderer || !renderer->sharedMaterial()) {
        Log::Warning("ChangeOpaque on '" + gameObject().HierarchyPath() + "': no material to make opaque");
        return;
    }
    renderer->material()->SetShader(Shader::Find("Unlit/Texture"));
}

}  // namespace mz
