#pragma once
// Enumeration names for the definition language: value names compared ignoring case.

#include <string>
#include <string_view>

#include "sprites/definition/DefinitionError.h"

namespace mz::SpriteDefinitionLanguage {

// What ParseEnum needs of an enumeration: its friendly name and its value names in
// order (value i is names[i]).
template <class E>
struct EnumNames;

class Helper {
public:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    // The value named `text` (any case); throws "Error parsing {0}: '{1}'" otherwise.
    template <class E>
    static E ParseEnum(std::string_view text) {
        const auto& names = EnumNames<E>::names;
        for (size_t i = 0; i < std::size(names); ++i)
            if (EqualsIgnoringCase(text, names[i])) return static_cast<E>(i);
        throw DefinitionError("Error parsing " + std::string(EnumNames<E>::friendlyName) + ": '" + std::string(text) +
                              "'");
    }
};

}  // namespace mz::SpriteDefinitionLanguage
