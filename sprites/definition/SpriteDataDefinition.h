#pragma once
// The base of content definitions written as code: a subclass declares sprite
// collections with their sprites, animation collections with clips and frames, and
// named triggers in Define(), with chained calls. The records are the input of a
// content build; the game itself never builds or reads one. Mistakes throw
// SpriteDefinitionLanguage::DefinitionError with their message.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/definition/AnimationCollection.h"
#include "sprites/definition/Settings.h"
#include "sprites/definition/SpriteCollection.h"
#include "sprites/definition/TriggerDefinition.h"

namespace mz {

class SpriteDataDefinition {
public:
    using SpriteCollectionRecord = SpriteDefinitionLanguage::SpriteCollection;
    using AnimationCollectionRecord = SpriteDefinitionLanguage::AnimationCollection;

    virtual ~SpriteDataDefinition() = default;
    virtual void Define() = 0;

    // The full name of the definition's own class.
    std::string _Name() const;

    SpriteDefinitionLanguage::Settings& Settings() { return _settings; }
    // The current collection's current sprite; throws without a current collection.
    SpriteDefinitionLanguage::Sprite& Sprite();
    // The current animation collection's current clip, and that clip's current frame.
    SpriteDefinitionLanguage::Clip& Clip();
    SpriteDefinitionLanguage::Frame& Frame();
    // The current collection; without one a new unlisted one named "-" becomes current.
    SpriteCollectionRecord& SpriteCollection();
    AnimationCollectionRecord& AnimationCollection();

    // Trigger names compare lower-cased; defining one twice throws.
    void DefineTrigger(std::string_view name, std::string stringValue = {}, int intValue = 0, float floatValue = 0);
    SpriteDefinitionLanguage::TriggerDefinition& _FindTrigger(std::string_view name);

    SpriteCollectionRecord& _AddSpriteCollection(std::string name);
    AnimationCollectionRecord& _AddAnimationCollection(std::string name);

    const std::vector<std::unique_ptr<SpriteCollectionRecord>>& allCollections() const { return _allCollections; }
    const std::vector<std::unique_ptr<AnimationCollectionRecord>>& allAnimations() const { return _allAnimations; }

private:
    std::vector<std::unique_ptr<SpriteCollectionRecord>> _allCollections;
    std::vector<std::unique_ptr<AnimationCollectionRecord>> _allAnimations;
    std::map<std::string, SpriteDefinitionLanguage::TriggerDefinition, std::less<>> _allTriggers;
    SpriteCollectionRecord* _collection = nullptr;
    AnimationCollectionRecord* _animation = nullptr;
    std::unique_ptr<SpriteCollectionRecord> unlistedCollection_;
    std::unique_ptr<AnimationCollectionRecord> unlistedAnimation_;
    SpriteDefinitionLanguage::Settings _settings;
};

}  // namespace mz
