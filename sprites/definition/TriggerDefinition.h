#pragma once
// A named trigger a frame can carry: a text, a number and a whole number.

#include <string>

namespace mz::SpriteDefinitionLanguage {

struct TriggerDefinition {
    std::string _stringValue;
    float _floatValue = 0;
    int _intValue = 0;
};

}  // namespace mz::SpriteDefinitionLanguage
