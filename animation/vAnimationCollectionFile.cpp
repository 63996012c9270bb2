/*
 * Reads animation collections from JSON and keeps them in one map shared by all callers. Load
 * looks in the map first, then reads the file and calls Parse, which goes through the top-level
 * fields, the rest values and the animations with their objects and timelines, baking frames from
 * keys where the file has none. Problems are logged and a fallback is used instead of stopping the
 * load; null comes only from a missing file or text that is not JSON. A variant is a separate copy
 * of the loaded collection under its own key.
 */
#include "animation/vAnimationCollectionFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "animation/vAnimationBaker.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace mz {

namespace {

using json = nlohmann::json;
using TimelineType = vAnimationTimeline::TimelineType;
using RepeatMode = vAnimationData::RepeatMode;

// Lenient reads of one file; problems are collected and logged once.
class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    // Logs the first five problems and only counts the rest; Parse reports the total at the end
    // when it is above five.
    void Problem(const std::string& where, const std::string& what) {
        if (problems_ < 5) Log::Warning("animations/" + file_ + ": " + where + ": " + what);
        ++problems_;
    }
    int problems() const { return problems_; }

    // A missing key and a JSON null count as the same thing, and so does a parent that is not an
    // object: the readers below then use their fallback without logging.
    const json* Field(const json& o, const char* key) {
        if (!o.is_object()) return nullptr;
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }
    float Float(const json& o, const char* key, float fallback, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return fallback;
        if (!v->is_number()) {
            Problem(where, std::string(key) + " is not a number");
            return fallback;
        }
        return v->get<float>();
    }
    // A number written as 3.0 is not an integer to the JSON library and is refused here, while
    // Float takes both forms.
    int Int(const json& o, const char* key, int fallback, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return fallback;
        if (!v->is_number_integer()) {
            Problem(where, std::string(key) + " is not a whole number");
            return fallback;
        }
        return v->get<int>();
    }
    bool Bool(const json& o, const char* key, bool fallback, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Problem(where, std::string(key) + " is not true or false");
            return fallback;
        }
        return v->get<bool>();
    }
    std::string String(const json& o, const char* key, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return {};
        if (!v->is_string()) {
            Problem(where, std::string(key) + " is not a text");
            return {};
        }
        return v->get<std::string>();
    }
    Vector3 Vec3(const json& o, const char* key, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return Vector3(0.0f);
        if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number()) {
            Problem(where, std::string(key) + " is not [x, y, z]");
            return Vector3(0.0f);
        }
        return Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
    }
    // Returns a reference, so callers can loop without a copy. It points into the parsed document
    // or at the static empty list, and both outlive the loops here.
    const json& Array(const json& o, const char* key, const std::string& where) {
        static const json empty = json::array();
        const json* v = Field(o, key);
        if (!v) return empty;
        if (!v->is_array()) {
            Problem(where, std::string(key) + " is not a list");
            return empty;
        }
        return *v;
    }
    // An enumerator by name or id.
    template <class Enum, size_t N>
    Enum Enumerated(const json& o, const char* key, const std::array<std::pair<const char*, Enum>, N>& names,
                    Enum fallback, const std::string& where) {
        const json* v = Field(o, key);
        if (!v) return fallback;
        if (v->is_string()) {
            for (const auto& [n, e] : names)
                if (*v == n) return e;
        } else if (v->is_number_integer()) {
            // A number counts only if it is the value of a listed enumerator, so no unlisted value
            // becomes an Enum.
            const int id = v->get<int>();
            for (const auto& [n, e] : names)
                if (static_cast<int>(e) == id) return e;
        }
        Problem(where, std::string(key) + " is not one of the known values");
        return fallback;
    }

private:
    std::string file_;
    int problems_ = 0;
};

// The texts are part of the file format, and so are the enumerators' numbers, because Enumerated
// accepts both.
constexpr std::array<std::pair<const char*, TimelineType>, 4> kTypes = {{{"Position", TimelineType::Position},
                                                                         {"Scale", TimelineType::Scale},
                                                                         {"Rotation", TimelineType::Rotation},
                                                                         {"SpriteName", TimelineType::SpriteName}}};
constexpr std::array<std::pair<const char*, RepeatMode>, 4> kRepeatModes = {{{"Once", RepeatMode::Once},
                                                                             {"Forever", RepeatMode::Forever},
                                                                             {"PingPong", RepeatMode::PingPong},
                                                                             {"Twice", RepeatMode::Twice}}};

vAnimationTimeline ReadTimeline(Reader& r, const json& j, int animFrames, const std::string& where) {
    vAnimationTimeline t;
    t.type = r.Enumerated(j, "type", kTypes, TimelineType::Position, where);
    int lastKey = 0;
    for (const json& k : r.Array(j, "keyframes", where)) {
        vAnimationKeyframe key;
        key.time = r.Int(k, "time", 0, where);
        if (key.time < 0 || key.time > vAnimationCollectionFile::kMaxFrames) {
            r.Problem(where, "key time " + std::to_string(key.time) + " is outside 0.." +
                                 std::to_string(vAnimationCollectionFile::kMaxFrames));
            // Bake makes a frame for each index up to the last key, so the limit on key times also
            // bounds the memory used.
            key.time = std::clamp(key.time, 0, vAnimationCollectionFile::kMaxFrames);
        }
        key.vec3 = r.Vec3(k, "vec3", where);
        key.str = r.String(k, "str", where);
        key.easing = static_cast<vEasing::EaseType>(r.Int(k, "easing", static_cast<int>(key.easing), where));
        lastKey = std::max(lastKey, key.time);
        t.keyframes->push_back(std::move(key));
    }
    for (const json& f : r.Array(j, "bakedFrames", where)) {
        vAnimationBakedFrame frame;
        frame.vec3 = r.Vec3(f, "vec3", where);
        frame.str = r.String(f, "str", where);
        t.bakedFrames->push_back(std::move(frame));
    }
    // Frames given in the file are used as they are. Otherwise the keys are baked up to the last
    // key or the animation's end, whichever is later: with the last key at 20 and animFrames 50
    // that makes 51 frames, with frames 20 to 50 holding the last key's value.
    if (t.bakedFrames->empty())
        *t.bakedFrames = vAnimationBaker::Bake(t.type, *t.keyframes, std::max(lastKey, animFrames));
    // Still empty only if the file gave no keys either, as Bake returns at least one frame once
    // there is a key.
    if (t.bakedFrames->empty()) r.Problem(where, "a timeline has neither baked frames nor keys");
    return t;
}

// The file may give the length in seconds, in frames or both. Seconds decide how far timelines are
// baked; a missing one is worked out from the other.
std::shared_ptr<vAnimationData> ReadAnimation(Reader& r, const json& j, int fps, size_t index) {
    auto a = std::make_shared<vAnimationData>();
    std::string where = "anims[" + std::to_string(index) + "]";
    a->name = r.String(j, "name", where);
    if (!a->name.empty()) where += " \"" + a->name + "\"";
    constexpr int kMax = vAnimationCollectionFile::kMaxFrames;
    a->lengthFrames = r.Int(j, "lengthFrames", 0, where);
    if (a->lengthFrames > kMax) {
        r.Problem(where, "lengthFrames is above " + std::to_string(kMax));
        a->lengthFrames = kMax;
    }
    // 25 frames at 50 fps give 0.5 s. fps must be above 0 here, which Parse makes sure of before
    // it reads animations.
    a->length = r.Float(j, "length", static_cast<float>(a->lengthFrames) / static_cast<float>(fps), where);
    // Frame indices must stay countable (and inside an int): the cache keeps a slot per index.
    const float maxLength = static_cast<float>(kMax) / static_cast<float>(fps);
    if (a->length > maxLength) {
        r.Problem(where, "length is above " + std::to_string(kMax) + " frames");
        a->length = maxLength;
    }
    // nearbyint rounds halves to even in the default rounding mode: 0.25 s at 50 fps is 12.5 and
    // becomes 12.
    if (!r.Field(j, "lengthFrames"))
        a->lengthFrames = static_cast<int>(std::nearbyint(a->length * static_cast<float>(fps)));
    // Only reported: the animation is kept, and a negative length counts as 0 for the baking
    // below.
    if (!(a->length > 0)) r.Problem(where, "length is not above 0");
    a->repeatMode = r.Enumerated(j, "repeatMode", kRepeatModes, RepeatMode::Once, where);
    a->crossfadeDisabled = r.Bool(j, "crossfadeDisabled", false, where);
    // The last frame index playback can show: nearest(length * fps).
    const int animFrames = static_cast<int>(std::nearbyint(std::max(a->length, 0.0f) * static_cast<float>(fps)));
    for (const json& o : r.Array(j, "gameObjects", where)) {
        vAnimationGameObject go;
        go.name = r.String(o, "name", where);
        const std::string objWhere = where + " object \"" + go.name + "\"";
        for (const json& t : r.Array(o, "timelines", objWhere))
            go.timelines.push_back(ReadTimeline(r, t, animFrames, objWhere));
        a->gameObjects.push_back(std::move(go));
    }
    return a;
}

// Created at first use. std::less<> lets find take a string_view without building a string.
// Variants share the map with plain names, under keys joined with "#".
std::map<std::string, std::shared_ptr<const vAnimationCollectionDefinition>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const vAnimationCollectionDefinition>, std::less<>> cache;
    return cache;
}

}  // namespace

// Returns null only for text that is not JSON. Valid JSON of another shape, such as a list at the
// top, gives a collection with default values.
std::shared_ptr<vAnimationCollectionDefinition> vAnimationCollectionFile::Parse(const std::string& text,
                                                                                std::string_view file) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("animations/" + std::string(file) + ": not valid JSON");
        return nullptr;
    }
    Reader r(file);
    auto def = std::make_shared<vAnimationCollectionDefinition>();
    if (!root.is_object()) {
        r.Problem("top", "not an object");
        return def;
    }
    def->scale = r.Float(root, "scale", 1.0f, "top");
    def->fps = r.Int(root, "fps", 50, "top");
    // Has to be settled before ReadAnimation, which divides by it and limits the length to
    // kMaxFrames / fps seconds.
    if (def->fps <= 0 || def->fps > vAnimationCollectionFile::kMaxFrames) {
        r.Problem("top",
                  "fps is not within 1.." + std::to_string(vAnimationCollectionFile::kMaxFrames) + "; 50 is used");
        def->fps = 50;
    }
    def->doNotBatch = r.Bool(root, "doNotBatch", false, "top");
    for (const json& n : r.Array(root, "animateAlways", "top")) {
        if (n.is_string())
            def->animateAlways.push_back(n.get<std::string>());
        else
            r.Problem("animateAlways", "an entry is not a text");
    }
    size_t i = 0;
    for (const json& s : r.Array(root, "initialState", "top")) {
        const std::string where = "initialState[" + std::to_string(i++) + "]";
        vAnimationInitialFrame f;
        f.gameObjectName = r.String(s, "gameObjectName", where);
        f.type = r.Enumerated(s, "type", kTypes, TimelineType::Position, where);
        f.vec3 = r.Vec3(s, "vec3", where);
        f.str = r.String(s, "str", where);
        def->initialState.push_back(std::move(f));
    }
    i = 0;
    for (const json& a : r.Array(root, "anims", "top")) def->anims.push_back(ReadAnimation(r, a, def->fps, i++));
    if (r.problems() > 5)
        Log::Warning("animations/" + std::string(file) + ": " + std::to_string(r.problems()) + " problems in all");
    return def;
}

// A failed load is not remembered, so the next call tries again and logs again.
std::shared_ptr<const vAnimationCollectionDefinition> vAnimationCollectionFile::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = "animations/" + std::string(name) + ".json";
    std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        Log::Error("animation collection " + path + " is missing");
        return nullptr;
    }
    std::shared_ptr<const vAnimationCollectionDefinition> def = Parse(*text, std::string(name) + ".json");
    if (def) cache.emplace(std::string(name), def);
    return def;
}

std::shared_ptr<const vAnimationCollectionDefinition> vAnimationCollectionFile::Load(std::string_view name,
                                                                                     std::string_view variant) {
    if (variant.empty()) return Load(name);
    auto& cache = Cache();
    const std::string key = std::string(name) + "#" + std::string(variant);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const vAnimationCollectionDefinition> base = Load(name);
    if (!base) return nullptr;
    auto copy = std::make_shared<vAnimationCollectionDefinition>();
    // The copy is an object of its own, so anything that tells collections apart by their address
    // keeps the variant separate from its base. For the name door and the variant blue the key is
    // door#blue.
    copy->CopyFrom(*base);
    cache.emplace(key, copy);
    return copy;
}

// Drops only the map's shares: components that hold a collection keep it, while the next Load
// reads the file again and returns a new object.
void vAnimationCollectionFile::ClearCache() {
    Cache().clear();
}

}  // namespace mz
