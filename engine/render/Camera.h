#pragma once
// An orthographic camera looking down +z from its position: it sees x in
// [-size * aspect, size * aspect] and y in [-size, size] around its position (size is
// half the view's height in world units) and draws what is farther first.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace mz {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.0f;
    float depth = 0.0f;          // cameras draw in increasing depth
    unsigned cullingMask = ~0u;  // bit n: layer n is drawn
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    Rect rect{0, 0, 1, 1};                         // normalised viewport on the target
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // Target size in pixels (the screen's, or the target texture's).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Pixel coordinates: origin bottom-left, y up; z of a screen point is the distance
    // from the camera along its view.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // What WorldToScreenPoint does, taken once for many points (the camera unchanged).
    struct ScreenMapping {
        Vector3 origin{0.0f};  // the camera's world position
        float halfW = 1, halfH = 1, vpX = 0, vpY = 0, vpW = 1, vpH = 1;
        Vector3 operator()(const Vector3& world) const {
            const float sx = (world.x - (origin.x - halfW)) / (2 * halfW) * vpW + vpX;
            const float sy = (world.y - (origin.y - halfH)) / (2 * halfH) * vpH + vpY;
            return {sx, sy, world.z - origin.z};
        }
    };
    ScreenMapping WorldToScreenMapping() const;
    // The world box the camera sees (unbounded in z beyond its position).
    Bounds ViewBounds() const;
    // Layers are 0..31; any other number is seen by no camera.
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    // All enabled cameras on active objects, by increasing depth.
    static std::vector<Camera*> AllCameras();
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    // Parameters: "orthographicSize", "depth", "cullingMask" (int or list of layers),
    // "clear" ("color", "depth", "nothing"), "background" (colour), "rect" [x, y, w, h].
    void Load(const ComponentParams& params) override;

protected:
    // Enabled cameras on active objects are listed as they come and go, so that finding
    // them each frame does not walk the whole world.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mz
