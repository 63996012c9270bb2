// A component's list of texts: given back whole, none when it is not there, and refused
// with the component's own message, naming the file and the node, for anything else.
// Colours written as text: the plain hex forms, and the looser ones the files have always
// been read with (a digit short, a space, a sign or a 0x before a channel), read alike.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace mz {
namespace {

TEST(ComponentParams, ReadsAListOfTextsOrRefusesItWithTheGivenMessage) {
    struct Case {
        const char* params;
        std::optional<std::vector<std::string>> read;  // none: refused
        bool present = true;
    };
    const Case cases[] = {
        {R"({"other": 1})", std::vector<std::string>{}, false},
        {R"({"paths": []})", std::vector<std::string>{}},
        {R"({"paths": ["Window/Title", "", "Window/Row 2"]})",
         std::vector<std::string>{"Window/Title", "", "Window/Row 2"}},
        {R"({"paths": "Window/Title"})", std::nullopt},
        {R"({"paths": ["Window/Title", 2]})", std::nullopt},
        {R"({"paths": {"a": "b"}})", std::nullopt},
        {R"({"paths": [["nested"]]})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        const ComponentParams params(nlohmann::json::parse(c.params), "scenes/menu.json", "Menu/Bar");
        if (!c.read) {
            try {
                (void)params.Strings("paths", "paths must be a list of paths");
                ADD_FAILURE() << "not refused";
            } catch (const AssetError& e) {
                EXPECT_STREQ(e.what(), "scenes/menu.json: node 'Menu/Bar': paths must be a list of paths");
            }
            continue;
        }
        const std::optional<std::vector<std::string>> read = params.Strings("paths", "unused");
        ASSERT_EQ(read.has_value(), c.present);
        if (c.present) {
            EXPECT_EQ(*read, *c.read);
        }
    }
}

TEST(ComponentParams, ReadsAColourWrittenAsTextOrRefusesIt) {
    struct Case {
        const char* text;
        std::optional<Color32> read;  // none: refused
    };
    const Case cases[] = {
        {"#082a52", Color32(0x08, 0x2a, 0x52)},
        {"#ABCDEF", Color32(0xab, 0xcd, 0xef)},
        {"#aBcDeF80", Color32(0xab, 0xcd, 0xef, 0x80)},
        {"#ffffff00", Color32(0xff, 0xff, 0xff, 0x00)},
        // The scanner's leniencies, kept.
        {"#12345g", Color32(0x12, 0x34, 0x05)},
        {"#12 456", Color32(0x12, 0x45, 0x06)},
        {"# 12345", Color32(0x12, 0x34, 0x05)},
        {"#+1ffff", Color32(0x01, 0xff, 0xff)},
        {"#0x1234", Color32(0x00, 0x12, 0x34)},
        // Refused: no channel read, another length, no '#'.
        {"#zz0000", std::nullopt},
        {"#1234567", std::nullopt},
        {"#12345", std::nullopt},
        {"x082a52", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ComponentParams params(nlohmann::json{{"tint", c.text}}, "scenes/menu.json", "Menu/Bar");
        if (!c.read) {
            try {
                (void)params.ColorValue("tint", Color::White());
                ADD_FAILURE() << "not refused";
            } catch (const AssetError& e) {
                EXPECT_STREQ(e.what(),
                             "scenes/menu.json: node 'Menu/Bar': 'tint' must be \"#rrggbb\" or \"#rrggbbaa\"");
            }
            continue;
        }
        EXPECT_EQ(Color32::From(params.ColorValue("tint", Color::White())), *c.read);
    }
}

}  // namespace
}  // namespace mz
