#pragma once
// The packaged data's JSON text read into nlohmann::json as nlohmann::json::parse reads
// it (the same values, the same refusals with the same byte offsets), only faster on
// text laid out for people: the parser reads whitespace a byte at a time, and the
// packaged scenes are two thirds indentation. The text is parsed without the whitespace
// between its tokens; text it refuses is parsed again as it is, for the refusal.

#include <nlohmann/json.hpp>
#include <string_view>

namespace mz {

// Throws what json::parse(text) throws.
nlohmann::json ParseDataJson(std::string_view text);
// A discarded value for text that is not JSON, as json::parse(text, nullptr, false).
nlohmann::json ParseDataJsonOrDiscarded(std::string_view text);

}  // namespace mz
