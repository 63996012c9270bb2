#pragma once
// Small URL helpers: percent-encoding for query values and form fields, the scheme and
// host of an address, and an address fit for a log line.

#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpField.h"

namespace mz {

class Url {
public:
    Url() = delete;

    // Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX (upper-case hex),
    // so the result is safe as a query value or a form field, whatever the text holds.
    static std::string Encode(std::string_view text);
    // "key=value&key=value" of the fields in list order, both sides encoded.
    static std::string EncodeForm(const std::vector<HttpField>& fields);

    struct Parts {
        std::string scheme;    // lower case: "https"
        std::string userInfo;  // before an "@" in the authority, empty when none
        std::string host;      // lower case, without brackets for IPv6
        std::string port;      // digits, empty when none
        std::string rest;      // path, query and fragment, as given
    };
    // False when the text is no absolute address with a scheme and a host.
    static bool Split(std::string_view url, Parts& parts);
    // True for "localhost", 127.0.0.0/8 and ::1.
    static bool IsLoopbackHost(std::string_view host);
    // scheme://host[:port]/path: without credentials, query or fragment, so that a log
    // line never carries a session id or a password given in the address.
    static std::string ForLog(std::string_view url);
};

}  // namespace mz
