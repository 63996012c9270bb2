// What a parse with nlohmann-json's exceptions gave: the value, or the refusal's id and
// text (which says where). For setting two readers of one text side by side.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace mz::test {

struct JsonOutcome {
    nlohmann::json value;
    int errorId = 0;
    std::string error;
};

template <class Parse>
JsonOutcome RunParse(Parse parse) {
    JsonOutcome out;
    try {
        out.value = parse();
    } catch (const nlohmann::json::exception& e) {
        out.errorId = e.id;
        out.error = e.what();
    }
    return out;
}

}  // namespace mz::test
