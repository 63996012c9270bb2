#include "engine/toolkit/SpriteCollection.h"

#include <nlohmann/json.hpp>

#include "engine/DataJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mz {
namespace {

using nlohmann::json;

std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>> cache;
    return cache;
}

bool ReadPair(const json& j, const char* key, Vector2& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

}  // namespace

namespace {

std::string& lastLoadError() {
    static std::string error;
    return error;
}

void loadFailed(std::string line) {
    Log::Error(line);
    lastLoadError() = std::move(line);
}

}  // namespace

const std::string& SpriteCollection::LastLoadError() {
    return lastLoadError();
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string file = "sprites/" + std::string(name) + ".json";
    auto text = Resources::ReadFile(file);
    if (!text) {
        loadFailed(file + ": no such sprite collection");
        return nullptr;
    }
    json j = ParseDataJsonOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_string()) {
        loadFailed(file + ": malformed sprite collection (needs an object with a \"texture\" path)");
        return nullptr;
    }
    auto texture = Texture::Load(j["texture"].get<std::string>());
    if (!texture) {
        loadFailed(file + ": atlas texture '" + j["texture"].get<std::string>() +
                   "' cannot be loaded: " + Texture::LastLoadError());
        return nullptr;
    }
    std::shared_ptr<const SpriteCollection> c = Read(j, file, std::move(texture));
    if (c) cache.emplace(std::string(name), c);
    return c;
}

void SpriteCollection::ClearCache() {
    Cache().clear();
}

void SpriteCollection::UnloadTextures() const {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.get() == this)
            it = cache.erase(it);
        else
            ++it;
    }
    if (texture_) Texture::Forget(texture_->name());
}

std::shared_ptr<SpriteCollection> SpriteCollection::Parse(const std::string& text, const std::string& file,
                                                          std::shared_ptr<Texture> texture) {
    auto fail = [&](const std::string& why) {
        loadFailed(file + ": " + why);
        return std::shared_ptr<SpriteCollection>();
    };
    if (!texture) return fail("no atlas texture");
    const json j = ParseDataJsonOrDiscarded(text);
    if (j.is_discarded() || !j.is_object()) return fail("malformed sprite collection");
    return Read(j, file, std::move(texture));
}

std::shared_ptr<SpriteCollection> SpriteCollection::Read(const json& j, const std::string& file,
                                                         std::shared_ptr<Texture> texture) {
    auto fail = [&](const std::string& why) {
        loadFailed(file + ": " + why);
        return std::shared_ptr<SpriteCollection>();
    };
    auto c = std::make_shared<SpriteCollection>();
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return fail("'name' must be a text");
        c->name_ = it->get<std::string>();
    }
    c->texture_ = std::move(texture);
    if (auto it = j.find("texelSize"); it != j.end()) {
        if (!it->is_number() || it->get<float>() <= 0) return fail("'texelSize' must be a number above 0");
        c->texelSize_ = it->get<float>();
    }
    if (auto it = j.find("material"); it != j.end()) {
        if (!it->is_string()) return fail("'material' must be a material name");
        c->material_ = Material::Load(it->get<std::string>());
        if (!c->material_)
            Log::Error(file + ": material '" + it->get<std::string>() + "' missing; using the atlas alone");
    }
    if (!c->material_) {
        c->material_ = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), c->name_);
        c->material_->SetMainTexture(c->texture_);
    }
    c->premultipliedAlpha_ = c->material_->shader()->blend() == BlendMode::Premultiplied;

    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_array()) return fail("'sprites' must be a list");
    const float texW = static_cast<float>(c->texture_->width());
    const float texH = static_cast<float>(c->texture_->height());
    const float t = c->texelSize_;
    for (const json& s : *sprites) {
        const std::string where = "sprite " + std::to_string(c->sprites_.size());
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail(where + ": needs a \"name\"");
        SpriteDefinition d;
        d.name = s["name"].get<std::string>();
        d.id = static_cast<int>(c->sprites_.size());
        float rect[4];
        const char* keys[4] = {"x", "y", "w", "h"};
        for (int k = 0; k < 4; ++k) {
            auto it = s.find(keys[k]);
            if (it == s.end() || !it->is_number_integer())
                return fail(where + " '" + d.name + "': '" + keys[k] + "' must be an integer");
            rect[k] = static_cast<float>(it->get<int>());
        }
        if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > texW ||
            rect[1] + rect[3] > texH)
            return fail(where + " '" + d.name + "': rect lies outside the atlas");
        d.atlasRect = {rect[0], rect[1], rect[2], rect[3]};
        const float w = rect[2], h = rect[3];

        Vector2 untrimmed{w, h}, trimOffset{0.0f, 0.0f};
        if (!ReadPair(s, "pivot", d.pivot) || !ReadPair(s, "untrimmed", untrimmed) ||
            !ReadPair(s, "trimOffset", trimOffset))
            return fail(where + " '" + d.name + "': 'pivot', 'untrimmed' and 'trimOffset' must be pairs of numbers");
        if (auto it = s.find("border"); it != s.end()) {
            if (!it->is_array() || it->size() != 4)
                return fail(where + " '" + d.name + "': 'border' must be [left, right, top, bottom]");
            float b[4];
            for (int k = 0; k < 4; ++k) {
                if (!(*it)[static_cast<size_t>(k)].is_number())
                    return fail(where + " '" + d.name + "': 'border' must hold numbers");
                b[k] = (*it)[static_cast<size_t>(k)].get<float>();
            }
            d.borderLeft = b[0] / w;
            d.borderRight = b[1] / w;
            d.borderTop = b[2] / h;
            d.borderBottom = b[3] / h;
        }

        d.texelSize = {t, t};
        // Kept rect inside the untrimmed one, relative to the pivot, in atlas pixels.
        const float px = d.pivot.x * untrimmed.x, py = d.pivot.y * untrimmed.y;
        const float x0 = (trimOffset.x - px) * t, x1 = (trimOffset.x + w - px) * t;
        const float y0 = (trimOffset.y - py) * t, y1 = (trimOffset.y + h - py) * t;
        d.positions = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}};
        const float u0 = rect[0] / texW, u1 = (rect[0] + w) / texW;
        const float vTop = 1.0f - rect[1] / texH, vBottom = 1.0f - (rect[1] + h) / texH;
        d.uvs = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
        d.indices = {0, 3, 1, 0, 2, 3};
        d.bounds.SetMinMax({x0, y0, 0.0f}, {x1, y1, 0.0f});
        d.untrimmedBounds.SetMinMax({-px * t, -py * t, 0.0f}, {(untrimmed.x - px) * t, (untrimmed.y - py) * t, 0.0f});
        d.material = c->material_;

        if (c->byName_.count(d.name))
            Log::Warning(file + ": sprite name '" + d.name + "' repeats; the first one is found by name");
        c->byName_.emplace(d.name, d.id);
        c->sprites_.push_back(std::move(d));
    }
    return c;
}

const SpriteDefinition* SpriteCollection::Get(int id) const {
    return id >= 0 && id < Count() ? &sprites_[static_cast<size_t>(id)] : nullptr;
}

int SpriteCollection::FindSpriteId(std::string_view spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? -1 : it->second;
}

int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    const int id = FindSpriteId(spriteName);
    if (id < 0) Log::Error("sprite collection '" + name_ + "': no sprite named '" + std::string(spriteName) + "'");
    return id;
}

const std::string& SpriteCollection::GetSpriteNameById(int id) const {
    static const std::string none;
    const SpriteDefinition* d = Get(id);
    return d ? d->name : none;
}

}  // namespace mz
