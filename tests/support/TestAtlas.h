#pragma once
// Sprite collections for tests, from collection JSON: parsed on a texture made in memory,
// or written with a white PNG into a throwaway assets folder for SpriteCollection::Load.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

// The collection `json` on a `width` x `height` texture named `name`; every pixel white
// when `white`, none set otherwise.
inline std::shared_ptr<SpriteCollection> MemoryAtlas(const std::string& name, const std::string& json, int width,
                                                     int height, bool white = true) {
    auto texture = std::make_shared<Texture>(width, height, name);
    if (white) texture->SetPixels(std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 255));
    return SpriteCollection::Parse(json, name + ".json", texture);
}

// Writes sprites/<name>.json and sprites/<name>.png (`width` x `height`, every pixel white).
inline void WriteAtlas(TempAssets& assets, const std::string& name, const std::string& json, int width, int height) {
    const std::vector<std::uint8_t> white(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    assets.Write("sprites/" + name + ".json", json);
    WritePng((assets.root() / ("sprites/" + name + ".png")).string(), white, width, height);
}

}  // namespace mz::test
