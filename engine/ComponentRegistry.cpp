/*
 * Creates components by registered name and reads their parameters from data. The typed readers
 * share one pattern: Raw looks the key up, a missing key gives the fallback, and a value of the
 * wrong type goes to Fail, which throws. Colours take a longer path, as they may be text or
 * numbers. The file name and node path are held as views, so their text must outlive the
 * ComponentParams.
 */
#include "engine/ComponentRegistry.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace mz {

// Built at the first call, so it does not depend on the order in which other files' statics are
// initialised.
ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::string name, Factory factory) {
    // Adding a name again replaces the earlier factory.
    factories_[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Contains(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    // The result is used at once, so a factory must not return null. The type name is set after
    // construction, which means a component's constructor still sees it empty.
    std::unique_ptr<Component> c = it->second();
    c->typeName_ = std::string(name);
    return c;
}

void RegisterEngineComponents(ComponentRegistry&) {}

// ---------------------------------------------------------------- parameters

ComponentParams::ComponentParams(const nlohmann::json& params, std::string_view file, std::string_view nodePath)
    : copied_(std::make_shared<DataDocument>()), params_(copied_->Copy(params)), file_(file), nodePath_(nodePath) {}

// Throws and never returns; the readers rely on this, since the conversion after each type check
// must run only on a value of the right type.
void ComponentParams::Fail(std::string_view message) const {
    throw AssetError(std::string(file_) + ": node '" + std::string(nodePath_) + "': " + std::string(message));
}

const DataValue* ComponentParams::Raw(std::string_view key) const {
    return params_.Find(key);
}

bool ComponentParams::Has(std::string_view key) const {
    return Raw(key) != nullptr;
}

bool ComponentParams::Bool(std::string_view key, bool fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    if (!v->IsBool()) Fail("'" + std::string(key) + "' must be true or false");
    return v->AsBool();
}

int ComponentParams::Int(std::string_view key, int fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    if (!v->IsInteger()) Fail("'" + std::string(key) + "' must be an integer");
    return v->AsInt();
}

float ComponentParams::Float(std::string_view key, float fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    if (!v->IsNumber()) Fail("'" + std::string(key) + "' must be a number");
    return v->AsFloat();
}

std::string ComponentParams::String(std::string_view key, std::string_view fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return std::string(fallback);
    if (!v->IsString()) Fail("'" + std::string(key) + "' must be a string");
    return std::string(v->AsString());
}

// An empty list in the data gives an empty vector, which callers can tell from nullopt for a
// missing key. The same message serves for a value that is no list and for a bad element.
std::optional<std::vector<std::string>> ComponentParams::Strings(std::string_view key, std::string_view message) const {
    const DataValue* list = Raw(key);
    if (!list) return std::nullopt;
    if (!list->IsArray()) Fail(message);
    std::vector<std::string> texts;
    texts.reserve(list->size());
    for (const DataValue& text : *list) {
        if (!text.IsString()) Fail(message);
        texts.emplace_back(text.AsString());
    }
    return texts;
}

namespace {
// Accepts minCount to N numbers. Elements the data does not give keep what the caller put in out,
// which is how a default fourth value works. When it returns false, out may already be partly
// overwritten.
template <int N>
bool ReadFloats(const DataValue& v, float (&out)[N], size_t minCount) {
    if (!v.IsArray() || v.size() < minCount || v.size() > static_cast<size_t>(N)) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].IsNumber()) return false;
        out[i] = v[i].AsFloat();
    }
    return true;
}
}  // namespace

Vector2 ComponentParams::Vec2(std::string_view key, const Vector2& fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    float f[2] = {0, 0};
    if (!ReadFloats<2>(*v, f, 2)) Fail("'" + std::string(key) + "' must be an array of two numbers");
    return {f[0], f[1]};
}

Vector3 ComponentParams::Vec3(std::string_view key, const Vector3& fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    float f[3] = {0, 0, 0};
    if (!ReadFloats<3>(*v, f, 3)) Fail("'" + std::string(key) + "' must be an array of three numbers");
    return {f[0], f[1], f[2]};
}

Vector4 ComponentParams::Vec4(std::string_view key, const Vector4& fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    float f[4] = {0, 0, 0, 0};
    if (!ReadFloats<4>(*v, f, 4)) Fail("'" + std::string(key) + "' must be an array of four numbers");
    return {f[0], f[1], f[2], f[3]};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" written in hex digits only, the form every file uses; false for
// any other text (which the scanner then reads, with its leniencies).
bool ReadPlainHexColor(std::string_view s, unsigned (&channels)[4]) {
    // The two allowed lengths leave an even number of digits after the '#', so s[i + 1] in the
    // loop stays in range. "#ff8000" gives 255, 128 and 0, and the fourth channel keeps the
    // caller's value.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int high = HexDigit(s[i]), low = HexDigit(s[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<unsigned>(high * 16 + low);
    }
    return true;
}
}  // namespace

std::optional<Color> ComponentParams::ColorOf(const DataValue& v) {
    if (v.IsString()) {
        // Alpha starts opaque for the six-digit form. The names r, g, b and a refer to the array's
        // elements, so both ways of reading fill the same storage.
        unsigned channels[4] = {0, 0, 0, 255};
        unsigned &r = channels[0], &g = channels[1], &b = channels[2], &a = channels[3];
        bool ok = ReadPlainHexColor(v.AsString(), channels);
        if (!ok) {
            // sscanf needs a terminated string, which a string_view does not promise, hence the
            // copy. The fields must all convert, so anything half-written by the failed first read
            // is overwritten. It takes text the strict reader refuses, such as "#+f0000", where
            // "+f" reads as 15.
            const std::string s(v.AsString());
            ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                 (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        }
        if (!ok) return std::nullopt;
        return Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                       static_cast<std::uint8_t>(a))
            .ToColor();
    }
    // Three numbers are enough, and alpha then stays 1. The values are taken as they are, with no
    // clamping to 0..1.
    float f[4] = {0, 0, 0, 1};
    if (!ReadFloats<4>(v, f, 3)) return std::nullopt;
    return Color{f[0], f[1], f[2], f[3]};
}

Color ComponentParams::ColorValue(std::string_view key, const Color& fallback) const {
    const DataValue* v = Raw(key);
    if (!v) return fallback;
    if (const std::optional<Color> color = ColorOf(*v)) return *color;
    // ColorOf does not say why it refused, so the kind of value picks the message. The last Fail
    // needs no return after it because it is declared noreturn.
    if (v->IsString()) Fail("'" + std::string(key) + "' must be \"#rrggbb\" or \"#rrggbbaa\"");
    Fail("'" + std::string(key) + "' must be [r, g, b], [r, g, b, a] or \"#rrggbb\"");
}

}  // namespace mz
