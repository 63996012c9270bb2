#pragma once
// The packaged data's JSON text read into nlohmann::json as nlohmann::json::parse reads
// it (the same values, the same refusals with the same byte offsets), only faster: the
// library reads a byte at a time and copies every token's characters, and the packaged
// scenes are two thirds indentation. Strict JSON is read by a reader of its own that
// builds the library's tree; what that reader does not take (a \u escape, say, or a
// refusal) goes to the library without the whitespace between its tokens, and text the
// library refuses is parsed again as it is, for the refusal.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace mz {

// Throws what json::parse(text) throws.
nlohmann::json ParseDataJson(std::string_view text);
// A discarded value for text that is not JSON, as json::parse(text, nullptr, false).
nlohmann::json ParseDataJsonOrDiscarded(std::string_view text);
// What nlohmann::json::accept(text) says, without building the tree.
bool AcceptsDataJson(std::string_view text);
// The text without the whitespace between its tokens: the same tokens in the same order
// (one space kept where two would run together, as in "1 2"), strings as they are.
std::string CompactedDataJson(std::string_view text);

}  // namespace mz
