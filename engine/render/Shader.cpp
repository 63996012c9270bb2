#include "engine/render/Shader.h"

#include <array>

namespace mz {

// Gradient4: the vertex colour is the bilinear blend of the material's four colours by
// the vertex's uv: "_Color" at top-left (0, 1), "_Color2" top-right (1, 1), "_Color3"
// bottom-left (0, 0), "_Color4" bottom-right (1, 0).
// Gradient2: "_Color" at the top (uv.y 1) to "_Color2" at the bottom (uv.y 0).
// Gradient6: down the left edge (u 0) "_Color1" at the top (v 1), "_Color2" in the middle
// (v 0.5), "_Color3" at the bottom (v 0); down the right edge (u 1) "_Color4", "_Color5",
// "_Color6" likewise; piecewise linear in v, then linear in u.
const Shader* Shader::Find(std::string_view name) {
    static const std::array<Shader, 12> shaders = {
        Shader("Unlit/Texture", BlendMode::Opaque, ColorSource::Texture),
        Shader("Unlit/Transparent", BlendMode::Alpha, ColorSource::Texture),
        Shader("Unlit/Transparent Colored", BlendMode::Alpha, ColorSource::VertexTimesTexture),
        Shader("Unlit/Additive Colored", BlendMode::Additive, ColorSource::VertexTimesTexture),
        Shader("Unlit/Premultiplied Colored", BlendMode::Premultiplied, ColorSource::VertexTimesTexture),
        Shader("Unlit/Opaque Colored", BlendMode::Opaque, ColorSource::VertexTimesTexture),
        Shader("Unlit/Gradient", BlendMode::Alpha, ColorSource::Gradient4),
        Shader("Unlit/Gradient Opaque", BlendMode::Opaque, ColorSource::Gradient4),
        Shader("Unlit/Two Colors", BlendMode::Alpha, ColorSource::Gradient2),
        Shader("Unlit/Gradient6", BlendMode::Alpha, ColorSource::Gradient6),
        Shader("Unlit/Gradient6 Opaque", BlendMode::Opaque, ColorSource::Gradient6),
        Shader("Unlit/Depth Mask", BlendMode::Alpha, ColorSource::DepthOnly),
    };
    for (const Shader& s : shaders)
        if (s.name() == name) return &s;
    return nullptr;
}

}  // namespace mz
