#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace mz {
namespace {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Premultiplied:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Alpha:
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// A screen shows no alpha: what the frame's surface keeps in its alpha channel (what the
// translucent sprites blended there) is not what the player sees, and a picture written
// with it looks washed out over a viewer's light background.
std::vector<std::uint8_t> Opaque(std::vector<std::uint8_t> px) {
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return px;
}

// Rectangles go to whole pixels. SDL's software renderer copies a textured, axis-aligned
// rectangle texel for texel when its triangles come as (a, b, c), (c, b, d) with a-b and
// a-c along the edges; its triangle filler would sample half a texel off and double or
// drop rows and columns. Our quads come as (p, q, r), (p, s, q), split along p-q: when
// the four corners and their uvs form such a rectangle, it is split along r-s instead
// (the same pixels). Quads split the other way or listed in another vertex order are
// found too: its triangle filler also distorts large textures beyond recognition. For
// that copy (`softwareCopy`) only unmirrored rectangles qualify; a renderer that fills
// triangles by their pixel centres takes every rectangle, mirrored ones too (a frame's
// outer ring), so that a piece cut to whole pixels never meets one left at a fraction,
// which would leave a light or a doubled line between them.
void WholePixelRectangles(const DrawBatch& batch, std::vector<int>& indices, std::vector<SDL_Vertex>& vertices,
                          bool softwareCopy) {
    std::unordered_map<int, int> rectCorners;  // vertex -> rectangles it is a corner of
    for (size_t t = 0; t + 5 < indices.size(); t += 6) {
        int* k = &indices[t];
        // Any two triangles sharing one edge (p-q), whatever their vertex order.
        int shared[2], sharedCount = 0, r = -1, s = -1;
        for (int a = 0; a < 3; ++a) {
            bool inSecond = false;
            for (int b = 3; b < 6; ++b) inSecond = inSecond || k[b] == k[a];
            if (inSecond && sharedCount < 2)
                shared[sharedCount++] = k[a];
            else if (!inSecond)
                r = k[a];
        }
        for (int b = 3; b < 6; ++b)
            if (k[b] != shared[0] && (sharedCount < 2 || k[b] != shared[1])) s = k[b];
        if (sharedCount != 2 || r < 0 || s < 0 || r == s) continue;
        const int p = shared[0], q = shared[1];

        const DrawVertex &vp = batch.vertices[static_cast<size_t>(p)], &vq = batch.vertices[static_cast<size_t>(q)];
        const DrawVertex &vr = batch.vertices[static_cast<size_t>(r)], &vs = batch.vertices[static_cast<size_t>(s)];
        const bool rect = (vr.position.x == vq.position.x && vr.position.y == vp.position.y &&
                           vs.position.x == vp.position.x && vs.position.y == vq.position.y) ||
                          (vr.position.x == vp.position.x && vr.position.y == vq.position.y &&
                           vs.position.x == vq.position.x && vs.position.y == vp.position.y);
        const Vector2 uvGap = vp.uv + vq.uv - vr.uv - vs.uv;
        if (!rect || std::fabs(uvGap.x) > 1e-6f || std::fabs(uvGap.y) > 1e-6f) continue;
        if (!softwareCopy) {
            for (int idx : {p, q, r, s}) ++rectCorners[idx];
            continue;
        }
        // Listed as the copy expects: a the lower-left corner on screen (y down), b beside
        // it in its row, c above it in its column, d the corner opposite.
        int corners[4] = {p, q, r, s};
        auto pos = [&](int i) { return batch.vertices[static_cast<size_t>(i)].position; };
        int a = corners[0];
        for (int c : corners)
            if (pos(c).x < pos(a).x || (pos(c).x == pos(a).x && pos(c).y > pos(a).y)) a = c;
        int b = -1, c = -1, d = -1;
        for (int v : corners) {
            if (v == a) continue;
            if (pos(v).y == pos(a).y)
                b = v;
            else if (pos(v).x == pos(a).x)
                c = v;
            else
                d = v;
        }
        if (b < 0 || c < 0 || d < 0) continue;
        // The copy maps u to x and v to y, unmirrored: a rotated or mirrored picture
        // stays with the triangle filler.
        auto uv = [&](int i) { return batch.vertices[static_cast<size_t>(i)].uv; };
        if (uv(a).y != uv(b).y || uv(a).x != uv(c).x || !(uv(b).x > uv(a).x) || !(uv(c).y < uv(a).y)) continue;
        k[0] = a, k[1] = b, k[2] = c;
        k[3] = c, k[4] = b, k[5] = d;
        for (int idx : {a, b, c, d}) ++rectCorners[idx];
    }
    // Each rectangle is copied with its position and its size cut to whole pixels on their
    // own: two that share an edge at a fraction of a pixel (the slices of a frame) could
    // leave a crack between them. Their corners are cut toward zero, as the copy cuts a
    // position, once per vertex: neighbours keep a common edge. Edges meant to meet at a
    // whole pixel may come out a hair either side of it (each piece's transform rounds on
    // its own): a hair below counts as the whole pixel, so both are cut to the same one.
    constexpr float kHair = 1e-3f;
    for (const auto& entry : rectCorners) {
        SDL_Vertex& v = vertices[static_cast<size_t>(entry.first)];
        v.position.x = std::trunc(v.position.x + kHair);
        v.position.y = std::trunc(v.position.y + kHair);
    }
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(nullptr));
    if (!backend->Resize(width, height)) return nullptr;
    return backend;
}

bool SdlRenderBackend::Resize(int width, int height) {
    if (renderer_ && !ownsRenderer_) return false;
    for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
    for (auto& [id, u] : targets_) SDL_DestroyTexture(u.texture);
    uploads_.clear();
    targets_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("off-screen renderer: ") + SDL_GetError());
        return false;
    }
    ownsRenderer_ = true;
    software_ = true;
    return true;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
    for (auto& [id, u] : targets_) SDL_DestroyTexture(u.texture);
    if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture& t) {
    Upload& u = uploads_[t.id()];
    u.lastFrame = frame_;
    if (u.texture && (u.width != t.width() || u.height != t.height())) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!u.texture) {
            Log::Error(std::string("texture upload: ") + SDL_GetError());
            return nullptr;
        }
        u.width = t.width();
        u.height = t.height();
        u.version = 0;
    }
    if (u.version != t.version()) {
        SDL_UpdateTexture(u.texture, nullptr, t.pixels().data(), t.width() * 4);
        SDL_SetTextureScaleMode(u.texture,
                                t.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        u.version = t.version();
    }
    return u.texture;
}

SDL_Texture* SdlRenderBackend::TargetFor(RenderTexture& t) {
    Upload& u = targets_[t.id()];
    u.lastFrame = frame_;
    if (!u.texture) {
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t.width(), t.height());
        if (!u.texture) Log::Error(std::string("render texture: ") + SDL_GetError());
    }
    return u.texture;
}

void SdlRenderBackend::BeginTarget(RenderTexture* target, int width, int height) {
    target_ = target;
    targetWidth_ = width;
    targetHeight_ = height;
    SDL_SetRenderTarget(renderer_, target ? TargetFor(*target) : nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::SetViewport(const Rect& px) {
    // Vertices already carry target pixels, so the viewport only clips.
    const SDL_Rect r{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
                     static_cast<int>(px.height)};
    if (r.x == 0 && r.y == 0 && r.w >= targetWidth_ && r.h >= targetHeight_)
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::Clear(const Color& color) {
    const Color32 c = Color32::From(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderBackend::Draw(const DrawBatch& batch) {
    if (batch.indices.empty()) return;
    SDL_Texture* tex = batch.texture ? TextureFor(*batch.texture) : nullptr;
    const SDL_BlendMode mode = ToSdl(batch.blend);
    if (tex) {
        if (SDL_SetTextureBlendMode(tex, mode) != 0) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    static_assert(sizeof(SDL_Vertex) == sizeof(float) * 4 + 4, "SDL_Vertex layout");
    std::vector<SDL_Vertex> vertices(batch.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = batch.vertices[i];
        vertices[i].position = {v.position.x, v.position.y};
        vertices[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        vertices[i].tex_coord = {v.uv.x, v.uv.y};
    }
    indices_.assign(batch.indices.begin(), batch.indices.end());
    WholePixelRectangles(batch, indices_, vertices, software_);
    if (SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0)
        Log::Debug(std::string("draw: ") + SDL_GetError());
}

std::vector<std::uint8_t> SdlRenderBackend::ReadPixels(int width, int height) {
    std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width * 4) != 0) {
        Log::Debug(std::string("read pixels: ") + SDL_GetError());
        return {};
    }
    return px;
}

void SdlRenderBackend::EndTarget() {
    if (target_) {
        auto px = ReadPixels(target_->width(), target_->height());
        if (!px.empty()) target_->SetPixels(std::move(px));
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    target_ = nullptr;
}

void SdlRenderBackend::Present() {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (keepFrames_ || surface_) {
        if (!surface_) {
            lastFrame_ = ReadPixels(w, h);
            lastWidth_ = w;
            lastHeight_ = h;
        }
    }
    if (!surface_) SDL_RenderPresent(renderer_);
    if (frame_ % 300 == 0) ForgetStaleUploads();
}

std::vector<std::uint8_t> SdlRenderBackend::ReadScreenPixels(int& width, int& height) {
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
        std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        SDL_LockSurface(surface_);
        for (int y = 0; y < height; ++y)
            std::memcpy(px.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                        static_cast<const std::uint8_t*>(surface_->pixels) +
                            static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch),
                        static_cast<size_t>(width) * 4);
        SDL_UnlockSurface(surface_);
        return Opaque(std::move(px));
    }
    width = lastWidth_;
    height = lastHeight_;
    return Opaque(lastFrame_);
}

void SdlRenderBackend::ForgetStaleUploads() {
    // Textures not drawn for 300 frames are released; they upload again when needed.
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (frame_ - it->second.lastFrame > 300) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

// libpng at zlib's fastest level with the "up" filter: a screenshot or a movie frame is
// written in a few milliseconds, a few tens of percent larger than at the best level.
bool WritePng(const std::string& path, std::span<const std::uint8_t> rgba, int width, int height) {
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 || width <= 0 || height <= 0) {
        Log::Error("PNG " + path + ": no pixels to write");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("PNG " + path + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports its errors by longjmp: nothing with a destructor lives in this frame
    // between here and the end of the write.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        const auto stride = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * stride));
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        Log::Error("PNG " + path + ": cannot write");
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace mz
