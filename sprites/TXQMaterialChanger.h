#pragma once
// On a quality template ("TXQChangerHalf", "TXQChangerFull"): the materials to give
// that quality's textures, taken from a texture bundle. The bundle is a packaged text
// resource {"textures": {"<name>": "<png under the assets>"}}; once opened it stays open.
//
// Change throws std::runtime_error when the bundle is missing or bad, or names no such
// texture; the materials fixed until then keep their new textures.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "sprites/TXQMaterialChangerMaterialInfo.h"

namespace mz {

class TXQMaterialChanger : public ComponentOf<TXQMaterialChanger> {
public:
    std::vector<TXQMaterialChangerMaterialInfo> materials;
    std::string bundleName;
    // The opened bundle: texture name -> asset path.
    std::map<std::string, std::string, std::less<>> assetBundle;

    void Change();
    void updateMaterial(Material& material, const TXQMaterialChangerMaterialInfo& info);

    // Parameters: "bundleName", "materials": [{"originalMaterial", "additionalMaterial",
    // "shader", "additionalShader", "colorTextureName", "alphaTextureName"}] (material
    // and shader names).
    void Load(const ComponentParams& params) override;

private:
    void OpenBundle();
};

}  // namespace mz
