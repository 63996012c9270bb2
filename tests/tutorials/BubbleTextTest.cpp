// The tutorial character's speech bubble as drawn: each of its longer lines keeps inside
// the bubble's back, in both layouts (with and without the Continue button).

#include <gtest/gtest.h>

#include <string>

#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"

namespace mz::test {
namespace {

class BubbleText : public TutorialSandbox {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag already has this value
    // when any set-up code runs.
    BubbleText() { firstStart = false; }
};

TEST_F(BubbleText, EveryLineKeepsInsideTheBubble) {
    // The widest of the tutorials' lines: long words, capitals and wide letters.
    const char* texts[] = {
        "Now tap on the Bomb Booster to activate it!",
        "Now tap on the Triple Rocket Booster to activate it!",
        "The Marlop Frenzy is active! Check out how all the gems around are removed as well!",
        "Buy power-ups with coins you get by playing! Here's 300 free coins to get you started!",
        "Now you can challenge your friends and fellow tournament players to private matches and win awesome "
        "prizes!",
        "Play Tournament or Challenge games to further your team's goal and help them win the Team Battle!",
        "Tap a group with the Potion Power-up to recolor all gems around!",
    };
    // The boxes are looked up by object path, so renaming or moving one of these objects means
    // changing this string too.
    const std::string bubble = "/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/";
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    ASSERT_NE(overlay, nullptr);
    // Seven texts in two layouts make 14 rounds, each opening and closing its own highlight.
    for (const bool button : {false, true}) {
        const std::string layout = bubble + (button ? "Button/" : "Normal/");
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(button ? "with Continue: " : "") + text);
            // No highlight shape and an empty callback: the bubble alone matters here, and button
            // picks its layout.
            overlay->InitWindowContHighlight(
                TutorialHighlightData(TutorialHighlightData::Shape::None, {640, 1136}, {1, 1}),
                TutorialCreatureData({300, 800}, button), text, [] {}, 0);
            // Time has to pass before the boxes are measured, and again after closing, so that one
            // round does not run into the next.
            StepSeconds(0.5f);
            const ScreenBox line = BoxOf(layout + "Text"), back = BoxOf(layout + "Back");
            // An empty box would make the containment check below meaningless, so it ends the test
            // first.
            ASSERT_FALSE(line.Empty());
            ASSERT_FALSE(back.Empty());
            // The text has to stay inside the back with a margin of 8, not merely touch its rim.
            EXPECT_TRUE(line.Inside(back, 8))
                << "(" << line.x0 << "," << line.y0 << ")-(" << line.x1 << "," << line.y1 << ") in (" << back.x0 << ","
                << back.y0 << ")-(" << back.x1 << "," << back.y1 << ")";
            overlay->CloseHighlight();
            StepSeconds(0.5f);
        }
    }
}

}  // namespace
}  // namespace mz::test
