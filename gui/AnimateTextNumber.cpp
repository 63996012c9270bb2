/*
 * Counts a displayed number towards a target by a linear tween that sends each step by name to a
 * component on the text's own object, which rounds it and writes it back.
 */
#include "gui/AnimateTextNumber.h"

#include <cmath>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/GameObject.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {

const MessageTable* AnimateTextNumber::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<AnimateTextNumber>({
        MessageTable::Entry<AnimateTextNumber>("updateText", &AnimateTextNumber::updateText),
    });
    return &table;
}

void AnimateTextNumber::Start(SpriteText* target, int toVal, float time) {
    if (!target) return;
    const int from = Utils::ParseInt(target->Text());
    if (from == toVal) return;
    GameObject* o = &target->gameObject();
    // A count still running would go on writing its own steps over the new ones.
    vTween::Stop(o);
    vTween::AddTween(o, vTweenParams::BuildF(static_cast<float>(from), static_cast<float>(toVal), time,
                                             vEasing::EaseType::linear, "updateText"));
    // The component stays after a count, so a later one reuses it with the text it already holds.
    if (!o->GetComponent<AnimateTextNumber>()) o->AddComponent<AnimateTextNumber>()->text = target;
}

void AnimateTextNumber::updateText(float val) {
    if (text) text->SetText(T::FormatNumber(static_cast<int>(std::nearbyint(val))));
}

}  // namespace mz
