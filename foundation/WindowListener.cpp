#include "foundation/WindowListener.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/EventManager.h"

namespace mz {
namespace {

// Every WindowListener that registered with the bus; destroyed ones read null and are
// dropped as new ones join.
std::vector<Ref<WindowListener>>& Listening() {
    static std::vector<Ref<WindowListener>> listeners;
    return listeners;
}

}  // namespace

bool WindowListener::AnyAnswers(std::string_view name, std::string_view verb) {
    for (const Ref<WindowListener>& ref : Listening()) {
        const WindowListener* l = ref.Get();
        if (!l || l->gameObject().name() != name) continue;
        if (l->HearsEveryWindowEvent()) return true;
        const WindowVerbs* verbs = l->GetWindowVerbs();
        if (verbs && verbs->Knows(verb)) return true;
    }
    return false;
}

void WindowListener::ListenToWindowEvents() {
    auto& listening = Listening();
    std::erase_if(listening, [](const Ref<WindowListener>& l) { return !l; });
    if (std::find(listening.begin(), listening.end(), Ref<WindowListener>(this)) == listening.end())
        listening.emplace_back(this);
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, WindowEvent::kEventName);
}

void WindowListener::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w) {
        HandleOtherEvent(e);
        return;
    }
    if (w->name == gameObject().name()) {
        const WindowVerbs* verbs = GetWindowVerbs();
        if (const WindowVerbs::Handler* answer = verbs ? verbs->Find(w->action) : nullptr) {
            (*answer)(*this, *w);
        } else if (!AnyAnswers(w->name, w->action)) {
            // Every listener of the name that does not know the verb comes here; the cause
            // is the same for all of them, so one line is written.
            Log::WarningOnce("window verb " + w->name + "/" + w->action,
                             "window '" + w->name + "': nothing answers the verb \"" + w->action + "\"");
        }
    }
    if (HearsEveryWindowEvent()) OnEveryWindowEvent(*w);
}

}  // namespace mz
