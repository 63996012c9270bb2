#pragma once
// The packaged levels table read straight into its records, in one pass over the text and
// without a tree of it in between: the table is by far the largest the game starts with.
// It takes the table only as it is written: strict JSON, an object of levels under their
// ids (written as to_string writes them), each level with exactly its eleven members and
// each layout entry with its two, numbers as whole numbers within 32 bits, names and
// comments as printable ASCII without escapes. Anything else is declined, and the table
// goes through the general reader (Json::Deserialize and the records' Deserialize), which
// reads every other form as it always did and names what is wrong with a damaged one.

#include <map>
#include <optional>
#include <string_view>

#include "data/ConstantsTables.h"

namespace mz {

class LevelsTableReader {
public:
    LevelsTableReader() = delete;

    // The levels by key, as the general reader gives them for the same text (which then
    // reads completely); none when the text is not in the form above.
    static std::optional<std::map<int, ConstantsTables::Level>> Read(std::string_view text);
};

}  // namespace mz
