/*
 * Shows the tutorial character, animates its speech bubble and passes on the Continue press. Load
 * and Awake connect the parts, Init then sets the text, layout and callback, and Appear fades the
 * character in. Remove fades it out and destroys the object at the end of its queue. The removing_
 * and pressed_ flags are never cleared, so a character serves one appearance and one press.
 */
#include "tutorials/TutorialCreature.h"

#include "animation/vAnimator.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/T.h"
#include "gui/TextWrap.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

void TutorialCreature::Load(const ComponentParams& params) {
    paths_.Read(params, {"bubbleCont", "normalTextCont", "buttonTextCont", "colliderBg", "bubbleTextNormal",
                         "bubbleTextButton", "continueText", "idle"});
    // Without the parameter the text is shown unwrapped.
    wrap = params.Int("wrap", 0);
}

void TutorialCreature::Awake() {
    GameObject& self = gameObject();
    paths_.Bind(self, "bubbleCont", bubbleCont);
    paths_.Bind(self, "normalTextCont", normalTextCont);
    paths_.Bind(self, "buttonTextCont", buttonTextCont);
    paths_.Bind(self, "colliderBg", colliderBg);
    paths_.Bind(self, "bubbleTextNormal", bubbleTextNormal);
    paths_.Bind(self, "bubbleTextButton", bubbleTextButton);
    paths_.Bind(self, "continueText", continueText);
    paths_.Bind(self, "idle", idle);
}

// The button's press arrives by this name.
const MessageTable* TutorialCreature::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<TutorialCreature>({
        MessageTable::Entry<TutorialCreature>("OnButton", &TutorialCreature::OnButton),
    });
    return &table;
}

void TutorialCreature::Init(const TutorialCreatureData& creature, const std::string& text,
                            std::function<void()> onContinue) {
    callback = std::move(onContinue);
    if (continueText) continueText->SetText(T::_("Continue"));
    // Exactly one of the two layouts is switched on, and the tap catcher goes with the button
    // layout.
    if (normalTextCont) normalTextCont->SetActive(!creature.continueButton);
    if (buttonTextCont) buttonTextCont->SetActive(creature.continueButton);
    if (colliderBg) colliderBg->SetActive(creature.continueButton);
    const std::string shown = wrap > 0 ? TextWrap::Wrap(text, wrap) : text;
    // Both layouts get the text, so the visible one is right whichever was chosen.
    if (bubbleTextNormal) bubbleTextNormal->SetText(shown);
    if (bubbleTextButton) bubbleTextButton->SetText(shown);
}

void TutorialCreature::Appear() {
    animateAlpha(0, 1, 0.2f, Ease::easeOutSine);
    if (idle) {
        // The idle: a slow bob and sway of the body for as long as the character is there.
        vQueue* bob = vQueue::AddQueue(idle.Get(), true);
        // The two legs of 1.2 s meet at both ends, (0, 0) to (4, 14) and back, so the 2.4 s cycle
        // repeats without a jump.
        bob->AddTween(
            idle.Get(),
            vTweenParams::Build3(Vector3(0, 0, 0), Vector3(4, 14, 0), 1.2f, Ease::easeInOutSine, "vtuLocalPosition"),
            1.2f);
        bob->AddTween(
            idle.Get(),
            vTweenParams::Build3(Vector3(4, 14, 0), Vector3(0, 0, 0), 1.2f, Ease::easeInOutSine, "vtuLocalPosition"),
            1.2f);
    }
    if (!bubbleCont) return;
    // The bubble is shrunk at once so that it is not seen at full size before the tween's first
    // step.
    bubbleCont->transform().SetLocalScale(Vector3(0, 0, 1));
    vQueue* q = vQueue::AddQueue(&gameObject());
    q->AddTween(bubbleCont.Get(), vTweenParams::BuildF(0, 1, 0.3f, Ease::easeOutBounce, "vtuLocalScale"));
}

void TutorialCreature::animateAlpha(float from, float to, float time, vEasing::EaseType ease) {
    // The lists are taken now: what appears later keeps its own alpha.
    std::vector<SpriteBase*> sprites = gameObject().GetComponentsInChildren<SpriteBase>(true);
    std::vector<SpriteText*> texts = gameObject().GetComponentsInChildren<SpriteText>(true);
    std::vector<vAnimator*> animators = gameObject().GetComponentsInChildren<vAnimator>(true);
    // Sprites, texts and animators each take their alpha through a differently named target, hence
    // three loops with the same timing.
    for (SpriteBase* s : sprites)
        vTween::AddTween(&s->gameObject(), vTweenParams::BuildF(from, to, time, ease, "vtuSpriteAlpha"));
    for (SpriteText* t : texts)
        vTween::AddTween(&t->gameObject(), vTweenParams::BuildF(from, to, time, ease, "vtuTextAlpha"));
    for (vAnimator* a : animators)
        vTween::AddTween(&a->gameObject(), vTweenParams::BuildF(from, to, time, ease, "SetAlpha"));
}

void TutorialCreature::Remove() {
    // A second call would restart the fade from full alpha and queue a second Destroy.
    if (removing_) return;
    removing_ = true;
    // Nothing on a fading character reacts any more.
    if (colliderBg) colliderBg->SetActive(false);
    if (buttonTextCont) buttonTextCont->SetActive(false);
    animateAlpha(1, 0, 0.2f, Ease::easeInSine);
    GameObject* self = &gameObject();
    // Stops the queue Appear put on this object, so a bubble still growing does not work against
    // the shrinking started below.
    vQueue::Stop(self);
    vQueue* q = vQueue::AddQueue(self);
    if (bubbleCont) q->AddTween(bubbleCont.Get(), vTweenParams::BuildF(1, 0, 0.2f, Ease::easeInSine, "vtuLocalScale"));
    // The two delays add up to 0.4 s, longer than the 0.2 s fade, so the object is destroyed only
    // once it has faded out.
    q->AddDelay(0.1f);
    q->AddDelay(0.3f);
    q->AddFunction([self] { self->world().Destroy(self); });
}

void TutorialCreature::OnButton() {
    // Once per character: a second quick press (or one during the fade) runs nothing.
    if (removing_ || pressed_) return;
    pressed_ = true;
    if (callback) {
        // Runs from a copy because the callback may replace this member through Init or remove the
        // character while it is still executing.
        std::function<void()> run = callback;
        run();
    }
}

}  // namespace mz
