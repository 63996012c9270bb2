#include "engine/render/Texture.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/RgbaPngReader.h"

namespace mz {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

// Owns libpng's state of one simplified read.
class PngRead {
public:
    PngRead() { image_.version = PNG_IMAGE_VERSION; }
    ~PngRead() { png_image_free(&image_); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    png_image& image() { return image_; }
    std::string error() const { return image_.message[0] ? image_.message : "not a PNG"; }

private:
    png_image image_{};
};

std::uint64_t NextTextureId() {
    static std::uint64_t next = 1;
    return next++;
}

std::string& lastLoadError() {
    static std::string error;
    return error;
}

// The line of a failed load, kept for the caller that names what needed the texture.
void loadFailed(std::string line) {
    Log::Error(line);
    lastLoadError() = std::move(line);
}

}  // namespace

bool Texture::PngChunksComplete(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
    std::size_t at = kSignature;
    const std::uint8_t* data = bytes.data();
    while (at <= bytes.size() && bytes.size() - at >= kChunkFrame) {
        const std::uint32_t length = static_cast<std::uint32_t>(data[at]) << 24 |
                                     static_cast<std::uint32_t>(data[at + 1]) << 16 |
                                     static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - kChunkFrame) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return false;
}

// A checked PNG to decode: its bytes, or (for a large file) where to read them again when
// it is decoded.
struct PngSource {
    std::string bytes;        // the file's bytes; empty when they are read at decoding
    std::string file;         // below the assets folder
    std::uintmax_t size = 0;  // the file's size when it was checked
};

struct Texture::Pending {
    PngSource color;
    std::optional<PngSource> alpha;  // its alpha file (its red channel), when it has one
    std::string alphaName;
};

namespace {

// Files up to this size are read whole when loaded; a larger one only from its start to
// its first image data, its chunks walked on disk, and read whole when it is decoded: a
// headless start decodes nothing, and the atlases are most of the installation's bytes.
constexpr std::uintmax_t kWholeFileBytes = 64 * 1024;

// Closes a file descriptor.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
};

bool ReadAt(int fd, std::uintmax_t at, char* out, std::size_t bytes) {
    while (bytes > 0) {
        const ssize_t got = ::pread(fd, out, bytes, static_cast<off_t>(at));
        if (got <= 0) return false;
        out += got;
        at += static_cast<std::uintmax_t>(got);
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// The PNG's bytes up to the end of its first image data chunk (what the header is read
// from), its chunks walked whole to IEND as PngChunksComplete walks them in memory. None
// when the file is small, has no image data before IEND, has a first image chunk too long
// to read here, or its chunks do not run whole: the caller then reads the whole file and
// checks it as it always did, so every refusal says what it said.
std::optional<std::string> HeadOfLargePng(const std::filesystem::path& path, std::uintmax_t& size) {
    FileHandle file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    size = static_cast<std::uintmax_t>(info.st_size);
    if (size <= kWholeFileBytes) return std::nullopt;
    constexpr std::uintmax_t kSignature = 8, kChunkFrame = 12, kLongestFirstChunk = 1 << 20;
    std::uintmax_t headEnd = 0;
    for (std::uintmax_t at = kSignature; size - at >= kChunkFrame;) {
        char frame[8];
        if (!ReadAt(file.fd, at, frame, sizeof frame)) return std::nullopt;
        const auto* b = reinterpret_cast<const std::uint8_t*>(frame);
        const std::uint32_t length = static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
                                     static_cast<std::uint32_t>(b[2]) << 8 | b[3];
        if (length > 0x7FFFFFFFu || length > size - at - kChunkFrame) return std::nullopt;
        if (std::memcmp(frame + 4, "IEND", 4) == 0) {
            if (headEnd == 0) return std::nullopt;
            std::string head(static_cast<std::size_t>(headEnd), '\0');
            if (!ReadAt(file.fd, 0, head.data(), head.size())) return std::nullopt;
            return head;
        }
        if (headEnd == 0 && std::memcmp(frame + 4, "IDAT", 4) == 0) {
            if (length > kLongestFirstChunk) return std::nullopt;
            headEnd = at + kChunkFrame + length;
        }
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

// The bytes of a checked PNG; false (logged) when a file read at decoding is gone or no
// longer the file that was checked.
bool BytesOf(PngSource& source, const std::string& name, std::string& bytes) {
    if (!source.bytes.empty()) {
        bytes = std::move(source.bytes);
        return true;
    }
    std::optional<std::string> read = Resources::ReadFile(source.file);
    if (!read || read->size() != source.size ||
        !Texture::PngChunksComplete(std::span(reinterpret_cast<const std::uint8_t*>(read->data()), read->size()))) {
        Log::Error("texture " + name + ": cannot decode (the file changed after it was loaded)");
        return false;
    }
    bytes = std::move(*read);
    return true;
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextTextureId()) {}

Texture::Texture(Undecoded, int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height), id_(NextTextureId()) {}

Texture::~Texture() = default;

const std::string& Texture::LastLoadError() {
    return lastLoadError();
}

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    const std::string name(path);
    PngSource source;
    source.file = name;
    std::optional<std::string> bytes;
    if (const std::optional<std::filesystem::path> resolved = Resources::Resolve(path))
        bytes = HeadOfLargePng(*resolved, source.size);
    const bool whole = !bytes;
    if (whole) bytes = Resources::ReadFile(path);
    if (!bytes) {
        loadFailed("texture " + name + ": no such file");
        return nullptr;
    }
    PngRead png;
    png_image& image = png.image();
    // The header only: the declared size is checked before anything is decoded.
    if (!png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
        loadFailed("texture " + name + ": cannot decode (" + png.error() + ")");
        return nullptr;
    }
    if (image.width > static_cast<png_uint_32>(kMaxFileSide) || image.height > static_cast<png_uint_32>(kMaxFileSide)) {
        loadFailed("texture " + name + ": declares " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " pixels, more than the " + std::to_string(kMaxFileSide) + " x " +
                   std::to_string(kMaxFileSide) + " a texture may have");
        return nullptr;
    }
    // (A large file's chunks were walked on disk.)
    if (whole && !PngChunksComplete(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
        loadFailed("texture " + name + ": cannot decode (the file is cut short)");
        return nullptr;
    }
    if (whole) source.bytes = std::move(*bytes);
    std::shared_ptr<Texture> t(
        new Texture(Undecoded{}, static_cast<int>(image.width), static_cast<int>(image.height), name));
    t->pending_ = std::make_unique<Pending>();
    t->pending_->color = std::move(source);
    return t;
}

namespace {

// Decodes a checked PNG of width x height into `out`, sized to width * height * 4 bytes
// (not zeroed: the decoder writes every byte); false (logged) when its body is damaged.
// The art tool's files take the fast reader; libpng reads the others and judges every
// file the fast reader doubts.
bool DecodeInto(const std::string& bytes, const std::string& name, int width, int height, Texture::Pixels& out) {
    const std::size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (RgbaPngReader::Available()) {
        out.resize(RgbaPngReader::WorkBytes(width, height));
        const bool read = RgbaPngReader::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), width, height, out.data());
        out.resize(size);
        if (read) return true;
    }
    out.resize(size);
    PngRead png;
    png_image& image = png.image();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error("texture " + name + ": cannot decode (" + png.error() + ")");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // 16-bit files without colour-space chunks are taken as sRGB, as 8-bit ones are:
    // their samples are scaled, not converted from linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        Log::Error("texture " + name + ": cannot decode (" + png.error() + ")");
        return false;
    }
    return true;
}

}  // namespace

void Texture::Decode() const {
    const std::unique_ptr<Pending> pending = std::move(pending_);
    const std::size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    std::string bytes;
    if (!BytesOf(pending->color, name_, bytes) || !DecodeInto(bytes, name_, width_, height_, pixels_)) {
        pixels_.assign(size, 0);
        return;
    }
    if (!pending->alpha) return;
    Pixels alpha;
    if (!BytesOf(*pending->alpha, pending->alphaName, bytes) ||
        !DecodeInto(bytes, pending->alphaName, width_, height_, alpha))
        return;
    for (size_t i = 0; i < size; i += 4) pixels_[i + 3] = alpha[i];
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto t = LoadFile(path);
    if (t) cache.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<Texture> Texture::LoadWithAlpha(std::string_view colorPath, std::string_view alphaPath) {
    const std::string key = std::string(colorPath) + "+" + std::string(alphaPath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A texture of its own (the colour alone may be cached under its name), combined when
    // it is decoded.
    auto t = LoadFile(colorPath);
    if (!t) return nullptr;
    auto alpha = LoadFile(alphaPath);
    if (!alpha || alpha->width() != t->width() || alpha->height() != t->height()) {
        loadFailed("texture " + std::string(alphaPath) + ": missing or not the size of " + std::string(colorPath));
        return nullptr;
    }
    t->pending_->alpha = std::move(alpha->pending_->color);
    t->pending_->alphaName = std::string(alphaPath);
    t->name_ = key;
    cache.emplace(key, t);
    return t;
}

void Texture::ClearCache() {
    Cache().clear();
}

void Texture::Forget(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

Color32 Texture::GetPixel(int x, int y) const {
    if (pending_) Decode();
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x >= width_) x = width_ - 1;
    if (y >= height_) y = height_ - 1;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        Log::Error("texture " + name_ + ": SetPixels with the wrong size");
        return;
    }
    pending_.reset();
    pixels_.assign(rgba.begin(), rgba.end());
    ++version_;
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (pending_) Decode();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    ++version_;
}

}  // namespace mz
