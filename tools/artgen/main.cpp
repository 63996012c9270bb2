// Build-time generator of the game's sprite atlases. The first argument is always the
// power-up table the art takes its numbers from (see ArtTables).
//   artgen <power-up table> <assets dir>
//       writes sprites/, materials/ and textures/ below the assets folder (see ArtWriter).
//   artgen <power-up table> --sheet <collection> <out.png> [scale [name prefix ...]]
//       developer view: the collection's sprites (or those whose names start with a
//       prefix) on the board's and the menus' background colours (see ContactSheet).
//   artgen <power-up table> --board <out.png>
//       developer view: a small board laid out with the board's art.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/ArtBook.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/Font.h"
#include "tools/artgen/PngWriter.h"

namespace {

using namespace mz::artgen;

int Sheet(const std::vector<ArtCollection>& collections, const Font& font, const std::vector<std::string>& args) {
    const std::string& collection = args[0];
    const double scale = args.size() > 2 ? std::atof(args[2].c_str()) : 1.0;
    if (!(scale > 0 && scale <= 16)) {
        std::fprintf(stderr, "artgen: scale must be above 0 and at most 16\n");
        return 2;
    }
    const std::vector<std::string> prefixes(args.begin() + std::min<std::size_t>(args.size(), 3), args.end());
    for (const ArtCollection& c : collections) {
        if (c.name != collection) continue;
        const Image sheet = ContactSheet::Render(c, font, scale, prefixes);
        if (sheet.empty()) {
            std::fprintf(stderr, "artgen: no sprite of %s matches\n", collection.c_str());
            return 1;
        }
        return PngWriter::Write(args[1], sheet) ? 0 : 1;
    }
    std::fprintf(stderr, "artgen: no collection %s\n", collection.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    const bool write = args.size() == 2 && args[1].rfind("--", 0) != 0;
    const bool sheet = args.size() >= 4 && args[1] == "--sheet";
    const bool board = args.size() == 3 && args[1] == "--board";
    if (!write && !sheet && !board) {
        std::fprintf(stderr,
                     "usage: %s <power-up table> <assets dir>\n"
                     "       %s <power-up table> --sheet <collection> <out.png> [scale [prefix ...]]\n"
                     "       %s <power-up table> --board <out.png>\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const auto tables = ArtTables::Read(args[0]);
    if (!tables) return 1;
    const Font* font = Font::Default();
    if (!font) return 1;
    const auto collections = ArtBook::Collections(*font, *tables);
    if (sheet) return Sheet(collections, *font, std::vector<std::string>(args.begin() + 2, args.end()));
    if (board) return PngWriter::Write(args[2], ContactSheet::BoardPreview(collections)) ? 0 : 1;
    return ArtWriter::Write(args[1], collections, ArtBook::Pictures(), ArtBook::Particles()) ? 0 : 1;
}
