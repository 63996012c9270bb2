#pragma once
// Counts a text's number to a new value (Start); the component it adds to the text's
// object receives the tween's steps.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"

namespace mz {

class AnimateTextNumber : public ComponentOf<AnimateTextNumber> {
public:
    Ref<SpriteText> text;

    // Nothing when the text already shows toVal; seconds, linear.
    static void Start(SpriteText* target, int toVal, float time);
    // Tween receiver: the value to the nearest integer (halves to even), grouped.
    void updateText(float val);

    const MessageTable* GetMessageTable() const override;
};

}  // namespace mz
