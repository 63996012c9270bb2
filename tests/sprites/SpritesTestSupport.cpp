#include "tests/sprites/SpritesTestSupport.h"

#include "engine/render/Texture.h"

namespace mz::test {

SpritesFixture::SpritesFixture() {
    frames_ = SpriteCollection::Parse(R"({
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
                                      "frames.json", std::make_shared<Texture>(200, 200, "frames"));
}

SpritesFixture::~SpritesFixture() = default;

SpriteDefinition& SpritesFixture::EditDefinition(int id) {
    // The collection is ours (made above, not shared through the cache).
    return const_cast<SpriteDefinition&>(frames_->spriteDefinitions()[static_cast<size_t>(id)]);
}

bool SpritesFixture::Logged(const std::string& part) const {
    return log.Contains(LogLevel::Warning, part) || log.Contains(LogLevel::Error, part);
}

}  // namespace mz::test
