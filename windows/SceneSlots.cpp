/*
 * Finds scene objects by text key and keeps them, so that a window script can change them without
 * null checks of its own. Active, Text and Sprite all end in Object(), which looks first among the
 * objects already found or put in by Set, then among the paths read by Load.
 */
#include "windows/SceneSlots.h"

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/TextWrap.h"

namespace mz {

bool IsWindowShown(const std::string& window) {
    bool shown = false;
    // The callback writes to a local by reference, so this event must be triggered, not queued. An
    // answer that is not a bool leaves the result as it was.
    EventManager::Instance()->TriggerEvent(WindowEvent(window, "IsShown", [&shown](const std::any& answer) {
        if (const bool* b = std::any_cast<bool>(&answer)) shown = *b;
    }));
    return shown;
}

void SceneSlots::Load(const ComponentParams& params, std::initializer_list<std::string_view> keys) {
    paths_.Read(params, keys);
    const auto* wrap = params.Raw("wrap");
    if (!wrap) return;
    if (!wrap->IsObject()) params.Fail("'wrap' must map text keys to line lengths");
    for (const DataValue& chars : *wrap) {
        if (!chars.IsInteger()) params.Fail("'wrap' lengths must be whole numbers");
        wraps_[std::string(chars.Key())] = chars.AsInt();
    }
}

void SceneSlots::Set(std::string_view key, GameObject* object) {
    found_[std::string(key)] = object;
}

// A kept entry is used as it is, even a null one, until Set replaces it.
GameObject* SceneSlots::Object(GameObject& from, std::string_view key) {
    auto it = found_.find(key);
    if (it == found_.end()) {
        if (!paths_.Has(key)) return nullptr;
        it = found_.emplace(std::string(key), ScenePaths::FindObject(from, paths_.Path(key))).first;
    }
    return it->second.Get();
}

void SceneSlots::Active(GameObject& from, std::string_view key, bool on) {
    if (GameObject* o = Object(from, key)) o->SetActive(on);
}

void SceneSlots::Text(GameObject& from, std::string_view key, const std::string& text) {
    auto* t = Get<SpriteText>(from, key);
    if (!t) return;
    const auto wrap = wraps_.find(key);
    // A missing, zero or negative length leaves the text unbroken.
    t->SetText(wrap != wraps_.end() && wrap->second > 0 ? TextWrap::Wrap(text, wrap->second) : text);
}

void SceneSlots::Sprite(GameObject& from, std::string_view key, std::string_view spriteName) {
    if (auto* s = Get<SpriteBase>(from, key)) s->SetSprite(spriteName);
}

}  // namespace mz
