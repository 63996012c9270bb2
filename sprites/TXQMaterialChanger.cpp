/*
 * Gives a list of materials the textures that a JSON bundle names for them. Load fills the list
 * and the bundle name from scene parameters; Change then reads the bundle into a name-to-path map
 * and walks the list, and updateMaterial looks its paths up in that map. The map has to be filled
 * before updateMaterial runs, which Change sees to by opening the bundle first. Failures travel as
 * exceptions, so the first bad entry ends the walk.
 */
#include "sprites/TXQMaterialChanger.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "foundation/Utils.h"

namespace mz {

// Reads and checks the text on every call, so a second Change picks the bundle up anew.
void TXQMaterialChanger::OpenBundle() {
    Utils::DebugLog("Loading asssetbundle " + bundleName);
    const std::string text = Resources::LoadText(bundleName);
    if (text.empty()) throw std::runtime_error("texture bundle '" + bundleName + "' is missing");
    // The last argument turns parse exceptions off: malformed text comes back as a discarded value
    // and is reported below with the bundle's name.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: indexing a const JSON object by a key it lacks is undefined,
    // so contains must come before the lookup.
    if (j.is_discarded() || !j.is_object() || !j.contains("textures") || !j["textures"].is_object())
        throw std::runtime_error("texture bundle '" + bundleName + "' is not a {\"textures\": {...}} text");
    // Cleared only after the checks, so a text rejected above leaves the earlier map as it was.
    assetBundle.clear();
    for (auto it = j["textures"].begin(); it != j["textures"].end(); ++it) {
        if (!it.value().is_string())
            throw std::runtime_error("texture bundle '" + bundleName + "': '" + it.key() + "' names no file");
        assetBundle.emplace(it.key(), it.value().get<std::string>());
    }
}

// Opening the bundle before the loop means that a missing or malformed one throws before a
// material is touched.
void TXQMaterialChanger::Change() {
    OpenBundle();
    for (const TXQMaterialChangerMaterialInfo& info : materials) {
        if (!info.originalMaterial) throw std::runtime_error("quality template: a material that does not exist");
        // The shader is set before the texture names are looked up, so it stays set even when
        // updateMaterial then throws.
        if (info.shader) info.originalMaterial->SetShader(info.shader);
        updateMaterial(*info.originalMaterial, info);
        if (info.additionalMaterial) {
            if (info.additionalShader) info.additionalMaterial->SetShader(info.additionalShader);
            updateMaterial(*info.additionalMaterial, info);
        }
    }
}

// Looks up and loads everything first and sets textures last, so a missing name or file throws
// while the material still has its old ones.
void TXQMaterialChanger::updateMaterial(Material& material, const TXQMaterialChangerMaterialInfo& info) {
    auto path = [&](const std::string& name) {
        auto it = assetBundle.find(name);
        if (it == assetBundle.end())
            throw std::runtime_error("texture bundle '" + bundleName + "' holds no texture '" + name + "'");
        return it->second;
    };
    const std::string colorPath = path(info.colorTextureName);
    Utils::DebugLog("Loading color %s", info.colorTextureName);
    std::shared_ptr<Texture> color;
    std::shared_ptr<Texture> alpha;
    // With an alpha name the file is used twice: merged into the main texture and, on its own, as
    // _AlphaTex. Without one, _AlphaTex is left as it is.
    if (!info.alphaTextureName.empty()) {
        const std::string alphaPath = path(info.alphaTextureName);
        Utils::DebugLog("Loading alpha %s", info.alphaTextureName);
        alpha = Texture::Load(alphaPath);
        // Our renderer reads alpha from the main texture: it gets the two combined.
        color = Texture::LoadWithAlpha(colorPath, alphaPath);
    } else {
        color = Texture::Load(colorPath);
    }
    if (!color || (!info.alphaTextureName.empty() && !alpha))
        throw std::runtime_error("texture bundle '" + bundleName + "': '" + colorPath + "' cannot be loaded");
    Utils::DebugLog("Changing main texture to %s: %d x %d", info.colorTextureName, color->width(), color->height());
    material.SetMainTexture(color);
    if (alpha) {
        Utils::DebugLog("Changing alpha texture to %s: %d x %d", info.alphaTextureName, alpha->width(),
                        alpha->height());
        material.SetTexture("_AlphaTex", alpha);
    }
}

void TXQMaterialChanger::Load(const ComponentParams& params) {
    bundleName = params.String("bundleName", bundleName);
    const DataValue* list = params.Raw("materials");
    if (!list) return;
    if (!list->IsArray()) params.Fail("'materials' must be a list");
    // Replaces the list instead of adding to it; when "materials" is absent, the return above
    // keeps the present list.
    materials.clear();
    for (const DataValue& m : *list) {
        if (!m.IsObject()) params.Fail("'materials' must hold objects");
        // Yields an empty string for an absent key and for a value that is not a string, so both
        // count as not set. An entry without originalMaterial is still stored and makes Change
        // throw when its turn comes.
        auto text = [&](const char* key) {
            const DataValue* value = m.Find(key);
            return value && value->IsString() ? std::string(value->AsString()) : std::string();
        };
        TXQMaterialChangerMaterialInfo info;
        if (const std::string n = text("originalMaterial"); !n.empty()) info.originalMaterial = Material::Load(n);
        if (const std::string n = text("additionalMaterial"); !n.empty()) info.additionalMaterial = Material::Load(n);
        if (const std::string n = text("shader"); !n.empty()) info.shader = Shader::Find(n);
        if (const std::string n = text("additionalShader"); !n.empty()) info.additionalShader = Shader::Find(n);
        info.colorTextureName = text("colorTextureName");
        info.alphaTextureName = text("alphaTextureName");
        materials.push_back(std::move(info));
    }
}

}  // namespace mz
