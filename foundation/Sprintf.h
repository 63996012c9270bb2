#pragma once
// printf-style formatting of the game's texts: player-visible labels (after
// translation), log lines, tween counters and file-name templates.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace mz {

// The number symbols of the player's locale. Texts meant as data (JSON, stored
// values) never use this; they always write '.' and '-'.
struct NumberLocale {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";  // every three digits from the right
    std::string minusSign = "-";

    static const NumberLocale& Invariant();
};

// One boxed argument of Sprintf::s. Strings are held by view: an argument lives
// only for the call it is passed to.
class FormatArg {
public:
    enum class Kind : std::uint8_t {
        None,  // no value: a null argument or a null C string
        Int8,
        Int16,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        Char,  // one UTF-16 code unit (or a code point above it)
        Bool,
        String,   // UTF-8 text
        Pointer,  // a pointer-sized address, printed by %p
    };

    constexpr FormatArg() = default;
    constexpr FormatArg(std::nullptr_t) {}
    constexpr FormatArg(bool v) : kind_(Kind::Bool) { u_ = v ? 1 : 0; }
    constexpr FormatArg(char v) : kind_(Kind::Char) { u_ = static_cast<unsigned char>(v); }
    constexpr FormatArg(char16_t v) : kind_(Kind::Char) { u_ = v; }
    constexpr FormatArg(char32_t v) : kind_(Kind::Char) { u_ = v; }
    constexpr FormatArg(signed char v) : kind_(Kind::Int8) { i_ = v; }
    constexpr FormatArg(short v) : kind_(Kind::Int16) { i_ = v; }
    constexpr FormatArg(int v) : kind_(Kind::Int32) { i_ = v; }
    constexpr FormatArg(long v) : kind_(sizeof(long) == 8 ? Kind::Int64 : Kind::Int32) { i_ = v; }
    constexpr FormatArg(long long v) : kind_(Kind::Int64) { i_ = v; }
    constexpr FormatArg(unsigned char v) : kind_(Kind::UInt8) { u_ = v; }
    constexpr FormatArg(unsigned short v) : kind_(Kind::UInt16) { u_ = v; }
    constexpr FormatArg(unsigned int v) : kind_(Kind::UInt32) { u_ = v; }
    constexpr FormatArg(unsigned long v) : kind_(sizeof(long) == 8 ? Kind::UInt64 : Kind::UInt32) { u_ = v; }
    constexpr FormatArg(unsigned long long v) : kind_(Kind::UInt64) { u_ = v; }
    constexpr FormatArg(float v) : kind_(Kind::Float) { d_ = v; }
    constexpr FormatArg(double v) : kind_(Kind::Double) { d_ = v; }
    constexpr FormatArg(long double v) : kind_(Kind::Double) { d_ = static_cast<double>(v); }
    constexpr FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {}
    constexpr FormatArg(const char* v)
        : kind_(v ? Kind::String : Kind::None), s_(v ? std::string_view(v) : std::string_view()) {}
    constexpr FormatArg(char* v) : FormatArg(static_cast<const char*>(v)) {}
    // Any other object pointer is an address (%p); char pointers are texts.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) FormatArg(T* p) : kind_(Kind::Pointer) {
        u_ = reinterpret_cast<std::uintptr_t>(p);
    }

    Kind kind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }
    bool IsSignedInteger() const { return kind_ >= Kind::Int8 && kind_ <= Kind::Int64; }
    bool IsUnsignedInteger() const { return kind_ >= Kind::UInt8 && kind_ <= Kind::UInt64; }
    bool IsInteger() const { return IsSignedInteger() || IsUnsignedInteger(); }
    bool IsFloating() const { return kind_ == Kind::Float || kind_ == Kind::Double; }
    // Integers and floats; characters, flags, texts and pointers are not numbers.
    bool IsNumeric() const { return IsInteger() || IsFloating(); }

    std::int64_t AsSigned() const { return i_; }      // signed integer kinds
    std::uint64_t AsUnsigned() const { return u_; }   // unsigned, Char, Bool, Pointer
    double AsDouble() const { return d_; }            // Float (exactly widened), Double
    std::string_view AsString() const { return s_; }  // String

    // The value's ordinary text form: integers in decimal, flags as "True" or
    // "False", floats with at most 7 significant digits and doubles with at most
    // 15 (1.5 -> "1.5", 1e8 -> "1E+08"), characters and texts as themselves,
    // pointers as decimal addresses, no value as "".
    std::string ToText(const NumberLocale& locale = NumberLocale::Invariant()) const;

private:
    Kind kind_ = Kind::None;
    union {
        std::int64_t i_;
        std::uint64_t u_ = 0;
        double d_;
    };
    std::string_view s_;
};

// UTF-16 views of UTF-8 texts: player texts count positions and lengths in
// UTF-16 code units. Malformed bytes decode one by one as U+FFFD.
namespace utf16 {
// The code point starting at `pos`, advancing `pos` past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);
std::size_t Length(std::string_view utf8);
// The longest prefix of at most `units` code units that splits no character.
std::string_view Prefix(std::string_view utf8, std::size_t units);
std::u16string FromUtf8(std::string_view utf8);
// Lone surrogates cannot be written in UTF-8 and become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
}  // namespace utf16

class Sprintf {
public:
    // Fills `format`'s conversion specifiers (%[pos$][flags][width][.prec][h|l]conv)
    // from `parameters`. Never fails: a specifier without a fitting value turns
    // into the empty text. Positions and widths count UTF-16 code units.
    static std::string s(std::string_view format, std::span<const FormatArg> parameters);

    template <class... Args>
    requires(std::is_constructible_v<FormatArg, const Args&>&&...) static std::string
        s(std::string_view format, const Args&... parameters) {
        if constexpr (sizeof...(Args) == 0) {
            return s(format, std::span<const FormatArg>());
        } else {
            const FormatArg boxed[] = {FormatArg(parameters)...};
            return s(format, std::span<const FormatArg>(boxed));
        }
    }

    // The number symbols used for the player's texts; the invariant (English)
    // symbols until start-up sets the device's.
    static const NumberLocale& Locale();
    static void SetLocale(NumberLocale locale);
};

}  // namespace mz
