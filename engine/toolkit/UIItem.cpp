/*
 * Holds the press and hover flags and sends each event through three stages in Fire. The flags
 * change first, so reactions, hooks and bound methods see the new state.
 */
#include "engine/toolkit/UIItem.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace mz {

void UIItem::SetMethod(UIItemEvent e, std::string method, GameObject* target) {
    UIBinding& b = binding(e);
    // Replaces the whole binding, so a targetPath or arg read from data is dropped too.
    b = UIBinding(Ref<GameObject>(target), std::move(method));
}

void UIItem::SimulateClick() {
    if (isActiveAndEnabled()) Fire(UIItemEvent::Click);
}

void UIItem::Fire(UIItemEvent e) {
    switch (e) {
        case UIItemEvent::Press:
            pressed_ = true;
            break;
        case UIItemEvent::Up:
        case UIItemEvent::Release:
            pressed_ = false;
            break;
        case UIItemEvent::Over:
            hovered_ = true;
            break;
        case UIItemEvent::Out:
            hovered_ = false;
            break;
        case UIItemEvent::Click:
            break;
    }
    Ref<GameObject> self(&gameObject());
    OnItemEvent(e);
    // Any stage may destroy this item, so members are not touched again until this has been
    // checked.
    if (IsDestroyed()) return;
    events_[static_cast<size_t>(e)].Invoke(*this);
    if (IsDestroyed() || !self) return;
    bindings_[static_cast<size_t>(e)].Send(*self);
}

void UIItem::OnDisable() {
    // Cleared directly, without firing Up or Out.
    pressed_ = false;
    hovered_ = false;
}

void UIItem::Load(const ComponentParams& params) {
    // The order must match UIItemEvent, whose values index bindings_.
    static const char* const keys[kEventCount] = {"onPress", "onUp", "onRelease", "onClick", "onOver", "onOut"};
    for (int i = 0; i < kEventCount; ++i) UIBinding::Read(params, keys[i], bindings_[static_cast<size_t>(i)]);
}

void UIItem::RemapReferences(const CloneMap& map) {
    for (UIBinding& b : bindings_) b.target = map.Map(b.target);
}

}  // namespace mz
