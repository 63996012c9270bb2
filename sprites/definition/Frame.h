#pragma once
// One frame of a declared clip: a sprite ("collection:sprite", or a sprite of the
// clip's default collection), optionally a range of numbered sprites, reversed, with a
// trigger.

#include <optional>
#include <string>
#include <string_view>

namespace mz {
class SpriteDataDefinition;
}

namespace mz::SpriteDefinitionLanguage {

class Clip;
struct TriggerDefinition;

class Frame {
public:
    std::optional<std::string> _collectionName;
    std::optional<std::string> _name;  // none: a placeholder
    bool _reverse = false;
    int _rangeMin = -1, _rangeMax = -1;
    TriggerDefinition* _triggerDefinition = nullptr;
    SpriteDataDefinition* _dataDefinition = nullptr;
    Clip* _clip = nullptr;

    // Splits "collection:sprite" at the first ':'; without one the whole text is the sprite.
    void SetName(std::optional<std::string> name);

    // A new current frame of the same clip.
    Frame& Add(std::string name);
    Frame& Reverse();
    // The smaller and the larger; reversed when max < min.
    Frame& Range(int min, int max);
    Frame& Trigger(std::string_view name);
    Frame _Copy() const { return *this; }
};

}  // namespace mz::SpriteDefinitionLanguage
