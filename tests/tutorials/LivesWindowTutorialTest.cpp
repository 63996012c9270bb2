// The tutorial lives window of the out-of-lives tutorial: the lives go to 0 at its show,
// 9 diamonds arrive 1 s later; Refill Lives fills the lives, charges the 9 diamonds when
// they are there (not before the gift), ends the tutorial and opens the hub; a second
// Refill charges nothing.

#include <gtest/gtest.h>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "gui/GUIUtils.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/LivesWindowTutorial.h"

namespace mz::test {
namespace {

class LivesTutorial : public TutorialSandbox {
protected:
    // A player past the first tutorials, with 3 diamonds and no lives left, in the menu.
    LivesTutorial() { firstStart = false; }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY,
                                 Constants::TUTORIAL_TOURNAMENTS_WINDOW};
        profile.gems = 3;
        profile.lives = 0;
    }
    static constexpr const char* kRefill = "/GUIContainer/GUIWindowContainer/LivesWindowTutorial/Cont/Refill";
};

TEST_F(LivesTutorial, TheGiftComesASecondLaterAndOneRefillFillsTheLives) {
    Gm().SetLives(2);  // the window takes them to 0 itself
    GUIUtils::ShowTournaments(false, false);
    Step(2);
    ASSERT_EQ(CountVerb("LivesWindowTutorial/Show"), 0);  // lives left: the hub as usual
    Gm().SetLives(0);
    GUIUtils::ShowTournaments(false, false);
    Step(2);
    ASSERT_EQ(CountVerb("LivesWindowTutorial/Show"), 1);
    EXPECT_EQ(TextOf("LivesWindowTutorial/Cont/Gift"), "Here is a free gift of 9 Diamonds!");
    EXPECT_EQ(Gm().Lives(), 0);
    StepSeconds(0.8f);
    EXPECT_EQ(Gm().Gems(), 3);
    StepSeconds(0.4f);
    EXPECT_EQ(Gm().Gems(), 12);
    // A repeated show changes nothing: no second gift.
    Queue(WindowEvent("LivesWindowTutorial", "Show"));
    StepSeconds(1.5f);
    EXPECT_EQ(Gm().Gems(), 12);

    StepSeconds(1);
    Draw("gift");
    Click(kRefill);
    Click(kRefill);
    Step(2);
    EXPECT_EQ(Gm().Gems(), 3);
    EXPECT_EQ(Gm().Lives(), Gm().MaxLives());
    EXPECT_TRUE(Gm().IsTutorialDone(Constants::TUTORIAL_OUT_OF_LIVES));
    EXPECT_EQ(CountVerb("LivesWindowTutorial/Hide"), 1);
    Draw("refilled");
    EXPECT_TRUE(Actions(Constants::ACTION_TUTORIAL_DONE).size() == 1);
}

TEST_F(LivesTutorial, ARefillBeforeTheGiftIsFreeAndTheGiftStillComes) {
    GUIUtils::ShowTournaments(false, false);
    StepSeconds(0.5f);  // the window is in; the gift not yet
    Click(kRefill);
    Step(2);
    EXPECT_EQ(Gm().Gems(), 3);  // fewer than 9: nothing charged
    EXPECT_EQ(Gm().Lives(), Gm().MaxLives());
    EXPECT_TRUE(Gm().IsTutorialDone(Constants::TUTORIAL_OUT_OF_LIVES));
    StepSeconds(1);
    EXPECT_EQ(Gm().Gems(), 12);
}

}  // namespace
}  // namespace mz::test
