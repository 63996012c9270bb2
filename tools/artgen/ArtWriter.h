#pragma once
// Writes the drawn art into an assets folder:
//   sprites/<collection>.png and .json   the atlas and its sprite definitions (which
//                                        name the collection's material)
//   sprites/half/<collection>.png        the atlas at half size, for low texture quality
//   materials/<collection>.json          the material that draws the atlas
//   text/TXQBundleFull.json, TXQBundleHalf.json   texture bundles: {"textures":
//                                        {"<collection>": "<atlas png>"}} per quality
//   templates/TXQChangerFull.json, TXQChangerHalf.json   the quality templates: a
//                                        TXQMaterialChanger listing every collection's material
//   sprites/index.json                   {"<sprite name>": "<collection>"} for every sprite
//   textures/<picture>.png               pictures loaded as plain textures by name
//   textures/<particle>.png and materials/<particle>.json
//                                        a particle's picture and the material that draws it

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/ArtSprite.h"
#include "tools/artgen/EffectArt.h"

namespace mz::artgen {

class ArtWriter {
public:
    // False, with a message on stderr, when a sprite name is used twice (the index
    // could not say where it lives), a collection cannot be packed or a file cannot
    // be written.
    static bool Write(const std::filesystem::path& assetsDir, const std::vector<ArtCollection>& collections,
                      const std::vector<ArtSprite>& pictures, const std::vector<ArtParticle>& particles);
};

}  // namespace mz::artgen
