#pragma once
// A UI item with a value 0..1 set by dragging along its track: the track runs along the
// object's local x from -length/2 (value 0) to +length/2 (value 1). The thumb (a child
// object) is moved to the value's point on the track.
//
// The change notification (hooks and the "onChange" binding) runs when the player's drag
// changes the value; setting it from code notifies nobody.

#include "engine/GameObject.h"
#include "engine/toolkit/UIItem.h"

namespace mz {

class UISlider : public ComponentOf<UISlider, UIItem> {
public:
    UISlider() = default;
    UISlider(const UISlider& o);

    float value() const { return value_; }
    // Clamped to 0..1; moves the thumb.
    void SetValue(float v);
    float length() const { return length_; }  // local units
    void SetLength(float l);

    Ref<GameObject> thumb;
    UIEvent& onChange() { return onChange_; }
    UIBinding& changeBinding() { return changeBinding_; }

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const Vector3& worldPoint) override;
    void OnPointerDrag(const Vector3& worldPoint) override;

    // Parameters: those of UIItem, "value", "length" (local units, default 100), "thumb"
    // (path), "onChange" (binding).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void PlaceThumb();
    void Follow(const Vector3& worldPoint);

    float value_ = 0;
    float length_ = 100;
    UIEvent onChange_;
    UIBinding changeBinding_;
    std::string thumbPath_;
};

}  // namespace mz
