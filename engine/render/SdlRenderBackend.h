#pragma once
// The render back end on SDL2's renderer: SDL_RenderGeometry for every batch. Either
// draws into a window's renderer (desktop) or owns an off-screen software surface
// (headless), so that any frame can be read back and written to a PNG without a display.

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace mz {

class SdlRenderBackend : public RenderBackend {
public:
    // Draws with a renderer someone else owns (the window's).
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    // An off-screen software surface of that size in pixels; null (logged) on failure.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    ~SdlRenderBackend() override;

    void BeginTarget(RenderTexture* target, int width, int height) override;
    void Clear(const Color& color) override;
    void SetViewport(const Rect& pixels) override;
    void Draw(const DrawBatch& batch) override;
    void EndTarget() override;
    void Present() override;
    std::vector<std::uint8_t> ReadScreenPixels(int& width, int& height) override;

    // Keep a copy of each presented frame for ReadScreenPixels (window renderers may
    // not be read after presenting); off-screen surfaces can always be read.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    // Off-screen only: a new size (the surface is made anew).
    bool Resize(int width, int height);
    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        int width = 0, height = 0;
    };
    SDL_Texture* TextureFor(const Texture& t);
    SDL_Texture* TargetFor(RenderTexture& t);
    std::vector<std::uint8_t> ReadPixels(int width, int height);
    void ForgetStaleUploads();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen only (owned, with renderer_)
    bool ownsRenderer_ = false;
    bool keepFrames_ = false;
    bool software_ = false;  // SDL's software renderer: its rectangles copied texel for texel
    RenderTexture* target_ = nullptr;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Upload> uploads_;  // by Texture::id()
    std::unordered_map<std::uint64_t, Upload> targets_;  // by RenderTexture id
    std::vector<std::uint8_t> lastFrame_;
    std::vector<int> indices_;  // this draw's triangles, reordered for the renderer
    int lastWidth_ = 0, lastHeight_ = 0;
};

// Writes RGBA rows from the top as a PNG file. False (logged) on failure.
bool WritePng(const std::string& path, std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace mz
