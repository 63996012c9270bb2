// A component's list of texts: given back whole, none when it is not there, and refused
// with the component's own message, naming the file and the node, for anything else.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"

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

}  // namespace
}  // namespace mz
