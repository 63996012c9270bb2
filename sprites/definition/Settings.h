#pragma once
// Where a definition's sources and outputs live, and its default pixels per metre.

#include <string>

namespace mz::SpriteDefinitionLanguage {

struct Settings {
    std::string InputPath;
    std::string OutputPath;
    float PixelsPerMeter = 100;
};

}  // namespace mz::SpriteDefinitionLanguage
