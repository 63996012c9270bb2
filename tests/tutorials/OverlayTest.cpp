// The overlay's faults that a quick succession of steps would show: a delayed character
// dropped by a later step or CloseHighlight, and a Continue that acts once per character.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/TutorialCreature.h"

namespace mz::test {
namespace {

class Overlay : public TutorialSandbox {
protected:
    int Characters() {
        int n = 0;
        if (GameObject* layer = world().Find("GUITutorialCont/WindowCont"))
            for (const auto& c : layer->children())
                if (c->name() == "TutorialCreature") ++n;
        return n;
    }
};

TEST_F(Overlay, ALaterStepOrCloseDropsTheDelayedCharacter) {
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    ASSERT_NE(overlay, nullptr);
    overlay->CloseHighlight();
    StepSeconds(1);
    ASSERT_EQ(Characters(), 0);
    using Shape = TutorialHighlightData::Shape;
    const TutorialHighlightData rect(Shape::Rectangle, {640, 1150}, {1280, 300});
    // Two steps within one delay: one character, the later one's.
    overlay->InitWindowContHighlight(rect, TutorialCreatureData({300, 630}, false), "first", nullptr, 0.3f);
    overlay->InitWindowContHighlight(rect, TutorialCreatureData({300, 630}, false), "second", nullptr, 0.3f);
    StepSeconds(1);
    EXPECT_EQ(Characters(), 1);
    ASSERT_NE(overlay->tutorialCreature(), nullptr);
    EXPECT_NE(overlay->tutorialCreature()->bubbleTextNormal->Text().find("second"), std::string::npos);
    // A step closed before its character came: none comes.
    overlay->CloseHighlight();
    overlay->InitWindowContHighlight(rect, TutorialCreatureData({300, 630}, false), "third", nullptr, 0.3f);
    overlay->CloseHighlight();
    StepSeconds(1);
    EXPECT_EQ(Characters(), 0);
    EXPECT_FALSE(overlay->CreaturePending());
}

TEST_F(Overlay, ContinueRunsItsStepOncePerCharacter) {
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    ASSERT_NE(overlay, nullptr);
    int runs = 0;
    using Shape = TutorialHighlightData::Shape;
    overlay->InitWindowContHighlight(
        TutorialHighlightData(Shape::Rectangle, {640, 1150}, {1280, 300}), TutorialCreatureData({300, 630}, true),
        "go on", [&] { ++runs; }, 0);
    Step();
    TutorialCreature* creature = overlay->tutorialCreature();
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(creature->colliderBg->activeInHierarchy());
    creature->OnButton();
    creature->OnButton();
    EXPECT_EQ(runs, 1);
    // A character that fades out takes no press either.
    overlay->InitWindowContHighlight(
        TutorialHighlightData(Shape::Rectangle, {640, 1150}, {1280, 300}), TutorialCreatureData({300, 630}, true),
        "again", [&] { ++runs; }, 0);
    TutorialCreature* second = overlay->tutorialCreature();
    overlay->CloseHighlight();
    ASSERT_NE(second, nullptr);
    second->OnButton();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mz::test
