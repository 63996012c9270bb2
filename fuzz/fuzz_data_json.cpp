// Arbitrary bytes through the packaged data's JSON reader and through the library's own
// parser: the same value of the same kinds, or the same refusal with the same text, and
// the same answer to whether the bytes are JSON.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DataJson.h"
#include "tests/support/JsonOutcome.h"

namespace {

using nlohmann::json;

// json's == takes 1u, 1 and 1.0 as equal, and NaN never equal: the kinds and bits count.
bool Same(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case json::value_t::object: {
            if (a.size() != b.size()) return false;
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i.key() != j.key() || !Same(*i, *j)) return false;
            return true;
        }
        case json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!Same(a[i], b[i])) return false;
            return true;
        }
        case json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            return x == y && std::signbit(x) == std::signbit(y);
        }
        default:
            return a == b;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const mz::test::JsonOutcome library = mz::test::RunParse([&] { return json::parse(text); });
    const mz::test::JsonOutcome ours = mz::test::RunParse([&] { return mz::ParseDataJson(text); });
    if (ours.errorId != library.errorId || ours.error != library.error || !Same(ours.value, library.value))
        std::abort();
    const json discarded = mz::ParseDataJsonOrDiscarded(text);
    if (discarded.is_discarded() != (library.errorId != 0)) std::abort();
    if (library.errorId == 0 && !Same(discarded, library.value)) std::abort();
    if (mz::AcceptsDataJson(text) != json::accept(text)) std::abort();
    return 0;
}
