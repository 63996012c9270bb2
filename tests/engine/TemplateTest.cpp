// A scene or template file read straight from its text gives the nodes its whole JSON
// tree gives; a file the straight reading does not take is read through the tree, with
// the tree's nodes or its first error.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Template.h"
#include "tests/support/SameNodes.h"

namespace mz {
namespace {

// Compares the two ways a scene or template file becomes nodes: ParseStraight, which works from
// the text and returns null for a file it does not take, and ParseTree, which goes through the
// whole JSON tree. Parse is the entry that accepts both kinds of file and throws AssetError for a
// faulty one. The tests feed tables of small texts through these and compare the nodes or the
// error message. This component has no behaviour; it gives the texts a type name that can be
// registered.
class Dial : public ComponentOf<Dial> {};

// One row of a table of good files. The name goes into the trace, so a failure inside the loop
// tells which text caused it.
struct Text {
    const char* name;
    std::string text;
    // Rows for a scene leave this out; a template row ends in false, because a template file is
    // itself one node and has no "objects" array around it.
    bool isScene = true;
};

class TemplateReading : public ::testing::Test {
protected:
    // Reading a file checks component types against the registry, as the row with the type "Nope"
    // shows. Without this registration the good texts that use a Dial would be refused too.
    void SetUp() override { ComponentRegistry::Global().Register<Dial>("Dial"); }
};

// A chain of `levels` nodes named L, each the only child of the one before.
std::string Chain(int levels) {
    std::string text;
    // Each level opens an object and its children array, and the second loop closes them from the
    // inside out. Chain(2) gives {"name": "L", "children": [{"name": "L", "children": []}]}, so
    // the innermost node has an empty array. With levels at 0 the text is empty.
    for (int i = 0; i < levels; ++i) text += R"({"name": "L", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// The nodes are pasted in as they stand, so the caller writes the commas between several of them,
// and may also pass something that is no node, such as 1.
std::string Scene(const std::string& nodes) {
    return R"({"objects": [)" + nodes + "]}";
}

// The caller gives the members without the outer braces. Since the text is not checked, a row can
// close the node itself and open a second one, as the row with malformed JSON after a node fault
// does.
std::string Node(const std::string& members) {
    return Scene("{" + members + "}");
}

// The rows cover what the straight reading must handle without help. A parameter given twice
// inside a component belongs here, while a node's own key given twice does not and is found in the
// next test. The chain of exactly kMaxDepth levels is the deepest text accepted; one level more is
// among the bad files. The long texts mix plain runs of tens of thousands of characters with an
// escape in the middle.
TEST_F(TemplateReading, ReadsStraightWhatTheTreeReads) {
    // clang-format off
    const Text texts[] = {
        {"every key of a node", Node(R"("name": "A", "active": false, "layer": 31, "tag": "T",
            "position": [1, -2, 3.5], "rotation": [0, 0, -14], "scale": [1e2, 2.5E-1, 0],
            "components": [{"type": "Dial", "enabled": false, "size": [1, 2], "nested": {"a": [null, true]}}],
            "children": [{"name": "B", "template": "Box"}])")},
        {"keys in another order than sorted", Node(R"("scale": [1, 1, 1], "layer": 0,
            "components": [{"speed": 2, "type": "Dial"}], "active": true, "position": [0, 0, 0], "name": "late",
            "children": [{"name": "C"}])")},
        {"nodes without a name, and one named empty",
            Scene(R"({"children": [{"children": [{}]}]}, {"name": "", "children": [{"name": "X"}]})")},
        {"no objects", R"({"objects": []})"},
        {"other keys of a scene are dropped", R"({"version": [1, {"a": "b"}], "objects": [{"name": "A"}], "z": null})"},
        {"a template file", R"({"name": "T", "components": [{"type": "Dial"}, {"type": "Dial", "v": -0}],
            "children": [{"name": "U", "children": [{"name": "V"}]}, {"name": "W"}]})", false},
        {"empty arrays", Node(R"("name": "A", "components": [], "children": [])")},
        {"numbers of every kind", Node(R"("name": "A", "position": [18446744073709551615, -9223372036854775808, 1.0],
            "components": [{"type": "Dial", "u": 18446744073709551615, "i": -1, "f": 1.0, "z": -0.0, "e": 1e-300}])")},
        {"one-letter escapes and UTF-8", Node(R"("name": "A\"\\\/\b\f\n\r\t", "tag": "é — ✓",
            "components": [{"type": "Dial", "label": "caf\té \"quoted\""}])")},
        {"a byte order mark, whitespace of every kind", "\xEF\xBB\xBF \r\n\t{ \"objects\" :\n[ { \"name\" : \"A\" ,"
            " \"position\" : [ 1 ,\t2 , 3 ] } ] }\n\n"},
        {"as deep as allowed", Scene(Chain(Template::kMaxDepth))},
        {"a parameter given twice keeps its last value", Node(R"("name": "A",
            "components": [{"type": "Dial", "v": 1, "w": [1], "v": {"x": 2}, "w": "last"}])")},
        {"parameters' keys in the tree's order", Node(R"("name": "A", "components": [{"type": "Dial",
            "\\\\": 0, "b": 1, "B": 2, "a b": 3, "": 4, "\t": 5, "~": 6, "été": 7}])")},
        {"parameters nested in every way", Node(R"("name": "A", "components": [{"type": "Dial",
            "list": [[], {}, [[1, 2], {"k": [true, false, null]}], "", -1.5e3],
            "map": {"z": {"y": {"x": []}}, "a": ""}}, {"type": "Dial"}])")},
        {"long texts", Node(R"("name": ")" + std::string(70000, 'n') + R"(", "components": [{"type": "Dial", "t": ")" +
            std::string(40000, 't') + "\\n" + std::string(30000, 'u') + R"("}])")},
    };
    // clang-format on
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // Both readings get the same text and the same file name, so a difference in the nodes can
        // come from nothing but the way they read.
        const auto straight = Template::ParseStraight(t.text, "good.json", t.isScene);
        const auto tree = Template::ParseTree(t.text, "good.json", t.isScene);
        // A null result means that the text was left to the tree. The assertion must stop the test
        // here, because the checks after it go through the pointer.
        ASSERT_NE(straight, nullptr) << "not read straight";
        EXPECT_EQ(straight->file(), "good.json");
        EXPECT_EQ(test::NodesDiffer(straight->roots(), tree->roots()), "");
    }
}

// Good files the straight reading leaves to the tree: Parse gives the tree's nodes.
TEST_F(TemplateReading, TakesTheTreesNodesForGoodFilesItDoesNotReadStraight) {
    // clang-format off
    const Text texts[] = {
        {"a key given twice keeps its last value", Node(R"("name": "A", "layer": 99, "layer": 3)")},
        {"children given twice", Node(R"("name": "A", "children": [{"name": "B"}], "children": [{"name": "C"}])")},
        {"a name after the children it names", Node(R"("children": [{"name": "B"}], "name": "A")")},
        {"a \\u escape", Node(R"("name": "caf\u00e9", "components": [{"type": "Dial", "s": "\u2014"}])")},
        {"objects given twice", R"({"objects": [{"name": "A"}], "objects": [{"name": "B"}]})"},
    };
    // clang-format on
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // This shows that the row really takes the detour. Without it, a row that the straight
        // reading had learned to accept would still pass the comparison below and no longer test
        // the fallback.
        EXPECT_EQ(Template::ParseStraight(t.text, "good.json", t.isScene), nullptr);
        const auto parsed = Template::Parse(t.text, "good.json", t.isScene);
        const auto tree = Template::ParseTree(t.text, "good.json", t.isScene);
        EXPECT_EQ(test::NodesDiffer(parsed->roots(), tree->roots()), "");
    }
    // The checks from here on pick rows by their position in the table: 0, 2 and 3. A row inserted
    // ahead of them shifts these indexes.
    const auto twice = Template::Parse(texts[0].text, "good.json", true);
    // The first value, 99, is beyond the highest layer of 31, yet the file is good: the last value
    // replaces it before the range is checked.
    EXPECT_EQ(twice->roots()[0].layer, 3);
    const auto late = Template::Parse(texts[2].text, "good.json", true);
    EXPECT_EQ(late->roots()[0].children[0].path, "A/B") << "the child's path has the name given after it";
    const auto escaped = Template::Parse(texts[3].text, "good.json", true);
    EXPECT_EQ(escaped->roots()[0].name, "caf\xC3\xA9");
}

TEST_F(TemplateReading, NamesMakePathsFromTheTop) {
    const auto parsed = Template::ParseStraight(
        Scene(
            R"({"name": "A", "children": [{"children": [{"name": "C"}]}]}, {"name": "", "children": [{"name": "X"}]})"),
        "good.json", true);
    ASSERT_NE(parsed, nullptr);
    const NodeDesc& a = parsed->roots()[0];
    // A node without a name is called GameObject, and that name also takes its place in the paths
    // of its descendants, as in A/GameObject/C.
    EXPECT_EQ(a.children[0].name, "GameObject");
    EXPECT_EQ(a.children[0].path, "A/GameObject");
    EXPECT_EQ(a.children[0].children[0].path, "A/GameObject/C");
    // The empty name adds no leading slash: the path is "X", not "/X". A name that is given but
    // empty is thus kept apart from a missing one, which would have given GameObject/X.
    EXPECT_EQ(parsed->roots()[1].children[0].path, "X") << "under an empty top name, as the tree reading has it";
}

// Every faulty file is left to the tree reading, which names its first fault: the first
// in the file's JSON, then by the node keys in sorted order, depth first.
TEST_F(TemplateReading, BadFilesGiveTheTreeReadingsFirstError) {
    // This builds the path of the first node beyond the limit. It starts with one L and adds
    // kMaxDepth more, so with a limit of 256 it has 257 names and 256 slashes, the same number of
    // names as Chain(kMaxDepth + 1) has nodes. The expected message writes out 256 as a literal,
    // so that row has to change along with the limit.
    std::string deepPath = "L";
    for (int i = 1; i <= Template::kMaxDepth; ++i) deepPath += "/L";
    // One faulty file and the one message it must give. Rows with several faults pin down which is
    // reported first.
    struct Bad {
        const char* name;
        // Some values are chosen to catch a careless conversion. The layer 4294967299 is 2^32 + 3
        // and would turn into a valid 3 if cut to 32 bits; 18446744073709551615 is 2^64 - 1 and
        // would turn into -1 as a signed number. Both must be refused as out of range.
        std::string text;
        // This is the whole message, file name included. Columns count from 1: in the first row
        // the second line is two spaces and {"name": "A",,} so the first comma stands in column 15
        // and the second, which is the fault, in column 16.
        std::string error;
        bool isScene = true;
    };
    // clang-format off
    const Bad files[] = {
        {"malformed JSON", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "bad.json: line 2, column 16: malformed JSON"},
        {"malformed JSON after a node fault", Node(R"("name": "A", "layer": 99}, {"x": [1,})"),
            "bad.json: line 1, column 51: malformed JSON"},
        {"a number beyond a double", Node(R"("name": "A", "position": [1e999, 0, 0])"),
            "bad.json: malformed JSON: a number out of range"},
        {"text after the file", Node(R"("name": "A")") + " x", "bad.json: line 1, column 30: malformed JSON"},
        {"no objects", R"({"things": []})", "bad.json: a scene file needs an \"objects\" array"},
        {"objects not an array", R"({"objects": {}})", "bad.json: a scene file needs an \"objects\" array"},
        {"a scene not an object", "[]", "bad.json: a scene file needs an \"objects\" array"},
        {"a template not an object", "[]", "bad.json: node '(top)': a node must be an object", false},
        {"a top node not an object", Scene("1"), "bad.json: node '(top)': a node must be an object"},
        {"a child not an object", Node(R"("name": "A", "children": [{"name": "B"}, 1])"),
            "bad.json: node 'A/?': a node must be an object"},
        {"a name not a string", Node(R"("name": 5)"), "bad.json: node '/?': 'name' must be a string"},
        {"active not true or false", Node(R"("name": "A", "active": 1)"), "bad.json: node 'A': 'active' must be true or false"},
        {"layer above 31", Node(R"("name": "A", "layer": 32)"), "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"layer below 0", Node(R"("name": "A", "layer": -1)"), "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"layer beyond 32 bits", Node(R"("name": "A", "layer": 4294967299)"), "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"layer beyond 64 bits signed", Node(R"("name": "A", "layer": 18446744073709551615)"), "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"layer not an integer", Node(R"("name": "A", "layer": 1.0)"), "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"tag not a string", Node(R"("name": "A", "tag": null)"), "bad.json: node 'A': 'tag' must be a string"},
        {"position of two", Node(R"("name": "A", "position": [1, 2])"), "bad.json: node 'A': 'position' must be an array of three numbers"},
        {"rotation with a string", Node(R"("name": "A", "rotation": [1, 2, "3"])"), "bad.json: node 'A': 'rotation' must be an array of three numbers"},
        {"scale of four", Node(R"("name": "A", "scale": [1, 2, 3, 4])"), "bad.json: node 'A': 'scale' must be an array of three numbers"},
        {"scale not an array", Node(R"("name": "A", "scale": 1)"), "bad.json: node 'A': 'scale' must be an array of three numbers"},
        {"an empty template path", Node(R"("name": "A", "template": "")"), "bad.json: node 'A': 'template' must be a template path"},
        {"components not an array", Node(R"("name": "A", "components": {})"), "bad.json: node 'A': 'components' must be an array"},
        {"a component without a type", Node(R"("name": "A", "components": [{"type": "Dial"}, {"speed": 1}])"),
            "bad.json: node 'A': every component needs a \"type\" name"},
        {"a component type not a string", Node(R"("name": "A", "components": [{"type": 1}])"),
            "bad.json: node 'A': every component needs a \"type\" name"},
        {"a component not an object", Node(R"("name": "A", "components": ["Dial"])"),
            "bad.json: node 'A': every component needs a \"type\" name"},
        {"an unknown component type", Node(R"("name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}])"),
            "bad.json: node 'A/B': unknown component type 'Nope'"},
        {"children not an array", Node(R"("name": "A", "children": {})"), "bad.json: node 'A': 'children' must be an array"},
        {"an unknown key", Node(R"("name": "A", "colour": "red")"), "bad.json: node 'A': unknown key 'colour'"},
        {"one level too deep", Scene(Chain(Template::kMaxDepth + 1)),
            "bad.json: node '" + deepPath + "': nodes nest deeper than 256 levels"},
        // Several faults: the first by sorted keys, not by their place in the text.
        {"tag before layer in the text", Node(R"("name": "A", "tag": 1, "layer": 99)"),
            "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
        {"a child's fault after its parent's later key", Node(R"("name": "A", "children": [{"name": "B", "layer": 99}], "active": 1)"),
            "bad.json: node 'A': 'active' must be true or false"},
        {"a child's fault before its parent's later key", Node(R"("name": "A", "scale": 1, "children": [{"name": "B", "tag": 2}])"),
            "bad.json: node 'A/B': 'tag' must be a string"},
        {"faults in two top nodes", Scene(R"({"name": "A", "tag": 1}, {"name": "B", "layer": 99})"),
            "bad.json: node 'A': 'tag' must be a string"},
        {"an unknown key sorted first", Node(R"("name": "A", "layer": 99, "a": 1)"), "bad.json: node 'A': unknown key 'a'"},
        {"the name's fault before every other", Node(R"("active": 1, "name": [])"), "bad.json: node '/?': 'name' must be a string"},
        {"a key given twice, the last one bad", Node(R"("name": "A", "layer": 3, "layer": 99)"),
            "bad.json: node 'A': 'layer' must be an integer from 0 to 31"},
    };
    // clang-format on
    for (const Bad& b : files) {
        SCOPED_TRACE(b.name);
        // The straight reading reports no error of its own; null is all it says, even for a file
        // that no reading could accept.
        EXPECT_EQ(Template::ParseStraight(b.text, "bad.json", b.isScene), nullptr);
        std::string error;
        try {
            Template::Parse(b.text, "bad.json", b.isScene);
            // This records a failure without leaving the loop, so the other rows are still tried.
            // The error text then stays empty and the comparison below fails as well.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            error = e.what();
        }
        // Exact text is compared, which fixes the order of the checks too. The node keys go in
        // sorted order, "active", "children", "layer", "scale", "tag", so a bad tag inside a child
        // is reported before its parent's bad scale but after its parent's bad active. The name is
        // the exception: it is checked ahead of them all, since the messages about the others need
        // it for the path.
        EXPECT_EQ(error, b.error);
    }
}

}  // namespace
}  // namespace mz
