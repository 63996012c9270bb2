// Arbitrary bytes through the JSON reader: no crash, no sanitizer report, and whatever is
// read, once written, reads back as the same tree and writes the same text again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/Json.h"

namespace {

using mz::Json;
using mz::JsonValue;

// Equal, except that a whole float comes back as the integer of the same value (the
// writer gives whole floats no '.').
bool SameTree(const JsonValue& read, const JsonValue& reread) {
    if (read.IsFloat() && reread.IsInt()) {
        float value = read.AsFloat();
        return std::trunc(value) == value && static_cast<float>(reread.AsLong()) == value;
    }
    if (read.GetKind() != reread.GetKind()) return false;
    if (read.IsList()) {
        const auto& a = read.AsList();
        const auto& b = reread.AsList();
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameTree(a[i], b[i])) return false;
        }
        return true;
    }
    if (read.IsMap()) {
        const auto& a = read.AsMap();
        const auto& b = reread.AsMap();
        if (a.Size() != b.Size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i->first != j->first || !SameTree(i->second, j->second)) return false;
        }
        return true;
    }
    return read == reread;
}

[[noreturn]] void Fail(const char* what, const std::string& written) {
    std::fprintf(stderr, "fuzz_json: %s\nwritten: %s\n", what, written.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue read = Json::Deserialize(text);
    std::string written = Json::Serialize(read);

    mz::JsonError error = mz::JsonError::None;
    JsonValue reread = Json::Deserialize(written, &error);
    if (error != mz::JsonError::None) Fail("written text does not parse", written);
    if (!SameTree(read, reread)) Fail("written text reads back different", written);
    if (Json::Serialize(reread) != written) Fail("second write differs", written);

    // The field readers must take whatever the reader produced.
    for (const auto& [key, member] : read.AsMap()) {
        using D = Json::Deserializer;
        (void)D::SafeInt(read, key, 0);
        (void)D::SafeLong(read, key, 0);
        (void)D::SafeFloat(read, key, 0.0f);
        (void)D::SafeString(read, key, "");
        (void)D::SafeBool(read, key, false);
        (void)D::SafeIntList(read, key);
        (void)D::SafeObject(read, key);
    }
    return 0;
}
