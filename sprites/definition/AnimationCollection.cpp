/*
 * Owns a collection's clips and tracks the current one. The constructor adds an unnamed
 * placeholder, so _clip is set from the start.
 */
#include "sprites/definition/AnimationCollection.h"

#include "sprites/definition/SpriteDataDefinition.h"

namespace mz::SpriteDefinitionLanguage {

AnimationCollection::AnimationCollection(std::string name, SpriteDataDefinition* owner)
    : _dataDefinition(owner), _name(std::move(name)) {
    _AddClip(std::nullopt);
}

AnimationCollection& AnimationCollection::Add(std::string name) {
    return _dataDefinition->_AddAnimationCollection(std::move(name));
}

Clip& AnimationCollection::_AddClip(std::optional<std::string> name) {
    auto c = std::make_unique<Clip>(std::move(name), _dataDefinition, this);
    // Copied at creation: changing DefaultFps later affects only clips added afterwards.
    c->_fps = DefaultFps;
    _clip = c.get();
    if (c->_name) {
        _clips.push_back(std::move(c));
    } else {
        // Destroys the previous placeholder, so references to it end here.
        placeholder_ = std::move(c);
    }
    return *_clip;
}

}  // namespace mz::SpriteDefinitionLanguage
