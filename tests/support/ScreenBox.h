#pragma once
// Where an object's mesh (a text's glyphs, a sprite's quads) lands on the screen.

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace mz::test {

// In pixels from the top-left; empty (x0 > x1) when the object has no mesh.
struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Empty() const { return x0 > x1; }
    // Inside `o` with at least `margin` pixels to spare on each side.
    bool Inside(const ScreenBox& o, float margin) const {
        return x0 >= o.x0 + margin && x1 <= o.x1 - margin && y0 >= o.y0 + margin && y1 <= o.y1 - margin;
    }
    std::string Describe() const {
        return "[" + std::to_string(static_cast<int>(x0)) + ", " + std::to_string(static_cast<int>(y0)) + " .. " +
               std::to_string(static_cast<int>(x1)) + ", " + std::to_string(static_cast<int>(y1)) + "]";
    }

    // The box of `o`'s mesh as `camera` shows it on a screen `screenHeight` pixels high.
    static ScreenBox Of(const GameObject* o, const Camera& camera, int screenHeight) {
        ScreenBox b;
        auto* filter = o ? o->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh()) return b;
        for (const Vector3& v : filter->sharedMesh()->vertices) {
            const Vector3 s = camera.WorldToScreenPoint(o->transform().TransformPoint(v));
            const float y = static_cast<float>(screenHeight) - s.y;
            b.x0 = std::min(b.x0, s.x);
            b.x1 = std::max(b.x1, s.x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
        return b;
    }
};

}  // namespace mz::test
