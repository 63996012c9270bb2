#pragma once
// A mistake in a sprite or animation definition written as code, raised to the tool
// that runs the definition.

#include <stdexcept>
#include <string>

namespace mz::SpriteDefinitionLanguage {

class DefinitionError : public std::runtime_error {
public:
    explicit DefinitionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mz::SpriteDefinitionLanguage
