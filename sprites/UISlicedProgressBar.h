#pragma once
// Drives a sliced sprite as a progress bar: a value 0..1 sets its width between its two
// end caps (empty) and its authored width (full), at once or eased over animateTime.
// The caps and the full length are measured when it wakes.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class SlicedSprite;

class UISlicedProgressBar : public ComponentOf<UISlicedProgressBar> {
public:
    Ref<SlicedSprite> slicedSpriteBar;  // the object's own sliced sprite when not set
    float animateTime = 0;              // seconds; 0 or less: at once

    float Value() const { return percent; }
    // Clamped to 0..1; stops this object's running tweens first, so a new value starts
    // from wherever the bar is.
    void SetValue(float v);
    float Length() const { return length; }
    float MinLength() const { return minLength; }
    // Tween receiver: the bar's width in atlas pixels, its height kept.
    void vtuDimensionsX(float width);

    const MessageTable* GetMessageTable() const override;
    // Parameters: "animateTime", "bar" (path from this object to the sliced sprite).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    float percent = 1;
    float length = 0, minLength = 0;  // atlas pixels
    std::string barPath_;
};

}  // namespace mz
