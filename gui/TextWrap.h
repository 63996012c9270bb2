#pragma once
// Breaks a text into lines of at most `maxChars` characters at spaces (a longer word
// keeps a line of its own); line breaks already in the text stay. The text meshes do not
// wrap by themselves, and translated texts differ in length.

#include <string>
#include <string_view>

namespace mz {

class ComponentParams;

class TextWrap {
public:
    // The scene's characters per line for one text: "wrap": {"<text field>": chars}; 0
    // (no wrapping) when the field is not listed. A malformed map fails the load.
    static int ReadChars(const ComponentParams& params, std::string_view field);

    // maxChars <= 0 leaves the text as it is. Counts bytes: the game's texts are Latin.
    static std::string Wrap(std::string_view text, int maxChars);
};

}  // namespace mz
