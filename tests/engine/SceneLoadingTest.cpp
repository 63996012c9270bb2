// Scenes and templates described as data.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/support/FuzzRegressions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Covers the typed parameters of a scene file (number, colour, string) and, through target, the
// handling of references when objects are cloned.
class Spinner : public ComponentOf<Spinner> {
public:
    float speed = 0;
    Color tint;
    std::string label;
    Ref<GameObject> target;
    void Load(const ComponentParams& p) override {
        // The fallback 1 differs from the member's initial 0, so a spinner loaded without a speed
        // can be told from one whose Load did not run.
        speed = p.Float("speed", 1.0f);
        tint = p.ColorValue("tint", Color::White());
        label = p.String("label");
    }
    // Needed for cloning: the copied target first names the original object. An object inside the
    // cloned tree is exchanged for its copy, and one outside comes back unchanged.
    void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
};

// Reads its count with a library parser that throws on bad text.
class Counter : public ComponentOf<Counter> {
public:
    int count = 0;
    // The parameter has to be a JSON string: "1" gives 1, while "many" and "x" make std::stoi
    // throw std::invalid_argument. The loader is expected to turn that into an error naming the
    // node and the component.
    void Load(const ComponentParams& p) override { count = std::stoi(p.String("count", "0")); }
};

// Counts the components read and those alive.
class Tally : public ComponentOf<Tally> {
public:
    // Static, so the count is shared by all instances and carries over between tests. Set it to 0
    // before measuring.
    static inline int loads = 0;
    // Raised and lowered by the constructor and destructor, so 0 after a step means that the
    // components made in it were destroyed.
    static inline int alive = 0;
    Tally() { ++alive; }
    ~Tally() override { --alive; }
    void Load(const ComponentParams&) override { ++loads; }
};

class SceneLoading : public test::WorldFixture {
protected:
    test::TempAssets assets;
    void SetUp() override {
        // The registered strings are what "type" refers to in the JSON below, and typeName()
        // returns them too. This runs before each test of the fixture, so registering a name again
        // has to be harmless.
        ComponentRegistry::Global().Register<Spinner>("Spinner");
        ComponentRegistry::Global().Register<Counter>("Counter");
        ComponentRegistry::Global().Register<Tally>("Tally");
    }
};

TEST_F(SceneLoading, SceneFileBuildsItsTreeWithComponentsAndTransforms) {
    assets.Write("scenes/menu.json", R"({"objects": [
        {"name": "Root", "position": [1, 2, 3], "children": [
            {"name": "Wheel", "layer": 5, "tag": "UI", "scale": [2, 2, 1],
             "components": [{"type": "Spinner", "speed": 4.5, "tint": "#ff000080", "label": "x"}]},
            {"name": "Hidden", "active": false}
        ]}]})");
    ASSERT_TRUE(world.LoadScene("menu"));
    GameObject* wheel = world.Find("/Root/Wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->layer(), 5);
    EXPECT_EQ(wheel->tag(), "UI");
    // Wheel gives no position of its own, so its world position is that of Root. Its scale does
    // not move it.
    EXPECT_EQ(wheel->transform().position(), Vector3(1, 2, 3));
    auto* s = wheel->GetComponent<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->speed, 4.5f);
    // The last two hex digits are alpha: 0x80 is 128.
    EXPECT_EQ(s->tint, Color32(255, 0, 0, 128).ToColor());
    EXPECT_EQ(s->typeName(), "Spinner");
    EXPECT_EQ(world.Find("Hidden"), nullptr) << "Find sees active objects only";
    // The search through the parent's transform does see inactive children, which proves that
    // Hidden was built and not skipped.
    EXPECT_NE(world.Find("/Root")->transform().Find("Hidden"), nullptr);
}

TEST_F(SceneLoading, BackgroundLoadReportsDoneOnALaterFrame) {
    assets.Write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    auto op = world.LoadSceneAsync("menu", LoadSceneMode::Additive);
    // Checked before any frame has run: even for a small file, neither the flag nor the objects
    // may appear inside the call itself.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.Find("Menu"), nullptr);
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_NE(world.Find("Menu"), nullptr);
    EXPECT_EQ(world.sceneCount(), 2) << "additive: the first scene stays";
}

TEST_F(SceneLoading, TemplateLoadedTwiceHasTheSameIdentity) {
    assets.Write("templates/Square1.json", R"({"name": "Square1"})");
    auto a = Template::Load("Square1");
    auto b = Template::Load("Square1");
    ASSERT_NE(a, nullptr);
    // Load hands out the same object for a repeated name, while each Instantiate makes a new one.
    // A test that rewrites a template file therefore has to call Template::ClearCache before
    // reading it again.
    EXPECT_EQ(a.get(), b.get());
    GameObject* first = world.Instantiate(*a);
    GameObject* second = world.Instantiate(*b);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Square1");
}

struct BadFile {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* text;
    const char* expected;  // a part of the error message
};

class SceneLoadingErrors : public SceneLoading, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneLoadingErrors, FailLoudlyNamingTheFileAndWhere) {
    assets.Write("scenes/broken.json", GetParam().text);
    // Set up before the load, so that the error it logs is caught.
    test::LogCapture log;
    const bool loaded = world.LoadScene("broken");
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    EXPECT_FALSE(loaded);
    // Exactly one error: a failure deep in the tree must not be reported again by each level above
    // it. The assert also guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/broken.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
    // A failed load leaves no half-built scene behind under its name.
    EXPECT_EQ(world.GetScene("broken"), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, SceneLoadingErrors,
    ::testing::Values(
        BadFile{"MalformedJson", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", "line 2, column"},
        BadFile{"UnknownComponentType",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                "node 'A/B': unknown component type 'Nope'"},
        BadFile{"WrongParameterType",
                R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "speed": "fast"}]}]})",
                "node 'A': 'speed' must be a number"},
        BadFile{"ShortPosition", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "'position'"},
        BadFile{"MissingTemplate", R"({"objects": [{"name": "A", "template": "Missing"}]})", "templates/Missing.json"},
        BadFile{"NoObjects", R"({"things": []})", "\"objects\""},
        BadFile{
            "ComponentLoadThrows",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Counter", "count": "many"}]}]}]})",
            "node 'A/B': component 'Counter'"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });
// clang-format on

// A chain of `levels` nodes named `name`, each the only child of the one before; the
// last one instances `tmpl` when given.
std::string Chain(int levels, const std::string& name, const std::string& tmpl = "") {
    // Chain(2, "L") gives {"name": "L", "children": [{"name": "L", "children": []}]}. The text is
    // built with loops, so thousands of levels cost no stack here.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": ")" + name + R"(", "children": [)";
    // This adds a node beyond `levels`, but the template's root takes its place. The full depth is
    // therefore `levels` plus the depth of the template.
    if (!tmpl.empty()) text += R"({"name": ")" + name + R"(", "template": ")" + tmpl + R"("})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

TEST_F(SceneLoading, TreesNestedTooDeepFailNamingTheFileAndTheNode) {
    // The limit counts through templates: 128 scene levels and a template of 128 make 256 and
    // load, while a template of 129 makes 257 and fails. The messages below spell out 256, so they
    // have to change along with kMaxDepth.
    const int limit = Template::kMaxDepth;
    struct Case {
        const char* name;
        std::string scene;
        std::string tmpl;   // templates/deep.json, when given
        const char* error;  // part of the error; empty when the scene loads
    };
    // clang-format off
    const Case cases[] = {
        {"fifteen thousand levels", Chain(15000, "L"), "", "scenes/broken.json: node 'L/L/L/L/"},
        {"one level too deep", Chain(limit + 1, "L"), "", "nodes nest deeper than 256 levels"},
        {"as deep as allowed", Chain(limit, "L"), "", ""},
        {"too deep with a template", Chain(limit / 2, "S", "deep"), Chain(limit / 2 + 1, "T"), "templates/deep.json: node 'T/T/"},
        {"as deep as allowed with a template", Chain(limit / 2, "S", "deep"), Chain(limit / 2, "T"), ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two cases write different text to the same templates/deep.json. A cached
        // template would let the fifth case run on the fourth one's tree.
        Template::ClearCache();
        assets.Write("scenes/broken.json", "{\"objects\": [" + c.scene + "]}");
        if (!c.tmpl.empty()) assets.Write("templates/deep.json", c.tmpl);
        std::vector<std::string> errors;
        // The sink writes into this pass's `errors`, so the previous sink has to be back before
        // that vector goes away. Restoring it right after the two calls also covers the assert
        // further down, which leaves the function early.
        auto previous = Log::SetSink([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        std::string checkError;
        const bool checked = world.CheckScene("broken", checkError);
        const bool loaded = world.LoadScene("broken");
        Log::SetSink(previous);
        // CheckScene and LoadScene must agree on every case, whether it is accepted or refused.
        EXPECT_EQ(checked, loaded);
        if (!loaded) {
            // The path of a 15000-level chain is very long, so printed messages are cut to 200
            // characters.
            EXPECT_NE(checkError.find(c.error), std::string::npos) << checkError.substr(0, 200);
        }
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(loaded) << (errors.empty() ? "" : errors[0]);
            GameObject* deepest = world.RootObjects().back();
            int levels = 1;
            // Every node has a single child at most, so following child 0 passes through the whole
            // chain, including the part that came from the template.
            while (deepest->transform().childCount() > 0) {
                deepest = &deepest->transform().GetChild(0)->gameObject();
                ++levels;
            }
            EXPECT_EQ(levels, limit);
            continue;
        }
        EXPECT_FALSE(loaded);
        // The sink was active during the check too, so a count of one shows that CheckScene
        // reports through its string and does not log an error as well.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0].substr(0, 200);
        EXPECT_NE(errors[0].find("deeper than 256 levels"), std::string::npos) << errors[0].substr(0, 200);
    }
}

TEST_F(SceneLoading, CheckingASceneReadsWhatALoadReadsAndLeavesTheIdsALoadLeaves) {
    assets.Write("templates/wheel.json", R"({"name": "Wheel", "components": [{"type": "Tally"}],
        "children": [{"name": "Hub", "components": [{"type": "Tally"}, {"type": "Spinner"}]}]})");
    assets.Write("scenes/menu.json", R"({"objects": [
        {"name": "Root", "components": [{"type": "Tally"}, {"type": "Counter", "count": "1"}], "children": [
            {"name": "A", "template": "wheel", "position": [1, 0, 0]}, {"name": "B", "active": false}]},
        {"template": "wheel"}]})");
    // Six objects (Root, A and its Hub, B, the second wheel and its Hub), eight components.
    const auto idsTakenBy = [&](const auto& step) {
        // Two probe objects bracket the step, and the gap between their ids, less one, is what the
        // step used up. With ids 10 and 25 around it, the step took 14. This relies on ids being
        // handed out one after another.
        const std::int64_t before = world.CreateObject("probe")->InstanceId();
        step();
        return world.CreateObject("probe")->InstanceId() - before - 1;
    };
    Tally::loads = 0;
    std::string error;
    const std::int64_t byCheck = idsTakenBy([&] { EXPECT_TRUE(world.CheckScene("menu", error)) << error; });
    // One Tally on Root and two in each of the two wheels. The check really runs Load on the
    // components, which is how it can find a bad parameter.
    EXPECT_EQ(Tally::loads, 5);
    EXPECT_EQ(Tally::alive, 0) << "what the check made is let go";
    EXPECT_EQ(world.RootObjects().size(), 2u) << "the probes only";
    const std::int64_t byLoad = idsTakenBy([&] { EXPECT_TRUE(world.LoadScene("menu", LoadSceneMode::Additive)); });
    EXPECT_EQ(Tally::loads, 10);
    // Six objects and eight components take one id each. The components are two on Root and three
    // in each wheel.
    EXPECT_EQ(byLoad, 14);
    EXPECT_EQ(byCheck, byLoad) << "every later object gets the id it got when the check built the objects";

    // Refused alike: the first bad component, wherever the templates put it.
    assets.Write(
        "templates/wheel.json",
        R"({"name": "Wheel", "children": [{"name": "Hub", "components": [{"type": "Counter", "count": "x"}]}]})");
    // Without this the wheel read earlier in the test would be used, and the bad count would go
    // unseen.
    Template::ClearCache();
    EXPECT_FALSE(world.CheckScene("menu", error));
    // The node path starts at the template's own root, 'Wheel/Hub', and not at the scene node
    // 'Root/A' that uses the template.
    EXPECT_NE(error.find("templates/wheel.json: node 'Wheel/Hub': component 'Counter'"), std::string::npos) << error;
    const test::LogCapture quiet;
    EXPECT_FALSE(world.LoadScene("menu", LoadSceneMode::Additive));
    // A substring test, so the load may put more text around the check's message but has to
    // contain it whole.
    EXPECT_NE(world.lastError().find(error), std::string::npos) << world.lastError();
}

TEST_F(SceneLoading, MissingSceneFailsAndKeepsTheWorld) {
    GameObject* o = world.CreateObject("o");
    Ref<GameObject> ref(o);
    {
        const test::LogCapture quiet;
        EXPECT_FALSE(world.LoadScene("absent"));
    }
    // The default mode replaces the current scene, so a load has to fail before the old objects
    // are dropped. The reference would turn false if "o" had been destroyed.
    EXPECT_TRUE(ref);
    EXPECT_NE(world.lastError().find("scenes/absent.json"), std::string::npos);
}

TEST_F(SceneLoading, NestedTemplateInstanceTakesTheNodesOverrides) {
    assets.Write("templates/Fish.json", R"({"name": "Fish", "components": [{"type": "Spinner", "speed": 2}]})");
    assets.Write("scenes/sea.json",
                 R"({"objects": [{"name": "Nemo", "template": "Fish", "position": [5, 0, 0], "active": false}]})");
    ASSERT_TRUE(world.LoadScene("sea"));
    auto roots = world.RootObjects();
    ASSERT_EQ(roots.size(), 1u);
    // Name, active flag and position come from the scene node, and the speed of 2, which the node
    // does not mention, comes from the template.
    EXPECT_EQ(roots[0]->name(), "Nemo");
    EXPECT_FALSE(roots[0]->activeSelf());
    EXPECT_EQ(roots[0]->transform().localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(roots[0]->GetComponent<Spinner>()->speed, 2.0f);
}

TEST_F(SceneLoading, TemplateInstanceKeepsWhatItsNodeLeavesUnsaid) {
    assets.Write("templates/Popup.json", R"({"name": "Popup", "active": false, "layer": 5})");
    assets.Write("scenes/ui.json",
                 R"({"objects": [{"template": "Popup"}, {"name": "Shown", "template": "Popup", "active": true}]})");
    ASSERT_TRUE(world.LoadScene("ui"));
    auto roots = world.RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Popup");
    // The loader has to tell an absent "active" from an explicit true. Filling in a default of
    // true for the first node would switch the popup on.
    EXPECT_FALSE(roots[0]->activeSelf()) << "the template's own flag stands";
    EXPECT_EQ(roots[0]->layer(), 5);
    EXPECT_EQ(roots[1]->name(), "Shown");
    EXPECT_TRUE(roots[1]->activeSelf());
}

TEST_F(SceneLoading, CloningALiveObjectCopiesItsHierarchyAndRemapsInnerReferences) {
    GameObject* root = world.CreateObject("root");
    GameObject* child = world.CreateObject("child", root);
    child->SetActive(false);
    root->transform().SetLocalPosition({3, 4, 0});
    Spinner* s = root->AddComponent<Spinner>();
    // Set on the live object and not read from a file, so finding 7 in the copy shows that current
    // values are copied and parameters are not loaded afresh.
    s->speed = 7;
    // One reference points inside the tree being cloned and the other, on the child, points out of
    // it. Both have to be present to show that remapping changes the first and leaves the second.
    s->target = child;
    GameObject* outside = world.CreateObject("outside");
    Spinner* s2 = child->AddComponent<Spinner>();
    s2->target = outside;

    GameObject* copy = world.Instantiate(*root);
    ASSERT_NE(copy, root);
    auto* cs = copy->GetComponent<Spinner>();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->speed, 7.0f);
    // The child is inactive, and is copied along with that state.
    GameObject* copiedChild = copy->GetChild(0);
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_FALSE(copiedChild->activeSelf());
    EXPECT_EQ(cs->target.Get(), copiedChild) << "inner references point into the copy";
    EXPECT_EQ(copiedChild->GetComponent<Spinner>()->target.Get(), outside) << "outer references stay";
    EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
}

// Files that once ended the program from inside the loader (an exception the loader did
// not expect): each is refused with an error naming the file, as a scene and as a template.
TEST_F(SceneLoading, InputsThatOnceCrashedTheLoaderAreRefusedWithAnError) {
    const auto inputs = test::FuzzRegressions("scene");
    // With no input files the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::string text = test::ReadBytes(input);
        // The same text is parsed under both sets of rules, and either way it must end in an
        // AssetError. An exception of another type is not caught here and fails the test.
        for (const bool isScene : {true, false}) {
            try {
                Template::Parse(text, "kept.json", isScene);
                ADD_FAILURE() << "accepted";
            } catch (const AssetError& e) {
                // rfind from position 0 can match only at the start, so this demands the file name
                // as a prefix and not just somewhere in the message.
                EXPECT_EQ(std::string(e.what()).rfind("kept.json: ", 0), 0u) << e.what();
            }
        }
        // The second half goes through the world and a file on disk, where the failure must come
        // back as false and a logged error and not as an exception.
        assets.Write("scenes/kept.json", text);
        Template::ClearCache();
        test::LogCapture log;
        EXPECT_FALSE(world.LoadScene("kept"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/kept.json"));
    }
}

}  // namespace
}  // namespace mz
