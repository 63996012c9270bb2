#include "windows/SceneSlots.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/TextWrap.h"

namespace mz {

bool IsWindowShown(const std::string& window) {
    bool shown = false;
    EventManager::Instance()->TriggerEvent(WindowEvent(window, "IsShown", [&shown](const std::any& answer) {
        if (const bool* b = std::any_cast<bool>(&answer)) shown = *b;
    }));
    return shown;
}

void SceneSlots::Load(const ComponentParams& params, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys)
        if (params.Has(key)) slots_[std::string(key)] = Slot{params.String(key), {}, false, 0};
    const auto* wrap = params.Raw("wrap");
    if (!wrap) return;
    if (!wrap->is_object()) params.Fail("'wrap' must map text keys to line lengths");
    for (const auto& [key, chars] : wrap->items()) {
        if (!chars.is_number_integer()) params.Fail("'wrap' lengths must be whole numbers");
        slots_[key].wrap = chars.get<int>();
    }
}

void SceneSlots::Set(std::string_view key, GameObject* object) {
    Slot& s = slots_[std::string(key)];
    s.object = object;
    s.resolved = true;
}

GameObject* SceneSlots::Object(GameObject& from, std::string_view key) {
    auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    Slot& s = it->second;
    if (!s.resolved) {
        s.object = SceneRefs::FindObject(from, s.path);
        s.resolved = true;
    }
    return s.object.Get();
}

void SceneSlots::Active(GameObject& from, std::string_view key, bool on) {
    if (GameObject* o = Object(from, key)) o->SetActive(on);
}

void SceneSlots::Text(GameObject& from, std::string_view key, const std::string& text) {
    auto it = slots_.find(key);
    if (it == slots_.end()) return;
    if (auto* t = Get<SpriteText>(from, key))
        t->SetText(it->second.wrap > 0 ? TextWrap::Wrap(text, it->second.wrap) : text);
}

void SceneSlots::Sprite(GameObject& from, std::string_view key, std::string_view spriteName) {
    if (auto* s = Get<SpriteBase>(from, key)) s->SetSprite(spriteName);
}

}  // namespace mz
