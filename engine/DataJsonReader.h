#pragma once
// The packaged data's JSON reader (see engine/DataJson.h), for readers that build their
// own structure from the text and the library's values only inside it.

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mz {

// Reads strict JSON as nlohmann::json::parse does, building the same tree (integers
// without a sign as unsigned, with one as signed, other numbers through strtod), only
// without the library's byte-at-a-time reading and its per-character token copy. It gives
// up on anything it does not take exactly as the library would: a refusal, a \u escape, an
// integer beyond 64 bits, a number beyond a double, nesting deeper than kMaxDepth. The
// text then goes to the library, which gives its value or its refusal as before. With
// kBuild false it only says whether it read the text through.
//
// A reader that takes a document's outer structure itself (the scene files' nodes) steps
// through it with Begin, SkipSpace, Next and Peek and reads the values inside with Value
// and String: text it reads through that way is text Document reads through.
template <bool kBuild>
class DataJsonReader {
public:
    using json = nlohmann::json;

    // Levels of objects and arrays read here; deeper text goes to the library.
    static constexpr int kMaxDepth = 512;

    explicit DataJsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // False when it gave up; `out` (null without kBuild) then holds nothing of use.
    bool Document(json* out) {
        Begin();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return AtEnd();
    }

    // At the start of the text: steps over a byte order mark (the library skips one) and
    // the whitespace after it.
    void Begin() {
        if (end_ - p_ >= 3 && p_[0] == '\xEF' && p_[1] == '\xBB' && p_[2] == '\xBF') p_ += 3;
        SkipSpace();
    }

    void SkipSpace() {
        while (p_ < end_ && IsSpace(*p_)) ++p_;
    }

    bool AtEnd() const { return p_ == end_; }
    // The next byte, 0 at the end.
    char Peek() const { return p_ < end_ ? *p_ : '\0'; }
    // Steps over the next byte when it is `c`.
    bool Next(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // One value at the reader's place, as an element of a level `depth` deep (0 for the
    // document itself).
    bool Value(json* out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(kBuild ? &text : nullptr)) return false;
                if constexpr (kBuild) *out = std::move(text);
                return true;
            }
            case 't':
                return Literal("true", out, json(true));
            case 'f':
                return Literal("false", out, json(false));
            case 'n':
                return Literal("null", out, json(nullptr));
            default:
                return Number(out);
        }
    }

    // At the opening quote. The bytes the library takes: printable ASCII, well-formed
    // UTF-8 and the one-letter escapes. Appends to `out`.
    bool String(std::string* out) {
        ++p_;  // "
        const char* run = p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if constexpr (kBuild) out->append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                if constexpr (kBuild) out->append(run, p_);
                if (end_ - p_ < 2) return false;
                const char escaped = Unescaped(p_[1]);
                if (escaped == 0) return false;
                if constexpr (kBuild) out->push_back(escaped);
                p_ += 2;
                run = p_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Literal(std::string_view word, json* out, json value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        if constexpr (kBuild) *out = std::move(value);
        return true;
    }

    bool Object(json* out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // {
        json::object_t* members = nullptr;
        if constexpr (kBuild) {
            *out = json::value_t::object;
            members = out->get_ptr<json::object_t*>();
        }
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            std::string key;
            if (p_ == end_ || *p_ != '"') return false;
            if (!String(kBuild ? &key : nullptr)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            json* slot = nullptr;
            // A key given twice keeps its last value, as in the library.
            if constexpr (kBuild) slot = &(*members)[std::move(key)];
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    bool Array(json* out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // [
        SkipSpace();
        // The elements are gathered in this level's buffer first: the array is then made
        // at its size, without the doublings on the way.
        std::vector<json>* items = nullptr;
        if constexpr (kBuild) {
            while (scratch_.size() <= static_cast<std::size_t>(depth)) scratch_.emplace_back();
            items = &scratch_[static_cast<std::size_t>(depth)];
            items->clear();
        }
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            if constexpr (kBuild) *out = json::value_t::array;
            return true;
        }
        for (;;) {
            json* slot = nullptr;
            if constexpr (kBuild) slot = &items->emplace_back();
            if (!Value(slot, depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                break;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
        if constexpr (kBuild) {
            *out = json::array_t(std::make_move_iterator(items->begin()), std::make_move_iterator(items->end()));
            items->clear();
        }
        return true;
    }

    // What a one-letter escape stands for; 0 for others (\u is left to the library).
    static char Unescaped(char letter) {
        switch (letter) {
            case '"':
                return '"';
            case '\\':
                return '\\';
            case '/':
                return '/';
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return 0;
        }
    }

    // At a byte from 0x80: steps over one well-formed UTF-8 sequence.
    bool Utf8Sequence() {
        const auto lead = static_cast<unsigned char>(*p_);
        int continuation = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead == 0xE0) {
            continuation = 2;
            low = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            continuation = 2;
        } else if (lead == 0xED) {
            continuation = 2;
            high = 0x9F;
        } else if (lead == 0xF0) {
            continuation = 3;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            continuation = 3;
        } else if (lead == 0xF4) {
            continuation = 3;
            high = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ <= continuation) return false;
        for (int i = 1; i <= continuation; ++i) {
            const auto c = static_cast<unsigned char>(p_[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
        }
        p_ += continuation + 1;
        return true;
    }

    bool Number(json* out) {
        const char* const start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        std::uint64_t magnitude = 0;
        if (*p_ == '0') {
            ++p_;
        } else {
            for (; p_ < end_ && IsDigit(*p_); ++p_) {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                if (magnitude > (UINT64_MAX - digit) / 10) return false;  // the library reads it as a double
                magnitude = magnitude * 10 + digit;
            }
        }
        bool integer = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            integer = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            integer = false;
        }
        if (integer) {
            if (!negative) {
                if constexpr (kBuild) *out = static_cast<json::number_unsigned_t>(magnitude);
                return true;
            }
            constexpr std::uint64_t kLowest = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
            if (magnitude > kLowest) return false;
            if constexpr (kBuild)
                *out = magnitude == kLowest ? INT64_MIN : -static_cast<json::number_integer_t>(magnitude);
            return true;
        }
        // As the library does: strtod of the token, its '.' made the locale's decimal point.
        char token[64];
        const auto length = static_cast<std::size_t>(p_ - start);
        if (length >= sizeof token) return false;
        for (std::size_t i = 0; i < length; ++i) token[i] = start[i] == '.' ? DecimalPoint() : start[i];
        token[length] = '\0';
        const double value = std::strtod(token, nullptr);
        if (!std::isfinite(value)) return false;
        if constexpr (kBuild) *out = value;
        return true;
    }

    char DecimalPoint() {
        if (decimalPoint_ == 0) {
            const std::lconv* conventions = std::localeconv();
            decimalPoint_ = conventions && conventions->decimal_point && *conventions->decimal_point
                                ? *conventions->decimal_point
                                : '.';
        }
        return decimalPoint_;
    }

    const char* p_;
    const char* const end_;
    char decimalPoint_ = 0;
    // Each level's array elements while its array is read (a deque: a deeper level added
    // leaves the outer levels' buffers where they are).
    std::deque<std::vector<json>> scratch_;
};

}  // namespace mz
