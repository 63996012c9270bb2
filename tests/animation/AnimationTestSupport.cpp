/*
 * Supplies a small sprite atlas held in memory and objects that show one of its sprites.
 */
#include "tests/animation/AnimationTestSupport.h"

#include "engine/toolkit/Sprite.h"
#include "tests/support/TestAtlas.h"

namespace mz::test {

std::shared_ptr<const SpriteCollection> AnimAtlas() {
    // Built on the first call and shared after that. The cells lie side by side in x: 0 to 16, 16
    // to 48, 48 to 56, within the 64 texels.
    static const std::shared_ptr<const SpriteCollection> atlas = MemoryAtlas("anim", R"({
      "name": "anim", "texture": "sprites/anim.png",
      "sprites": [
        {"name": "a", "x": 0, "y": 0, "w": 16, "h": 16},
        {"name": "b", "x": 16, "y": 0, "w": 32, "h": 16},
        {"name": "c", "x": 48, "y": 0, "w": 8, "h": 8}
      ]})",
                                                                             64, 64);
    return atlas;
}

GameObject* MakeSprite(const std::string& name, GameObject* parent, const std::string& sprite) {
    GameObject* o = GameObject::Create(name, parent);
    auto* s = o->AddComponent<Sprite>();
    s->SetCollection(AnimAtlas());
    s->SetSprite(sprite);
    return o;
}

}  // namespace mz::test
