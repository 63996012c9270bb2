// The one binder of scene paths: what a component's data names below its object becomes
// its references; a path naming nothing fitting is one warning and a null reference.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Builds a small object tree in which some objects carry a text and others do not, so a path can
// fail by its name or by the component asked for.
class ScenePathsTest : public test::WorldFixture {
protected:
    // window / {title (text), body, rows / {a (text), b (text)}} and a root "Top".
    void SetUp() override {
        window = world.CreateObject("Window");
        title = world.CreateObject("Title", window);
        title->AddComponent<SpriteText>();
        GameObject* rows = world.CreateObject("Rows", window);
        world.CreateObject("Body", window);
        for (const char* n : {"A", "B"}) world.CreateObject(n, rows)->AddComponent<SpriteText>();
        top = world.CreateObject("Top");
    }
    // The list holds the names the component accepts. The json passed in is often a temporary,
    // gone once this returns, so the result has to keep its own copy of the paths.
    ScenePaths Read(const nlohmann::json& data) {
        ScenePaths paths;
        paths.Read(ComponentParams(data, "test.json", "Window"), {"title", "body", "rows", "top", "missing", "none"});
        return paths;
    }

    GameObject* window = nullptr;
    GameObject* title = nullptr;
    GameObject* top = nullptr;
};

TEST_F(ScenePathsTest, PathsBindObjectsAndComponentsBelowBesideAndFromARoot) {
    const ScenePaths paths =
        Read({{"title", "Title"}, {"body", "Title/../Body"}, {"top", "/Top"}, {"rows", {"Rows/A", "Rows/B"}}});
    // The capture starts after Read, so it sees only what binding logs.
    test::LogCapture log;
    Ref<SpriteText> text;
    Ref<GameObject> body, root;
    std::vector<Ref<SpriteText>> rows;
    // The type of the reference decides what is looked up: a SpriteText reference needs that
    // component on the object found, a GameObject reference needs only the object.
    paths.Bind(*window, "title", text);
    paths.Bind(*window, "body", body);
    paths.Bind(*window, "top", root);
    paths.BindAll(*window, "rows", rows);
    EXPECT_EQ(text.Get(), title->GetComponent<SpriteText>());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->name(), "Body");
    EXPECT_EQ(root.Get(), top);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->gameObject().name(), "B");
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(ScenePathsTest, WhatTheDataLeavesOutKeepsWhatCodeSet) {
    const ScenePaths paths = Read({{"body", ""}});
    Ref<GameObject> setByCode(top);
    paths.Bind(*window, "body", setByCode);
    // The data has no entry of this name, so Bind must leave the reference as it is, without
    // clearing it.
    paths.Bind(*window, "missing", setByCode);
    EXPECT_EQ(setByCode.Get(), top);
    EXPECT_FALSE(paths.Has("missing"));
    EXPECT_EQ(paths.Path("missing"), "");
}

TEST_F(ScenePathsTest, APathNamingNothingFittingIsOneWarningAndANullReference) {
    // clang-format off
    struct Case { const char* path; };
    const Case cases[] = {
        {"Titel"},      // no such child
        {"Body"},       // an object without a text
        {"/Nowhere"},   // no such root
    };
    // clang-format on
    for (const Case& c : cases) {
        const ScenePaths paths = Read({{"title", c.path}});
        test::LogCapture log;
        // The reference starts out valid, so finding it empty afterwards proves that a failed Bind
        // clears it.
        Ref<SpriteText> text(title->GetComponent<SpriteText>());
        // Binding three times must still log once. Each case reads its own ScenePaths, so a
        // warning given in one case cannot silence the next.
        for (int i = 0; i < 3; ++i) paths.Bind(*window, "title", text);
        EXPECT_FALSE(text) << c.path;
        const auto problems = log.Texts(LogLevel::Warning);
        ASSERT_EQ(problems.size(), 1u) << c.path;
        // The quotes are part of the search, so the message has to give the whole path as written.
        EXPECT_NE(problems[0].find(std::string("'") + c.path + "'"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("Window"), std::string::npos) << problems[0];
    }
}

TEST_F(ScenePathsTest, ListsDropWhatNamesNothingAndDataOfTheWrongShapeStopsTheLoad) {
    const ScenePaths paths = Read({{"rows", {"Rows/A", "Rows/C", "Rows/B"}}});
    test::LogCapture log;
    std::vector<Ref<GameObject>> rows;
    paths.BindAll(*window, "rows", rows);
    // Rows/C does not exist. It is left out rather than kept as a null entry, so the two found
    // rows stand next to each other.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    // One value is a number where a path belongs, the other a list with a number in it. Both must
    // throw while being read, before anything is bound.
    for (const nlohmann::json& bad : {nlohmann::json{{"title", 3}}, nlohmann::json{{"rows", {"Rows/A", 1}}}})
        EXPECT_THROW(Read(bad), AssetError) << bad.dump();
}

}  // namespace
}  // namespace mz
