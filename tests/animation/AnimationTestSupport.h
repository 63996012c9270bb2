#pragma once
// Shared pieces of the animation tests: an in-memory sprite collection and sprite objects.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/toolkit/SpriteCollection.h"

namespace mz::test {

// The collection "anim" (a 64 x 64 white texture, texel size 1, pivots centred):
//   0 "a" 16 x 16 (quad -8..8),  1 "b" 32 x 16 (-16..16 x -8..8),  2 "c" 8 x 8 (-4..4).
std::shared_ptr<const SpriteCollection> AnimAtlas();

// A child of `parent` (root when null) named `name` with a Sprite showing `sprite`.
GameObject* MakeSprite(const std::string& name, GameObject* parent, const std::string& sprite = "a");

}  // namespace mz::test
