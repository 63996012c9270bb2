/*
 * Keeps one scroll value between 0 and 1 and recomputes the content's local position from it.
 * Place is where the position is written, starting each time from the stored resting position, so
 * rounding errors do not build up over frames. Drags and inertia go through SetOffset and notify
 * listeners when the value changes, while SetValue, ScrollTo and the length setters move the
 * content silently. Update runs a timed ScrollTo ahead of inertia, and a press or SetValue cancels
 * both.
 */
#include "engine/toolkit/UIScrollableArea.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/Collider.h"
#include "engine/toolkit/UICamera.h"

namespace mz {

// Only configuration and the current position carry over. Velocity, drag state, a running ScrollTo
// and the hooks in onScroll_ start from their defaults, so a copy begins at rest with nobody
// subscribed.
UIScrollableArea::UIScrollableArea(const UIScrollableArea& o)
    : ComponentOf<UIScrollableArea, UIItem>(o),
      deceleration(o.deceleration),
      direction_(o.direction_),
      content_(o.content_),
      contentPath_(o.contentPath_),
      restPosition_(o.restPosition_),
      hasRest_(o.hasRest_),
      contentLength_(o.contentLength_),
      visibleAreaLength_(o.visibleAreaLength_),
      value_(o.value_),
      scrollBinding_(o.scrollBinding_) {}

void UIScrollableArea::Awake() {
    // Content that is already assigned wins, then the loaded path, then the first child. With none
    // of them the area still works as a value holder, since Place does nothing without content.
    if (!content_) {
        if (!contentPath_.empty())
            content_ = UIBinding::ResolvePath(gameObject(), contentPath_);
        else if (gameObject().childCount() > 0)
            content_ = gameObject().GetChild(0);
    }
    SetContentContainer(content_.Get());
}

void UIScrollableArea::SetContentContainer(GameObject* content) {
    content_ = content;
    hasRest_ = content != nullptr;
    // The resting position must be read before Place moves the content, because every later
    // position is an offset from it.
    if (content) restPosition_ = content->transform().localPosition();
    Place();
}

float UIScrollableArea::ScrollRange() const {
    return std::max(0.0f, contentLength_ - visibleAreaLength_);
}

void UIScrollableArea::SetValue(float v) {
    velocity_ = 0;
    scrollDuration_ = 0;
    value_ = v >= 0 ? std::min(v, 1.0f) : 0.0f;  // NaN (an unscrollable range) reads as 0
    Place();
}

void UIScrollableArea::ScrollTo(float v, float seconds) {
    if (seconds <= 0) {
        SetValue(v);
        return;
    }
    // Leftover inertia is dropped here, or it would resume as soon as the timed move ends.
    velocity_ = 0;
    scrollFrom_ = value_;
    scrollTo_ = v >= 0 ? std::min(v, 1.0f) : 0.0f;
    scrollTime_ = 0;
    scrollDuration_ = seconds;
}

// The value is kept, not the offset: at value 0.5 a range of 200 puts the content 100 units along,
// and after growth to a range of 400 it sits at 200.
void UIScrollableArea::SetContentLength(float length) {
    contentLength_ = length;
    Place();
}

void UIScrollableArea::SetVisibleAreaLength(float length) {
    visibleAreaLength_ = length;
    Place();
}

void UIScrollableArea::Place() {
    // This comes before the content check, so the value falls back to 0 for an unscrollable range
    // even when no content is set.
    if (ScrollRange() <= 0) value_ = 0;
    GameObject* c = content_.Get();
    if (!c || !hasRest_) return;
    const float offset = value_ * ScrollRange();
    Vector3 p = restPosition_;
    if (direction_ == Direction::Vertical)
        p.y += offset;
    else
        p.x -= offset;
    c->transform().SetLocalPosition(p);
}

// With a range of 200, an offset of 250 is cut to 200, gives value 1 and returns true; an offset
// of exactly 200 returns false.
bool UIScrollableArea::SetOffset(float offset) {
    const float range = ScrollRange();
    const float clamped = std::clamp(offset, 0.0f, range);
    value_ = range > 0 ? clamped / range : 0.0f;
    Place();
    return clamped != offset;
}

bool UIScrollableArea::ClipContains(const Vector3& worldPoint) const {
    const auto colliders = gameObject().GetComponents<Collider>();
    // The first active collider decides alone; further colliders on the object are not consulted.
    for (const Collider* c : colliders)
        if (c->isActiveAndEnabled()) return c->HitTest(worldPoint);
    return true;
}

float UIScrollableArea::Along(const Vector3& worldPoint) const {
    // Working in the area's local space gives deltas in the same units as the content and visible
    // lengths.
    const Vector3 local = transform().InverseTransformPoint(worldPoint);
    // Content offset grows as the pointer moves up (vertical) or left (horizontal).
    return direction_ == Direction::Vertical ? local.y : -local.x;
}

void UIScrollableArea::BeginDrag(const Vector3& worldPoint) {
    dragging_ = true;
    velocity_ = 0;
    scrollDuration_ = 0;
    lastAlong_ = Along(worldPoint);
}

void UIScrollableArea::DragTo(const Vector3& worldPoint) {
    // A drag that arrives without a press starts at this very point, so its first delta is 0 and
    // the content does not jump.
    if (!dragging_) BeginDrag(worldPoint);
    const float along = Along(worldPoint);
    const float delta = along - lastAlong_;
    lastAlong_ = along;
    const float dt = UICamera::DeltaTime();
    const float before = value_;
    // The velocity below averages the old speed with this frame's: from rest, 10 units in 0.02 s
    // is 500 per second and gives 250, and a second such frame gives 375.
    SetOffset(value_ * ScrollRange() + delta);
    // Smoothed over the last frames; a pointer held still lets it die away.
    if (delta == 0)
        velocity_ *= 0.5f;
    else if (dt > 0)
        velocity_ = 0.5f * velocity_ + 0.5f * (delta / dt);
    // Pulling against an end leaves the value unchanged and so notifies nobody.
    if (value_ != before) NotifyScroll();
}

void UIScrollableArea::EndDrag() {
    dragging_ = false;
    if (std::fabs(velocity_) < kMinFlingSpeed) velocity_ = 0;
}

void UIScrollableArea::Update() {
    const float dt = UICamera::DeltaTime();
    if (dt <= 0) return;
    if (scrollDuration_ > 0) {
        scrollTime_ += dt;
        const float t = std::min(1.0f, scrollTime_ / scrollDuration_);
        // Quadratic ease-out: halfway through the time, t = 0.5 gives 0.75 of the distance.
        const float eased = 1 - (1 - t) * (1 - t);
        value_ = scrollFrom_ + (scrollTo_ - scrollFrom_) * eased;
        if (t >= 1) scrollDuration_ = 0;
        Place();
        return;
    }
    if (dragging_ || velocity_ == 0) return;
    const float before = value_;
    if (SetOffset(value_ * ScrollRange() + velocity_ * dt)) velocity_ = 0;  // stops at either end
    // At the default deceleration of 4, a frame of 0.05 s keeps 80% of the speed. The lower bound
    // of 0 stops a frame longer than 0.25 s from reversing the motion.
    velocity_ *= std::max(0.0f, 1.0f - deceleration * dt);
    // Scaling alone only shrinks the speed towards zero, so a small remainder is cut off to end
    // the motion.
    if (std::fabs(velocity_) < 1.0f) velocity_ = 0;
    if (value_ != before) NotifyScroll();
}

void UIScrollableArea::NotifyScroll() {
    onScroll_.Invoke(*this);
    // A hook may destroy this area, so the binding is sent only if it survived. Callers notify as
    // their last step for the same reason: no member is touched afterwards.
    if (!IsDestroyed()) scrollBinding_.Send(gameObject());
}

void UIScrollableArea::Load(const ComponentParams& params) {
    UIItem::Load(params);
    contentPath_ = params.String("content", contentPath_);
    // An absent key keeps the current setting for the other parameters, but an absent direction
    // goes back to vertical.
    const std::string dir = params.String("direction", "vertical");
    if (dir == "vertical")
        direction_ = Direction::Vertical;
    else if (dir == "horizontal")
        direction_ = Direction::Horizontal;
    else
        params.Fail("'direction' must be \"vertical\" or \"horizontal\"");
    contentLength_ = params.Float("contentLength", contentLength_);
    visibleAreaLength_ = params.Float("visibleAreaLength", visibleAreaLength_);
    value_ = std::clamp(params.Float("value", value_), 0.0f, 1.0f);
    deceleration = params.Float("deceleration", deceleration);
    UIBinding::Read(params, "onScroll", scrollBinding_);
}

void UIScrollableArea::RemapReferences(const CloneMap& map) {
    UIItem::RemapReferences(map);
    // The copy constructor took over the original's references, so they are passed through the map
    // to reach the cloned objects.
    content_ = map.Map(content_);
    scrollBinding_.target = map.Map(scrollBinding_.target);
}

}  // namespace mz
