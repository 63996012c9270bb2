/*
 * Turns a JSON sprite list and its atlas texture into a shared collection of quads ready to draw,
 * cached by name. Load first tries ReadPlain, a strict pass without a JSON tree, followed by
 * Build; text outside that form goes through the tree and Read. Both routes end in the same
 * RectInAtlas, Lay and Add, so a rule changed in Read or Build has to be matched in the other. In
 * either route the texture, texel size and material come before the sprites, which take values
 * from them. Failures pass through loadFailed, which logs the line and keeps it for LastLoadError.
 */
#include "engine/toolkit/SpriteCollection.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/DataJson.h"
#include "engine/JsonCursor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mz {
namespace {

using nlohmann::json;

// Built on first use, so it is ready whatever the order of static initialisation. Each entry is a
// strong reference: a collection stays in memory until ClearCache or UnloadTextures drops its
// entry, and after that for as long as someone else holds it.
TextMap<std::shared_ptr<const SpriteCollection>>& Cache() {
    static TextMap<std::shared_ptr<const SpriteCollection>> cache;
    return cache;
}

// A missing key counts as success and leaves `out` alone, so the value the caller put there is the
// default. False means the key is there but is not a list of exactly two numbers; `out` is
// untouched then too.
bool ReadPair(const json& j, const char* key, Vector2& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

// Inside the atlas, and not empty; atlas pixels, origin top-left.
bool RectInAtlas(const float rect[4], float texW, float texH) {
    // The far edges may touch the atlas's own: in an atlas 128 wide, x 96 with w 32 passes (128 <=
    // 128) and x 97 does not. Lay divides by w and h, so it depends on the test for above 0.
    return rect[2] > 0 && rect[3] > 0 && rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= texW &&
           rect[1] + rect[3] <= texH;
}

// The sprite's quad, uvs, bounds and slice borders from its rect in the atlas (`border`:
// left, right, top, bottom in atlas pixels, or null) and its pivot (set already).
void Lay(SpriteDefinition& d, const float rect[4], Vector2 untrimmed, Vector2 trimOffset, const float* border, float t,
         float texW, float texH) {
    d.atlasRect = {rect[0], rect[1], rect[2], rect[3]};
    const float w = rect[2], h = rect[3];
    // Fractions of the kept rect, not of the untrimmed size: 8 pixels at the left of a rect 32
    // wide give 0.25. Without a border the fractions stay at their default of 0.
    if (border) {
        d.borderLeft = border[0] / w;
        d.borderRight = border[1] / w;
        d.borderTop = border[2] / h;
        d.borderBottom = border[3] / h;
    }
    d.texelSize = {t, t};
    // Kept rect inside the untrimmed one, relative to the pivot, in atlas pixels.
    const float px = d.pivot.x * untrimmed.x, py = d.pivot.y * untrimmed.y;
    // With a kept rect of 20 x 10 inside 32 x 16, offset (4, 2), pivot (0.5, 0.5) and t 0.5, the
    // pivot lies at (16, 8). So x runs from (4 - 16) * 0.5 = -6 to (4 + 20 - 16) * 0.5 = 4, and y
    // from -3 to 2.
    const float x0 = (trimOffset.x - px) * t, x1 = (trimOffset.x + w - px) * t;
    const float y0 = (trimOffset.y - py) * t, y1 = (trimOffset.y + h - py) * t;
    // Positions, uvs and indices share one corner order; changing it in one of them alone would
    // twist the sprite. NaturalSize and UvAt also pick corners 0, 1 and 2 by their place in these
    // lists.
    d.positions = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}};
    const float u0 = rect[0] / texW, u1 = (rect[0] + w) / texW;
    // Atlas rows count downwards and v counts upwards, hence the 1 minus. A rect at y 0 with h 32
    // in an atlas 128 high gets vTop 1 and vBottom 0.75.
    const float vTop = 1.0f - rect[1] / texH, vBottom = 1.0f - (rect[1] + h) / texH;
    d.uvs = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
    d.indices = {0, 3, 1, 0, 2, 3};
    d.bounds.SetMinMax({x0, y0, 0.0f}, {x1, y1, 0.0f});
    // The whole untrimmed box around the same pivot: 32 x 16 with a centred pivot and t 1 spans
    // -16 to 16 and -8 to 8, wherever the kept rect sits in it.
    d.untrimmedBounds.SetMinMax({-px * t, -py * t, 0.0f}, {(untrimmed.x - px) * t, (untrimmed.y - py) * t, 0.0f});
}

}  // namespace

// The collection file as its tool writes it: strict JSON, each member once, the names as
// printable ASCII without escapes, the rects as whole numbers within 32 bits, the pairs
// and borders of the right length and "texelSize" above 0. Its texts view the file's text.
struct SpriteCollection::Plain {
    struct Sprite {
        std::string_view name;
        std::array<int, 4> rect{};  // x, y, w, h
        // Empty when the file leaves the member out. Build then keeps the definition's own pivot,
        // takes the rect's size as the untrimmed one and uses a zero offset, the same defaults as
        // in Read.
        std::optional<Vector2> pivot, untrimmed, trimOffset;
        std::optional<std::array<float, 4>> border;
    };
    std::optional<std::string_view> name;
    std::string_view texture;
    std::optional<float> texelSize;
    std::optional<std::string_view> material;
    std::vector<Sprite> sprites;
};

namespace {

// A number as the library's get<float> gives it: the integer or the double the text is,
// narrowed.
bool ReadFloat(JsonCursor& in, float& out) {
    JsonCursor::Number number;
    if (!in.ReadNumber(number)) return false;
    out = number.integral ? static_cast<float>(number.integer) : static_cast<float>(number.value);
    return true;
}

// Succeeds only for a list of exactly N numbers. The count is tested before each write, so with N
// = 2 a third element fails instead of landing past the end, and a list of one fails the last
// comparison. `out` may be partly filled after a failure.
template <std::size_t N>
bool ReadFloats(JsonCursor& in, std::array<float, N>& out) {
    std::size_t count = 0;
    return in.Array([&] { return count < N && ReadFloat(in, out[count++]); }) && count == N;
}

// Goes through a local pair so that `out` stays empty unless both numbers were read.
bool ReadPair(JsonCursor& in, std::optional<Vector2>& out) {
    std::array<float, 2> pair{};
    if (!ReadFloats(in, pair)) return false;
    out = Vector2{pair[0], pair[1]};
    return true;
}

// `out` keeps its old value when the cursor refuses the text. The callers in ReadPlain then answer
// -1, which sends the whole file to the tree's route.
template <class T>
bool ReadText(JsonCursor& in, T& out) {
    std::string_view text;
    if (!in.PlainText(text)) return false;
    out = text;
    return true;
}

}  // namespace

namespace {

// Keeps the last failure until the next one. A load that succeeds does not clear it, so it is
// worth reading only right after a null result.
std::string& lastLoadError() {
    static std::string error;
    return error;
}

// Logs first and moves after: the other way round the log would get a moved-from string.
void loadFailed(std::string line) {
    Log::Error(line);
    lastLoadError() = std::move(line);
}

}  // namespace

const std::string& SpriteCollection::LastLoadError() {
    return lastLoadError();
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string file = "sprites/" + std::string(name) + ".json";
    auto text = Resources::ReadFile(file);
    if (!text) {
        loadFailed(file + ": no such sprite collection");
        return nullptr;
    }
    // The texts in the plain form are views into *text, so that buffer has to stay alive and
    // unchanged until Build has copied them.
    if (const std::optional<Plain> plain = ReadPlain(*text)) {
        const std::string atlas(plain->texture);
        auto texture = Texture::Load(atlas);
        if (!texture) {
            loadFailed(file + ": atlas texture '" + atlas + "' cannot be loaded: " + Texture::LastLoadError());
            return nullptr;
        }
        // There is no second try through Read when Build fails: the one thing Build refuses is a
        // rect outside the atlas, and Read applies the same test.
        std::shared_ptr<const SpriteCollection> c = Build(*plain, file, std::move(texture));
        // Only a success is cached. A name that failed is read from disk again at the next Load.
        if (c) cache.emplace(std::string(name), c);
        return c;
    }
    // Reached when ReadPlain refuses the text, which need not be bad: an unknown member is enough,
    // and Read ignores those. The texture's path is checked here, ahead of the other members,
    // because Read needs the loaded atlas for its size.
    json j = ParseDataJsonOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_string()) {
        loadFailed(file + ": malformed sprite collection (needs an object with a \"texture\" path)");
        return nullptr;
    }
    auto texture = Texture::Load(j["texture"].get<std::string>());
    if (!texture) {
        loadFailed(file + ": atlas texture '" + j["texture"].get<std::string>() +
                   "' cannot be loaded: " + Texture::LastLoadError());
        return nullptr;
    }
    std::shared_ptr<const SpriteCollection> c = Read(j, file, std::move(texture));
    if (c) cache.emplace(std::string(name), c);
    return c;
}

// Drops only the cache's references. Collections still held elsewhere go on working, and the next
// Load of such a name builds a second, separate object.
void SpriteCollection::ClearCache() {
    Cache().clear();
}

// Finds its entry by address, since the cache key is the name given to Load and may differ from
// the name written in the file. A collection made by Parse has no entry and only has its atlas
// forgotten. texture_ is read after the erase, so the caller must hold its own reference during
// the call.
void SpriteCollection::UnloadTextures() const {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.get() == this)
            it = cache.erase(it);
        else
            ++it;
    }
    if (texture_) Texture::Forget(texture_->name());
}

// Takes the tree's route only and caches nothing. `file` is not opened; it labels the messages.
// The texture is tested here because Read uses its size without asking.
std::shared_ptr<SpriteCollection> SpriteCollection::Parse(const std::string& text, const std::string& file,
                                                          std::shared_ptr<Texture> texture) {
    auto fail = [&](const std::string& why) {
        loadFailed(file + ": " + why);
        return std::shared_ptr<SpriteCollection>();
    };
    if (!texture) return fail("no atlas texture");
    const json j = ParseDataJsonOrDiscarded(text);
    if (j.is_discarded() || !j.is_object()) return fail("malformed sprite collection");
    return Read(j, file, std::move(texture));
}

std::shared_ptr<SpriteCollection> SpriteCollection::Read(const json& j, const std::string& file,
                                                         std::shared_ptr<Texture> texture) {
    auto fail = [&](const std::string& why) {
        loadFailed(file + ": " + why);
        return std::shared_ptr<SpriteCollection>();
    };
    auto c = std::make_shared<SpriteCollection>();
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return fail("'name' must be a text");
        c->name_ = it->get<std::string>();
    }
    c->texture_ = std::move(texture);
    if (auto it = j.find("texelSize"); it != j.end()) {
        if (!it->is_number() || it->get<float>() <= 0) return fail("'texelSize' must be a number above 0");
        c->texelSize_ = it->get<float>();
    }
    std::optional<std::string> material;
    if (auto it = j.find("material"); it != j.end()) {
        if (!it->is_string()) return fail("'material' must be a material name");
        material = it->get<std::string>();
    }
    // Has to follow the name and the texture: a material made from the atlas takes both. It also
    // has to come before the sprites, which each receive the material in Add.
    c->UseMaterial(material ? &*material : nullptr, file);

    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_array()) return fail("'sprites' must be a list");
    c->sprites_.reserve(sprites->size());
    const float texW = static_cast<float>(c->texture_->width());
    const float texH = static_cast<float>(c->texture_->height());
    const float t = c->texelSize_;
    for (const json& s : *sprites) {
        const std::string where = "sprite " + std::to_string(c->sprites_.size());
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail(where + ": needs a \"name\"");
        SpriteDefinition d;
        d.name = s["name"].get<std::string>();
        // The index the sprite is about to get, as Add appends exactly one. Get and the name
        // lookup rely on id and position being equal.
        d.id = static_cast<int>(c->sprites_.size());
        float rect[4];
        const char* keys[4] = {"x", "y", "w", "h"};
        for (int k = 0; k < 4; ++k) {
            auto it = s.find(keys[k]);
            // The library keeps 16 and 16.0 as different kinds of number, so a rect value written
            // as 16.0 is refused here.
            if (it == s.end() || !it->is_number_integer())
                return fail(where + " '" + d.name + "': '" + keys[k] + "' must be an integer");
            rect[k] = static_cast<float>(it->get<int>());
        }
        if (!RectInAtlas(rect, texW, texH)) return fail(where + " '" + d.name + "': rect lies outside the atlas");
        const float w = rect[2], h = rect[3];

        // These start as the values of an untrimmed sprite, and ReadPair leaves them so when the
        // file has no such member.
        Vector2 untrimmed{w, h}, trimOffset{0.0f, 0.0f};
        if (!ReadPair(s, "pivot", d.pivot) || !ReadPair(s, "untrimmed", untrimmed) ||
            !ReadPair(s, "trimOffset", trimOffset))
            return fail(where + " '" + d.name + "': 'pivot', 'untrimmed' and 'trimOffset' must be pairs of numbers");
        std::optional<std::array<float, 4>> border;
        if (auto it = s.find("border"); it != s.end()) {
            if (!it->is_array() || it->size() != 4)
                return fail(where + " '" + d.name + "': 'border' must be [left, right, top, bottom]");
            border.emplace();
            for (std::size_t k = 0; k < 4; ++k) {
                if (!(*it)[k].is_number()) return fail(where + " '" + d.name + "': 'border' must hold numbers");
                (*border)[k] = (*it)[k].get<float>();
            }
        }
        Lay(d, rect, untrimmed, trimOffset, border ? border->data() : nullptr, t, texW, texH);
        c->Add(std::move(d), file);
    }
    return c;
}

// Gives a result only if the whole text fits the plain form, up to its very end. Nothing is logged
// on a refusal, as it only means that Load takes the slower route, where real errors are reported.
std::optional<SpriteCollection::Plain> SpriteCollection::ReadPlain(std::string_view text) {
    JsonCursor in(text);
    Plain plain;
    const auto readSprite = [&in](Plain::Sprite& s) {
        // Each handler answers with the member's own number, which becomes a bit in `seen`, or
        // with -1 to refuse. Name, x, y, w and h are 0 to 4, together 0x1F. A new member needs an
        // unused number, and a required one must join the mask.
        uint32_t seen = 0;
        const bool read = in.Object(
            [&](std::string_view name) {
                if (name == "name") return ReadText(in, s.name) ? 0 : -1;
                if (name == "x") return in.Int(s.rect[0]) ? 1 : -1;
                if (name == "y") return in.Int(s.rect[1]) ? 2 : -1;
                if (name == "w") return in.Int(s.rect[2]) ? 3 : -1;
                if (name == "h") return in.Int(s.rect[3]) ? 4 : -1;
                if (name == "pivot") return ReadPair(in, s.pivot) ? 5 : -1;
                if (name == "untrimmed") return ReadPair(in, s.untrimmed) ? 6 : -1;
                if (name == "trimOffset") return ReadPair(in, s.trimOffset) ? 7 : -1;
                if (name == "border") return ReadFloats(in, s.border.emplace()) ? 8 : -1;
                return -1;
            },
            seen);
        return read && (seen & 0x1F) == 0x1F;  // the name and the rect
    };
    // Here the texture is bit 1 and the sprites bit 4: 0x02 + 0x10 is the 0x12 tested below. The
    // other three members may be absent.
    uint32_t seen = 0;
    const bool read = in.Object(
        [&](std::string_view name) {
            if (name == "name") return ReadText(in, plain.name.emplace()) ? 0 : -1;
            if (name == "texture") return ReadText(in, plain.texture) ? 1 : -1;
            if (name == "texelSize") {
                float t = 0;
                // Tested after narrowing: 1e-60 is above 0 as a double but 0 as a float, and is
                // refused. Read compares the float as well.
                if (!ReadFloat(in, t) || !(t > 0)) return -1;
                plain.texelSize = t;
                return 2;
            }
            if (name == "material") return ReadText(in, plain.material.emplace()) ? 3 : -1;
            // The reference from emplace_back is used up before the next element is added, so a
            // reallocation of the list cannot leave it dangling.
            if (name == "sprites") return in.Array([&] { return readSprite(plain.sprites.emplace_back()); }) ? 4 : -1;
            return -1;
        },
        seen);
    // The texture and the sprites are needed.
    if (!read || (seen & 0x12) != 0x12 || !in.AtEnd()) return std::nullopt;
    return plain;
}

// Needs a texture that is not null; Load has checked it. The types and list lengths were settled
// by ReadPlain, which leaves the rect as the only test.
std::shared_ptr<SpriteCollection> SpriteCollection::Build(const Plain& plain, const std::string& file,
                                                          std::shared_ptr<Texture> texture) {
    auto c = std::make_shared<SpriteCollection>();
    if (plain.name) c->name_ = std::string(*plain.name);
    c->texture_ = std::move(texture);
    if (plain.texelSize) c->texelSize_ = *plain.texelSize;
    const std::optional<std::string> material =
        plain.material ? std::optional<std::string>(*plain.material) : std::nullopt;
    c->UseMaterial(material ? &*material : nullptr, file);
    c->sprites_.reserve(plain.sprites.size());
    const float texW = static_cast<float>(c->texture_->width());
    const float texH = static_cast<float>(c->texture_->height());
    for (const Plain::Sprite& s : plain.sprites) {
        SpriteDefinition d;
        d.name = std::string(s.name);
        d.id = static_cast<int>(c->sprites_.size());
        const float rect[4] = {static_cast<float>(s.rect[0]), static_cast<float>(s.rect[1]),
                               static_cast<float>(s.rect[2]), static_cast<float>(s.rect[3])};
        if (!RectInAtlas(rect, texW, texH)) {
            loadFailed(file + ": sprite " + std::to_string(d.id) + " '" + d.name + "': rect lies outside the atlas");
            return nullptr;
        }
        // Before Lay, which measures the corners from d.pivot.
        if (s.pivot) d.pivot = *s.pivot;
        Lay(d, rect, s.untrimmed.value_or(Vector2{rect[2], rect[3]}), s.trimOffset.value_or(Vector2{0.0f, 0.0f}),
            s.border ? s.border->data() : nullptr, c->texelSize_, texW, texH);
        c->Add(std::move(d), file);
    }
    return c;
}

// A named material is used as loaded; the atlas is not put into it here. name_ and texture_ must
// be set before the call.
void SpriteCollection::UseMaterial(const std::string* name, const std::string& file) {
    if (name) {
        material_ = Material::Load(*name);
        if (!material_) Log::Error(file + ": material '" + *name + "' missing; using the atlas alone");
    }
    // Covers both cases, no name given and a name not found, so that the blend test below and Add
    // have a material to work with.
    if (!material_) {
        material_ = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), name_);
        material_->SetMainTexture(texture_);
    }
    premultipliedAlpha_ = material_->shader()->blend() == BlendMode::Premultiplied;
}

void SpriteCollection::Add(SpriteDefinition d, const std::string& file) {
    d.material = material_;
    if (byName_.count(d.name))
        Log::Warning(file + ": sprite name '" + d.name + "' repeats; the first one is found by name");
    // emplace leaves an existing key alone: if ids 3 and 7 are both "coin", the name finds 3,
    // while 7 can still be reached by id. It has to run before d is moved away.
    byName_.emplace(d.name, d.id);
    sprites_.push_back(std::move(d));
}

const SpriteDefinition* SpriteCollection::Get(int id) const {
    // Points into the collection's own list, so it is valid only while the collection lives. The
    // sign is tested before the cast, which would turn -1 into a huge index.
    return id >= 0 && id < Count() ? &sprites_[static_cast<size_t>(id)] : nullptr;
}

int SpriteCollection::FindSpriteId(std::string_view spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? -1 : it->second;
}

int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    const int id = FindSpriteId(spriteName);
    if (id < 0) Log::Error("sprite collection '" + name_ + "': no sprite named '" + std::string(spriteName) + "'");
    return id;
}

const std::string& SpriteCollection::GetSpriteNameById(int id) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const SpriteDefinition* d = Get(id);
    return d ? d->name : none;
}

}  // namespace mz
