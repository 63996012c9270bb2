#include "foundation/Json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/Log.h"
#include "foundation/FloatChars.h"
#include "foundation/ReadCheck.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

constexpr std::array<bool, 256> MakeTable(std::string_view members) {
    std::array<bool, 256> table{};
    for (char c : members) table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kWhitespace = MakeTable(" \t\n\r");
// Characters that end a bare word (true, false, null, a number).
constexpr std::array<bool, 256> kWordEnd = MakeTable(" \t\n\r{}[],:\"");

constexpr std::array<bool, 256> MakePlainTable() {
    std::array<bool, 256> table{};
    for (int c = 32; c <= 126; ++c) table[c] = c != '"' && c != '\\';
    return table;
}
// Bytes the string writer copies as they are.
constexpr std::array<bool, 256> kPlain = MakePlainTable();

bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr uint32_t kReplacement = 0xFFFD;

// Length (1-4) of the well-formed UTF-8 sequence at `p`, or 0 when the bytes there are
// not one (stray continuation, overlong form, encoded surrogate, beyond U+10FFFF, cut off).
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    auto continuation = [&](std::size_t i, unsigned char low, unsigned char high) {
        return p + i < end && p[i] >= low && p[i] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Decodes a sequence already checked by Utf8SequenceLength.
uint32_t DecodeUtf8(const unsigned char* p, std::size_t length) {
    switch (length) {
        case 1:
            return p[0];
        case 2:
            return (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
        case 3:
            return (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
        default:
            return (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
    }
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexDigit(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Shortest digits of `value` (finite, non-zero) laid out as the general format does:
// fixed-point when -5 < exponent < fixedLimit, else d.dddE+XX with at least two
// exponent digits. The exponent form always has a '.', so it reads back as a float.
// Writes at most kNumberRoom bytes from `out` and returns the end.
constexpr std::size_t kNumberRoom = 48;

template <class F>
char* WriteDecimal(char* out, F value, int fixedLimit) {
    char buffer[64];
    auto result = FloatChars::Scientific(buffer, buffer + sizeof buffer, value);
    const char* p = buffer;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    char digits[32];
    int count = 0;
    digits[count++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) digits[count++] = *p;
    }
    ++p;  // 'e'
    bool negativeExponent = *p == '-';
    ++p;  // the exponent's sign, always written by to_chars
    int exponent = 0;
    std::from_chars(p, result.ptr, exponent);
    if (negativeExponent) exponent = -exponent;

    if (exponent > -5 && exponent < fixedLimit) {
        if (exponent >= 0) {
            int whole = exponent + 1;
            for (int i = 0; i < whole; ++i) *out++ = i < count ? digits[i] : '0';
            if (count > whole) {
                *out++ = '.';
                out = std::copy(digits + whole, digits + count, out);
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, -exponent - 1, '0');
            out = std::copy(digits, digits + count, out);
        }
        return out;
    }
    *out++ = digits[0];
    *out++ = '.';
    if (count > 1) {
        out = std::copy(digits + 1, digits + count, out);
    } else {
        *out++ = '0';
    }
    *out++ = 'E';
    *out++ = negativeExponent ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 8, magnitude).ptr;
}

template <class F>
char* WriteNumber(char* out, F value, int fixedLimit) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; null reads back as absent, as a bare NaN word would.
        return std::copy_n("null", 4, out);
    }
    if (value == 0) {
        // Negative zero too: "-0" would read back as the integer 0 all the same.
        *out++ = '0';
        return out;
    }
    return WriteDecimal(out, value, fixedLimit);
}

// What the tokenizer sees next.
enum class Token : uint8_t {
    None = 0,
    CurlyOpen = 1,
    CurlyClose = 2,
    SquaredOpen = 3,
    SquaredClose = 4,
    Colon = 5,
    Comma = 6,
    String = 7,
    Number = 8,
    True = 9,
    False = 10,
    Null = 11,
};

// What a parse keeps by nesting depth: the size of the last object and array closed
// there (the first few depths), and the key table of the object open there.
struct ParseScratch {
    static constexpr std::size_t kHintedDepths = 16;
    std::array<uint32_t, kHintedDepths> memberHints{};
    std::array<uint32_t, kHintedDepths> elementHints{};
    std::vector<std::vector<uint32_t>> keyTables;
    std::string text;  // a text with escapes, decoded before it is stored

    static std::size_t Hint(const std::array<uint32_t, kHintedDepths>& hints, int depth, std::size_t fallback) {
        const auto at = static_cast<std::size_t>(depth);
        return at < kHintedDepths && hints[at] != 0 ? hints[at] : fallback;
    }
    static void NoteSize(std::array<uint32_t, kHintedDepths>& hints, int depth, std::size_t size) {
        const auto at = static_cast<std::size_t>(depth);
        if (at < kHintedDepths) hints[at] = static_cast<uint32_t>(std::min<std::size_t>(size, 1024));
    }
    std::vector<uint32_t>& KeyTable(int depth) {
        const auto at = static_cast<std::size_t>(depth);
        if (keyTables.size() <= at) keyTables.resize(at + 1);
        return keyTables[at];
    }
};

// The first byte from `p` that is a quote, a backslash or not ASCII, or `end`: sixteen or
// eight bytes at a time.
[[gnu::always_inline]] inline const unsigned char* SkipPlainAscii(const unsigned char* p, const unsigned char* end) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
#ifdef __SSE2__
    // Sixteen at a time where the machine has the vector instructions.
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i backslashes = _mm_set1_epi8('\\');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes));
        // The high bit of a stop or of a byte that is not ASCII.
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(stops, bytes)));
        if (hits != 0) return p + std::countr_zero(hits);
        p += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, p, 8);
            const uint64_t quote = word ^ (kOnes * '"');
            const uint64_t backslash = word ^ (kOnes * '\\');
            // A byte's high bit is set where it is zero in `quote` or `backslash` (exact
            // for the lowest such byte), or where the byte itself is not ASCII.
            const uint64_t hits = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | word) & kHighs;
            if (hits != 0) return p + (std::countr_zero(hits) >> 3);
            p += 8;
        }
    }
    while (p != end && *p != '"' && *p != '\\' && *p < 0x80) ++p;
    return p;
}

}  // namespace

// One parse of one text. Recursive descent; every method that can meet a parse error
// checks Failed() after its nested calls, so the first error unwinds the whole parse.
class JsonParser {
public:
    explicit JsonParser(std::string_view text)
        : pos_(reinterpret_cast<const unsigned char*>(text.data())), end_(pos_ + text.size()), scratch_(Scratch()) {
        scratch_.memberHints = {};
        scratch_.elementHints = {};
    }

    JsonError Parse(JsonValue& out) {
        ParseValue(out);
        return error_;
    }

private:
    bool Failed() const { return error_ != JsonError::None; }
    void Fail(JsonError error) {
        if (!Failed()) error_ = error;
    }

    void EatWhitespace() {
        while (pos_ != end_ && kWhitespace[*pos_]) ++pos_;
    }

    std::string_view NextWord() {
        const unsigned char* start = pos_;
        while (pos_ != end_ && !kWordEnd[*pos_]) ++pos_;
        return {reinterpret_cast<const char*>(start), static_cast<std::size_t>(pos_ - start)};
    }

    // Opening brackets, quotes, colons and the first character of a number are left
    // for the parser of what they start; closing brackets and commas are consumed.
    [[gnu::always_inline]] Token NextToken() {
        EatWhitespace();
        if (pos_ == end_) return Token::None;
        switch (*pos_) {
            case '{':
                return Token::CurlyOpen;
            case '}':
                ++pos_;
                return Token::CurlyClose;
            case '[':
                return Token::SquaredOpen;
            case ']':
                ++pos_;
                return Token::SquaredClose;
            case ',':
                ++pos_;
                return Token::Comma;
            case ':':
                return Token::Colon;
            case '"':
                return Token::String;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return Token::Number;
            default:
                break;
        }
        std::string_view word = NextWord();
        if (word == "false") return Token::False;
        if (word == "true") return Token::True;
        if (word == "null") return Token::Null;
        return Token::None;
    }

    [[gnu::always_inline]] Token NextTokenSkippingCommas() {
        Token token = NextToken();
        while (token == Token::Comma) token = NextToken();
        return token;
    }

    void ParseValue(JsonValue& out) { ParseValue(NextToken(), out); }

    // `out` is null on entry and stays null for anything but a value.
    void ParseValue(Token token, JsonValue& out) {
        switch (token) {
            case Token::CurlyOpen:
                ParseObject(out);
                break;
            case Token::SquaredOpen:
                ParseArray(out);
                break;
            case Token::String: {
                if (!ParseText(out.SetText())) out = JsonValue();
                break;
            }
            case Token::Number:
                ParseNumber(out);
                break;
            case Token::True:
                out = true;
                break;
            case Token::False:
                out = false;
                break;
            default:
                break;
        }
    }

    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    };

    bool Enter() {
        if (depth_ == Json::kMaxDepth) {
            Fail(JsonError::TooDeep);
            return false;
        }
        ++depth_;
        return true;
    }

    // Members and elements are parsed in place. Their room is reserved as the last
    // container closed at the same depth needed: a record's lists hold records alike.
    void ParseObject(JsonValue& out) {
        if (!Enter()) return;
        DepthGuard guard{depth_};
        ++pos_;                       // '{'
        JsonMap& map = out.SetMap();  // built in place; reset to null when the object fails
        map.Reserve(ParseScratch::Hint(scratch_.memberHints, depth_, JsonMap::kIndexThreshold));
        for (;;) {
            Token token = NextTokenSkippingCommas();
            if (token == Token::None) {  // unclosed, or a stray word: the object is null
                out = JsonValue();
                return;
            }
            if (token == Token::CurlyClose) break;
            // The member is added first and its key read in place: on any failure below
            // the whole object (or parse) goes anyway. The map has no index while it is
            // being parsed, so a key filled in later is sound.
            JsonMap::Member& member = map.members_.emplace_back();
            JsonText& key = member.first;
            if (token == Token::String) {
                if (!ParseText(key)) Fail(JsonError::BadKey);
            } else if (token == Token::Number) {
                JsonValue number;
                ParseNumber(number);
                key = JsonText(number.TextForm());
            } else {
                // true, false, null, a colon with no key before it, a closing bracket, and
                // (our choice) an object or array: none can name a member.
                Fail(JsonError::BadKey);
            }
            if (Failed()) return;
            if (NextToken() != Token::Colon) {  // the object is null
                out = JsonValue();
                return;
            }
            ++pos_;
            if (IsDuplicate(map, key)) {
                Fail(JsonError::DuplicateKey);
                return;
            }
            ParseValue(member.second);
            if (Failed()) return;
        }
        ParseScratch::NoteSize(scratch_.memberHints, depth_, map.Size());
    }

    // Whether `key`, the key of the map's last member, names one of the others too.
    // Small objects are scanned; past kScanned members a table of their keys' hashes (one
    // per nesting depth, reused) answers, and the key is noted in it.
    bool IsDuplicate(const JsonMap& map, const JsonText& key) {
        static constexpr std::size_t kScanned = 8;
        const std::size_t count = map.Size() - 1;
        if (count < kScanned) {
            for (std::size_t i = 0; i < count; ++i) {
                if (map.members_[i].first == key) return true;
            }
            return false;
        }
        std::vector<uint32_t>& table = scratch_.KeyTable(depth_);
        const auto at = [&map](uint32_t entry) -> const JsonText& { return (map.begin() + (entry - 1))->first; };
        if (count == kScanned || table.size() < 2 * (count + 1)) {
            // Room for the members the map has room for, so it is seldom built again.
            table.assign(std::bit_ceil(4 * std::max(count + 1, map.members_.capacity())), 0);
            for (std::size_t i = 0; i < count; ++i) NoteKey(table, map.members_[i].first, i);
        }
        const std::size_t mask = table.size() - 1;
        for (std::size_t slot = JsonTextHash(key) & mask;; slot = (slot + 1) & mask) {
            uint32_t entry = table[slot];
            if (entry == 0) break;
            if (at(entry) == key) return true;
        }
        NoteKey(table, key, count);
        return false;
    }

    static void NoteKey(std::vector<uint32_t>& table, const JsonText& key, std::size_t position) {
        const std::size_t mask = table.size() - 1;
        std::size_t slot = JsonTextHash(key) & mask;
        while (table[slot] != 0) slot = (slot + 1) & mask;
        table[slot] = static_cast<uint32_t>(position + 1);
    }

    void ParseArray(JsonValue& out) {
        if (!Enter()) return;
        DepthGuard guard{depth_};
        ++pos_;  // '['
        JsonValue::List& list = out.SetList();
        list.reserve(ParseScratch::Hint(scratch_.elementHints, depth_, 0));
        for (;;) {
            Token token = NextTokenSkippingCommas();
            if (token == Token::None || token == Token::Colon) {  // the array is null
                out = JsonValue();
                return;
            }
            if (token == Token::SquaredClose) break;
            list.emplace_back();
            ParseValue(token, list.back());
            if (Failed()) return;
        }
        ParseScratch::NoteSize(scratch_.elementHints, depth_, list.size());
    }

    // Reads up to `count` characters as hexadecimal; a non-hex character counts as 0
    // and a multi-byte character is one character. Fewer at the end of the text: those.
    uint32_t ReadHex(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count && pos_ != end_; ++i) {
            std::size_t length = Utf8SequenceLength(pos_, end_);
            value = value * 16 + static_cast<uint32_t>(HexDigit(*pos_));
            pos_ += length == 0 ? 1 : length;
        }
        return value;
    }

    // False for a string not closed before the end of the text (or on a parse error).
    // `out` is set only on success.
    // The result is always UTF-8: bytes that are not UTF-8 and lone surrogates become
    // U+FFFD, so whatever is read can be written and read back unchanged.
    bool ParseText(JsonText& out) {
        ++pos_;  // '"'
        // Most texts are plain ASCII to their closing quote: taken as they are.
        const unsigned char* start = pos_;
        pos_ = SkipPlainAscii(pos_, end_);
        if (pos_ != end_ && *pos_ == '"') {
            const auto size = static_cast<std::size_t>(pos_ - start);
            if (size <= JsonText::kInline && end_ - start >= 24) {
                out.AssignInline(reinterpret_cast<const char*>(start), size);
            } else {
                out = JsonText(std::string_view(reinterpret_cast<const char*>(start), size));
            }
            ++pos_;
            return true;
        }
        std::string& decoded = scratch_.text;
        decoded.assign(reinterpret_cast<const char*>(start), static_cast<std::size_t>(pos_ - start));
        if (!DecodeRest(decoded)) return false;
        out = JsonText(decoded);
        return true;
    }

    // The rest of a text after a plain run, decoded into `out`.
    bool DecodeRest(std::string& out) {
        uint32_t pendingHigh = 0;  // a \u high surrogate waiting for its low half
        auto flush = [&] {
            if (pendingHigh != 0) {
                AppendUtf8(out, kReplacement);
                pendingHigh = 0;
            }
        };
        for (;;) {
            const unsigned char* run = pos_;
            pos_ = SkipPlainAscii(pos_, end_);
            if (pos_ != run) {
                flush();
                out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(pos_ - run));
            }
            if (pos_ == end_) return false;
            unsigned char c = *pos_++;
            if (c == '"') {
                flush();
                return true;
            }
            if (c != '\\') {
                // Raw non-ASCII text (ASCII, control characters included, went with the run).
                --pos_;
                std::size_t length = Utf8SequenceLength(pos_, end_);
                flush();
                if (length == 0) {
                    AppendUtf8(out, kReplacement);
                    ++pos_;
                } else {
                    out.append(reinterpret_cast<const char*>(pos_), length);
                    pos_ += length;
                }
                continue;
            }
            if (pos_ == end_) return false;
            unsigned char escaped = *pos_++;
            char simple = 0;
            switch (escaped) {
                case '"':
                    simple = '"';
                    break;
                case '\\':
                    simple = '\\';
                    break;
                case '/':
                    simple = '/';
                    break;
                case 'b':
                    simple = '\b';
                    break;
                case 'f':
                    simple = '\f';
                    break;
                case 'n':
                    simple = '\n';
                    break;
                case 'r':
                    simple = '\r';
                    break;
                case 't':
                    simple = '\t';
                    break;
                case 'u': {
                    uint32_t unit = ReadHex(4);
                    if (IsHighSurrogate(unit)) {
                        flush();
                        pendingHigh = unit;
                    } else if (IsLowSurrogate(unit)) {
                        if (pendingHigh != 0) {
                            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                            pendingHigh = 0;
                        } else {
                            AppendUtf8(out, kReplacement);
                        }
                    } else {
                        flush();
                        AppendUtf8(out, unit);
                    }
                    continue;
                }
                case 'U': {
                    uint32_t codePoint = ReadHex(8);
                    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
                        Fail(JsonError::BadCodePoint);
                        return false;
                    }
                    flush();
                    AppendUtf8(out, codePoint);
                    continue;
                }
                default:
                    // Any other escaped character is dropped with its backslash; a \u
                    // surrogate pair split by one still pairs, as it did in UTF-16.
                    continue;
            }
            flush();
            out += simple;
        }
    }

    // A number is a bare word starting with '-' or a digit. Without a '.' or an exponent
    // it is an integer read digit by digit (other characters skipped, any '-' negates,
    // wrapping: the same reading as Utils::ParseLong, inline because it is the hot path);
    // with a '.' it is a float, or 0 when the word is not one. A word of digits with an
    // exponent and no '.' ("1e5", "-25E+2") is the number it writes: an integer when
    // that is whole and fits 64 bits, else a float as any other (0 outside their range).
    void ParseNumber(JsonValue& out) {
        const unsigned char* start = pos_;
        uint64_t magnitude = 0;
        bool negative = false;
        bool point = false;
        bool exponent = false;
        for (; pos_ != end_ && !kWordEnd[*pos_]; ++pos_) {
            unsigned char c = *pos_;
            if (c >= '0' && c <= '9') {
                magnitude = magnitude * 10 + (c - '0');
            } else if (c == '-') {
                negative = true;
            } else if (c == '.') {
                point = true;
            } else if ((c | 0x20) == 'e') {
                exponent = true;
            }
        }
        const char* first = reinterpret_cast<const char*>(start);
        const char* last = reinterpret_cast<const char*>(pos_);
        if (!point && !(exponent && ReadExponentForm(first, last, out))) {
            out = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
            return;
        }
        if (point) out = ReadFloat(first, last);
    }

    // `[first, last)` as optional '-', digits, 'e' or 'E', optional sign, digits; false
    // (and `out` untouched) for any other word.
    static bool ReadExponentForm(const char* first, const char* last, JsonValue& out) {
        const char* p = first;
        const bool negative = p != last && *p == '-';
        if (negative) ++p;
        const char* digits = p;
        while (p != last && *p >= '0' && *p <= '9') ++p;
        const char* digitsEnd = p;
        if (digits == digitsEnd || p == last || (*p | 0x20) != 'e') return false;
        ++p;
        const bool negativeExponent = p != last && *p == '-';
        if (p != last && (*p == '-' || *p == '+')) ++p;
        if (p == last) return false;
        int64_t power = 0;  // saturated: far past any value either kind holds
        for (; p != last; ++p) {
            if (*p < '0' || *p > '9') return false;
            if (power < 100000) power = power * 10 + (*p - '0');
        }
        if (negativeExponent) power = -power;

        // Leading zeros count for nothing, trailing ones move into the power.
        while (digits != digitsEnd && *digits == '0') ++digits;
        if (digits == digitsEnd) {
            out = int64_t{0};
            return true;
        }
        while (digitsEnd[-1] == '0') {
            --digitsEnd;
            ++power;
        }
        // Whole when the power is not negative; an integer when it also fits 64 bits.
        const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
        bool fits = power >= 0 && digitsEnd - digits + power <= 19;
        uint64_t value = 0;
        for (const char* d = digits; fits && d != digitsEnd; ++d) {
            const auto digit = static_cast<uint64_t>(*d - '0');
            fits = value <= (limit - digit) / 10;
            value = value * 10 + digit;
        }
        for (int64_t i = 0; fits && i < power; ++i) {
            fits = value <= limit / 10;
            value *= 10;
        }
        if (fits) {
            out = static_cast<int64_t>(negative ? 0 - value : value);
        } else {
            out = ReadFloat(first, last);
        }
        return true;
    }

    // Optional sign, digits, an optional '.' and digits, optional exponent; out of the
    // float range: 0.
    static float ReadFloat(const char* first, const char* last) {
        const char* p = first;
        if (p != last && *p == '-') ++p;
        // Only digits and '.' may follow the sign: from_chars would also take "inf" and "nan".
        if (p == last || !((*p >= '0' && *p <= '9') || *p == '.')) return 0.0f;
        float value = 0.0f;
        auto result = FloatChars::Read(first, last, value);
        if (result.ec != std::errc() || result.ptr != last) return 0.0f;
        return value;
    }

    const unsigned char* pos_;
    const unsigned char* end_;
    int depth_ = 0;
    JsonError error_ = JsonError::None;
    ParseScratch& scratch_;

    // One per thread, its tables and buffer kept from parse to parse.
    static ParseScratch& Scratch() {
        thread_local ParseScratch scratch;
        return scratch;
    }
};

namespace {

// A member that a scalar reader can use: present, not null, not a container.
const JsonValue* ScalarMember(const JsonValue& map, std::string_view key) {
    const JsonValue* value = map.Find(key);
    if (!value || value->IsNull() || value->IsList() || value->IsMap()) return nullptr;
    return value;
}

const char* ErrorName(JsonError error) {
    switch (error) {
        case JsonError::BadKey:
            return "member key that is not a string or a number";
        case JsonError::DuplicateKey:
            return "duplicate member key";
        case JsonError::BadCodePoint:
            return "invalid \\U escape";
        case JsonError::TooDeep:
            return "nesting too deep";
        case JsonError::None:
            break;
    }
    return "none";
}

}  // namespace

JsonValue Json::Deserialize(std::string_view json, JsonError* error) {
    JsonValue result;
    JsonError failure = JsonError::None;
    {
        // A tree takes a few times the bytes of its text.
        JsonArena::Scope arena(json.size() * 4 + 256);
        failure = JsonParser(json).Parse(result);
    }
    if (failure != JsonError::None) {
        // Never the text itself: it may be a server reply or hold an auth token.
        Utils::DebugLog(std::string("JSON parse error: ") + ErrorName(failure));
        result = JsonValue();
    }
    if (error) *error = failure;
    return result;
}

namespace {

// Writes through a cursor that the writing functions pass along, into a buffer of its own
// that is appended to the text whenever a write needs more room than is left, and at the
// end (Done). Each write first asks for its Room, at most kBufferSize bytes.
class TextWriter {
public:
    static constexpr std::size_t kBufferSize = 4096;

    explicit TextWriter(std::string& text) noexcept : text_(text) {}
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    char* Cursor() noexcept { return buffer_; }
    // `out` (the cursor), moved back to the buffer's start when the buffer was appended,
    // with at least `bytes` writable after it.
    char* Room(char* out, std::size_t bytes) {
        if (static_cast<std::size_t>(buffer_ + kBufferSize - out) < bytes) {
            Done(out);
            return buffer_;
        }
        return out;
    }
    // Appends what was written up to `out`.
    void Done(char* out) { text_.append(buffer_, static_cast<std::size_t>(out - buffer_)); }

private:
    std::string& text_;
    char buffer_[kBufferSize];
};

// The letter of a two-character escape ("\n"), or 0.
constexpr std::array<char, 256> MakeEscapeLetters() {
    std::array<char, 256> letters{};
    letters['"'] = '"';
    letters['\\'] = '\\';
    letters['\b'] = 'b';
    letters['\t'] = 't';
    letters['\n'] = 'n';
    letters['\f'] = 'f';
    letters['\r'] = 'r';
    return letters;
}
constexpr std::array<char, 256> kEscapeLetters = MakeEscapeLetters();

char* WriteUnitEscape(char* out, uint32_t unit) noexcept {
    static constexpr char kHex[] = "0123456789abcdef";
    out[0] = '\\';
    out[1] = 'u';
    out[2] = kHex[unit >> 12 & 0xF];
    out[3] = kHex[unit >> 8 & 0xF];
    out[4] = kHex[unit >> 4 & 0xF];
    out[5] = kHex[unit & 0xF];
    return out + 6;
}

// The escape of the byte at `p`, one the plain copy stopped at (see StringBody); at most
// 6 bytes written per byte taken.
char* WriteEscape(char* out, const unsigned char*& p, const unsigned char* end) noexcept {
    const unsigned char c = *p;
    if (const char letter = kEscapeLetters[c]) {
        out[0] = '\\';
        out[1] = letter;
        ++p;
        return out + 2;
    }
    if (c < 0x80) {  // another control character, or DEL
        ++p;
        return WriteUnitEscape(out, c);
    }
    const std::size_t length = Utf8SequenceLength(p, end);
    if (length == 0) {
        ++p;
        return WriteUnitEscape(out, kReplacement);
    }
    uint32_t cp = DecodeUtf8(p, length);
    p += length;
    if (cp < 0x10000) return WriteUnitEscape(out, cp);
    cp -= 0x10000;
    out = WriteUnitEscape(out, 0xD800 + (cp >> 10));
    return WriteUnitEscape(out, 0xDC00 + (cp & 0x3FF));
}

// A string's text is escaped in pieces of this many bytes, each given room for its worst
// case (six bytes out per byte in) plus a block's overrun and the quotes and separators.
constexpr std::size_t kStringPiece = 512;
constexpr std::size_t kStringSlack = 48;
static_assert(6 * kStringPiece + kStringSlack <= TextWriter::kBufferSize);
std::size_t StringRoom(std::size_t bytes) noexcept {
    return 6 * std::min(bytes, kStringPiece) + kStringSlack;
}

#ifdef __SSE2__
// A block of 16 bytes is copied whole and the cursor moved past its plain bytes: not a
// control character, quote, backslash, DEL or a byte beyond ASCII.
constexpr std::size_t kBlock = 16;

// One bit per byte that is not plain.
unsigned SpecialBytes(__m128i bytes) noexcept {
    // A signed compare: bytes beyond ASCII count as below the space too.
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}

// Stores the 16 bytes at `from` at `out`; one bit per byte that is not plain.
unsigned CopyBlock(char* out, const unsigned char* from) noexcept {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return SpecialBytes(bytes);
}

// Whether any of the 4 <= n < 16 bytes from `p` is not plain, read as two words that
// overlap.
bool AnySpecial(const unsigned char* p, std::size_t n) noexcept {
    uint64_t word = 0;
    if (n >= 8) {
        uint64_t high = 0;
        std::memcpy(&word, p, 8);
        std::memcpy(&high, p + n - 8, 8);
        return SpecialBytes(_mm_set_epi64x(static_cast<int64_t>(high), static_cast<int64_t>(word))) != 0;
    }
    uint32_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    word = low | uint64_t{high} << 32;
    // Exact for the word as a whole: some byte's high bit is set only where a byte is one of
    // those, or above such a byte.
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    const uint64_t quote = word ^ (kOnes * '"');
    const uint64_t backslash = word ^ (kOnes * '\\');
    const uint64_t del = word ^ (kOnes * 0x7F);
    return ((((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) | ((del - kOnes) & ~del) |
             ((word - kOnes * 0x20) & ~word) | word) &
            (kOnes * 0x80)) != 0;
}

// Copies n < 16 bytes.
void CopyShort(char* out, const unsigned char* from, std::size_t n) noexcept {
    if (n >= 8) {
        std::memcpy(out, from, 8);
        std::memcpy(out + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(out, from, 4);
        std::memcpy(out + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        out[0] = static_cast<char>(from[0]);
        out[n / 2] = static_cast<char>(from[n / 2]);
        out[n - 1] = static_cast<char>(from[n - 1]);
    }
}

// Copies n <= 16 bytes of the text (which ends at `end`) from `from`.
void CopyRun(char* out, const unsigned char* from, std::size_t n, const unsigned char* end) noexcept {
    if (end - from >= static_cast<std::ptrdiff_t>(kBlock)) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    } else {
        CopyShort(out, from, n);
    }
}
#endif

// Copies the text from `p` on until `stop` (or up to a block past it), escaping what must
// be. `begin` is where the text starts: the last bytes of a text of a block or more are
// read with the block that ends with them.
char* StringBody(char* out, const unsigned char*& p, const unsigned char* begin, const unsigned char* end,
                 const unsigned char* stop) noexcept {
#ifdef __SSE2__
    while (p < stop) {
        const auto left = static_cast<std::size_t>(end - p);
        std::size_t plain = 0;
        if (left >= kBlock) {
            unsigned hits = CopyBlock(out, p);
            if (hits == 0) {
                p += kBlock;
                out += kBlock;
                continue;
            }
            // The block's quotes and backslashes (texts that hold JSON texts are full of
            // them) are escaped one after the other from its mask, each run of plain
            // bytes after one copied again from the text; another escape ends the block.
            const unsigned char* block = p;
            std::size_t from = 0;  // the block's first byte not yet written
            for (;;) {
                const auto at = static_cast<std::size_t>(std::countr_zero(hits));
                if (from != 0) CopyRun(out, block + from, at - from, end);
                out += at - from;
                const char letter = kEscapeLetters[block[at]];
                if (letter == 0) {
                    p = block + at;
                    out = WriteEscape(out, p, end);
                    break;
                }
                out[0] = '\\';
                out[1] = letter;
                out += 2;
                from = at + 1;
                hits &= hits - 1;
                if (hits == 0) {
                    CopyRun(out, block + from, kBlock - from, end);
                    out += kBlock - from;
                    p = block + kBlock;
                    break;
                }
            }
            continue;
        } else if (end - begin >= static_cast<std::ptrdiff_t>(kBlock)) {
            char scratch[kBlock];
            const unsigned hits = CopyBlock(scratch, end - kBlock) >> (kBlock - left);
            plain = hits == 0 ? left : static_cast<std::size_t>(std::countr_zero(hits));
            CopyShort(out, p, plain);
        } else if (left >= 4 && !AnySpecial(p, left)) {
            CopyShort(out, p, left);
            plain = left;
        } else {
            while (plain < left && kPlain[p[plain]]) {
                out[plain] = static_cast<char>(p[plain]);
                ++plain;
            }
        }
        p += plain;
        out += plain;
        if (p == end) break;
        // Quotes and backslashes (texts that hold JSON texts are full of them) inline.
        if (const char letter = kEscapeLetters[*p]) {
            out[0] = '\\';
            out[1] = letter;
            out += 2;
            ++p;
        } else {
            out = WriteEscape(out, p, end);
        }
    }
#else
    (void)begin;
    while (p < stop) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
            ++p;
        } else {
            out = WriteEscape(out, p, end);
        }
    }
#endif
    return out;
}

// The quoted text, then `trail` when not 0. `readable`: kReadable bytes holding the text
// that may all be read (a text kept in its JsonText), else nullptr.
char* WriteString(TextWriter& writer, char* out, std::string_view text, const char* readable, char trail = 0) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    const auto* p = begin;
    out = writer.Room(out, StringRoom(text.size()));
    *out++ = '"';
#ifdef __SSE2__
    static_assert(JsonText::kInline < JsonText::kReadable && JsonText::kReadable >= 8 + kBlock);
    if (readable) {
        // At most kInline bytes: a block from the start, then one from byte 8 for bytes
        // 16 on (storing bytes 8-15 again as they are), all within the readable bytes.
        const auto* block = reinterpret_cast<const unsigned char*>(readable);
        const std::size_t size = text.size();
        unsigned hits = CopyBlock(out, block);
        if (size > kBlock) hits = (hits & 0xFFu) | CopyBlock(out + 8, block + 8) << 8;
        hits &= (1u << size) - 1;
        if (hits == 0) {
            out += size;
            *out++ = '"';
            if (trail) *out++ = trail;
            return out;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(hits));
        p += plain;
        out += plain;
        out = WriteEscape(out, p, end);
    }
#else
    (void)readable;
#endif
    out = StringBody(out, p, begin, end, p + std::min(static_cast<std::size_t>(end - p), kStringPiece));
    while (p != end) {
        out = writer.Room(out, StringRoom(static_cast<std::size_t>(end - p)));
        out = StringBody(out, p, begin, end, p + std::min(static_cast<std::size_t>(end - p), kStringPiece));
    }
    *out++ = '"';
    if (trail) *out++ = trail;
    return out;
}

// Texts up to this long written on their own (not within a tree) are appended run by run.
constexpr std::size_t kAppendedString = 64;

// The first byte from `p` that the string writer must escape, or `end`: eight bytes at a time.
const unsigned char* SkipPlain(const unsigned char* p, const unsigned char* end) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ull;
        while (end - p >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, p, 8);
            const uint64_t quote = word ^ (kOnes * '"');
            const uint64_t backslash = word ^ (kOnes * '\\');
            const uint64_t del = word ^ (kOnes * 0x7F);
            // Bytes below 0x20 borrow when 0x20 is taken from them (exact for the lowest).
            const uint64_t hits = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
                                   ((del - kOnes) & ~del) | ((word - kOnes * 0x20) & ~word) | word) &
                                  (kOnes * 0x80);
            if (hits != 0) return p + (std::countr_zero(hits) >> 3);
            p += 8;
        }
    }
    while (p != end && kPlain[*p]) ++p;
    return p;
}

char* WriteText(TextWriter& writer, char* out, const JsonText& text, char trail = 0) {
    return WriteString(writer, out, text.View(), text.ReadableBlock(), trail);
}

char* WriteWord(TextWriter& writer, char* out, std::string_view word) {
    out = writer.Room(out, word.size());
    return std::copy(word.begin(), word.end(), out);
}

char* WriteValue(TextWriter& writer, char* out, const JsonValue& value);

char* WriteObject(TextWriter& writer, char* out, const JsonMap& map) {
    out = writer.Room(out, 2);
    *out++ = '{';
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) *out++ = ',';  // room left by the value before
        first = false;
        out = WriteText(writer, out, key, ':');
        out = WriteValue(writer, out, value);
        out = writer.Room(out, 2);
    }
    *out++ = '}';
    return out;
}

char* WriteArray(TextWriter& writer, char* out, const JsonValue::List& list) {
    out = writer.Room(out, 2);
    *out++ = '[';
    bool first = true;
    for (const JsonValue& element : list) {
        if (!first) *out++ = ',';
        first = false;
        out = WriteValue(writer, out, element);
        out = writer.Room(out, 2);
    }
    *out++ = ']';
    return out;
}

char* WriteValue(TextWriter& writer, char* out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            return WriteWord(writer, out, "null");
        case JsonValue::Kind::Bool:
            return WriteWord(writer, out, value.AsBool() ? "true" : "false");
        case JsonValue::Kind::Int:
            out = writer.Room(out, 24);
            return std::to_chars(out, out + 24, value.AsLong()).ptr;
        case JsonValue::Kind::Float:
            out = writer.Room(out, kNumberRoom);
            return WriteNumber(out, value.AsFloat(), 7);
        case JsonValue::Kind::String:
            return WriteText(writer, out, *value.TextIfString());
        case JsonValue::Kind::List:
            return WriteArray(writer, out, value.AsList());
        case JsonValue::Kind::Map:
            return WriteObject(writer, out, value.AsMap());
    }
    return out;
}

// Apart, so that the short texts' path has no writer buffer on its stack.
[[gnu::noinline]] void WriteLongString(std::string& text, std::string_view string) {
    TextWriter writer(text);
    writer.Done(WriteString(writer, writer.Cursor(), string, nullptr));
}

}  // namespace

void Json::Serializer::SerializeValue(const JsonValue& value) {
    TextWriter writer(builder_);
    writer.Done(WriteValue(writer, writer.Cursor(), value));
}

void Json::Serializer::SerializeValue(float value) {
    char buffer[kNumberRoom];
    builder_.append(buffer, static_cast<std::size_t>(WriteNumber(buffer, value, 7) - buffer));
}
void Json::Serializer::SerializeValue(double value) {
    char buffer[kNumberRoom];
    builder_.append(buffer, static_cast<std::size_t>(WriteNumber(buffer, value, 15) - buffer));
}

void Json::Serializer::SerializeInteger(int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    builder_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void Json::Serializer::SerializeUnsigned(uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    builder_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void Json::Serializer::SerializeObject(const JsonMap& map) {
    TextWriter writer(builder_);
    writer.Done(WriteObject(writer, writer.Cursor(), map));
}

void Json::Serializer::SerializeArray(const JsonValue::List& list) {
    TextWriter writer(builder_);
    writer.Done(WriteArray(writer, writer.Cursor(), list));
}

void Json::Serializer::SerializeString(std::string_view text) {
    if (text.size() > kAppendedString) {
        WriteLongString(builder_, text);
        return;
    }
    // A short text (a record's key or field): appended to the text run by run, which costs
    // less than passing it through a writer's buffer.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    builder_ += '"';
    while (p != end) {
        const unsigned char* run = p;
        p = SkipPlain(p, end);
        builder_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        char escape[12];
        builder_.append(escape, static_cast<std::size_t>(WriteEscape(escape, p, end) - escape));
    }
    builder_ += '"';
}

const JsonValue& Json::Deserializer::SafeObject(const JsonValue& map, std::string_view key) {
    static const JsonValue null;
    const JsonValue* value = map.Find(key);
    return value ? *value : null;
}

namespace {

bool HasDigit(std::string_view text) {
    for (const char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// Under a ReadCheck: a number member (or list element) that the lenient reading could not
// take as it is. `wholeOnly`: a fraction or a value beyond 32 bits loses digits.
void CheckNumber(std::string_view key, const JsonValue& value, bool wholeOnly, bool thirtyTwoBits) {
    if (!ReadCheck::Active()) return;
    bool ok = false;
    switch (value.GetKind()) {
        case JsonValue::Kind::Int:
            ok = !thirtyTwoBits || (value.AsLong() >= INT32_MIN && value.AsLong() <= INT32_MAX);
            break;
        case JsonValue::Kind::Float:
            ok = !wholeOnly;
            break;
        case JsonValue::Kind::String:
            ok = HasDigit(value.AsString());
            break;
        default:
            break;
    }
    if (!ok) ReadCheck::NoteKind(key, value, thirtyTwoBits ? "a 32-bit whole number" : "a number");
}

}  // namespace

int32_t Json::Deserializer::SafeInt(const JsonValue& map, std::string_view key, int32_t defaultValue) {
    const JsonValue* member = map.Find(key);
    if (!member) ReadCheck::NoteMissing(key);
    if (member) CheckNumber(key, *member, true, true);
    const JsonValue* value = ScalarMember(map, key);
    if (!value) return defaultValue;
    return value->LenientInt();
}

int64_t Json::Deserializer::SafeLong(const JsonValue& map, std::string_view key, int64_t defaultValue) {
    const JsonValue* member = map.Find(key);
    if (!member) ReadCheck::NoteMissing(key);
    if (member) CheckNumber(key, *member, true, false);
    const JsonValue* value = ScalarMember(map, key);
    if (!value) return defaultValue;
    return value->LenientLong();
}

float Json::Deserializer::SafeFloat(const JsonValue& map, std::string_view key, float defaultValue) {
    const JsonValue* member = map.Find(key);
    if (!member) ReadCheck::NoteMissing(key);
    if (member) CheckNumber(key, *member, false, false);
    const JsonValue* value = ScalarMember(map, key);
    if (!value) return defaultValue;
    if (value->IsFloat()) return value->AsFloat();
    return Utils::ParseFloat(value->TextForm());
}

std::string Json::Deserializer::SafeString(const JsonValue& map, std::string_view key, std::string_view defaultValue) {
    const JsonValue* value = ScalarMember(map, key);
    if (!value) {
        // A null text is a missing text; a container has no text at all.
        const JsonValue* member = map.Find(key);
        if (!member) ReadCheck::NoteMissing(key);
        if (member && (member->IsList() || member->IsMap())) ReadCheck::NoteKind(key, *member, "a text");
        return std::string(defaultValue);
    }
    if (value->IsString()) return std::string(value->AsString());
    return value->TextForm();
}

bool Json::Deserializer::SafeBool(const JsonValue& map, std::string_view key, bool defaultValue) {
    const JsonValue* value = ScalarMember(map, key);
    if (!value) {
        if (const JsonValue* member = map.Find(key)) {
            ReadCheck::NoteKind(key, *member, "true or false");
        } else {
            ReadCheck::NoteMissing(key);
        }
        return defaultValue;
    }
    if (value->IsBool()) return value->AsBool();
    if (ReadCheck::Active()) {
        const std::string text = value->TextForm();
        if (!value->IsString() || (text != "True" && text != "true" && text != "False" && text != "false"))
            ReadCheck::NoteKind(key, *value, "true or false");
    }
    return Utils::ParseBool(value->TextForm());
}

std::vector<int32_t> Json::Deserializer::SafeIntList(const JsonValue& map, std::string_view key,
                                                     const std::vector<int32_t>& defaultValue) {
    const JsonValue* value = map.Find(key);
    if (!value) ReadCheck::NoteMissing(key);
    if (value && !value->IsList()) ReadCheck::NoteKind(key, *value, "an array");
    if (!value || !value->IsList() || value->AsList().empty()) return defaultValue;
    std::vector<int32_t> result;
    result.reserve(value->AsList().size());
    for (const JsonValue& element : value->AsList()) {
        CheckNumber(key, element, true, true);
        result.push_back(element.LenientInt());
    }
    return result;
}

}  // namespace mz
