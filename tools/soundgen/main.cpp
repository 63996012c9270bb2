// Build-time generator of the game's sound effects: writes <out dir>/<name>.wav for
// every recipe of the sound book. Usage: mz_soundgen <out dir>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/soundgen/SoundBook.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavWriter.h"

namespace {

// FNV-1a: unlike std::hash, the same value with every standard library.
uint32_t Seed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mz::soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const Recipe& recipe : SoundBook::All()) {
        // Seeded by name, so each sound's noise is its own and the same on every build.
        const uint32_t seed = Seed(recipe.name);
        const auto path = dir / (recipe.name + ".wav");
        if (!WavWriter::Write(path, Synth::Render(recipe.parts, seed), Synth::kRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
