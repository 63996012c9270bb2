/*
 * Reads a line length per text field from the scene parameters, and rebuilds a text word by word
 * to fit such a length.
 */
#include "gui/TextWrap.h"

#include "engine/ComponentRegistry.h"

namespace mz {

int TextWrap::ReadChars(const ComponentParams& params, std::string_view field) {
    const DataValue* wrap = params.Raw("wrap");
    if (!wrap) return 0;
    if (!wrap->IsObject()) params.Fail("wrap must map text names to characters per line");
    const DataValue* chars = wrap->Find(field);
    if (!chars) return 0;
    if (!chars->IsInteger()) params.Fail("wrap must map text names to characters per line");
    return chars->AsInt();
}

std::string TextWrap::Wrap(std::string_view text, int maxChars) {
    if (maxChars <= 0) return std::string(text);
    const size_t limit = static_cast<size_t>(maxChars);
    std::string out;
    size_t lineLength = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.push_back('\n');
            lineLength = 0;
            ++i;
            continue;
        }
        // Spaces are dropped here and a single one is put back between words sharing a line, so
        // runs of spaces collapse and those at the ends vanish.
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        const size_t word = end - i;
        // The 1 is the joining space. With a limit of 5, "aa bb cc" gives 2 + 1 + 2 = 5, which
        // fits, then 5 + 1 + 2 = 8, which breaks before "cc".
        if (lineLength > 0 && lineLength + 1 + word > limit) {
            out.push_back('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            out.push_back(' ');
            ++lineLength;
        }
        out.append(text.substr(i, word));
        lineLength += word;
        i = end;
    }
    return out;
}

}  // namespace mz
