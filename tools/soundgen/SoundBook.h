#pragma once
// The recipes of every packaged sound effect, by clip name.

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace mz::soundgen {

struct Recipe {
    std::string name;
    std::vector<Part> parts;
};

class SoundBook {
public:
    static std::vector<Recipe> All();
};

}  // namespace mz::soundgen
