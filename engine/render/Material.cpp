/*
 * Builds materials from JSON files and keeps their named properties. Load looks in a program-wide
 * cache first; on a miss it reads the file, has Parse check it and build the material, and stores
 * the result only on success, so a failed name is read and logged again at the next request.
 * Callers loading the same name get the same object, and a change made through one pointer shows
 * for all of them until the cache is cleared.
 */
#include "engine/render/Material.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/DataJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace mz {
namespace {

// Made on the first call. The transparent std::less<> lets find() take a string_view without
// building a string.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    return cache;
}

// Writes `out` only when every element is a number. Alpha starts at 1, so [1, 0.5, 0] gives (1,
// 0.5, 0, 1).
bool ReadColor(const nlohmann::json& v, Color& out) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        f[i] = v[i].get<float>();
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// The first failure logs its reason and returns null, dropping the half-built material. A wrongly
// typed "alphaTexture", "floats" or "renderQueue" is passed over instead, leaving the defaults.
std::shared_ptr<Material> Parse(const std::string& text, const std::string& file, std::string_view name) {
    nlohmann::json j = ParseDataJsonOrDiscarded(text);
    auto fail = [&](const std::string& why) {
        Log::Error(file + ": " + why);
        return std::shared_ptr<Material>();
    };
    if (j.is_discarded() || !j.is_object()) return fail("malformed material file");
    std::string shaderName = "Unlit/Transparent Colored";
    if (auto it = j.find("shader"); it != j.end()) {
        if (!it->is_string()) return fail("'shader' must be a shader name");
        shaderName = it->get<std::string>();
    }
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) return fail("unknown shader '" + shaderName + "'");
    auto m = std::make_shared<Material>(shader, std::string(name));
    if (auto it = j.find("textures"); it != j.end()) {
        if (!it->is_object()) return fail("'textures' must be an object");
        for (auto t = it->begin(); t != it->end(); ++t) {
            if (!t->is_string()) return fail("texture '" + t.key() + "' must be a path");
            auto tex = Texture::Load(t->get<std::string>());
            if (!tex) return fail("texture '" + t.key() + "' cannot be loaded");
            m->SetTexture(t.key(), tex);
        }
    }
    // Has to follow "textures": the colour half of the pair is found by the main texture's name,
    // and the combined texture then replaces "_MainTex". Without a main texture the key has no
    // effect.
    if (auto it = j.find("alphaTexture"); it != j.end() && it->is_string() && m->mainTexture()) {
        auto tex = Texture::LoadWithAlpha(m->mainTexture()->name(), it->get<std::string>());
        if (!tex) return fail("alpha texture cannot be loaded");
        m->SetMainTexture(tex);
    }
    if (auto it = j.find("colors"); it != j.end()) {
        if (!it->is_object()) return fail("'colors' must be an object");
        for (auto c = it->begin(); c != it->end(); ++c) {
            Color col;
            if (!ReadColor(*c, col)) return fail("colour '" + c.key() + "' must be [r, g, b] or [r, g, b, a]");
            m->SetColor(c.key(), col);
        }
    }
    if (auto it = j.find("floats"); it != j.end() && it->is_object())
        for (auto f = it->begin(); f != it->end(); ++f)
            if (f->is_number()) m->SetFloat(f.key(), f->get<float>());
    // A number written as 2000.0 is a float to the JSON library, so it is skipped and the queue
    // stays 3000.
    if (auto it = j.find("renderQueue"); it != j.end() && it->is_number_integer()) m->SetRenderQueue(it->get<int>());
    return m;
}

}  // namespace

// A null shader falls back to the same default that Parse uses when the file names none.
Material::Material(const Shader* shader, std::string name)
    : name_(std::move(name)), shader_(shader ? shader : Shader::Find("Unlit/Transparent Colored")) {}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string file = "materials/" + std::string(name) + ".json";
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error(file + ": no such material");
        return nullptr;
    }
    auto m = Parse(*text, file, name);
    if (m) cache.emplace(std::string(name), m);
    return m;
}

// Drops only the cache's references: materials held elsewhere live on, and the next Load of their
// name builds a separate object.
void Material::ClearCache() {
    Cache().clear();
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, const Color& c) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), c);
    else
        it->second = c;
}

// Tells a colour set to white from an unset one, which GetColor returns alike.
bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float v) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), v);
    else
        it->second = v;
}

// Returns a reference, so the unset case needs a null pointer that outlives the call. A later
// SetTexture on a property already set changes what an earlier reference sees.
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    static const std::shared_ptr<Texture> none;
    auto it = textures_.find(property);
    return it == textures_.end() ? none : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
    auto it = textures_.find(property);
    if (it == textures_.end())
        textures_.emplace(std::string(property), std::move(t));
    else
        it->second = std::move(t);
}

}  // namespace mz
