#include "tools/artgen/ArtBook.h"

#include "tools/artgen/BoardArt.h"
#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/PictureArt.h"
#include "tools/artgen/SceneryArt.h"
#include "tools/artgen/TextArt.h"
#include "tools/artgen/UiArt.h"

namespace mz::artgen {

std::vector<ArtCollection> ArtBook::Collections(const Font& font) {
    std::vector<ArtCollection> out;
    out.push_back(BoardArt::Draw(font));
    out.push_back(UiArt::Draw());
    out.push_back(TextArt::Draw(font));
    out.push_back(TextArt::DrawSplash(font));
    out.push_back(SceneryArt::Draw());
    out.push_back(CreatureArt::Draw());
    return out;
}

std::vector<ArtSprite> ArtBook::Pictures() {
    return PictureArt::Draw();
}

}  // namespace mz::artgen
