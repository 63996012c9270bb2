/*
 * Routes events by name to registered listeners, either at once through TriggerEvent or later
 * through QueueEvent and Update, which hands each queued event to TriggerEvent. Both paths look
 * the name up in m_listenerTable, so a name must have been registered once before its events are
 * accepted. An entry for an engine object holds a Ref that tells whether the object still exists.
 * Dead entries stay in their list until the next AddListener for that name or an explicit removal,
 * and delivery skips them.
 */
#include "foundation/EventManager.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

Ref<EventManager> instance;

}  // namespace

bool EventManager::shouldInstantiate = true;

EventManager* EventManager::Instance() {
    // The Ref tests false once its component is destroyed, so a lost bus is replaced by a new one
    // with no listeners and an empty queue.
    if (!instance && shouldInstantiate) {
        GameObject* go = GameObject::Create("EventManager");
        instance = go->AddComponent<EventManager>();
        World::Current().DontDestroyOnLoad(go);
    }
    return instance.Get();
}

EventManager::Entry EventManager::MakeEntry(IEventListener* listener) {
    // The cast finds out whether the listener is also an engine object. A plain listener gives
    // null and its entry counts as alive until removed, so it must be detached before it is
    // destroyed.
    auto* object = dynamic_cast<Object*>(listener);
    return Entry{listener, Ref<Object>(object), object != nullptr};
}

bool EventManager::Holds(const List& list, const IEventListener* listener) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener && e.Alive(); });
}

bool EventManager::AddListener(IEventListener* listener, std::string_view eventName) {
    if (!listener || eventName.empty()) {
        Utils::DebugLog("Event Manager: AddListener failed due to no listener or event name specified.");
        return false;
    }
    // The table's std::less<> lets find take a string_view; a std::string is built only for a new
    // name.
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end()) it = m_listenerTable.emplace(std::string(eventName), List{}).first;
    List& list = it->second;
    // Entries of destroyed objects go first: their address may belong to a new listener.
    std::erase_if(list, [](const Entry& e) { return !e.Alive(); });
    if (Holds(list, listener)) return false;
    list.push_back(MakeEntry(listener));
    return true;
}

bool EventManager::DetachListener(IEventListener* listener, std::string_view eventName) {
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end()) return false;
    List& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener; });
    if (pos == list.end()) return false;
    // Read before the erase, which invalidates pos. A dead entry is removed as well, but the
    // result is then false.
    const bool wasAlive = pos->Alive();
    list.erase(pos);
    return wasAlive;
}

bool EventManager::RemoveAllListeners(IEventListener* listenerToRemove) {
    bool removed = false;
    for (auto& [name, list] : m_listenerTable) {
        // Unlike in DetachListener, a dead entry with this address counts as removed too.
        removed |= std::erase_if(list, [&](const Entry& e) { return e.listener == listenerToRemove; }) > 0;
    }
    return removed;
}

bool EventManager::EventHasListeners(std::string_view eventName) const {
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const Entry& e) { return e.Alive(); });
}

bool EventManager::TriggerEvent(const IEvent& evt) {
    const std::string_view name = evt.GetName();
    auto it = m_listenerTable.find(name);
    if (it == m_listenerTable.end()) {
        Utils::DebugLog("Event Manager: Event \"" + std::string(name) + "\" triggered has no listeners!");
        return false;
    }
    // Snapshot: listeners may add or remove listeners of this name while we deliver.
    const List snapshot = it->second;
    for (const Entry& e : snapshot) {
        // A listener destroyed meanwhile (at once, by an earlier listener) is skipped.
        if (!e.Alive()) continue;
        try {
            e.listener->HandleEvent(evt);
        } catch (const std::exception& ex) {
            // A listener that throws on every event would write every frame: once per cause.
            const std::string cause = "Event Manager: a listener of \"" + std::string(name) + "\" threw: " + ex.what();
            // The text is also the key, so two listeners of one name throwing the same message
            // give one warning.
            Log::WarningOnce(cause, cause);
        } catch (...) {
            const std::string cause =
                "Event Manager: a listener of \"" + std::string(name) + "\" threw a non-standard exception";
            Log::WarningOnce(cause, cause);
        }
    }
    return true;
}

bool EventManager::QueueEvent(std::shared_ptr<const IEvent> evt) {
    assert(evt && "QueueEvent needs an event");
    if (!evt) return false;
    // Asks for a list, not for live listeners: an event whose list has been emptied is still
    // queued and later delivered to nobody.
    if (m_listenerTable.find(evt->GetName()) == m_listenerTable.end()) {
        Utils::DebugLog("EventManager: QueueEvent failed due to no listeners for event: " +
                        std::string(evt->GetName()));
        return false;
    }
    m_eventQueue.push_back(std::move(evt));
    return true;
}

void EventManager::Update() {
    // Taken off the front before delivery: listeners may queue more behind the rest.
    while (!m_eventQueue.empty()) {
        std::shared_ptr<const IEvent> evt = std::move(m_eventQueue.front());
        // If A and B are queued and A's listener queues C, the order is A, B, C within this one
        // call. The local evt keeps the record alive until its delivery ends.
        m_eventQueue.pop_front();
        if (!TriggerEvent(*evt)) Utils::DebugLog("Error when processing event: " + std::string(evt->GetName()));
    }
}

void EventManager::OnApplicationQuit() {
    if (Utils::IsEditor()) shouldInstantiate = false;
}

}  // namespace mz
