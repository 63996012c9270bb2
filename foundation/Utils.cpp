/*
 * Collects helpers for debug logging, forgiving number parsing, the clock, time-left texts,
 * rounding, hex and quoting. The parsers report no errors: unreadable input becomes zero or false,
 * so callers cannot tell it from a real zero. Both timestamp readers and the relative and absolute
 * conversions get their time from one millisecond function, which a test clock can replace. The
 * time-left texts take a number of seconds and never read the clock themselves. Those with words
 * fetch their template through the translator before filling in the numbers, so calling them can
 * trigger the choice of language.
 */
#include "foundation/Utils.h"

#ifndef __EMSCRIPTEN__
#include <execinfo.h>
#endif

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/Resources.h"
#include "foundation/FloatChars.h"
#include "foundation/T.h"

namespace mz {

namespace {

Utils::ClockMillis& ClockOverride() {
    static Utils::ClockMillis clock;
    return clock;
}

std::string Translate(std::string_view text) {
    return T::_(text);
}

bool IsEnglish() {
    return T::CurrentLanguage() == T::LANGUAGE_ENGLISH;
}

// Floor division for whole time units. Exact in integers, where a float
// quotient would round k*3600-1 up to k for large k and leave a negative rest.
int FloorDiv(int value, int unit) {
    int q = value / unit;
    // Division truncates toward zero, so a negative value with a rest needs one less: -1 / 60
    // gives 0 and becomes -1, while -60 / 60 is exact and stays -1. Units must be positive.
    if (value % unit != 0 && value < 0) --q;
    return q;
}

// The current call stack, one frame a line; addresses only where symbols are
// not exported.
std::string CurrentStackTrace() {
#ifdef __EMSCRIPTEN__
    return "(no stack trace in the browser build)\n";
#else
    void* frames[64];
    const int count = backtrace(frames, 64);
    // backtrace_symbols returns one allocated block that holds both the pointers and their
    // strings, so freeing the array frees everything. It returns null when memory runs out, and
    // the loop then prints raw addresses.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string trace;
    for (int i = 1; i < count; ++i) {  // frame 0 is this function
        if (symbols)
            trace += symbols.get()[i];
        else
            trace += Sprintf::s("%p", frames[i]);
        trace += '\n';
    }
    return trace;
#endif
}

// Gathers the digits wherever they stand and skips all other characters: "1,234" gives 1234 and
// "3.7" gives 37. A minus anywhere makes the result negative, so "12-3" gives -123. Text without
// digits gives 0.
template <class Int>
Int ParseDigits(std::string_view text) {
    using U = std::make_unsigned_t<Int>;
    // Unsigned arithmetic makes overflow wrap instead of being undefined: as a 32-bit value,
    // "4294967297" gives 1. It also lets the lowest negative number be built and negated.
    U value = 0;
    bool negative = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            value = static_cast<U>(value * 10u + static_cast<U>(c - '0'));
        else if (c == '-')
            negative = true;
    }
    if (negative) value = static_cast<U>(U{0} - value);
    return static_cast<Int>(value);  // modular since C++20
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Other characters count as a zero digit rather than being skipped, so they still shift the
    // value: "1g" gives 16.
    return 0;
}

int HexUnitsToInt(std::u16string_view units) {
    std::uint32_t value = 0;
    // Beyond eight digits the upper ones are shifted out, and "ffffffff" comes back as -1.
    for (char16_t c : units) value = value * 16u + static_cast<std::uint32_t>(HexDigitValue(c));
    return static_cast<int>(value);
}

}  // namespace

// --- Logging -----------------------------------------------------------------

void Utils::DebugLog(std::string_view comment) {
    // The level is tested before any text is built, here and in the other logging helpers, so
    // disabled logging costs no formatting or stack walk.
    if (!Log::DebugEnabled()) return;
    Log::Debug(comment);
}

void Utils::DebugLog(std::string_view comment, std::span<const FormatArg> parameters) {
    if (!Log::DebugEnabled()) return;
    // Without parameters the comment is logged as it stands, so a percent sign in it is not read
    // as a format.
    if (parameters.empty())
        Log::Debug(comment);
    else
        Log::Debug(Sprintf::s(comment, parameters));
}

void Utils::DebugException(const std::exception& e) {
    if (!Log::DebugEnabled()) return;
    DebugLog(std::string(e.what()) + "\r\n" + CurrentStackTrace());
}

void Utils::DebugCallStack() {
    if (!Log::DebugEnabled()) return;
    DebugLog("Stack: %s", CurrentStackTrace());
}

void Utils::DebugList(std::string_view name, std::span<const std::pair<int, float>> list) {
    if (!Log::DebugEnabled()) return;
    std::string line = "[" + std::string(name) + "]: ";
    for (const auto& [key, value] : list) line += Sprintf::s("[%d, %.2f], ", key, value);
    // Two characters are always there to drop: the ", " after the last entry or, for an empty
    // list, the ": " after the name.
    line.resize(line.size() - 2);
    DebugLog(line);
}

void Utils::DebugList(std::string_view name, std::span<const int> list) {
    if (!Log::DebugEnabled()) return;
    std::string line = "[" + std::string(name) + "]: ";
    for (int value : list) line += Sprintf::s("%d, ", value);
    line.resize(line.size() - 2);
    DebugLog(line);
}

// --- Lenient readers -----------------------------------------------------------

int Utils::ParseInt(std::string_view text) {
    return ParseDigits<std::int32_t>(text);
}

// The decimal text of an integer reads back as its low 32 (or all 64) bits, and a text
// is its own text form: only the other kinds are formatted first.
int Utils::ParseInt(const FormatArg& value) {
    if (value.IsSignedInteger()) return static_cast<std::int32_t>(value.AsSigned());
    if (value.IsUnsignedInteger()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.AsUnsigned()));
    if (value.kind() == FormatArg::Kind::String) return ParseInt(value.AsString());
    return value.IsNone() ? 0 : ParseInt(value.ToText());
}

std::int64_t Utils::ParseLong(std::string_view text) {
    return ParseDigits<std::int64_t>(text);
}

std::int64_t Utils::ParseLong(const FormatArg& value) {
    if (value.IsSignedInteger()) return value.AsSigned();
    if (value.IsUnsignedInteger()) return static_cast<std::int64_t>(value.AsUnsigned());
    if (value.kind() == FormatArg::Kind::String) return ParseLong(value.AsString());
    return value.IsNone() ? 0 : ParseLong(value.ToText());
}

// Unlike the integer readers, this one demands that the whole text be a number, apart from white
// space around it. "1,234.5e2" gives 123450, while "1.5x" gives 0.
float Utils::ParseFloat(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Collect the number without group separators for from_chars.
    std::string clean;
    bool anyDigit = false;
    // Commas count as separators only after a first digit and before the point, and their spacing
    // is not checked: "1,2,3" reads as 123, but ",5" gives 0.
    while (i < n && (IsDigit(text[i]) || (text[i] == ',' && anyDigit))) {
        if (text[i] != ',') {
            clean += text[i];
            anyDigit = true;
        }
        ++i;
    }
    if (i < n && text[i] == '.') {
        clean += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            clean += text[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0f;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is read ahead with its own index and accepted only if a digit follows. In
        // "1e" or "1e+" the main index stays on the "e", so the end check below returns 0.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) exponent += text[j++];
            clean += exponent;
            i = j;
        }
    }
    while (i < n && IsWhite(text[i])) ++i;
    if (i != n) return 0.0f;

    float value = 0.0f;
    const auto [end, ec] = FloatChars::Read(clean.data(), clean.data() + clean.size(), value);
    // A number outside the float range is reported as an error by the reader and also ends as 0.
    if (ec != std::errc() || end != clean.data() + clean.size()) return 0.0f;
    return negative ? -value : value;
}

float Utils::ParseFloat(const FormatArg& value) {
    return value.IsNone() ? 0.0f : ParseFloat(value.ToText());
}

bool Utils::ParseBool(std::string_view text) {
    return text == "True" || text == "true";
}

bool Utils::ParseBool(const FormatArg& value) {
    return !value.IsNone() && ParseBool(value.ToText());
}

std::optional<std::string> Utils::ParseString(const FormatArg& value) {
    // Keeps a missing value apart from an empty text, which the other readers for arguments do not
    // do.
    if (value.IsNone()) return std::nullopt;
    return value.ToText();
}

// --- Clock ---------------------------------------------------------------------

int Utils::GetUnixTimestamp() {
    return HelperGetRealUnixTimestamp();
}

int Utils::HelperGetRealUnixTimestamp() {
    // Whole seconds, the fraction dropped; the 32-bit value wraps like the rest.
    return static_cast<int>(static_cast<std::uint32_t>(HelperGetRealUnixTimestampMilli() / 1000));
}

std::int64_t Utils::GetUnixTimestampMilli() {
    return HelperGetRealUnixTimestampMilli();
}

std::int64_t Utils::HelperGetRealUnixTimestampMilli() {
    // An installed clock answers in milliseconds, and the readings in seconds are derived from it,
    // so both stay in step during a test.
    if (const auto& clock = ClockOverride()) return clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Sums and differences of times in 64 bits, clamped to the int range: a far-off end
// time must not wrap round into the past.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int Utils::TsToRelative(int ts) {
    // Negative once `ts` has passed; with the clock at 1000, a `ts` of 940 gives -60.
    return ClampToInt(static_cast<std::int64_t>(ts) - GetUnixTimestamp());
}

int Utils::TsToAbsolute(int ts) {
    return ClampToInt(static_cast<std::int64_t>(ts) + GetUnixTimestamp());
}

void Utils::SetClockForTesting(ClockMillis nowMillis) {
    ClockOverride() = std::move(nowMillis);
}

// --- Time-left texts -------------------------------------------------------------

std::string Utils::FormatTimeLeftHMS(int seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not split into days: 360000 seconds give "100:00:00".
    const int hours = seconds / 3600;
    const int rest = seconds - hours * 3600;
    const int minutes = rest / 60;
    return Sprintf::s("%02d:%02d:%02d", hours, minutes, rest - minutes * 60);
}

std::string Utils::FormatTimeLeftMS(int seconds) {
    if (seconds < 0) seconds = 0;
    // Whole hours are dropped, not carried into the minutes: 3725 seconds give "02:05".
    const int rest = seconds - (seconds / 3600) * 3600;
    const int minutes = rest / 60;
    return Sprintf::s("%02d:%02d", minutes, rest - minutes * 60);
}

std::string Utils::FormatTimeLeft(int seconds) {
    const int days = FloorDiv(seconds, 86400);
    // All the limits here are exclusive, so the exact boundary still gets the finer form: 864000
    // gives "10 days 0 hours", and only a larger value loses its hours.
    if (seconds > 864000) return Sprintf::s(Translate("%d days"), days);
    if (seconds > 86400) {
        const int hours = FloorDiv(seconds - days * 86400, 3600);
        return Sprintf::s(Translate("%d days %d hours"), days, hours);
    }
    if (seconds > 3600) {
        const int hours = FloorDiv(seconds, 3600);
        const int minutes = FloorDiv(seconds - hours * 3600, 60);
        return Sprintf::s(Translate("%d hours %d minutes"), hours, minutes);
    }
    // Not clamped: negative input shows negative minutes.
    const int minutes = FloorDiv(seconds, 60);
    // The rest in 64 bits: minutes * 60 leaves the int range for the lowest inputs.
    const int rest = static_cast<int>(static_cast<std::int64_t>(seconds) - static_cast<std::int64_t>(minutes) * 60);
    return Sprintf::s("%02d:%02d", minutes, rest);
}

std::string Utils::FormatTimeLeftSimple(int seconds) {
    if (seconds > 86400) {
        // The singular is for English only; other languages use the plural template for the same
        // range, with 1 as the number.
        if (IsEnglish() && seconds < 172800) return "1 day";
        return Sprintf::s(Translate("%d days"), FloorDiv(seconds, 86400));
    }
    if (seconds > 3600) return Sprintf::s(Translate("%d hours"), FloorDiv(seconds, 3600));
    // Exactly one hour falls through to here and shows as "60:00", and exactly one minute falls on
    // to the seconds text. Zero and negative input end in an empty string.
    if (seconds > 60) {
        const int minutes = FloorDiv(seconds, 60);
        return Sprintf::s("%02d:%02d", minutes, seconds - minutes * 60);
    }
    if (seconds > 0) return Sprintf::s(Translate("%d seconds"), seconds);
    return "";
}

std::string Utils::FormatTimeLeftWeek(int seconds) {
    // Up to and including one full day the clock form is used, so 86400 gives "24:00:00" and
    // negative input "00:00:00".
    if (seconds < 86401) return FormatTimeLeftHMS(seconds);
    if (IsEnglish() && seconds < 172800) return "1 day";
    return Sprintf::s(Translate("%d days"), FloorDiv(seconds, 86400));
}

int Utils::RoundToDigits(int value, int digits) {
    if (digits <= 0) return value;
    if (digits > 9) return 0;  // |value| < 10^10 / 2: always rounds to 0
    std::int64_t step = 1;
    for (int i = 0; i < digits; ++i) step *= 10;
    std::int64_t q = value / step;
    // The quotient is cut toward zero, so the rest has the sign of `value`. Doubling it finds the
    // halfway case without fractions, and a tie goes to the even neighbour: to one digit, 25 gives
    // 20, 35 gives 40 and -35 gives -40.
    const std::int64_t twiceRest = 2 * (value - q * step);
    if (twiceRest > step || (twiceRest == step && (q & 1)))
        ++q;
    else if (twiceRest < -step || (twiceRest == -step && (q & 1)))
        --q;
    // 2147483647 to tens is 2147483650: wraps like every int result.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(q * step)));
}

// --- Hex and text ------------------------------------------------------------------

std::string Utils::BinToHex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, in lower case: the byte 0x2F becomes "2f".
        hex += HalfByteToHex(b >> 4);
        hex += HalfByteToHex(b & 0xF);
    }
    return hex;
}

char Utils::HalfByteToHex(int v) {
    if (v >= 0 && v <= 9) return static_cast<char>('0' + v);
    if (v >= 10 && v <= 15) return static_cast<char>('a' + v - 10);
    return '0';
}

int Utils::HexToInt(std::string_view hex) {
    return HexUnitsToInt(utf16::FromUtf8(hex));
}

Color Utils::HexColorToFloatSolidColor(std::string_view hex) {
    const std::u16string units = utf16::FromUtf8(hex);
    // Only the length is checked, so a leading "#" makes seven units and gives white. With six
    // units, "ff8000" gives red 1, green 128/255 and blue 0.
    if (units.size() != 6) return Color::White();
    const std::u16string_view v(units);
    return Color(HexUnitsToInt(v.substr(0, 2)) / 255.0f, HexUnitsToInt(v.substr(2, 2)) / 255.0f,
                 HexUnitsToInt(v.substr(4, 2)) / 255.0f, 1.0f);
}

// Adds the surrounding quotes itself and escapes only backslashes and double quotes; line breaks
// and other characters pass through unchanged. Working byte by byte leaves UTF-8 intact, because
// bytes of multi-byte characters never equal these two.
std::string Utils::EscapeString(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    out += '"';
    return out;
}

// --- Platform and resources ----------------------------------------------------------

std::string Utils::GetTextAsset(std::string_view name) {
    return Resources::LoadText(name);
}

}  // namespace mz
