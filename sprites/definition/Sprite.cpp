/*
 * Sets a sprite's anchor by name and passes Add on to the owning collection, so calls can be
 * chained from one sprite to the next.
 */
#include "sprites/definition/Sprite.h"

#include "sprites/definition/SpriteCollection.h"

namespace mz::SpriteDefinitionLanguage {

Sprite& Sprite::Add(std::string path) {
    return _spriteCollection->_AddSprite(std::move(path));
}

Sprite& Sprite::Anchor(std::string_view name) {
    _anchor = Helper::ParseEnum<SpriteAnchor>(name);
    if (_anchor == SpriteAnchor::Custom) throw DefinitionError("Custom anchor requires coordinates");
    return *this;
}

Sprite& Sprite::Anchor(std::string_view name, int x, int y) {
    _anchor = Helper::ParseEnum<SpriteAnchor>(name);
    // Stored whatever anchor was named, not just for Custom.
    _anchorX = x;
    _anchorY = y;
    return *this;
}

}  // namespace mz::SpriteDefinitionLanguage
