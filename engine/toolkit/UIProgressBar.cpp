/*
 * Scales one sprite dimension by the stored value, measuring the full size once and working from
 * that each time. Values set before Awake has found the sprite are kept and shown by its Apply.
 */
#include "engine/toolkit/UIProgressBar.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/TiledSprite.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void UIProgressBar::Awake() {
    if (!bar_) {
        if (GameObject* o = UIBinding::ResolvePath(gameObject(), barPath_)) bar_ = o->GetComponent<SpriteBase>();
    }
    Apply();
}

void UIProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // NaN passes through clamp because its comparisons are false, and fails this one too, which
    // gives 0.
    value_ = v >= 0 ? v : 0;  // NaN reads as empty
    Apply();
}

void UIProgressBar::Apply() {
    SpriteBase* s = bar_.Get();
    if (!s) return;
    auto* clipped = dynamic_cast<ClippedSprite*>(s);
    auto* sliced = dynamic_cast<SlicedSprite*>(s);
    auto* tiled = dynamic_cast<TiledSprite*>(s);
    // Measured once, before the first resize. Measuring again would shrink the bar step by step:
    // 200 wide at 0.5 becomes 100, then 50.
    if (!measured_) {
        measured_ = true;
        if (clipped) fullClip_ = clipped->clipRect();
        if (sliced) fullDimensions_ = sliced->dimensions();
        if (tiled) fullDimensions_ = tiled->dimensions();
        fullScale_ = s->scale();
    }
    if (clipped) {
        Rect r = fullClip_;
        r.width = fullClip_.width * value_;
        clipped->SetClipRect(r);
    } else if (sliced) {
        float minWidth = 0;
        if (const SpriteDefinition* def = sliced->CurrentSprite())
            minWidth = (sliced->borderLeft() + sliced->borderRight()) * def->NaturalPixelSize().x;
        sliced->SetDimensions({std::max(minWidth, fullDimensions_.x * value_), fullDimensions_.y});
    } else if (tiled) {
        tiled->SetDimensions({fullDimensions_.x * value_, fullDimensions_.y});
    } else {
        s->SetScale({fullScale_.x * value_, fullScale_.y, fullScale_.z});
    }
}

void UIProgressBar::Load(const ComponentParams& params) {
    value_ = std::clamp(params.Float("value", value_), 0.0f, 1.0f);
    barPath_ = params.String("bar", barPath_);
}

void UIProgressBar::RemapReferences(const CloneMap& map) {
    bar_ = map.Map(bar_);
}

}  // namespace mz
