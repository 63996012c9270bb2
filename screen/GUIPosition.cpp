/*
 * Works out anchor points on the virtual canvas, where visible y runs from 0 down to
 * -VirtualHeight, and places objects on them. GetPosition derives a point from GUIManager's
 * current sizes, and GetFinalPosition shifts that point by the object's size. The component reads
 * its anchor in Load and applies it in Awake, so changing the anchor or canvas later moves
 * nothing.
 */
#include "screen/GUIPosition.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screen/GUIManager.h"

namespace mz {
namespace {

// To the nearest integer, halves to the even one (the default rounding mode).
float Near(float x) {
    return std::nearbyint(x);
}

}  // namespace

Vector3 GUIPosition::GetPosition(const Transform& transform, ScreenPosition position) {
    GUIManager& screen = *GUIManager::Instance();
    const float vw = screen.VirtualWidth(), vh = screen.VirtualHeight();
    const float dw = screen.DesignWidth(), dh = screen.DesignHeight();
    const Vector3 own = transform.localPosition();
    switch (position) {
        case ScreenPosition::TopLeft:
            return {0.0f, 0.0f, own.z};
        case ScreenPosition::TopHalf:
            return {vw / 2, 0.0f, own.z};
        case ScreenPosition::TopRight:
            return {vw, 0.0f, own.z};
        case ScreenPosition::BottomLeft:
            return {0.0f, -vh, own.z};
        case ScreenPosition::BottomHalf:
            return {vw / 2, -vh, own.z};
        case ScreenPosition::BottomRight:
            return {vw, -vh, own.z};
        case ScreenPosition::Center:
            return {vw / 2, -vh / 2, own.z};
        case ScreenPosition::MobileWindowCont:
            // Half the spare room goes on each side, in whole units. A 1704 x 2272 canvas gives x
            // = (1704 - 1280) / 2 = 212 and y = 0.
            return {Near((vw - dw) / 2), -Near((vh - dh) / 2), own.z};
        case ScreenPosition::MiddleLeft:
            return {0.0f, -vh / 2, own.z};
        case ScreenPosition::MiddleCenter:
            return {vw / 2, -vh / 2, own.z};
        case ScreenPosition::MiddleRight:
            return {vw, -vh / 2, own.z};
        case ScreenPosition::MobileWindowContTop:
            // Centred across like MobileWindowCont, but kept at the top edge however tall the
            // canvas is.
            return {Near((vw - dw) / 2), 0.0f, own.z};
        case ScreenPosition::Zero:
        // Numbers outside the enum, which ReadScreenPosition lets through, end here too.
        default:
            return own;
    }
}

Vector3 GUIPosition::GetFinalPosition(const Transform& transform, ScreenPosition position, float width, float height) {
    const Vector3 anchor = GetPosition(transform, position);
    switch (position) {
        case ScreenPosition::TopLeft:
            return anchor + Vector3(-width, 0, 0);
        case ScreenPosition::TopHalf:
            return anchor + Vector3(0, height, 0);
        case ScreenPosition::TopRight:
            return anchor + Vector3(width, height, 0);
        case ScreenPosition::BottomLeft:
            return anchor + Vector3(-width, -height, 0);
        case ScreenPosition::BottomHalf:
            // Further down is more negative: on a 2272 canvas, a height of 300 gives y = -2272 -
            // 300 = -2572.
            return anchor + Vector3(0, -height, 0);
        case ScreenPosition::BottomRight:
            return anchor + Vector3(width, -height, 0);
        default:
            // The anchor's y is dropped, so y counts from the canvas top.
            return {anchor.x, -height, anchor.z};
    }
}

void GUIPosition::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
}

void GUIPosition::Awake() {
    // This is a local position, so it matches the canvas only under a parent whose origin is the
    // canvas's top-left.
    transform().SetLocalPosition(GetPosition(transform(), position));
}

}  // namespace mz
