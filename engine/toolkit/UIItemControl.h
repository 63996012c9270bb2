#pragma once
// Base of components that react to a UI item's events (button feel, sounds): holds the
// item. Not a component of its own; derive from it.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace mz {

class UIItem;

class UIItemControl : public Component {
public:
    // The item listened to; taken from the own object on waking when not set.
    Ref<UIItem> uiItem;

    // Parameters: "uiItem" (path to the item's object, see UIBinding.h; default the own object).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    UIItemControl() = default;
    UIItemControl(const UIItemControl& o) : Component(o), uiItem(o.uiItem), uiItemPath_(o.uiItemPath_) {}
    // Derived classes that override Awake call this first.
    void Awake() override;

private:
    std::string uiItemPath_;
};

}  // namespace mz
