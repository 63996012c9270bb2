/*
 * Maps a pointer position on a track to a value between 0 and 1 and puts the thumb at the matching
 * point. Presses and drags both go through Follow, which reuses SetValue and then notifies if the
 * value changed. Calling SetValue directly moves the thumb without notifying.
 */
#include "engine/toolkit/UISlider.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace mz {

UISlider::UISlider(const UISlider& o)
    : ComponentOf<UISlider, UIItem>(o),
      thumb(o.thumb),
      value_(o.value_),
      length_(o.length_),
      changeBinding_(o.changeBinding_),
      thumbPath_(o.thumbPath_) {}

void UISlider::Awake() {
    if (!thumb && !thumbPath_.empty()) thumb = UIBinding::ResolvePath(gameObject(), thumbPath_);
    PlaceThumb();
}

void UISlider::SetValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    // std::clamp returns NaN unchanged because its comparisons are all false, so it needs this
    // separate test.
    if (!(value_ >= 0)) value_ = 0;  // NaN
    PlaceThumb();
}

void UISlider::SetLength(float l) {
    length_ = l;
    PlaceThumb();
}

void UISlider::PlaceThumb() {
    GameObject* t = thumb.Get();
    if (!t) return;
    Vector3 p = t->transform().localPosition();
    // With length 100, value 0.25 puts the thumb at x = -25; its y and z stay as they were.
    p.x = -length_ * 0.5f + value_ * length_;
    t->transform().SetLocalPosition(p);
}

void UISlider::Follow(const Vector3& worldPoint) {
    // A track without length has no position to read, and the division below would have a zero
    // divisor.
    if (length_ == 0) return;
    const Vector3 local = transform().InverseTransformPoint(worldPoint);
    const float before = value_;
    // The inverse of PlaceThumb: local x 25 on a length of 100 gives 0.75. Points beyond the
    // track's ends are clamped by SetValue.
    SetValue((local.x + length_ * 0.5f) / length_);
    if (value_ != before) {
        onChange_.Invoke(*this);
        // A hook may have destroyed the slider.
        if (!IsDestroyed()) changeBinding_.Send(gameObject());
    }
}

void UISlider::OnPointerDown(const Vector3& worldPoint) {
    Follow(worldPoint);
}
void UISlider::OnPointerDrag(const Vector3& worldPoint) {
    Follow(worldPoint);
}

void UISlider::Load(const ComponentParams& params) {
    UIItem::Load(params);
    value_ = std::clamp(params.Float("value", value_), 0.0f, 1.0f);
    length_ = params.Float("length", length_);
    thumbPath_ = params.String("thumb", thumbPath_);
    UIBinding::Read(params, "onChange", changeBinding_);
}

void UISlider::RemapReferences(const CloneMap& map) {
    UIItem::RemapReferences(map);
    thumb = map.Map(thumb);
    changeBinding_.target = map.Map(changeBinding_.target);
}

}  // namespace mz
