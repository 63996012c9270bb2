#pragma once
// One material of a quality template: which material gets which textures of the
// bundle, and with which shader.

#include <memory>
#include <string>

namespace mz {

class Material;
class Shader;

struct TXQMaterialChangerMaterialInfo {
    std::shared_ptr<Material> originalMaterial;
    std::shared_ptr<Material> additionalMaterial;  // optional: gets the same textures
    const Shader* shader = nullptr;                // for originalMaterial; null keeps its own
    const Shader* additionalShader = nullptr;
    std::string colorTextureName;
    std::string alphaTextureName;  // empty: no separate alpha
};

}  // namespace mz
