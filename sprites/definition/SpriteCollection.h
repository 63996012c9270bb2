#pragma once
// A declared sprite collection: its sprites (in declaration order), texture format,
// target platforms, paths and the callbacks an editor-side build hands the toolkit's
// collection and each sprite definition before making them.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sprites/definition/Sprite.h"

namespace mz {
class SpriteCollection;
struct SpriteDefinition;
class SpriteDataDefinition;
}  // namespace mz

namespace mz::SpriteDefinitionLanguage {

class SpriteCollection {
public:
    std::string _name;
    std::string _textureFormat = "TrueColor";
    std::string _targetPath;
    std::vector<std::string> _platforms;
    std::vector<std::unique_ptr<Sprite>> _sprites;
    Sprite* _sprite = nullptr;  // the current sprite (a placeholder at first)
    SpriteDataDefinition* _dataDefinition = nullptr;
    float _pixelsPerMeter = 100;
    std::string InputPath, OutputPath;
    std::function<void(mz::SpriteCollection&)> OnPreBuildCollection;
    std::function<void(mz::SpriteDefinition&)> OnPreBuildSprite;

    SpriteCollection(std::string name, SpriteDataDefinition* owner);

    // A new current collection of the definition; -1 takes the settings' pixels per metre.
    SpriteCollection& Add(std::string name, float pixelsPerMeter = -1);
    SpriteCollection& Platforms(std::initializer_list<std::string> names);
    // A new current sprite, listed only when it has a path.
    Sprite& _AddSprite(std::optional<std::string> path);

private:
    std::unique_ptr<Sprite> placeholder_;
};

}  // namespace mz::SpriteDefinitionLanguage
