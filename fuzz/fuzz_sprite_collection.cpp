// Arbitrary text as a sprite collection file over a small atlas: no crash, no sanitizer
// report; every sprite read lies within the atlas's uv square.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto atlas = std::make_shared<mz::Texture>(64, 32, "fuzz-atlas");
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto collection = mz::SpriteCollection::Parse(text, "fuzz.json", atlas);
    if (!collection) return 0;
    for (const auto& sprite : collection->spriteDefinitions()) {
        if (sprite.uvs.size() != sprite.positions.size()) std::abort();
        for (const int index : sprite.indices)
            if (index < 0 || static_cast<std::size_t>(index) >= sprite.positions.size()) std::abort();
        for (const auto& uv : sprite.uvs)
            if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) std::abort();
        if (collection->FindSpriteId(sprite.name) < 0) std::abort();
    }
    return 0;
}
