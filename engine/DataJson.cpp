#include "engine/DataJson.h"

#include <string>

#include "engine/DataJsonReader.h"

namespace mz {
namespace {

using nlohmann::json;

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A character that ends the token before it and starts its own: no space is needed
// beside it.
bool IsDelimiter(char c) {
    switch (c) {
        case '{':
        case '}':
        case '[':
        case ']':
        case ',':
        case ':':
        case '"':
            return true;
        default:
            return false;
    }
}

// The text without the whitespace between its tokens. One space stays where two tokens
// would otherwise run together ("1 2", "true false"), so the compact text is the same
// tokens in the same order; strings are copied as they are.
std::string Compacted(std::string_view text) {
    std::string out(text.size(), '\0');
    char* o = out.data();
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            *o++ = *p++;
            while (p < end) {
                const char s = *p++;
                *o++ = s;
                if (s == '"') break;
                if (s == '\\' && p < end) *o++ = *p++;
            }
        } else if (IsSpace(c)) {
            do {
                ++p;
            } while (p < end && IsSpace(*p));
            if (o != out.data() && p < end && !IsDelimiter(o[-1]) && !IsDelimiter(*p)) *o++ = ' ';
        } else {
            *o++ = *p++;
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

}  // namespace

nlohmann::json ParseDataJson(std::string_view text) {
    if (json quick; DataJsonReader<true>(text).Document(&quick)) return quick;
    nlohmann::json parsed = nlohmann::json::parse(Compacted(text), nullptr, false);
    // Refused: the text as it is gives the refusal, its offsets counted in the file.
    if (parsed.is_discarded()) return nlohmann::json::parse(text);
    return parsed;
}

nlohmann::json ParseDataJsonOrDiscarded(std::string_view text) {
    if (json quick; DataJsonReader<true>(text).Document(&quick)) return quick;
    return nlohmann::json::parse(Compacted(text), nullptr, false);
}

std::string CompactedDataJson(std::string_view text) {
    return Compacted(text);
}

bool AcceptsDataJson(std::string_view text) {
    return DataJsonReader<false>(text).Document(nullptr) || nlohmann::json::accept(text);
}

}  // namespace mz
