/*
 * Turns a dialog's TextFields list into filled labels: Load reads a path and a wrap width for each
 * field, Awake finds the labels, sets their translated text and starts listening, and QueueWindow
 * sends window events through the bus.
 */
#include "gui/RateDialogBase.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/TextWrap.h"

namespace mz {

void RateDialogBase::Load(const ComponentParams& params) {
    for (const auto& [key, source] : TextFields()) {
        paths_.push_back(params.String(key));
        wraps_.push_back(TextWrap::ReadChars(params, key));
    }
}

void RateDialogBase::Awake() {
    SafeEventListener::Awake();
    const auto fields = TextFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        SpriteText* t = i < paths_.size() ? ScenePaths::Find<SpriteText>(gameObject(), paths_[i]) : nullptr;
        // A label that is not found still takes a null slot, so the indexes of texts match
        // TextFields.
        texts.emplace_back(t);
        if (t) t->SetText(TextWrap::Wrap(T::_(fields[i].second), i < wraps_.size() ? wraps_[i] : 0));
    }
    ListenToWindowEvents();
}

void RateDialogBase::QueueWindow(const std::string& name, const std::string& verb, const std::string& category) {
    WindowEvent e(name, verb);
    e.category = category;
    // Without a bus the event is dropped.
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(std::move(e));
}

}  // namespace mz
