/*
 * Keeps the current collection and the current animation that chained declarations work on, and a
 * table of triggers. Adding a collection or animation lists it and makes it current; Sprite(),
 * Clip() and Frame() then reach down from there. Records sit behind unique_ptr, so references to
 * them survive further additions. Triggers must be defined before a frame looks them up.
 */
#include "sprites/definition/SpriteDataDefinition.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <typeinfo>

namespace mz {

using SpriteDefinitionLanguage::DefinitionError;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for a negative char other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string SpriteDataDefinition::_Name() const {
    // Through the dereferenced pointer typeid gives the subclass, as the class is polymorphic.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle allocates with malloc, so the caller frees; free accepts the null of a
    // failure.
    std::free(plain);
    return name;
}

SpriteDefinitionLanguage::Sprite& SpriteDataDefinition::Sprite() {
    if (!_collection) throw DefinitionError("Sprite: no sprite collection has been added yet");
    return *_collection->_sprite;
}

SpriteDefinitionLanguage::Clip& SpriteDataDefinition::Clip() {
    if (!_animation) throw DefinitionError("Clip: no animation collection has been added yet");
    return *_animation->_clip;
}

SpriteDefinitionLanguage::Frame& SpriteDataDefinition::Frame() {
    // Without a current animation this throws from Clip(), with that method's message.
    return *Clip()._frame;
}

SpriteDataDefinition::SpriteCollectionRecord& SpriteDataDefinition::SpriteCollection() {
    if (!_collection) {
        // Absent from allCollections(), yet current, so Sprite() stops throwing and at first gives
        // this record's placeholder.
        unlistedCollection_ = std::make_unique<SpriteCollectionRecord>("-", this);
        _collection = unlistedCollection_.get();
    }
    return *_collection;
}

SpriteDataDefinition::AnimationCollectionRecord& SpriteDataDefinition::AnimationCollection() {
    if (!_animation) {
        unlistedAnimation_ = std::make_unique<AnimationCollectionRecord>("-", this);
        _animation = unlistedAnimation_.get();
    }
    return *_animation;
}

void SpriteDataDefinition::DefineTrigger(std::string_view name, std::string stringValue, int intValue,
                                         float floatValue) {
    // "Hit" and "HIT" share the key "hit", so the second definition throws.
    const std::string key = Lower(name);
    if (_allTriggers.count(key))
        throw DefinitionError("Duplicate trigger definition: " + key + ". Trigger names are not case sensitive.");
    // The members go text, float, int, unlike the parameter order.
    _allTriggers.emplace(key,
                         SpriteDefinitionLanguage::TriggerDefinition{std::move(stringValue), floatValue, intValue});
}

SpriteDefinitionLanguage::TriggerDefinition& SpriteDataDefinition::_FindTrigger(std::string_view name) {
    const std::string key = Lower(name);
    auto it = _allTriggers.find(key);
    if (it == _allTriggers.end())
        throw DefinitionError("Unable to find trigger named " + key + ". Did you forget to DefineTrigger?");
    return it->second;
}

SpriteDataDefinition::SpriteCollectionRecord& SpriteDataDefinition::_AddSpriteCollection(std::string name) {
    _allCollections.push_back(std::make_unique<SpriteCollectionRecord>(std::move(name), this));
    _collection = _allCollections.back().get();
    return *_collection;
}

SpriteDataDefinition::AnimationCollectionRecord& SpriteDataDefinition::_AddAnimationCollection(std::string name) {
    _allAnimations.push_back(std::make_unique<AnimationCollectionRecord>(std::move(name), this));
    _animation = _allAnimations.back().get();
    return *_animation;
}

}  // namespace mz
