#pragma once
// A declared animation collection: its clips, output path and default frame rate.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sprites/definition/Clip.h"

namespace mz::SpriteDefinitionLanguage {

class AnimationCollection {
public:
    SpriteDataDefinition* _dataDefinition = nullptr;
    std::string _name;
    Clip* _clip = nullptr;  // the current clip (a placeholder at first)
    std::vector<std::unique_ptr<Clip>> _clips;
    std::string OutputPath;
    float DefaultFps = 30;

    AnimationCollection(std::string name, SpriteDataDefinition* owner);

    // A new current collection of the definition.
    AnimationCollection& Add(std::string name);
    // A new current clip at the default fps, listed only when it has a name.
    Clip& _AddClip(std::optional<std::string> name);

private:
    std::unique_ptr<Clip> placeholder_;
};

}  // namespace mz::SpriteDefinitionLanguage
