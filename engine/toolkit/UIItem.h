#pragma once
// Something on screen that reacts to taps: put it on an object with a collider and the
// UI camera delivers its events.
//
// Events, for the pointer that pressed the item:
//   Press    the pointer went down on the item, or slid back onto it while still down
//   Up       the item stopped being held: the pointer was lifted over it or slid off it
//   Release  the press ended, wherever the pointer was lifted (or the touch was cancelled)
//   Click    the pointer was lifted over the item it pressed
// and for the mouse moving with no button held:
//   Over     the pointer came onto the item;  Out  it left the item
// A press taken over by a scrollable area ends with Up and Release and no Click.
// Disabled items (component switch off, or object inactive) receive nothing.
//
// Each event runs, in order: the item's own reaction (OnItemEvent, for the kinds of
// item), the code hooks (On(event)), then the data binding (a target object and a method
// name, delivered with SendMessage).

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/toolkit/UIBinding.h"
#include "engine/toolkit/UIEvent.h"

namespace mz {

enum class UIItemEvent { Press, Up, Release, Click, Over, Out };

class UIItem : public ComponentOf<UIItem> {
public:
    static constexpr int kEventCount = 6;

    UIItem() = default;
    // A copy keeps the data bindings, not the code hooks (they belong to the original's users).
    UIItem(const UIItem& o) : ComponentOf<UIItem>(o), bindings_(o.bindings_) {}

    UIEvent& On(UIItemEvent e) { return events_[static_cast<size_t>(e)]; }
    UIBinding& binding(UIItemEvent e) { return bindings_[static_cast<size_t>(e)]; }
    const UIBinding& binding(UIItemEvent e) const { return bindings_[static_cast<size_t>(e)]; }
    // Binds `method` on `target` (null: this item's object) to the event.
    void SetMethod(UIItemEvent e, std::string method, GameObject* target = nullptr);

    // A click as if tapped; nothing while the item is disabled.
    void SimulateClick();
    // Runs the event's reaction, hooks and binding (the UI camera calls this).
    void Fire(UIItemEvent e);

    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    // Items that follow the pointer while pressed (sliders, scrollable areas) keep the
    // press when it moves; others hand it to an enclosing scrollable area.
    virtual bool TakesDrag() const { return false; }
    // Pointer positions in world space while this item holds a press.
    virtual void OnPointerDown(const Vector3& /*worldPoint*/) {}
    virtual void OnPointerDrag(const Vector3& /*worldPoint*/) {}
    virtual void OnPointerUp(const Vector3& /*worldPoint*/) {}

    // Parameters: bindings "onPress", "onUp", "onRelease", "onClick", "onOver", "onOut"
    // (see UIBinding.h).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    virtual void OnItemEvent(UIItemEvent /*e*/) {}
    void OnDisable() override;

private:
    std::array<UIEvent, kEventCount> events_;
    std::array<UIBinding, kEventCount> bindings_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace mz
