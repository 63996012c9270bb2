#pragma once
// A material: a shader and named properties ("_Color", "_MainTex", "_AlphaTex", ...).
// A float "_Alpha", when set, multiplies the alpha of everything the material draws.
// Renderers share materials; MeshRenderer::material() makes a per-renderer copy.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mz {

class Material {
public:
    explicit Material(const Shader* shader, std::string name = {});
    Material(const Material& other) = default;  // a copy shares textures, owns its values

    // assets/materials/<name>.json: {"shader": str, "textures": {"_MainTex": "atlas/x.png", ...},
    // "colors": {"_Color": [r,g,b,a], ...}, "floats": {"_Alpha": 1}, "renderQueue": int}.
    // Loaded once and shared; null (logged, naming the file) when missing or bad.
    static std::shared_ptr<Material> Load(std::string_view name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* s) {
        if (s) shader_ = s;
    }

    // "_Color"; white when unset.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Color GetColor(std::string_view property) const;  // white when unset
    void SetColor(std::string_view property, const Color& c);
    bool HasColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;  // 0 when unset
    bool HasFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float v);

    // "_MainTex".
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;  // null when unset
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t);

    // Draw order among equal depths (lower first).
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }
    // Meshes drawn with this material have every vertex on a whole target pixel, so that
    // glyphs rasterised at their drawn size map one texel to one pixel.
    bool pixelSnap() const { return pixelSnap_; }
    void SetPixelSnap(bool on) { pixelSnap_ = on; }

private:
    std::string name_;
    const Shader* shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    int renderQueue_ = 3000;
    bool pixelSnap_ = false;
};

}  // namespace mz
