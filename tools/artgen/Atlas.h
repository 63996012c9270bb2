#pragma once
// Packs a collection's sprites into one picture and describes where each one lies,
// in the sprite collection format the game loads.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/RectPacker.h"

namespace mz::artgen {

struct AtlasEntry {
    std::string name;
    PackRect rect;  // atlas pixels, origin top-left
    double pivotX = 0.5, pivotY = 0.5;
    std::array<int, 4> border{0, 0, 0, 0};
};

class Atlas {
public:
    // Every sprite starts at even atlas pixels (sizes are packed rounded up to even) and
    // is extruded by 2, so the half-size atlas keeps one texel of its own edge around it.
    static constexpr int kPadding = 4;
    static constexpr int kExtrude = 2;
    static constexpr int kBleed = 4;

    // False when the sprites cannot be packed (an empty picture).
    bool Build(const ArtCollection& collection);

    const std::string& name() const { return name_; }
    const Image& image() const { return image_; }
    const std::vector<AtlasEntry>& entries() const { return entries_; }
    // The texture path the definition names, relative to the assets folder.
    std::string TexturePath() const { return "sprites/" + name_ + ".png"; }

    // {"name", "texture", "texelSize", "sprites": [{"name", "x", "y", "w", "h", "pivot", "border"}]}
    nlohmann::ordered_json ToJson() const;
    // {"shader", "textures": {"_MainTex"}}
    nlohmann::ordered_json MaterialJson() const;

private:
    std::string name_;
    Image image_;
    std::vector<AtlasEntry> entries_;
};

}  // namespace mz::artgen
