/*
 * Gives every fixture its own collection of seven sprites on a 200 x 200 atlas made in memory, so
 * tests need no asset files and can reshape a definition in place.
 */
#include "tests/sprites/SpritesTestSupport.h"

#include "tests/support/TestAtlas.h"

namespace mz::test {

SpritesFixture::SpritesFixture() {
    frames_ = MemoryAtlas("frames", R"({
      "name": "frames",
      "sprites": [
        {"name": "square", "x": 0, "y": 0, "w": 100, "h": 100, "pivot": [0, 0]},
        {"name": "top", "x": 100, "y": 0, "w": 100, "h": 100, "pivot": [0.5, 1]},
        {"name": "dot", "x": 0, "y": 100, "w": 10, "h": 10, "untrimmed": [0, 0]},
        {"name": "bar", "x": 100, "y": 100, "w": 40, "h": 20, "pivot": [0, 0]},
        {"name": "wide", "x": 0, "y": 120, "w": 100, "h": 60, "pivot": [0, 0]},
        {"name": "box40", "x": 140, "y": 100, "w": 40, "h": 40, "pivot": [0, 0]},
        {"name": "mid", "x": 100, "y": 150, "w": 80, "h": 40, "pivot": [0, 0]}
      ]})",
                          200, 200, false);
}

SpritesFixture::~SpritesFixture() = default;

// The id is the sprite's position in the list above, 0 to 6. An edit ends with the fixture; a
// component shows it once it reads the definition again.
SpriteDefinition& SpritesFixture::EditDefinition(int id) {
    // The collection is ours (made above, not shared through the cache).
    return const_cast<SpriteDefinition&>(frames_->spriteDefinitions()[static_cast<size_t>(id)]);
}

}  // namespace mz::test
