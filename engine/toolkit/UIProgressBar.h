#pragma once
// A progress bar: a value 0..1 fills a sprite. How depends on the sprite:
//   ClippedSprite   the clip rect's width is the value (left edge kept)
//   SlicedSprite    the width is value x the width it had on waking (at least its borders)
//   TiledSprite     the width is value x the width it had on waking
//   other sprites   the x scale is value x the scale it had on waking (shrinking
//                   toward the sprite's pivot)
// The sized kinds grow from their anchor: a left anchor fills from the left.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class UIProgressBar : public ComponentOf<UIProgressBar> {
public:
    float Value() const { return value_; }
    // Clamped to 0..1.
    void SetValue(float v);

    // The sprite filled (the one on the "bar" object, else on this object).
    SpriteBase* bar() const { return bar_.Get(); }

    // Parameters: "value", "bar" (path to the sprite's object).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Apply();

    float value_ = 1;
    std::string barPath_;
    Ref<SpriteBase> bar_;
    bool measured_ = false;
    Vector2 fullDimensions_{0.0f};
    Vector3 fullScale_{1.0f};
    Rect fullClip_{0, 0, 1, 1};
};

}  // namespace mz
