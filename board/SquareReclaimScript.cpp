#include "board/SquareReclaimScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void SquareReclaimScript::Load(const ComponentParams& params) {
    hexId = params.Int("hexId", hexId);
    spritePath_ = params.String("sprite");
}

void SquareReclaimScript::Awake() {
    GameObject* o = &gameObject();
    if (!spritePath_.empty())
        if (Transform* t = transform().Find(spritePath_)) o = &t->gameObject();
    sprite = o->GetComponent<SpriteBase>();
}

void SquareReclaimScript::OnReclaim() {
    if (SpriteBase* s = sprite.Get()) s->SetSprite("square" + std::to_string(hexId));
}

}  // namespace mz
