#pragma once
// What the render system hands to a back end: batches of screen-space triangles,
// each with one texture and one blend state. The SDL back end (engine_sdl or the
// software surface) and the test recorder implement it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mz {

struct DrawVertex {
    Vector2 position;  // target pixels, origin top-left, y down
    Color32 color;
    Vector2 uv;
};

struct DrawBatch {
    const Texture* texture = nullptr;  // null: untextured
    BlendMode blend = BlendMode::Alpha;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Starts drawing into the screen (target null) or a render texture.
    virtual void BeginTarget(RenderTexture* target, int width, int height) = 0;
    virtual void Clear(const Color& color) = 0;
    virtual void SetViewport(const Rect& pixels) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    // Finishes a render-texture target (its pixels become readable).
    virtual void EndTarget() = 0;
    virtual void Present() = 0;
    // The screen's last frame as RGBA rows from the top, opaque as a screen shows it; empty
    // when unsupported.
    virtual std::vector<std::uint8_t> ReadScreenPixels(int& width, int& height) = 0;
};

}  // namespace mz
