#pragma once
// A render back end that draws nothing and keeps what a frame hands it: every batch (and
// its texture's name, read while the texture is alive), the number of presents. The
// screen reads back as empty.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace mz::test {

class RecordingBackend : public RenderBackend {
public:
    std::vector<DrawBatch> batches;
    std::vector<std::string> textures;  // of each batch, "-" without one
    int presents = 0;

    void BeginTarget(RenderTexture*, int, int) override {}
    void Clear(const Color&) override {}
    void SetViewport(const Rect&) override {}
    void Draw(const DrawBatch& b) override {
        batches.push_back(b);
        textures.push_back(b.texture ? b.texture->name() : "-");
    }
    void EndTarget() override {}
    void Present() override { ++presents; }
    std::vector<std::uint8_t> ReadScreenPixels(int& width, int& height) override {
        width = height = 0;
        return {};
    }
    void Forget() {
        batches.clear();
        textures.clear();
    }
};

}  // namespace mz::test
