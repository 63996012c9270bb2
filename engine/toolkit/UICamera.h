#pragma once
// The UI camera: a component on an object with a Camera. Each frame (its Update) it
// turns the frame's touches into UI item events by testing the colliders on the layers
// its camera sees.
//
// Hit test: the screen point becomes a world point through each UI camera, highest
// camera depth first; the first camera whose view holds a hit decides. Of the enabled
// colliders on active objects in front of the camera that contain the point (and lie
// inside the visible area of every scrollable area above them), the front-most wins:
// the smallest world z, then the later in hierarchy (draw) order. It wins even without
// a UI item on its object, so a backdrop collider blocks what lies behind it.
//
// Events (see UIItem.h): Press when a touch begins on an item, Up and Press again as a
// held pointer slides off and back on, Up / Release / Click as it lifts, Over and Out
// as the mouse moves with no touch down (so touch screens never hover). A press that
// moves farther than dragThreshold screen pixels inside a scrollable area becomes a
// scroll, unless the item follows drags itself (sliders).
//
// With several UI cameras the one of highest depth processes the input for all of them,
// once per frame. Main thread only.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace mz {

class Camera;
class Collider;
class UIItem;
class UIScrollableArea;

class UICamera : public ComponentOf<UICamera> {
public:
    struct Hit {
        Ref<Collider> collider;
        Ref<UIItem> item;  // the UI item on the collider's object, if any
        Vector3 worldPoint{0.0f};
        Ref<UICamera> camera;
    };

    float dragThreshold = 8.0f;  // screen pixels
    bool mouseHover = true;

    Camera* camera() const;

    // The UI camera that processes input this frame (highest depth); null when none.
    static UICamera* Leader();
    // The front-most collider under a screen point (pixels, origin bottom-left) through all
    // UI cameras; false when nothing is there.
    static bool Raycast(const Vector2& screenPoint, Hit& hit);
    // The enabled UI item under a screen point; null when there is none or something
    // without an enabled item is in front.
    static UIItem* ItemAt(const Vector2& screenPoint);
    // What the last touch that began hit (empty when it hit nothing).
    static const Hit& lastHit();
    // The item the mouse is over; null when none.
    static UIItem* hoveredItem();
    // The UI's frame time: unscaled seconds.
    static float DeltaTime();

    // Parameters: "dragThreshold" (pixels), "mouseHover".
    void Load(const ComponentParams& params) override;

protected:
    void Update() override;

private:
    struct Pointer {
        int finger = 0;
        Ref<UIItem> item;            // the pressed item; null once handed to a scroll
        Ref<UICamera> camera;        // the camera the press went through
        Ref<UIScrollableArea> area;  // the area a moving press turns into a scroll of
        Vector2 start{0.0f};
        bool over = true;  // the pointer is over its item
        bool scrolling = false;
    };

    bool RaycastThis(const Vector2& screenPoint, Hit& hit) const;
    Vector3 WorldPoint(const Pointer& p, const Vector2& screenPoint) const;
    void Process();
    void Begin(int finger, const Vector2& position);
    void Move(Pointer& p, const Vector2& position);
    void End(Pointer& p, const Vector2& position, bool canceled);
    void Hover();

    std::vector<Pointer> pointers_;
    Hit lastHit_;
    Ref<UIItem> hover_;
    bool mouseSeen_ = false;
    Vector2 lastMouse_{0.0f};
    int processedFrame_ = -1;
};

}  // namespace mz
