#pragma once
// The tutorial character with its speech bubble (the root of the template
// "TutorialCreature"). The bubble has two layouts: text only, or text with a Continue
// button; with the button a tap catcher behind the bubble is on, so only the button
// reacts. The button runs the step's callback once; a character being removed takes no
// more presses.

#include <functional>
#include <string>

#include "animation/vEasing.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "tutorials/TutorialCreatureData.h"

namespace mz {

class TutorialCreature : public ComponentOf<TutorialCreature, Component> {
public:
    Ref<GameObject> bubbleCont, normalTextCont, buttonTextCont, colliderBg;
    Ref<SpriteText> bubbleTextNormal, bubbleTextButton, continueText;
    Ref<GameObject> idle;  // the character's body, which bobs while it is shown
    int wrap = 0;          // characters per line of the bubble's text (0: as given)
    std::function<void()> callback;

    void Init(const TutorialCreatureData& creature, const std::string& text, std::function<void()> onContinue);
    void Appear();
    void Remove();
    void animateAlpha(float from, float to, float time, vEasing::EaseType ease);
    // The Continue button's press.
    void OnButton();
    bool IsRemoving() const { return removing_; }

    const MessageTable* GetMessageTable() const override;
    // Parameters: the paths of the fields above by their names, "wrap".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
    bool removing_ = false;
    bool pressed_ = false;
};

}  // namespace mz
