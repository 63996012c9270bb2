// A new player's first launch, played through headless and seeded: the first tutorial
// game guided by its highlights, its results window, the frenzy game, with the done list, the actions sent and the
// clock checked on the way.

#include <gtest/gtest.h>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GameEndedTutorialWindow.h"
#include "tutorials/TutorialCreature.h"

namespace mz::test {
namespace {

class FirstLaunch : public TutorialSandbox {};

TEST_F(FirstLaunch, TheFirstGameItsResultsAndTheFrenzyFollowEachOther) {
    // The menu routes the first start to the first tutorial game.
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    ASSERT_EQ(sandbox.board().level->id, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID);
    StepSeconds(1);
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->tutorialCreature(), nullptr);
    const float left = sandbox.board().Clock().TimeLeft();
    Draw("first_step");

    // A tap on a group outside the highlight does nothing; the clock stands still.
    const int score = sandbox.board().Score().Points();
    sandbox.TapCell(6, 1);
    StepSeconds(1);
    EXPECT_EQ(sandbox.board().Score().Points(), score);
    EXPECT_EQ(sandbox.board().Clock().TimeLeft(), left);

    // Three guided taps, the last bubble's Continue: the 15 s start only then.
    ASSERT_TRUE(PlayUntil([&] { return GameRunning() && sandbox.board().Clock().TimeLeft() < left; }, 30));
    EXPECT_GT(sandbox.board().Score().Points(), score);
    EXPECT_EQ(sandbox.board().Clock().TotalTime(), 15);

    // The game ends on its own; the tutorial results window follows and its Play starts
    // the frenzy game.
    auto* results = Find("GameEndedTutorial")->GetComponent<GameEndedTutorialWindow>();
    ASSERT_TRUE(PlayUntil([&] { return results->IsShown(); }, 40));
    EXPECT_FALSE(GameRunning());
    EXPECT_EQ(DoneList(), (std::vector<int>{1}));
    EXPECT_EQ(Actions(Constants::ACTION_GAME_COMPLETED).size(), 1u);
    ASSERT_TRUE(PlayUntil(
        [&] { return GameRunning() && sandbox.board().level->id == Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID; },
        20));
    EXPECT_EQ(CountVerb("StartGame/Call"), 2);

    // Four guided matches into the frenzy; the fifth starts the clock; the game ends.
    const float frenzyLeft = sandbox.board().Clock().TimeLeft();
    ASSERT_TRUE(PlayUntil([&] { return GameRunning() && sandbox.board().Clock().TimeLeft() < frenzyLeft; }, 60));
    ASSERT_TRUE(PlayUntil([&] { return Gm().IsTutorialDone(Constants::TUTORIAL_FISH_FRENZY); }, 120));

    Step(2);
    EXPECT_EQ(DoneList(), (std::vector<int>{1, 2}));
    const auto done = Actions(Constants::ACTION_TUTORIAL_DONE);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].intParam1, 1);
    EXPECT_EQ(done[1].intParam1, 2);
    EXPECT_EQ(CountVerb("LevelUp/Show") + CountVerb("GameEnded/Show"), 1);
}

}  // namespace
}  // namespace mz::test
