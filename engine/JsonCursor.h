#pragma once
// A forward reader of strict JSON for the quick reads of files written in a known plain
// form (the packaged levels table, the sprite collections, the preferences file): each
// call takes one token of the kind the caller expects next and says whether it was there.
// It takes only what every reader of the game reads alike (the lenient codec, the strict
// one and the library's): JSON whitespace, texts of printable ASCII without escapes,
// integers without a fraction, an exponent or a leading zero, numbers, true and false.
// Anything else is a false from the call that met it; the caller then gives the whole text
// to its general reader, which reads every other form as it always did and says what is
// wrong with a damaged one. So a false is no error, only "not this way".

#include <cstdint>
#include <string>
#include <string_view>

namespace mz {

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) noexcept : at_(text.data()), end_(text.data() + text.size()) {}

    // The next token is the character `c` (one of {}[]:,), taken.
    bool Eat(char c) noexcept {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    // The next token is `c`, left in place.
    bool Sees(char c) noexcept {
        SkipSpace();
        return at_ != end_ && *at_ == c;
    }
    // Nothing but whitespace is left.
    bool AtEnd() noexcept {
        SkipSpace();
        return at_ == end_;
    }

    // A text of printable ASCII (0x20 to 0x7E) without a backslash; `out` views the
    // characters between the quotes in the text read.
    bool PlainText(std::string_view& out) noexcept;
    // A text of printable ASCII and the escapes \" \\ \/ \b \f \n \r \t and \u00XX below
    // \u0080, decoded into `out` (which it replaces) as every JSON reader decodes them.
    bool Text(std::string& out);
    // -?(0|[1-9][0-9]*) within 32 bits, not followed by a fraction or an exponent.
    bool Int(int32_t& out) noexcept;
    // A JSON number: `integral` says whether it is written without a fraction or an
    // exponent (then `integer` holds it, within 64 bits); else `value` holds it as strtod
    // reads it, '.' being the decimal point whatever the locale.
    struct Number {
        bool integral = false;
        int64_t integer = 0;
        double value = 0;
    };
    bool ReadNumber(Number& out) noexcept;
    bool Bool(bool& out) noexcept;

    // An object whose members `member(name)` reads: it reads the value of the member so
    // named and gives the member's number (0 to 31), or -1 for a name it does not know or
    // a value it could not read. `seen` gets a bit for each number read. A member met
    // twice is declined: the readers differ on which of the two counts.
    template <class Member>
    bool Object(Member member, uint32_t& seen);
    // An array of values, each read by `element()`, which says whether it read one.
    template <class Element>
    bool Array(Element element);

    // The text not yet read.
    std::string_view Rest() const noexcept { return {at_, static_cast<std::size_t>(end_ - at_)}; }

private:
    void SkipSpace() noexcept {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    const char* at_;
    const char* end_;
};

template <class Member>
bool JsonCursor::Object(Member member, uint32_t& seen) {
    seen = 0;
    if (!Eat('{')) return false;
    if (Eat('}')) return true;
    do {
        std::string_view name;
        if (!PlainText(name) || !Eat(':')) return false;
        const int index = member(name);
        if (index < 0 || index > 31 || (seen & (uint32_t{1} << index)) != 0) return false;
        seen |= uint32_t{1} << index;
    } while (Eat(','));
    return Eat('}');
}

template <class Element>
bool JsonCursor::Array(Element element) {
    if (!Eat('[')) return false;
    if (Eat(']')) return true;
    do {
        if (!element()) return false;
    } while (Eat(','));
    return Eat(']');
}

}  // namespace mz
