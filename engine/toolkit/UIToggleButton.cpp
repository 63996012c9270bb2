/*
 * Holds an on/off state and shows it through a sprite and a check mark. Apply is the common step
 * that changes state and look together and reports whether anything changed. A click builds on
 * that report to notify the toggles it switched, while SetIsOn discards it and stays silent.
 */
#include "engine/toolkit/UIToggleButton.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

UIToggleButton::UIToggleButton(const UIToggleButton& o)
    : ComponentOf<UIToggleButton, UIItem>(o),
      spriteOn(o.spriteOn),
      spriteOff(o.spriteOff),
      checkmark(o.checkmark),
      isOn_(o.isOn_),
      group_(o.group_),
      changeBinding_(o.changeBinding_),
      checkmarkPath_(o.checkmarkPath_) {}

void UIToggleButton::Awake() {
    if (!checkmark && !checkmarkPath_.empty()) checkmark = UIBinding::ResolvePath(gameObject(), checkmarkPath_);
    // Show the loaded state.
    const bool on = isOn_;
    // Apply returns early when the state is unchanged, so the state is flipped first to make it
    // set the sprite and check mark for the loaded value.
    isOn_ = !on;
    Apply(on);
}

bool UIToggleButton::Apply(bool on) {
    if (on == isOn_) return false;
    isOn_ = on;
    if (GameObject* mark = checkmark.Get()) mark->SetActive(on);
    const std::string& name = on ? spriteOn : spriteOff;
    // An empty name leaves the current sprite in place, so a toggle can have a picture for just
    // one of its states.
    if (!name.empty())
        if (auto* s = gameObject().GetComponent<SpriteBase>()) s->SetSprite(name);
    return true;
}

void UIToggleButton::SwitchOffOthers(std::vector<UIToggleButton*>* changed) {
    if (group_ == 0) return;
    // Apply runs before the test of the list, so the others are switched off even when the caller
    // passes null. Only toggles that were on are added.
    for (GameObject* root : gameObject().world().RootObjects())
        for (UIToggleButton* t : root->GetComponentsInChildren<UIToggleButton>(true))
            if (t != this && t->group_ == group_ && t->Apply(false) && changed) changed->push_back(t);
}

void UIToggleButton::SetIsOn(bool on) {
    Apply(on);
    // This runs even if the toggle was already on, so the call also clears other members of the
    // group that are on.
    if (on) SwitchOffOthers(nullptr);
}

void UIToggleButton::OnItemEvent(UIItemEvent e) {
    if (e != UIItemEvent::Click) return;
    // In a group the active toggle cannot be clicked off; another member has to be chosen instead.
    if (group_ != 0 && isOn_) return;
    Apply(!isOn_);
    std::vector<UIToggleButton*> changed;
    if (isOn_) SwitchOffOthers(&changed);
    // Notifications wait until the whole group has been switched, so a hook that looks at the
    // other toggles finds their new states. The clicked toggle reports first.
    NotifyChange();
    std::vector<Ref<UIToggleButton>> refs(changed.begin(), changed.end());
    for (auto& r : refs)
        if (r) r->NotifyChange();
}

void UIToggleButton::NotifyChange() {
    onChange_.Invoke(*this);
    if (!IsDestroyed()) changeBinding_.Send(gameObject());
}

void UIToggleButton::Load(const ComponentParams& params) {
    UIItem::Load(params);
    isOn_ = params.Bool("isOn", isOn_);
    group_ = params.Int("group", group_);
    spriteOn = params.String("spriteOn", spriteOn);
    spriteOff = params.String("spriteOff", spriteOff);
    checkmarkPath_ = params.String("checkmark", checkmarkPath_);
    UIBinding::Read(params, "onChange", changeBinding_);
}

void UIToggleButton::RemapReferences(const CloneMap& map) {
    UIItem::RemapReferences(map);
    checkmark = map.Map(checkmark);
    changeBinding_.target = map.Map(changeBinding_.target);
}

}  // namespace mz
