#pragma once
// A UI item with an on/off state that a click flips. Toggles sharing a group number
// (not 0) are exclusive: clicking one turns it on and every other of the group in the
// world off; clicking the one that is on changes nothing.
//
// The change notification (hooks and the "onChange" binding) runs for every toggle a
// click changed; setting the state from code notifies nobody.

#include <string>

#include "engine/GameObject.h"
#include "engine/toolkit/UIItem.h"

namespace mz {

class UIToggleButton : public ComponentOf<UIToggleButton, UIItem> {
public:
    UIToggleButton() = default;
    UIToggleButton(const UIToggleButton& o);

    bool isOn() const { return isOn_; }
    // From code: shows the state, turns the group's others off when on; no notification.
    void SetIsOn(bool on);
    int group() const { return group_; }
    void SetGroup(int group) { group_ = group; }

    UIEvent& onChange() { return onChange_; }
    UIBinding& changeBinding() { return changeBinding_; }

    // Optional look: sprite names for the sprite on this object, and an object shown
    // only while on (a check mark).
    std::string spriteOn, spriteOff;
    Ref<GameObject> checkmark;

    // Parameters: those of UIItem, "isOn", "group", "spriteOn", "spriteOff", "checkmark"
    // (path), "onChange" (binding).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnItemEvent(UIItemEvent e) override;

private:
    // Sets the state and the look; returns whether it changed.
    bool Apply(bool on);
    // Turns the group's others off; fills `changed` with those that were on.
    void SwitchOffOthers(std::vector<UIToggleButton*>* changed);
    void NotifyChange();

    bool isOn_ = false;
    int group_ = 0;
    UIEvent onChange_;
    UIBinding changeBinding_;
    std::string checkmarkPath_;
};

}  // namespace mz
