/*
 * Turns a 0..1 value into the width of a sliced sprite. Awake finds the sprite and measures the
 * empty and full widths; SetValue maps a value between them and either sets the width at once or
 * starts a tween, which calls vtuDimensionsX by name through the message table. SetValue relies on
 * those measurements, so Awake has to run first.
 */
#include "sprites/UISlicedProgressBar.h"

#include <algorithm>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void UISlicedProgressBar::Awake() {
    if (!slicedSpriteBar) {
        GameObject* at = barPath_.empty() ? &gameObject() : UIBinding::ResolvePath(gameObject(), barPath_);
        if (at) slicedSpriteBar = at->GetComponent<SlicedSprite>();
    }
    SlicedSprite* bar = slicedSpriteBar.Get();
    const SpriteDefinition* def = bar ? bar->CurrentSprite() : nullptr;
    if (!def) {
        Log::Warning("UISlicedProgressBar on '" + gameObject().HierarchyPath() + "': no sliced sprite to drive");
        return;
    }
    // Borders are fractions of the sprite's natural pixel width. Bounds 2 wide with texels of 0.02
    // give 100 pixels; borders of 0.1 each make minLength 20, and an authored width of 220 leaves
    // length 200. A value of 0.25 then gives 20 + 50 = 70.
    const float natural = def->bounds.size().x / def->texelSize.x;
    minLength = (bar->borderRight() + bar->borderLeft()) * natural;
    length = bar->dimensions().x - minLength;
}

void UISlicedProgressBar::SetValue(float v) {
    // Stored before the tween starts, so Value() reports the goal and not the width currently
    // shown.
    percent = std::clamp(v, 0.0f, 1.0f);
    vTween::Stop(&gameObject());
    const float target = minLength + percent * length;
    SlicedSprite* bar = slicedSpriteBar.Get();
    if (animateTime <= 0 || !bar) {
        vtuDimensionsX(target);
        return;
    }
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(bar->dimensions().x, target, animateTime,
                                                         vEasing::EaseType::easeInOutSine, "vtuDimensionsX"));
}

void UISlicedProgressBar::vtuDimensionsX(float width) {
    if (SlicedSprite* bar = slicedSpriteBar.Get()) bar->SetDimensions({width, bar->dimensions().y});
}

const MessageTable* UISlicedProgressBar::GetMessageTable() const {
    using E = MessageTable::Entry<UISlicedProgressBar>;
    // The name here must match the one SetValue gives the tween.
    static const MessageTable table =
        MessageTable::Of<UISlicedProgressBar>({E("vtuDimensionsX", &UISlicedProgressBar::vtuDimensionsX)});
    return &table;
}

void UISlicedProgressBar::Load(const ComponentParams& params) {
    animateTime = params.Float("animateTime", animateTime);
    barPath_ = params.String("bar", barPath_);
}

void UISlicedProgressBar::RemapReferences(const CloneMap& map) {
    slicedSpriteBar = map.Map(slicedSpriteBar);
}

}  // namespace mz
