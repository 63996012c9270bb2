#pragma once
// Floating-point text without the locale: the shortest digits that read back as the same
// value (scientific form, as std::to_chars writes it), whole-number fixed form, and
// reading a float back. The desktop's standard library does this with std::to_chars and
// std::from_chars; the browser build's (emscripten's libc++) has those for integers only
// and uses the portable forms below: correctly rounded printf formatting with one more
// digit until the text reads back exactly, and strtof. The tests hold both to the same
// results.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace mz::FloatChars {

namespace portable {

inline std::to_chars_result Copied(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

template <class F>
std::to_chars_result Scientific(char* first, char* last, F value) {
    constexpr bool kSingle = sizeof(F) == sizeof(float);
    constexpr int kMaxDigits = kSingle ? 9 : 17;
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        const F back =
            kSingle ? static_cast<F>(std::strtof(text, nullptr)) : static_cast<F>(std::strtod(text, nullptr));
        if (back == value) break;
    }
    return Copied(first, last, text, length);
}

inline std::to_chars_result Fixed0(char* first, char* last, float value) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return Copied(first, last, text, length);
}

inline std::from_chars_result Read(const char* first, const char* last, float& value) {
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    const auto used = static_cast<std::ptrdiff_t>(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    // strtof reports a subnormal result as a range error too; from_chars takes it.
    if (errno == ERANGE && (parsed == 0.0f || parsed > 3.4e38f || parsed < -3.4e38f))
        return {first + used, std::errc::result_out_of_range};
    value = parsed;
    return {first + used, std::errc()};
}

}  // namespace portable

#ifdef __EMSCRIPTEN__

using portable::Fixed0;
using portable::Read;
using portable::Scientific;

#else

template <class F>
std::to_chars_result Scientific(char* first, char* last, F value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
inline std::to_chars_result Fixed0(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::fixed, 0);
}
inline std::from_chars_result Read(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

#endif

}  // namespace mz::FloatChars
