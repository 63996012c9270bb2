#pragma once
// Shaders by name. Our renderer has no programmable stages: a shader is a blend
// state plus how the vertex colours, the material colour and the texture combine.

#include <string>
#include <string_view>

namespace mz {

enum class BlendMode {
    Opaque,         // no blending: the source replaces what is below
    Alpha,          // source-over with straight alpha
    Additive,       // source * alpha added
    Premultiplied,  // source-over with premultiplied colour
};

enum class ColorSource {
    VertexTimesTexture,  // texture * vertex colour * "_Color"
    Texture,             // texture * "_Color" (vertex colours ignored)
    Gradient4,           // vertex colour = blend of "_Color".."_Color4" by the vertex's uv (see Shader.cpp)
    Gradient2,           // texture * vertex colour * blend of "_Color" (top) to "_Color2" (bottom) by uv.y
    Gradient6,           // vertex colour = blend of "_Color1".."_Color6" by the vertex's uv (see Shader.cpp)
    DepthOnly,           // draws nothing visible (masks)
};

class Shader {
public:
    // The shader of that name; unknown names give null (the caller logs).
    // Known: "Unlit/Texture" (opaque, textured), "Unlit/Transparent Colored"
    // (alpha-blended, vertex colours; the toolkit's default), "Unlit/Additive Colored",
    // "Unlit/Premultiplied Colored", "Unlit/Opaque Colored" (vertex colours, no blending),
    // "Unlit/Gradient" and "Unlit/Gradient Opaque", "Unlit/Two Colors" (alpha-blended
    // two-colour background), "Unlit/Depth Mask".
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return name_; }
    BlendMode blend() const { return blend_; }
    ColorSource colorSource() const { return source_; }

    Shader(std::string name, BlendMode blend, ColorSource source)
        : name_(std::move(name)), blend_(blend), source_(source) {}

private:
    std::string name_;
    BlendMode blend_;
    ColorSource source_;
};

}  // namespace mz
