#pragma once
// One sprite of a declared collection: its source path, name and anchor.

#include <optional>
#include <string>
#include <string_view>

#include "sprites/definition/Helper.h"

namespace mz::SpriteDefinitionLanguage {

class SpriteCollection;

// The anchors of a collection definition.
enum class SpriteAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    Custom,
};

template <>
struct EnumNames<SpriteAnchor> {
    static constexpr const char* friendlyName = "Anchor";
    static constexpr const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight", "Custom"};
};

class Sprite {
public:
    std::optional<std::string> _path;  // none: a placeholder
    std::string _spriteName;
    SpriteAnchor _anchor = SpriteAnchor::MiddleCenter;
    int _anchorX = 0, _anchorY = 0;
    SpriteCollection* _spriteCollection = nullptr;

    // A new current sprite of the same collection.
    Sprite& Add(std::string path);
    // By name, any case; "Custom" is set and then refused without coordinates.
    Sprite& Anchor(std::string_view name);
    Sprite& Anchor(std::string_view name, int x, int y);
    Sprite _Copy() const { return *this; }
};

}  // namespace mz::SpriteDefinitionLanguage
