/*
 * Shows the moves left and switches a particle warning on or off, touching the number's text only
 * when the value changes. Awake binds the references from the paths that Load has read, and the
 * code checks them at each use, so a missing object only loses its own part of the display.
 */
#include "board/BoardTurnsScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"

namespace mz {

void BoardTurnsScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"effectCont", "labelText", "valueText", "outOfTurnsPs"});
}

void BoardTurnsScript::Awake() {
    GameObject& self = gameObject();
    paths_.Bind(self, "effectCont", effectCont);
    paths_.Bind(self, "labelText", labelText);
    paths_.Bind(self, "valueText", valueText);
    paths_.Bind(self, "outOfTurnsPs", outOfTurnsPs);
    if (SpriteText* label = labelText.Get()) label->SetText(T::_("moves"));
}

void BoardTurnsScript::SetValue(int val, bool hasEnded) {
    // lastVal starts at -1, so a first value of 0 or more gets past this line.
    if (val == lastVal) return;
    if (SpriteText* text = valueText.Get()) text->SetText(Sprintf::s("%d", val));
    particleSystemEnabled(val < 6 && !hasEnded);
    lastVal = val;
}

void BoardTurnsScript::particleSystemEnabled(bool enabled) {
    ParticleSystem* ps = outOfTurnsPs.Get();
    if (!ps) return;
    // Play and Stop run only on a change of the emission state, so repeating a flag does not
    // restart the effect.
    if (enabled && !ps->emissionEnabled()) {
        ps->Play();
        ps->SetEmissionEnabled(true);
    } else if (!enabled && ps->emissionEnabled()) {
        ps->Stop();
        ps->SetEmissionEnabled(false);
    }
}

}  // namespace mz
