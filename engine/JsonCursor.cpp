/*
 * Reads one JSON token per call by moving at_ towards end_ over text the cursor does not own. The
 * number readers scan with a local pointer and store it in at_ only on success, so a declined
 * number costs nothing but the whitespace before it. The two text readers move at_ itself, and a
 * false from them can leave the cursor in the middle of a token. A caller that wants to read the
 * text another way therefore has to start from its own copy of the position or of the whole text.
 */
#include "engine/JsonCursor.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace mz {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The view points into the text being read, so it is good only as long as that text is. `out` is
// set only when the closing quote is found: "ab" gives a view of two characters and leaves the
// cursor after the second quote.
bool JsonCursor::PlainText(std::string_view& out) noexcept {
    if (!Eat('"')) return false;
    const char* const start = at_;
    for (; at_ != end_; ++at_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            out = {start, static_cast<std::size_t>(at_ - start)};
            ++at_;
            return true;
        }
        if (c < 0x20 || c > 0x7E || c == '\\') return false;
    }
    return false;
}

// Unlike PlainText, this clears `out` as soon as the opening quote is met, so after a false it may
// hold the part decoded so far.
bool JsonCursor::Text(std::string& out) {
    if (!Eat('"')) return false;
    out.clear();
    // Start of the characters seen but not yet copied. Plain stretches are appended in one piece
    // when a quote, an escape or a refused byte ends them.
    const char* run = at_;
    for (; at_ != end_; ++at_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') continue;
        out.append(run, static_cast<std::size_t>(at_ - run));
        if (c == '"') {
            ++at_;
            return true;
        }
        // What is left here is a backslash, a control character or a byte above 0x7E; only the
        // backslash goes on. It needs one more character after it, or the step below would put at_
        // on end_ and the switch would read past the text.
        if (c != '\\' || end_ - at_ < 2) return false;
        ++at_;
        switch (*at_) {
            case '"':
            case '\\':
            case '/':
                out += *at_;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // \u00XX below 0x80: one ASCII character.
                if (end_ - at_ < 5 || at_[1] != '0' || at_[2] != '0') return false;
                int value = 0;
                for (const char h : {at_[3], at_[4]}) {
                    const int digit = IsDigit(h)               ? h - '0'
                                      : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                      : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                               : -1;
                    if (digit < 0) return false;
                    // For the digits 0041 the last two give 4 * 16 + 1 = 65, the letter A.
                    value = value * 16 + digit;
                }
                if (value >= 0x80) return false;
                out += static_cast<char>(value);
                // Stops on the last hex digit, not after it, since the loop's own ++at_ takes the
                // final step, as it does for the one-letter escapes.
                at_ += 4;
                break;
            }
            default:
                return false;
        }
        // The next plain stretch begins after the escape; without this the raw escape would be
        // copied as well as its decoded form.
        run = at_ + 1;
    }
    return false;
}

bool JsonCursor::ReadNumber(Number& out) noexcept {
    SkipSpace();
    const char* p = at_;
    const char* const start = p;
    if (p != end_ && *p == '-') ++p;
    if (p == end_ || !IsDigit(*p)) return false;
    // Marks the first digit after any minus sign, so that the length test below counts digits
    // alone.
    const char* const digits = p;
    // A leading zero is the entire whole part. For 012 the call takes 0 and leaves the cursor
    // before 12, where the caller's check for a comma or a bracket fails.
    if (*p == '0') {
        ++p;
    } else {
        while (p != end_ && IsDigit(*p)) ++p;
    }
    bool integral = true;
    if (p != end_ && *p == '.') {
        integral = false;
        ++p;
        if (p == end_ || !IsDigit(*p)) return false;
        while (p != end_ && IsDigit(*p)) ++p;
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
        integral = false;
        ++p;
        if (p != end_ && (*p == '+' || *p == '-')) ++p;
        if (p == end_ || !IsDigit(*p)) return false;
        while (p != end_ && IsDigit(*p)) ++p;
    }
    if (integral) {
        // 18 digits always fit 64 bits; longer integers are left to the general readers.
        if (p - digits > 18) return false;
        int64_t magnitude = 0;
        for (const char* d = digits; d != p; ++d) magnitude = magnitude * 10 + (*d - '0');
        out.integral = true;
        out.integer = *start == '-' ? -magnitude : magnitude;
        out.value = 0;
    } else {
        // Correctly rounded as strtod is; out of range (which strtod would clamp) is declined.
#ifdef __EMSCRIPTEN__
        // The browser build's library reads only integers with from_chars: strtod of the
        // token there (its locale is "C"), anything out of range declined as well.
        char token[64];
        // strtod needs a terminated string and the token has no terminator of its own, hence the
        // copy. With the final zero, 63 characters is the longest token accepted.
        const auto length = static_cast<std::size_t>(p - start);
        if (length >= sizeof token) return false;
        std::memcpy(token, start, length);
        token[length] = '\0';
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would otherwise decline a good number.
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(token, &end);
        if (errno == ERANGE || end != token + length) return false;
#else
        double value = 0;
        const auto [end, error] = std::from_chars(start, p, value);
        // Both must hold: the value is in range, and the conversion used exactly the characters
        // scanned above.
        if (error != std::errc() || end != p) return false;
#endif
        out.integral = false;
        out.integer = 0;
        out.value = value;
    }
    at_ = p;
    return true;
}

bool JsonCursor::Int(int32_t& out) noexcept {
    SkipSpace();
    const char* p = at_;
    const bool negative = p != end_ && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    // 64 bits wide because the loop may gather eleven digits, and because 2147483648 must fit
    // before the minus sign turns it into the smallest 32-bit value.
    int64_t magnitude = 0;
    // Ten digits hold every 32-bit value; an eleventh is declined below.
    while (p != end_ && IsDigit(*p) && p - digits <= 10) magnitude = magnitude * 10 + (*p++ - '0');
    // Declines a missing number, a lone minus sign and leading zeros such as 007, while a single 0
    // passes.
    if (p == digits || (*digits == '0' && p - digits > 1)) return false;
    // Without this, 1.5 would be read as 1 with the cursor left before the point.
    if (p != end_ && (IsDigit(*p) || *p == '.' || *p == 'e' || *p == 'E')) return false;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int32_t>(value);
    at_ = p;
    return true;
}

// The length is compared before memcmp so that nothing beyond end_ is read. The character after
// the word is not examined; the caller's next token call meets it.
bool JsonCursor::Bool(bool& out) noexcept {
    SkipSpace();
    const auto rest = static_cast<std::size_t>(end_ - at_);
    if (rest >= 4 && std::memcmp(at_, "true", 4) == 0) {
        at_ += 4;
        out = true;
        return true;
    }
    if (rest >= 5 && std::memcmp(at_, "false", 5) == 0) {
        at_ += 5;
        out = false;
        return true;
    }
    return false;
}

}  // namespace mz
