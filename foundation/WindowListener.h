#pragma once
// Base of every component that answers WindowEvents: a window's animator and its
// content script, bars, dialogs, effects. The bus hands every WindowEvent to every
// listener; this class matches the event's name with its object's name (exactly), once
// for all of them, and hands the verb to the member its class's table binds it to
// (WindowVerbs). Several listeners may share a name (an animator and a content script on
// one object), each answering its own verbs. A verb that no listener of that name knows
// is a fault of its sender: logged once per name and verb, and otherwise ignored.
//
// A derived class lists its verbs in GetWindowVerbs (its base class's table passed on to
// WindowVerbs::Of), calls ListenToWindowEvents when it starts listening (instead of
// adding itself to the bus for "WindowEvent"), and takes the events of the other names it
// listens to in HandleOtherEvent.

#include <string_view>

#include "foundation/SafeEventListener.h"
#include "foundation/WindowVerbs.h"

namespace mz {

class WindowListener : public SafeEventListener {
public:
    WindowListener() = default;

    // The verbs this class answers; null answers none.
    virtual const WindowVerbs* GetWindowVerbs() const { return nullptr; }
    // Whether a listening WindowListener on an object named `name` answers `verb`.
    static bool AnyAnswers(std::string_view name, std::string_view verb);

protected:
    WindowListener(const WindowListener& other) = default;

    // Registers for "WindowEvent" on the bus.
    void ListenToWindowEvents();
    // Events of the other names this component registered for.
    virtual void HandleOtherEvent(const IEvent& /*e*/) {}
    // A listener that hears every WindowEvent, whatever its name and verb, after its own
    // verbs were answered (a side panel's subclass hook); no verb is unknown to it.
    virtual bool HearsEveryWindowEvent() const { return false; }
    virtual void OnEveryWindowEvent(const WindowEvent& /*e*/) {}

    void HandleEvent(const IEvent& e) final;
};

}  // namespace mz
