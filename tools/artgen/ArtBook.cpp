/*
 * Gathers the output of the separate drawing classes into the lists that ArtWriter::Write takes,
 * passing the font and table values on to the drawers that need them.
 */
#include "tools/artgen/ArtBook.h"

#include "tools/artgen/BoardArt.h"
#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/MenuArt.h"
#include "tools/artgen/PictureArt.h"
#include "tools/artgen/SceneryArt.h"
#include "tools/artgen/TextArt.h"
#include "tools/artgen/UiArt.h"

namespace mz::artgen {

std::vector<ArtCollection> ArtBook::Collections(const Font& font, const ArtTables& tables) {
    // A sprite name may appear only once across all these collections, or ArtWriter::Write refuses
    // the whole set.
    std::vector<ArtCollection> out;
    out.push_back(BoardArt::Draw(font));
    out.push_back(UiArt::Draw());
    out.push_back(TextArt::Draw(font, tables.hourglassSeconds));
    out.push_back(TextArt::DrawSplash(font));
    out.push_back(SceneryArt::Draw());
    out.push_back(CreatureArt::Draw());
    out.push_back(MenuArt::Draw(font));
    return out;
}

std::vector<ArtSprite> ArtBook::Pictures() {
    return PictureArt::Draw();
}

std::vector<ArtParticle> ArtBook::Particles() {
    return EffectArt::Particles();
}

}  // namespace mz::artgen
