/*
 * Gives windows short helpers for texts, objects, events, sounds and server actions, which skip
 * empty references and, for events and sounds, do nothing while the manager's instance is null.
 */
#include "windows/WindowKit.h"

#include <utility>

#include "data/ActionData.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {

void WindowKit::SetText(const Ref<SpriteText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void WindowKit::SetTexts(const std::vector<Ref<SpriteText>>& texts, const std::string& value) {
    for (const auto& t : texts) SetText(t, value);
}

void WindowKit::SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void WindowKit::SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& o : objects) SetActive(o, active);
}

// The pointer form of any_cast gives null on a wrong type instead of throwing, so callers must
// test the result. It points into show.obj and is valid only as long as that event lives.
const GameBoard::GameResult* WindowKit::ResultOf(const WindowEvent& show) {
    const auto* result = std::any_cast<GameBoard::GameResult>(&show.obj);
    if (!result) Log::Warning("window '" + show.name + "': \"Show\" without a game result");
    return result;
}

// The callback writes to a local variable, so the question must go through Trigger: a queued event
// could answer after the return. With no Vector3 answer the result is the zero vector; with
// several, the last one counts.
Vector3 WindowKit::AskPosition(const std::string& window, const std::string& verb) {
    Vector3 answer(0.0f);
    Trigger(WindowEvent(window, verb, [&answer](const std::any& a) {
        if (const auto* v = std::any_cast<Vector3>(&a)) answer = *v;
    }));
    return answer;
}

void WindowKit::Queue(WindowEvent e) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(std::move(e));
}

void WindowKit::Trigger(const WindowEvent& e) {
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(e);
}

void WindowKit::PlaySound(std::string_view clip) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(clip);
}

void WindowKit::QueueValueUpdate(int type, bool animate) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(type, animate));
}

void WindowKit::QueueAction(int action, int intParam1) {
    ActionData data;
    data.action = action;
    data.intParam1 = intParam1;
    ServiceHooks::Connection().QueueAction(std::move(data));
}

}  // namespace mz
