/*
 * Swaps the shader on the renderer's material at start and then has nothing more to do.
 */
#include "sprites/ChangeGradientOpaque.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace mz {

void ChangeGradientOpaque::Start() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    // The test goes through sharedMaterial(), so no copy is made just to look.
    if (!renderer || !renderer->sharedMaterial()) {
        Log::Warning("ChangeGradientOpaque on '" + gameObject().HierarchyPath() + "': no material to make opaque");
        return;
    }
    renderer->material()->SetShader(Shader::Find("Unlit/Opaque Colored"));
}

}  // namespace mz
