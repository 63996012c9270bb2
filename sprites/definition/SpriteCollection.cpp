/*
 * Builds a collection's sprite list while keeping one sprite current, and sends Add on to the
 * definition, which owns the collections.
 */
#include "sprites/definition/SpriteCollection.h"

#include "sprites/definition/SpriteDataDefinition.h"

namespace mz::SpriteDefinitionLanguage {

SpriteCollection::SpriteCollection(std::string name, SpriteDataDefinition* owner)
    : _name(std::move(name)), _dataDefinition(owner) {
    // Makes the placeholder, so _sprite is not null before the first path is added.
    _AddSprite(std::nullopt);
}

SpriteCollection& SpriteCollection::Add(std::string name, float pixelsPerMeter) {
    SpriteCollection& c = _dataDefinition->_AddSpriteCollection(std::move(name));
    // Read at this moment: changing the settings later leaves this collection as it is.
    c._pixelsPerMeter = pixelsPerMeter == -1 ? _dataDefinition->Settings().PixelsPerMeter : pixelsPerMeter;
    return c;
}

SpriteCollection& SpriteCollection::Platforms(std::initializer_list<std::string> names) {
    _platforms.assign(names.begin(), names.end());
    return *this;
}

Sprite& SpriteCollection::_AddSprite(std::optional<std::string> path) {
    auto s = std::make_unique<Sprite>();
    s->_path = std::move(path);
    s->_spriteCollection = this;
    // Taken before the move; the sprite itself stays at this address when the vector grows.
    _sprite = s.get();
    if (s->_path) {
        _sprites.push_back(std::move(s));
    } else {
        placeholder_ = std::move(s);
    }
    return *_sprite;
}

}  // namespace mz::SpriteDefinitionLanguage
