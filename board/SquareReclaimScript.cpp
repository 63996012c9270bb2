/*
 * Resets a sprite by name in the reclaim hook, with the sprite found once in Awake.
 */
#include "board/SquareReclaimScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void SquareReclaimScript::Load(const ComponentParams& params) {
    hexId = params.Int("hexId", hexId);
    paths_.Read(params, {"sprite"});
}

void SquareReclaimScript::Awake() {
    // Without a path, the sprite on this object.
    if (paths_.Has("sprite"))
        paths_.Bind(gameObject(), "sprite", sprite);
    else
        sprite = gameObject().GetComponent<SpriteBase>();
}

void SquareReclaimScript::OnReclaim() {
    // The name is rebuilt from the number each time: hexId 3 gives "square3", and the default 0
    // gives "square0".
    if (SpriteBase* s = sprite.Get()) s->SetSprite("square" + std::to_string(hexId));
}

}  // namespace mz
