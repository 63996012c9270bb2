#pragma once
// What one request sends: a GET of `url`, or a form post of `form` to it.

#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpField.h"

namespace mz {

struct HttpRequest {
    std::string url;
    // nullopt: a GET. A list, empty included: an application/x-www-form-urlencoded post.
    std::optional<std::vector<HttpField>> form;
};

}  // namespace mz
