#pragma once
// The event bus: notifications between parts of the game that hold no reference to
// each other. Listeners register per routing name (IEvent::GetName, exact and
// case-sensitive). TriggerEvent delivers at once; QueueEvent defers to the bus's
// drain, which runs in its Update: the bus object sits in the persistent scene, whose
// roots step first, so an event queued during frame N reaches its listeners at the
// start of frame N+1's update phase (or later in the same drain when queued by a
// listener during the drain).
//
// A name's list is created by the first registration for that name and is never
// removed, only emptied: QueueEvent and TriggerEvent accept exactly the names that
// have a list. Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/IEvent.h"
#include "foundation/IEventListener.h"

namespace mz {

class EventManager : public Component {
public:
    // The bus, created on first use on its own object "EventManager" that survives
    // scene loads. Null only when shouldInstantiate has been cleared.
    static EventManager* Instance();
    // Cleared at application quit inside an editor only (never in the desktop game),
    // so that nothing re-creates the bus during shutdown.
    static bool shouldInstantiate;

    // False for a null listener or an empty name (logged), or when the listener is
    // already in that name's list.
    bool AddListener(IEventListener* listener, std::string_view eventName);
    // False when the name has no list or the listener is not in it.
    bool DetachListener(IEventListener* listener, std::string_view eventName);
    // Takes the listener out of every list (the lists stay); true when anything went.
    bool RemoveAllListeners(IEventListener* listenerToRemove);
    // True when the name has a list with at least one listener in it.
    bool EventHasListeners(std::string_view eventName) const;

    // Delivers to the name's listeners in registration order, over a copy of the
    // list: listeners added or removed meanwhile only affect later deliveries. An
    // exception of one listener is logged and the others still get the event. False
    // (logged) when the name has no list; true otherwise, also for an empty list.
    // Re-entrant: a listener may trigger, queue, add and remove.
    bool TriggerEvent(const IEvent& evt);
    // Appends to the queue when the name has a list; else logs, drops it and returns false.
    bool QueueEvent(std::shared_ptr<const IEvent> evt);
    template <class E>
    requires std::is_base_of_v<IEvent, std::remove_cvref_t<E>>
    bool QueueEvent(E&& evt) {
        return QueueEvent(
            std::shared_ptr<const IEvent>(std::make_shared<const std::remove_cvref_t<E>>(std::forward<E>(evt))));
    }

    size_t queuedCount() const { return m_eventQueue.size(); }

protected:
    // The drain: every queued event, first in first out, including those queued by
    // its listeners meanwhile. There is no limit per frame.
    void Update() override;
    void OnApplicationQuit() override;

private:
    struct Entry {
        IEventListener* listener;
        // Set when the listener is an engine object: once it is destroyed the entry is
        // dead (never called, no longer counted), whatever the lists still hold.
        Ref<Object> owner;
        bool isEngineObject;

        bool Alive() const { return !isEngineObject || owner; }
    };
    using List = std::vector<Entry>;

    static Entry MakeEntry(IEventListener* listener);
    static bool Holds(const List& list, const IEventListener* listener);

    std::map<std::string, List, std::less<>> m_listenerTable;
    std::deque<std::shared_ptr<const IEvent>> m_eventQueue;
};

}  // namespace mz
