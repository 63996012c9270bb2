// Build-time generator of the game's sprite atlases. Usage: artgen <assets dir>
// Writes sprites/, materials/ and textures/ below the assets folder (see ArtWriter).

#include <cstdio>
#include <filesystem>

#include "tools/artgen/ArtBook.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Font.h"

int main(int argc, char** argv) {
    using namespace mz::artgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets dir>\n", argv[0]);
        return 2;
    }
    const Font* font = Font::Default();
    if (!font) return 1;
    return ArtWriter::Write(argv[1], ArtBook::Collections(*font), ArtBook::Pictures()) ? 0 : 1;
}
