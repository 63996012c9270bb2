#include "board/BoardTurnsScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"

namespace mz {

void BoardTurnsScript::Load(const ComponentParams& params) {
    contPath_ = params.String("effectCont");
    labelPath_ = params.String("labelText");
    valuePath_ = params.String("valueText");
    psPath_ = params.String("outOfTurnsPs");
}

void BoardTurnsScript::Awake() {
    auto find = [&](const std::string& path) -> GameObject* {
        if (path.empty()) return nullptr;
        Transform* t = transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    effectCont = find(contPath_);
    if (GameObject* o = find(labelPath_)) labelText = o->GetComponent<SpriteText>();
    if (GameObject* o = find(valuePath_)) valueText = o->GetComponent<SpriteText>();
    if (GameObject* o = find(psPath_)) outOfTurnsPs = o->GetComponent<ParticleSystem>();
    if (SpriteText* label = labelText.Get()) label->SetText(T::_("moves"));
}

void BoardTurnsScript::SetValue(int val, bool hasEnded) {
    if (val == lastVal) return;
    if (SpriteText* text = valueText.Get()) text->SetText(Sprintf::s("%d", val));
    particleSystemEnabled(val < 6 && !hasEnded);
    lastVal = val;
}

void BoardTurnsScript::particleSystemEnabled(bool enabled) {
    ParticleSystem* ps = outOfTurnsPs.Get();
    if (!ps) return;
    if (enabled && !ps->emissionEnabled()) {
        ps->Play();
        ps->SetEmissionEnabled(true);
    } else if (!enabled && ps->emissionEnabled()) {
        ps->Stop();
        ps->SetEmissionEnabled(false);
    }
}

}  // namespace mz
