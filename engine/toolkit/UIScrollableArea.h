#pragma once
// A scrollable list: a content object moved inside a visible area by dragging, with
// inertia after the drag.
//
// Lengths are the area's local units along its direction. The scroll value runs 0..1
// over the range (content length - visible length); the content sits at its resting
// position plus (vertical) value x range up, or (horizontal) value x range to the
// left. So with rows laid out downwards from y = 0, value 0 shows the top and 1 the
// bottom. Content no longer than the visible area does not scroll (value 0).
//
// The area's own collider is its visible area: taps on content outside it reach nothing
// (the UI camera clips them), and drags on empty space inside it scroll. A press on an
// item of the content that moves farther than the UI camera's drag threshold becomes a
// scroll. The scroll notification (hooks and the "onScroll" binding) runs when the
// player moves the content (dragging or inertia); setting the value from code notifies
// nobody. Motion uses the UI time (unscaled).

#include <string>

#include "engine/GameObject.h"
#include "engine/toolkit/UIItem.h"

namespace mz {

class UIScrollableArea : public ComponentOf<UIScrollableArea, UIItem> {
public:
    enum class Direction { Vertical, Horizontal };

    UIScrollableArea() = default;
    UIScrollableArea(const UIScrollableArea& o);

    float Value() const { return value_; }
    // Clamped to 0..1 (0 when not scrollable); stops inertia and any ScrollTo.
    void SetValue(float v);
    // Moves to the value over `seconds` (eased out; at once for 0 or less).
    void ScrollTo(float v, float seconds = 0);
    float ContentLength() const { return contentLength_; }
    void SetContentLength(float length);
    float VisibleAreaLength() const { return visibleAreaLength_; }
    void SetVisibleAreaLength(float length);
    // Content length - visible length, at least 0.
    float ScrollRange() const;
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }

    GameObject* contentContainer() const { return content_.Get(); }
    void SetContentContainer(GameObject* content);

    // Whether a world point lies inside the visible area (true without a collider).
    bool ClipContains(const Vector3& worldPoint) const;
    // Local units per second of the content after a drag.
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

    // Slower releases (local units per second) do not fling.
    static constexpr float kMinFlingSpeed = 20.0f;
    // Deceleration of inertia: the velocity falls by this fraction per second.
    float deceleration = 4.0f;

    UIEvent& onScroll() { return onScroll_; }
    UIBinding& scrollBinding() { return scrollBinding_; }

    // Drags, in world space (the UI camera calls these).
    void BeginDrag(const Vector3& worldPoint);
    void DragTo(const Vector3& worldPoint);
    void EndDrag();

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Vector3& worldPoint) override { BeginDrag(worldPoint); }
    void OnPointerDrag(const Vector3& worldPoint) override { DragTo(worldPoint); }
    void OnPointerUp(const Vector3&) override { EndDrag(); }

    // Parameters: those of UIItem, "content" (path, default the first child), "direction"
    // ("vertical" or "horizontal"), "contentLength", "visibleAreaLength", "value",
    // "deceleration", "onScroll" (binding).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float Along(const Vector3& worldPoint) const;
    // Sets the offset (local units, clamped to the range) and places the content; true
    // when it was clamped.
    bool SetOffset(float offset);
    void Place();
    void NotifyScroll();

    Direction direction_ = Direction::Vertical;
    Ref<GameObject> content_;
    std::string contentPath_;
    Vector3 restPosition_{0.0f};
    bool hasRest_ = false;
    float contentLength_ = 0, visibleAreaLength_ = 0;
    float value_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    float lastAlong_ = 0;
    float scrollFrom_ = 0, scrollTo_ = 0, scrollTime_ = 0, scrollDuration_ = 0;
    UIEvent onScroll_;
    UIBinding scrollBinding_;
};

}  // namespace mz
