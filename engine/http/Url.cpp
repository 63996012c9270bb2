/*
 * Parses and encodes addresses by scanning text, with no state kept between calls. Split does the
 * parsing that ForLog builds on, and it yields the bracket-free host form that IsLoopbackHost
 * compares against. EncodeForm passes both sides of a field through Encode, so a "&" or "=" in the
 * data cannot be mistaken for its own separators.
 */
#include "engine/http/Url.h"

#include <cctype>

namespace mz {
namespace {

// Takes unsigned char because the cctype functions are undefined for negative values, which a
// plain char above 127 can be.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsSchemeChar(unsigned char c, bool first) {
    if (std::isalpha(c)) return true;
    return !first && (std::isdigit(c) || c == '+' || c == '-' || c == '.');
}

// Whole decimal octet 0..255 without sign.
bool ReadOctet(std::string_view text, int& value) {
    // Three digits at most keep the value within 999, so the sum cannot overflow before the range
    // test.
    if (text.empty() || text.size() > 3) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

}  // namespace

std::string Url::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High half first, then low: "é" in UTF-8 is the bytes C3 A9 and becomes "%C3%A9".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string Url::EncodeForm(const std::vector<HttpField>& fields) {
    std::string out;
    for (const HttpField& field : fields) {
        if (!out.empty()) out.push_back('&');
        out += Encode(field.key);
        out.push_back('=');
        out += Encode(field.value);
    }
    return out;
}

bool Url::Split(std::string_view url, Parts& parts) {
    // Cleared first so no old field survives; after a false return some parts may already be
    // filled.
    parts = Parts{};
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(static_cast<unsigned char>(url[i]), i == 0)) return false;
    parts.scheme = Lower(url.substr(0, colon));

    const std::string_view afterScheme = url.substr(colon + 3);
    // The authority is cut off first, so an "@" or ":" in the path or query is not taken for
    // credentials or a port.
    const std::size_t authorityEnd = afterScheme.find_first_of("/?#");
    std::string_view authority = afterScheme.substr(0, authorityEnd);
    parts.rest = authorityEnd == std::string_view::npos ? "" : std::string(afterScheme.substr(authorityEnd));

    // The last "@" divides: "a@b@host" gives user info "a@b" and host "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        parts.userInfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host holds colons itself, so its port is looked for only after the closing bracket.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
    } else if (const std::size_t portColon = authority.rfind(':'); portColon != std::string_view::npos) {
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
    }
    for (const char c : port)
        if (c < '0' || c > '9') return false;
    if (host.empty()) return false;
    parts.host = Lower(host);
    parts.port = std::string(port);
    return true;
}

bool Url::IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost" || lower == "::1") return true;
    // 127.a.b.c, all four parts whole octets.
    std::string_view rest = lower;
    int octet = 0;
    // The first three parts end at a dot and the fourth is all that remains. "127.1" fails for
    // want of dots, and "127.0.0.1.5" fails because its last part is "1.5".
    for (int i = 0; i < 4; ++i) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = i < 3 ? rest.substr(0, dot) : rest;
        if ((i < 3 && dot == std::string_view::npos) || !ReadOctet(part, octet)) return false;
        if (i == 0 && octet != 127) return false;
        if (i < 3) rest.remove_prefix(dot + 1);
    }
    return true;
}

std::string Url::ForLog(std::string_view url) {
    Parts parts;
    if (!Split(url, parts)) return "(malformed address)";
    std::string path = parts.rest.substr(0, parts.rest.find_first_of("?#"));
    // Split removed the IPv6 brackets; without them "::1" with port 80 would read "::1:80".
    std::string host = parts.host.find(':') != std::string::npos ? "[" + parts.host + "]" : parts.host;
    std::string out = parts.scheme + "://" + host;
    if (!parts.port.empty()) out += ":" + parts.port;
    return out + path;
}

}  // namespace mz
