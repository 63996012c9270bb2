/*
 * Converts between world units and target pixels for an orthographic view, and tracks the enabled
 * cameras. Pixel sizes come from the target texture if set, else from the current world's screen,
 * and rect scales them to the camera's share; aspect, mappings and bounds derive from these.
 * OnEnable and OnDisable maintain one list for all worlds, which AllCameras filters and sorts and
 * Main searches in that order.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"

namespace mz {

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : World::Current().screenWidth();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : World::Current().screenHeight();
}

// Shape of the camera's own share, not of the whole target: half the width of 1920 x 1080 gives
// 960 / 1080, about 0.89. A share without height yields 1 instead of a division by zero.
float Camera::aspect() const {
    const float w = static_cast<float>(pixelWidth()) * rect.width;
    const float h = static_cast<float>(pixelHeight()) * rect.height;
    return h > 0 ? w / h : 1.0f;
}

Camera::ScreenMapping Camera::WorldToScreenMapping() const {
    ScreenMapping m;
    m.origin = gameObject().transform().position();
    m.halfW = orthographicSize * aspect();
    // orthographicSize is half the visible height in world units; the width follows from the
    // aspect.
    m.halfH = orthographicSize;
    m.vpX = rect.x * static_cast<float>(pixelWidth());
    m.vpY = rect.y * static_cast<float>(pixelHeight());
    m.vpW = rect.width * static_cast<float>(pixelWidth());
    m.vpH = rect.height * static_cast<float>(pixelHeight());
    return m;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreenMapping()(world);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 p = gameObject().transform().position();
    const float halfW = orthographicSize * aspect(), halfH = orthographicSize;
    const float vpX = rect.x * static_cast<float>(pixelWidth()), vpY = rect.y * static_cast<float>(pixelHeight());
    const float vpW = rect.width * static_cast<float>(pixelWidth()),
                vpH = rect.height * static_cast<float>(pixelHeight());
    // With the camera at x 0, halfW 5 and a viewport 1000 pixels wide from 0, screen x 750 gives
    // -5 + 0.75 * 10 = 2.5. An empty viewport divides by 1 instead of 0.
    const float wx = (p.x - halfW) + (screen.x - vpX) / (vpW > 0 ? vpW : 1) * 2 * halfW;
    const float wy = (p.y - halfH) + (screen.y - vpY) / (vpH > 0 ? vpH : 1) * 2 * halfH;
    return {wx, wy, p.z + screen.z};
}

Bounds Camera::ViewBounds() const {
    const Vector3 p = gameObject().transform().position();
    const float halfW = orthographicSize * aspect(), halfH = orthographicSize;
    Bounds b;
    // Everything in front of the camera, up to a far plane well past any 2D layout.
    b.SetMinMax({p.x - halfW, p.y - halfH, p.z}, {p.x + halfW, p.y + halfH, p.z + 1.0e6f});
    return b;
}

namespace {

// Enabled cameras on active objects, of every world, in no particular order.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    // Also sweeps out references whose camera is gone.
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

std::vector<Camera*> Camera::AllCameras() {
    World& world = World::Current();
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Enabled())
        if (c && &c->gameObject().world() == &world && c->isActiveAndEnabled()) out.push_back(c.Get());
    if (out.size() > 1) {
        // By depth; cameras of equal depth in hierarchy order.
        std::vector<std::pair<Camera*, std::vector<int>>> keyed;
        // Keys are built once per camera, before sorting, and compare element by element: {0, 2}
        // comes before {1}. They settle equal depths, whose order std::sort alone would not keep.
        for (Camera* c : out) keyed.emplace_back(c, world.HierarchyKey(c->gameObject()));
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.first->depth != b.first->depth ? a.first->depth < b.first->depth : a.second < b.second;
        });
        for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].first;
    }
    return out;
}

// With several tagged cameras the one of lowest depth wins; null when the current world has none.
Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Load(const ComponentParams& params) {
    orthographicSize = params.Float("orthographicSize", orthographicSize);
    depth = params.Float("depth", depth);
    if (const DataValue* mask = params.Raw("cullingMask")) {
        if (mask->IsInteger()) {
            cullingMask = mask->As<unsigned>();
        } else if (mask->IsArray()) {
            // A list replaces the old mask: layers 0 and 5 give 1 | 32 = 33, and an empty list
            // gives 0.
            cullingMask = 0;
            for (const DataValue& layer : *mask) {
                // The upper limit matters because shifting a 32-bit value by 32 or more is
                // undefined.
                if (!layer.IsInteger() || layer.AsInt() < 0 || layer.AsInt() > 31)
                    params.Fail("'cullingMask' layers must be integers from 0 to 31");
                cullingMask |= 1u << layer.AsInt();
            }
        } else {
            params.Fail("'cullingMask' must be a bit mask or a list of layers");
        }
    }
    // The fallback here is the fixed "color", while the other settings fall back to the camera's
    // present values.
    const std::string clear = params.String("clear", "color");
    if (clear == "color")
        clearFlags = CameraClear::SolidColor;
    else if (clear == "depth")
        clearFlags = CameraClear::DepthOnly;
    else if (clear == "nothing")
        clearFlags = CameraClear::Nothing;
    else
        params.Fail("'clear' must be \"color\", \"depth\" or \"nothing\"");
    backgroundColor = params.ColorValue("background", backgroundColor);
    const Vector4 r = params.Vec4("rect", {rect.x, rect.y, rect.width, rect.height});
    rect = {r.x, r.y, r.z, r.w};
}

}  // namespace mz
