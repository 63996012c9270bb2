#pragma once
// The server's answer to one action of a batch, handed to that action's callback.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/JsonValue.h"

namespace mz {

class ActionResponse {
public:
    std::int64_t id = 0;  // the id of the answered action
    int intParam1 = 0;
    int intParam2 = 0;
    std::string stringParam1;
    std::string stringParam2;
    std::string stringParam3;
    std::int64_t longParam1 = 0;
    std::vector<int> intList;

    ActionResponse() = default;

    // Never fails: "id", "intParam1", "intParam2", "stringParam1".."3", "longParam1" with
    // their defaults, then "intList", an array of integers; a list that is not one, or
    // a value that is not an object, is a warning in every build and keeps what was read
    // (the integers before the first that is not one).
    static ActionResponse Deserialize(const JsonValue& value);
};

}  // namespace mz
