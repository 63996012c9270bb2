#pragma once
// One URL-encoded form field; a form is a list of them, sent in list order.

#include <string>

namespace mz {

struct HttpField {
    std::string key;
    std::string value;

    friend bool operator==(const HttpField&, const HttpField&) = default;
};

}  // namespace mz
