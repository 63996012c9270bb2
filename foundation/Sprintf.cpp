/*
 * Expands a printf-style format with typed arguments into UTF-8 text. Sprintf::s walks from one
 * percent sign to the next, ParseSpec turns what follows into a Spec, and a function for that
 * conversion appends to the output. Floating-point values pass through Digits, a decimal form that
 * is rounded digit by digit before it is laid out. The minus sign, decimal point and group
 * separator come from one process-wide NumberLocale. Widths are measured with the utf16 functions,
 * which decode the text and read malformed bytes as U+FFFD.
 */
#include "foundation/Sprintf.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/FloatChars.h"

namespace mz {

// Decisions where printf-style formatting leaves a choice:
// - Floats and doubles are written from their shortest round-trip decimal form
//   (0.1f is 0.1, not 0.100000001490116...), which is then rounded to the
//   requested digits with halves away from zero: "%.2f" of 0.125 is 0.13,
//   "%.1f" of 0.15 is 0.2 and "%.0f" of 2.5 is 3, as a player would expect.
// - The sign follows the value: "%.1f" of -0.04 is -0.0, of -0.0 it is 0.0.
// - NaN and infinities are written NaN, Infinity and -Infinity.
// - d, i and o of a float outside the 64-bit range (or NaN) give the empty
//   text; u of one clamps to the unsigned range (NaN and negatives give 0).
// - %.0g counts as one significant digit.
// - Widths and precisions above kMaxField count as absent, like those too large
//   for an int: a translated format must not be able to ask for gigabytes.
// - Texts count UTF-16 code units (widths, %n, %.Ns), but a %.Ns prefix never
//   splits a character, and %c of a text takes its first whole character.

namespace {

constexpr int kMaxField = 4096;

// One locale for the whole process, built on first use. Sprintf::Locale returns this very object
// and SetLocale assigns to it.
NumberLocale& CurrentLocale() {
    static NumberLocale locale;
    return locale;
}

// ---- Decimal digits of a number -------------------------------------------------

// value = 0.d[0]d[1]...d[n-1] x 10^exp; n == 0 is zero.
struct Digits {
    // ASCII digits without a terminator. A 64-bit integer needs at most 20 and a shortest double
    // at most 17, so 32 leave room.
    char d[32];
    int n = 0;
    // Power of ten for a point in front of the first digit: 1500 is held as 15 with exp 4, and
    // 0.00125 as 125 with exp -2.
    int exp = 0;
};

// Dropping zeros at the end does not change a 0.ddd value, so exp stays. When nothing is left exp
// becomes 0, which gives zero a single form that the layout functions recognise by n == 0.
void StripTrailingZeros(Digits& digits) {
    while (digits.n > 0 && digits.d[digits.n - 1] == '0') --digits.n;
    if (digits.n == 0) digits.exp = 0;
}

Digits DigitsOfMagnitude(std::uint64_t magnitude) {
    Digits digits;
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    const int len = static_cast<int>(end - buf);
    if (len == 1 && buf[0] == '0') return digits;
    std::memcpy(digits.d, buf, static_cast<std::size_t>(len));
    digits.n = len;
    // Set before the zeros are stripped, since it counts the places in front of the point: 1500
    // has exp 4 and keeps it when the digits shrink to 15.
    digits.exp = len;
    StripTrailingZeros(digits);
    return digits;
}

// Shortest round-trip digits of a finite magnitude; `single` uses the float's.
Digits DigitsOfFloating(double magnitude, bool single) {
    Digits digits;
    if (magnitude == 0) return digits;
    char buf[48];
    // A float has to go through the float overload: 0.1f widened to double would have the shortest
    // form 0.10000000149011612 instead of 0.1.
    const auto res = single ? FloatChars::Scientific(buf, buf + sizeof buf, static_cast<float>(magnitude))
                            : FloatChars::Scientific(buf, buf + sizeof buf, magnitude);
    // "d.ddde+XX" or "de-XX"
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits.d[digits.n++] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    // Scientific form has one digit in front of the point and this form has none, hence the extra
    // one: 1.25e-03 gives the digits 125 with exp -2.
    digits.exp = exponent + 1;
    StripTrailingZeros(digits);
    return digits;
}

// Keeps the first `keep` digits, rounding halves away from zero.
void RoundTo(Digits& digits, int keep) {
    if (keep >= digits.n) return;
    // The first digit lies more than one place below the last one kept, so the value cannot round
    // up: 0.004 to one decimal has exp -2 and keep -1, and becomes zero.
    if (keep < 0) {
        digits.n = 0;
        digits.exp = 0;
        return;
    }
    // With keep at 0 the first digit itself decides: 0.5 without decimals has exp 0, rounds up and
    // becomes 1 through the carry branch.
    const bool up = digits.d[keep] >= '5';
    digits.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits.d[i] == '9') --i;
        // No digit is left to take the carry, so a new 1 goes in front and the point moves: 9.97
        // to one decimal keeps 99, turns into 1 with exp 2 and prints as 10.0.
        if (i < 0) {
            digits.d[0] = '1';
            digits.n = 1;
            ++digits.exp;
        } else {
            // The nines that were passed over would become zeros, so they are cut off instead:
            // 1.298 to two decimals keeps 129, which turns into 13, that is 1.3.
            ++digits.d[i];
            digits.n = i + 1;
        }
    }
    StripTrailingZeros(digits);
}

// Gives a zero for positions on either side of the stored digits. The layout loops rely on this
// for stripped trailing zeros and, with a negative index, for the zeros that follow the point in
// small fractions.
char DigitAt(const Digits& digits, int index) {
    return index >= 0 && index < digits.n ? digits.d[index] : '0';
}

void AppendGrouped(std::string& out, const char* digits, int count, std::string_view separator) {
    for (int i = 0; i < count; ++i) {
        // A separator goes where a multiple of three digits remains: of the seven digits in
        // 1234567 that is before the second and the fifth, giving 1,234,567 with a comma.
        if (i > 0 && (count - i) % 3 == 0) out += separator;
        out += digits[i];
    }
}

// Fixed-point with `precision` decimals, no sign.
void AppendFixed(std::string& out, Digits digits, int precision, bool grouped, const NumberLocale& locale) {
    // exp digits stand in front of the point, so 3.14159 with two decimals keeps 1 + 2 digits. The
    // parameter is a copy, so the caller's digits stay unrounded.
    RoundTo(digits, digits.exp + precision);
    // The largest finite double has 309 digits in front of the point, so the buffer cannot
    // overflow.
    char intPart[400];
    int intCount = 0;
    if (digits.n == 0 || digits.exp <= 0) {
        intPart[intCount++] = '0';
    } else {
        for (int i = 0; i < digits.exp; ++i) intPart[intCount++] = DigitAt(digits, i);
    }
    if (grouped)
        AppendGrouped(out, intPart, intCount, locale.groupSeparator);
    else
        out.append(intPart, static_cast<std::size_t>(intCount));
    if (precision > 0) {
        out += locale.decimalPoint;
        // The first decimal is at index exp, which is negative for small values: 0.05 has the
        // digit 5 and exp -1, so index -1 gives 0 and index 0 gives 5.
        const int first = digits.n == 0 ? 0 : digits.exp;
        for (int i = 0; i < precision; ++i) out += digits.n == 0 ? '0' : DigitAt(digits, first + i);
    }
}

// minDigits sets how far the exponent is zero-filled: 5 is written e+005 for AppendScientific and
// e+05 for AppendGeneral.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, const NumberLocale& locale) {
    out += letter;
    if (exponent < 0)
        out += locale.minusSign;
    else
        out += '+';
    char buf[12];
    const auto end = std::to_chars(buf, buf + sizeof buf, exponent < 0 ? -exponent : exponent).ptr;
    const int len = static_cast<int>(end - buf);
    for (int i = len; i < minDigits; ++i) out += '0';
    out.append(buf, end);
}

// d.ddd (precision decimals) e+XXX, no sign.
void AppendScientific(std::string& out, Digits digits, int precision, char letter, const NumberLocale& locale) {
    // One digit stands in front of the point, so 1234.5 with two decimals keeps 123 and prints as
    // 1.23e+003.
    RoundTo(digits, precision + 1);
    out += DigitAt(digits, 0);
    if (precision > 0) {
        out += locale.decimalPoint;
        for (int i = 1; i <= precision; ++i) out += DigitAt(digits, i);
    }
    // Zero is stored with exp 0, and subtracting one would show it as e-001.
    AppendExponent(out, digits.n == 0 ? 0 : digits.exp - 1, letter, 3, locale);
}

// `precision` significant digits, trailing zeros dropped; scientific for
// exponents below -4 or from the precision on.
void AppendGeneral(std::string& out, Digits digits, int precision, char letter, const NumberLocale& locale) {
    if (precision < 1) precision = 1;
    RoundTo(digits, precision);
    if (digits.n == 0) {
        out += '0';
        return;
    }
    // Taken after rounding, because a carry can change the notation: 999999.5 to six digits
    // becomes 1000000, whose exponent 6 reaches the precision, so it prints as 1e+06.
    const int exponent = digits.exp - 1;
    if (exponent < -4 || exponent >= precision) {
        out += digits.d[0];
        if (digits.n > 1) {
            out += locale.decimalPoint;
            out.append(digits.d + 1, static_cast<std::size_t>(digits.n - 1));
        }
        AppendExponent(out, exponent, letter, 2, locale);
        return;
    }
    // Below one, -exp zeros separate the point from the digits: 0.00125 has exp -2, so two zeros
    // precede 125.
    if (digits.exp <= 0) {
        out += '0';
        out += locale.decimalPoint;
        out.append(static_cast<std::size_t>(-digits.exp), '0');
        out.append(digits.d, static_cast<std::size_t>(digits.n));
        return;
    }
    // Runs to exp rather than n, so stripped zeros come back: 1500 is stored as 15 and printed
    // with two zeros added.
    for (int i = 0; i < digits.exp; ++i) out += DigitAt(digits, i);
    if (digits.n > digits.exp) {
        out += locale.decimalPoint;
        out.append(digits.d + digits.exp, static_cast<std::size_t>(digits.n - digits.exp));
    }
}

// ---- Argument kinds ------------------------------------------------------------------

using Kind = FormatArg::Kind;

// NaN and -0.0 do not compare below zero, so neither gets a minus sign.
bool IsNegative(const FormatArg& v) {
    if (v.IsSignedInteger()) return v.AsSigned() < 0;
    if (v.IsFloating()) return v.AsDouble() < 0;
    return false;
}

// Signed numbers and floats: >= 0 (NaN is neither); unsigned: always.
bool IsNonNegative(const FormatArg& v) {
    if (v.IsSignedInteger()) return v.AsSigned() >= 0;
    if (v.IsFloating()) return v.AsDouble() >= 0;
    return v.IsUnsignedInteger();
}

// Negates in unsigned arithmetic, because the smallest int64 has a magnitude of
// 9223372036854775808, which no int64 can hold.
std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// A finite double as the nearest int64, halves to even; false outside the range.
bool RoundToLong(double v, std::int64_t& out) {
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4; %d and %.0f of 2.5 therefore differ.
    const double r = std::nearbyint(v);
    // Phrased as a negated range so that NaN, which fails both comparisons, is refused as well.
    // The upper bound is exclusive because 2 to the 63rd no longer fits and casting it would be
    // undefined.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return false;
    out = static_cast<std::int64_t>(r);
    return true;
}

// The value with the size prefix applied: h narrows to 16 bits, l widens to 64.
FormatArg ApplySize(const FormatArg& v, char size) {
    if (size == 'h') {
        // Keeps the low 16 bits: 70000 with h becomes 4464.
        if (v.kind() == Kind::Int32 || v.kind() == Kind::Int64)
            return FormatArg(static_cast<short>(static_cast<std::uint16_t>(v.AsSigned())));
        if (v.kind() == Kind::UInt32 || v.kind() == Kind::UInt64)
            return FormatArg(static_cast<unsigned short>(v.AsUnsigned()));
    } else if (size == 'l') {
        // The number stays the same, but its hex form grows: a 32-bit -1 is ffffffff with %x and
        // ffffffffffffffff with %lx.
        if (v.kind() == Kind::Int16 || v.kind() == Kind::Int32) return FormatArg(static_cast<long long>(v.AsSigned()));
        if (v.kind() == Kind::UInt16 || v.kind() == Kind::UInt32)
            return FormatArg(static_cast<unsigned long long>(v.AsUnsigned()));
    }
    return v;
}

// Integers keep their bits at their own width; floats truncate toward zero
// into 32 bits, doubles into 64 (clamped; NaN and negatives give 0).
FormatArg ToUnsigned(const FormatArg& v) {
    const std::int64_t s = v.AsSigned();
    switch (v.kind()) {
        case Kind::Int8:
            // The cast wraps at the value's own width: -1 becomes 255 here and 4294967295 as an
            // Int32.
            return FormatArg(static_cast<unsigned char>(s));
        case Kind::Int16:
            return FormatArg(static_cast<unsigned short>(s));
        case Kind::Int32:
            return FormatArg(static_cast<unsigned int>(s));
        case Kind::Int64:
            return FormatArg(static_cast<unsigned long long>(s));
        case Kind::UInt8:
        case Kind::UInt16:
        case Kind::UInt32:
        case Kind::UInt64:
            return v;
        case Kind::Float: {
            const double d = std::trunc(v.AsDouble());
            // Negated so that NaN ends up here too.
            if (!(d > 0)) return FormatArg(0u);
            // The range is tested before the cast, since converting a floating value that does not
            // fit is undefined.
            if (d >= 4294967295.0) return FormatArg(std::numeric_limits<unsigned int>::max());
            return FormatArg(static_cast<unsigned int>(d));
        }
        case Kind::Double: {
            const double d = std::trunc(v.AsDouble());
            if (!(d > 0)) return FormatArg(0ull);
            if (d >= 18446744073709551616.0) return FormatArg(std::numeric_limits<unsigned long long>::max());
            return FormatArg(static_cast<unsigned long long>(d));
        }
        default:
            // An argument without a value is not numeric, so %u of a text prints nothing.
            return FormatArg();
    }
}

// Two's complement bits at the value's own width.
std::uint64_t OwnWidthBits(const FormatArg& v) {
    const std::uint64_t bits = v.IsSignedInteger() ? static_cast<std::uint64_t>(v.AsSigned()) : v.AsUnsigned();
    switch (v.kind()) {
        case Kind::Int8:
            // Sign extension filled the upper bits, so they are cut off: an Int8 of -1 prints as
            // ff and not as sixteen f digits.
            return bits & 0xFFu;
        case Kind::Int16:
            return bits & 0xFFFFu;
        case Kind::Int32:
            return bits & 0xFFFFFFFFu;
        default:
            return bits;
    }
}

void AppendNonFinite(std::string& out, double v) {
    if (std::isnan(v))
        out += "NaN";
    else
        out += "Infinity";  // the sign is added with the other negatives
}

// ---- Conversions ---------------------------------------------------------------------

struct Spec {
    bool alternate = false;
    bool left = false;
    bool plus = false;
    bool space = false;
    bool grouped = false;
    // Set when the width begins with 0; the left flag overrides it.
    bool zeroPad = false;
    int width = -1;      // -1: none
    // Stays -1 for c, s, o, x and X. For the other conversions Sprintf::s replaces it with 6, so
    // the number layouts receive a precision of at least 0.
    int precision = -1;  // -1: none
    char size = 0;       // 'h', 'l' or 0
    char conv = 0;
};

// The width counts UTF-16 units while append and insert count bytes. The two agree for the fill
// because the pad characters used here are ASCII.
void Pad(std::string& text, int width, char pad, bool left) {
    if (width <= 0) return;
    const std::size_t units = utf16::Length(text);
    if (units >= static_cast<std::size_t>(width)) return;
    const std::size_t fill = static_cast<std::size_t>(width) - units;
    if (left)
        text.append(fill, pad);
    else
        text.insert(0, fill, pad);
}

// The number without sign flags or padding; false when the value is not one.
bool NumberBody(std::string& body, const FormatArg& v, char conv, const Spec& spec, const NumberLocale& locale) {
    if (!v.IsNumeric()) return false;
    const bool negative = IsNegative(v);
    if (conv == 'd') {
        std::uint64_t magnitude;
        if (v.IsFloating()) {
            std::int64_t rounded;
            // Fails before anything is appended, so the text in body is unchanged when this
            // returns false.
            if (!RoundToLong(v.AsDouble(), rounded)) return false;
            magnitude = Magnitude(rounded);
            // Uses the sign of the rounded number: -0.4 rounds to 0 and prints without a minus.
            if (rounded < 0) body += locale.minusSign;
        } else {
            magnitude = v.IsSignedInteger() ? Magnitude(v.AsSigned()) : v.AsUnsigned();
            if (negative) body += locale.minusSign;
        }
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
        if (spec.grouped)
            AppendGrouped(body, buf, static_cast<int>(end - buf), locale.groupSeparator);
        else
            body.append(buf, end);
        return true;
    }
    // Written ahead of the finite test, so negative infinity also gets its sign from here.
    if (negative) body += locale.minusSign;
    Digits digits;
    if (v.IsFloating()) {
        const double d = v.AsDouble();
        if (!std::isfinite(d)) {
            AppendNonFinite(body, d);
            return true;
        }
        digits = DigitsOfFloating(std::fabs(d), v.kind() == Kind::Float);
    } else {
        digits = DigitsOfMagnitude(v.IsSignedInteger() ? Magnitude(v.AsSigned()) : v.AsUnsigned());
    }
    const int precision = spec.precision;
    switch (conv) {
        case 'f':
            AppendFixed(body, digits, precision, spec.grouped, locale);
            break;
        case 'e':
        case 'E':
            AppendScientific(body, digits, precision, conv, locale);
            break;
        default:
            AppendGeneral(body, digits, precision, conv == 'G' ? 'E' : 'e', locale);
            break;
    }
    return true;
}

// %d of an integer without grouping (the clocks' and counters' %02d, +%d, %5d): the same
// text as the general path below, written in one pass. Its digits are ASCII, so only
// the minus sign needs counting in UTF-16 units.
void FormatPlainInteger(std::string& out, const FormatArg& v, const Spec& spec, bool plus, bool space, char pad,
                        const NumberLocale& locale) {
    const bool negative = v.IsSignedInteger() && v.AsSigned() < 0;
    const std::uint64_t magnitude = v.IsSignedInteger() ? Magnitude(v.AsSigned()) : v.AsUnsigned();
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    const auto digits = static_cast<std::size_t>(end - buf);
    const char sign = !negative && (plus || space) ? (plus ? '+' : ' ') : '\0';
    // An absent width is -1 and would wrap to a huge size_t, so it is raised to 0.
    const auto width = static_cast<std::size_t>(spec.width > 0 ? spec.width : 0);
    const auto appendSign = [&] {
        if (negative) {
            out += locale.minusSign;
        } else if (sign) {
            out += sign;
        }
    };
    if (pad == '0' && !spec.left) {
        // The sign stands in front of the padded digits, outside the width.
        appendSign();
        // %05d of -42 adds three zeros to the two digits and gives -00042, six characters in all.
        if (width > digits) out.append(width - digits, '0');
        out.append(buf, digits);
        return;
    }
    const std::size_t signUnits = negative ? utf16::Length(locale.minusSign) : (sign ? 1 : 0);
    // Compared before subtracting, since the sizes are unsigned. %5d of -42 has two digits and one
    // sign unit, which leaves two spaces.
    const std::size_t fill = width > digits + signUnits ? width - digits - signUnits : 0;
    if (!spec.left) out.append(fill, ' ');
    appendSign();
    out.append(buf, digits);
    if (spec.left) out.append(fill, ' ');
}

void FormatNumber(std::string& out, const FormatArg& v, char conv, const Spec& spec, bool signFlags, char pad,
                  const NumberLocale& locale) {
    const bool plus = signFlags && spec.plus;
    const bool space = signFlags && spec.space && !spec.plus;
    if (conv == 'd' && v.IsInteger() && !spec.grouped) {
        FormatPlainInteger(out, v, spec, plus, space, pad, locale);
        return;
    }
    if (spec.width <= 0 && !plus && !space) {
        NumberBody(out, v, conv, spec, locale);  // nothing to pad or sign: straight into the text
        return;
    }
    // Written in place, then the sign and padding are inserted around it.
    const std::size_t start = out.size();
    // Nothing was appended on failure, so there is no sign and no padding either: the specifier
    // simply vanishes from the text.
    if (!NumberBody(out, v, conv, spec, locale)) return;
    const char sign = IsNonNegative(v) && (plus || space) ? (plus ? '+' : ' ') : '\0';
    // Measures from the given offset to the end of out, so text written earlier does not count;
    // extra stands for a sign that is not inserted yet.
    const auto fillFor = [&](std::size_t from, std::size_t extra) -> std::size_t {
        const std::size_t units = utf16::Length(std::string_view(out).substr(from)) + extra;
        return spec.width > 0 && units < static_cast<std::size_t>(spec.width)
                   ? static_cast<std::size_t>(spec.width) - units
                   : 0;
    };
    if (pad == ' ' || spec.left) {
        // Computed before the insertions shift the text. For %+8.2f of 3.14159 the body 3.14 has
        // four units and the sign one, so three spaces end up in front of +3.14.
        const std::size_t fill = fillFor(start, sign ? 1 : 0);
        if (sign) out.insert(start, 1, sign);
        if (spec.left)
            out.append(fill, ' ');
        else
            out.insert(start, fill, ' ');
        return;
    }
    // Zero padding: the sign goes in front of the padded digits, outside the width.
    std::size_t digits = start;
    // Looks at the text as well as the value, because %05d of -0.4 is a negative value written as
    // a plain 0. With %08.2f of -3.14159 the zeros go after the minus sign: 3.14 has four units,
    // so four zeros give -00003.14.
    if (IsNegative(v) && std::string_view(out).substr(start).starts_with(locale.minusSign)) {
        digits += locale.minusSign.size();
    } else if (sign) {
        out.insert(start, 1, sign);
        ++digits;
    }
    out.insert(digits, fillFor(digits, 0), '0');
}

// Digits are ASCII: widths count bytes. Written in one pass, no temporary text.
void FormatHex(std::string& out, const FormatArg& v, const Spec& spec, char pad) {
    // Floats, texts and missing arguments print nothing, not even padding.
    if (!v.IsInteger()) return;
    const bool upper = spec.conv == 'X';
    char buf[20];
    const auto res = std::to_chars(buf, buf + sizeof buf, OwnWidthBits(v), 16);
    const auto count = static_cast<std::size_t>(res.ptr - buf);
    if (upper) {
        for (char* c = buf; c != res.ptr; ++c) *c = (*c >= 'a' && *c <= 'f') ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
    // The precision is a minimum number of digits: %.4x of 255 puts two zeros in front of ff.
    const std::size_t precisionZeros =
        spec.precision > 0 && count < static_cast<std::size_t>(spec.precision) ? spec.precision - count : 0;
    const std::size_t prefix = spec.alternate ? 2 : 0;
    const auto fillTo = [](int width, std::size_t length) -> std::size_t {
        return width > 0 && length < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - length : 0;
    };
    std::size_t spaces = 0;
    std::size_t zeros = precisionZeros;
    if (pad == ' ' || spec.left) {
        spaces = fillTo(spec.width, prefix + precisionZeros + count);
    } else {
        // Unlike a sign in FormatNumber, the prefix counts towards the width: %#06x of 255 has
        // four places left for digits and gives 0x00ff. Without a width the difference is
        // negative, which fillTo takes as no fill.
        zeros += fillTo(spec.alternate ? spec.width - 2 : spec.width, precisionZeros + count);
    }
    if (!spec.left) out.append(spaces, ' ');
    if (spec.alternate) out += upper ? "0X" : "0x";
    out.append(zeros, '0');
    out.append(buf, count);
    if (spec.left) out.append(spaces, ' ');
}

void FormatOct(std::string& out, const FormatArg& v, const Spec& spec, char pad) {
    if (!v.IsNumeric()) return;
    std::int64_t value;
    if (v.IsFloating()) {
        if (!RoundToLong(v.AsDouble(), value)) return;
    } else {
        // Signed values are extended to 64 bits, so %o of -1 has 22 digits, whereas FormatHex
        // stays at the value's own width.
        value = v.IsSignedInteger() ? v.AsSigned() : static_cast<std::int64_t>(v.AsUnsigned());
    }
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(value), 8);
    std::string digits(buf, res.ptr);
    const bool prefix = spec.alternate && digits != "0";
    if (pad == ' ' || spec.left) {
        // Inserted before padding so that it counts: %#5o of 8 gives two spaces and 010.
        if (prefix) digits.insert(0, 1, '0');
        Pad(digits, spec.width, ' ', spec.left);
    } else {
        // Keeps one place free for the leading 0: %#05o of 8 pads 10 to 0010 and then becomes
        // 00010.
        Pad(digits, prefix ? spec.width - 1 : spec.width, '0', false);
        if (prefix) digits.insert(0, 1, '0');
    }
    out += digits;
}

void FormatChar(std::string& out, const FormatArg& v) {
    if (v.IsInteger()) {
        // An integer is taken as one UTF-16 unit. Values outside 0 to 0xFFFF print nothing, and a
        // surrogate becomes U+FFFD in AppendUtf8.
        const bool inRange =
            v.IsSignedInteger() ? (v.AsSigned() >= 0 && v.AsSigned() <= 0xFFFF) : v.AsUnsigned() <= 0xFFFF;
        if (inRange) utf16::AppendUtf8(out, static_cast<char32_t>(v.IsSignedInteger() ? v.AsSigned() : v.AsUnsigned()));
    } else if (v.kind() == Kind::Char) {
        utf16::AppendUtf8(out, static_cast<char32_t>(v.AsUnsigned()));
    } else if (v.kind() == Kind::String && !v.AsString().empty()) {
        std::size_t pos = 0;
        utf16::AppendUtf8(out, utf16::NextCodePoint(v.AsString(), pos));
    }
}

void FormatString(std::string& out, const FormatArg& v, const Spec& spec, char pad, const NumberLocale& locale) {
    if (v.IsNone()) return;
    std::string text = v.ToText(locale);
    // Cut before padding, so %5.2s of hello gives three spaces and he.
    if (spec.precision >= 0) text.resize(utf16::Prefix(text, static_cast<std::size_t>(spec.precision)).size());
    Pad(text, spec.width, pad, spec.left);
    out += text;
}

void FormatPointer(std::string& out, const FormatArg& v) {
    if (v.kind() != Kind::Pointer) return;
    char buf[20];
    const auto res = std::to_chars(buf, buf + sizeof buf, v.AsUnsigned(), 16);
    out += "0x";
    out.append(buf, res.ptr);
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Digits [begin, end) as an int; -1 when they exceed kMaxField (or an int).
int FieldValue(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value stays at or below 40969 and cannot overflow however
        // long the run of digits is.
        if (value > kMaxField) return -1;
    }
    return value;
}

constexpr bool IsConversion(char c) {
    switch (c) {
        case 'd':
        case 'i':
        case 'o':
        case 'x':
        case 'X':
        case 'u':
        case 'c':
        case 's':
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'p':
        case 'n':
        case 'b':
        case '%':
            return true;
        default:
            return false;
    }
}

// Reads the specifier at format[start] == '%'; returns its end, or npos when
// the percent sign does not start one. `position` is -1 for none, -2 for one
// that refers to no argument.
std::size_t ParseSpec(std::string_view format, std::size_t start, Spec& spec, long long& position) {
    std::size_t i = start + 1;
    const std::size_t n = format.size();
    position = -1;
    // Leading digits may be a position or a width, and a $ behind them decides. Without one, i has
    // not moved and the same digits are read again as the width.
    std::size_t j = i;
    while (j < n && IsDigitChar(format[j])) ++j;
    if (j < n && format[j] == '$') {
        // Positions count from 1; 0, none and absurdly large ones refer to nothing.
        long long pos = 0;
        for (std::size_t k = i; k < j && pos <= 0x7FFFFFFF; ++k) pos = pos * 10 + (format[k] - '0');
        // Turned into an index from 0, so %2$s gives 1. The loop above stops once the limit is
        // passed, which keeps pos from overflowing.
        position = (j == i || pos == 0 || pos > 0x7FFFFFFF) ? -2 : pos - 1;
        i = j + 1;
    }
    // Flags may come in any order and may repeat. A space is one of them, so in "5% off" the part
    // "% o" is read as an octal conversion; a literal percent sign should be written %%. The 0 is
    // not handled here but as the first digit of the width, so %-05d is a specifier and %0-5d is
    // not.
    for (; i < n; ++i) {
        const char c = format[i];
        if (c == '\'')
            spec.grouped = true;
        else if (c == '#')
            spec.alternate = true;
        else if (c == '-')
            spec.left = true;
        else if (c == '+')
            spec.plus = true;
        else if (c == ' ')
            spec.space = true;
        else
            break;
    }
    j = i;
    while (j < n && IsDigitChar(format[j])) ++j;
    if (j > i) {
        spec.zeroPad = format[i] == '0';
        spec.width = FieldValue(format.substr(i, j - i));
        i = j;
    }
    // A point without a digit is not consumed and then fails the conversion test, so %.f stays in
    // the text as it is.
    if (i + 1 < n && format[i] == '.' && IsDigitChar(format[i + 1])) {
        j = i + 1;
        while (j < n && IsDigitChar(format[j])) ++j;
        spec.precision = FieldValue(format.substr(i + 1, j - i - 1));
        i = j;
    }
    // Takes a single size letter; %lld is no specifier and stays literal text.
    if (i < n && (format[i] == 'h' || format[i] == 'l')) spec.size = format[i++];
    if (i >= n || !IsConversion(format[i])) return std::string_view::npos;
    spec.conv = format[i];
    return i + 1;
}

}  // namespace

// ---- UTF-16 views ------------------------------------------------------------------------

namespace utf16 {

// Decodes the character at pos and moves pos past it. pos must be below s.size(). Malformed input
// gives U+FFFD and advances by one byte, so loops over a text make progress and resume at the next
// byte.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len;
    char32_t cp;
    // C0 and C1 could only begin overlong forms, and bytes above F4 only values beyond U+10FFFF,
    // so they are refused as first bytes along with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        len = 2, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        len = 3, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        len = 4, cp = b0 & 0x07;
    else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text must not be read past it.
    if (pos + static_cast<std::size_t>(len) > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values above U+10FFFF are malformed.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(len);
    return cp;
}

std::size_t Length(std::string_view s) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        // ASCII is counted without the decoder, as a shortcut for the common case.
        if (static_cast<unsigned char>(s[pos]) < 0x80) {
            ++pos;
            ++units;
        } else {
            units += NextCodePoint(s, pos) > 0xFFFF ? 2 : 1;
        }
    }
    return units;
}

std::string_view Prefix(std::string_view s, std::size_t units) {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < s.size()) {
        std::size_t next = pos;
        const std::size_t width = NextCodePoint(s, next) > 0xFFFF ? 2 : 1;
        // A character above U+FFFF needs two units, so a limit of 1 in front of one gives an empty
        // prefix instead of half a pair.
        if (count + width > units) break;
        count += width;
        pos = next;
    }
    return s.substr(0, pos);
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    // A text never has more UTF-16 units than UTF-8 bytes, so this reservation suffices.
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const char32_t cp = NextCodePoint(s, pos);
        if (cp > 0xFFFF) {
            // The offset from 0x10000 is split into two ten-bit halves: U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Neither surrogates nor values beyond U+10FFFF have a valid UTF-8 form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC is split into 2, 2 and 0x2C and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace utf16

// ---- NumberLocale / FormatArg --------------------------------------------------------------

const NumberLocale& NumberLocale::Invariant() {
    static const NumberLocale invariant;
    return invariant;
}

std::string FormatArg::ToText(const NumberLocale& locale) const {
    std::string text;
    switch (kind_) {
        case Kind::None:
            break;
        case Kind::Bool:
            // Capitalised for %s, while %b writes lower-case words.
            text = u_ ? "True" : "False";
            break;
        case Kind::Char:
            utf16::AppendUtf8(text, static_cast<char32_t>(u_));
            break;
        case Kind::String:
            text = s_;
            break;
        case Kind::Float:
        case Kind::Double: {
            if (d_ < 0) text += locale.minusSign;
            if (!std::isfinite(d_)) {
                AppendNonFinite(text, d_);
                break;
            }
            const bool single = kind_ == Kind::Float;
            // A float shows up to 7 significant digits and a double up to 15: the float nearest
            // 123456789 reads 1.234568E+08.
            AppendGeneral(text, DigitsOfFloating(std::fabs(d_), single), single ? 7 : 15, 'E', locale);
            break;
        }
        case Kind::Pointer: {
            char buf[24];
            // Decimal here, whereas %p writes hex with 0x.
            text.append(buf, std::to_chars(buf, buf + sizeof buf, u_).ptr);
            break;
        }
        default: {
            if (IsSignedInteger() && i_ < 0) text += locale.minusSign;
            char buf[24];
            const std::uint64_t magnitude = IsSignedInteger() ? Magnitude(i_) : u_;
            text.append(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
            break;
        }
    }
    return text;
}

// ---- Sprintf --------------------------------------------------------------------------------

const NumberLocale& Sprintf::Locale() {
    return CurrentLocale();
}

void Sprintf::SetLocale(NumberLocale locale) {
    // Replaced in place, so references obtained from Locale() remain valid and show the new
    // settings.
    CurrentLocale() = std::move(locale);
}

// Copies literal stretches and expands specifiers in one pass. literalStart marks the first
// character not yet copied and searchFrom where to look for the next percent sign; they differ
// only after a percent sign that starts no specifier. Arguments that are missing or of an
// unsuitable kind produce no text and no error.
std::string Sprintf::s(std::string_view format, std::span<const FormatArg> parameters) {
    const NumberLocale& locale = CurrentLocale();
    std::string out;
    if (format.size() > 15) out.reserve(format.size() + 16);  // short texts fit the string's own buffer
    std::size_t runningIndex = 0;
    std::size_t literalStart = 0;
    std::size_t searchFrom = 0;
    while (true) {
        const std::size_t percent = format.find('%', searchFrom);
        if (percent == std::string_view::npos) break;
        Spec spec;
        long long position;
        const std::size_t end = ParseSpec(format, percent, spec, position);
        if (end == std::string_view::npos) {
            searchFrom = percent + 1;  // a lone '%' stays in the text
            continue;
        }
        out.append(format.substr(literalStart, percent - literalStart));
        literalStart = searchFrom = end;

        const char conv = spec.conv;
        if (conv == '%') {
            out += '%';
            continue;
        }
        // The conversions left out must be able to tell an absent precision: for s, a default of 6
        // would cut texts after six units.
        if (spec.precision < 0 && conv != 's' && conv != 'c' && conv != 'o' && conv != 'x' && conv != 'X')
            spec.precision = 6;
        const char pad = spec.zeroPad && !spec.left ? '0' : ' ';

        if (conv == 'n') {
            // The output so far, in UTF-16 code units; takes no argument.
            const FormatArg here(static_cast<long long>(utf16::Length(out)));
            FormatNumber(out, here, 'd', spec, true, pad, locale);
            continue;
        }

        const long long index = position == -1 ? static_cast<long long>(runningIndex) : position;
        // Advances for positioned specifiers too: with the arguments a and b, "%2$s %s" prints b
        // twice. %% and %n do not advance it.
        ++runningIndex;
        // Stands in for an argument that was not passed, so the formatters need no null check.
        static constexpr FormatArg kNoValue{};
        const FormatArg* arg = &kNoValue;
        FormatArg sized;
        if (index >= 0 && static_cast<unsigned long long>(index) < parameters.size()) {
            arg = &parameters[static_cast<std::size_t>(index)];
            // The resized copy lives in sized, declared outside this block, because arg keeps
            // pointing to it until the conversion is done.
            if (spec.size) arg = &(sized = ApplySize(*arg, spec.size));
        }
        const FormatArg& value = *arg;

        switch (conv) {
            case 'd':
            case 'i':
                FormatNumber(out, value, 'd', spec, true, pad, locale);
                break;
            case 'u':
                // Sign flags are switched off, so %+u writes no plus.
                FormatNumber(out, ToUnsigned(value), 'd', spec, false, pad, locale);
                break;
            case 'f':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
                FormatNumber(out, value, conv, spec, true, pad, locale);
                break;
            case 'x':
            case 'X':
                FormatHex(out, value, spec, pad);
                break;
            case 'o':
                FormatOct(out, value, spec, pad);
                break;
            case 'c':
                FormatChar(out, value);
                break;
            case 's':
                FormatString(out, value, spec, pad, locale);
                break;
            case 'p':
                FormatPointer(out, value);
                break;
            case 'b':
                if (value.kind() == Kind::Bool) out += value.AsUnsigned() ? "true" : "false";
                break;
            default:
                break;
        }
    }
    // Copies the rest after the last specifier, including percent signs that started none.
    out.append(format.substr(literalStart));
    return out;
}

}  // namespace mz
