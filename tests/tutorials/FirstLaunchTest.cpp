// A new player's first launch, played through headless and seeded: the first tutorial
// game guided by its highlights, its results window, the frenzy game, the way on to the
// tournaments hub and its tutorial, with the done list, the actions sent, the clock and the
// overlay's places checked on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "sprites/SlicedSpriteEdge.h"
#include "tests/tutorials/BubbleText.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/GameEndedTutorialWindow.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialHighlight.h"
#include "windows/LevelUpWindow.h"
#include "windows/SceneSlots.h"

namespace mz::test {
namespace {

class FirstLaunch : public TutorialSandbox {};

TEST_F(FirstLaunch, TheFirstGameItsResultsTheFrenzyAndTheHubsTutorialFollowEachOther) {
    // The menu routes the first start to the first tutorial game.
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    ASSERT_EQ(sandbox.board().Level()->id, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID);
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
        [&] { return GameRunning() && sandbox.board().Level()->id == Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID; },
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

    // The results (and the level-up before them when the frenzy raised the level) lead to
    // the tournaments hub, where the tournaments tutorial shows its three bubbles: each a
    // rectangle over the hub at its canvas place and size, the character at its place.
    auto shows = [&](const std::string& text) { return ShownBubbleText().find(text) != std::string::npos; };
    struct HubStep {
        Vector2 at, size, character;
        const char* text;
    };
    const HubStep steps[] = {
        {{640, 1200}, {1280, 1950}, {300, 800}, "4-hour tournaments!"},
        {{640, 745}, {1100, 400}, {300, 1550}, "claim the grand prize..."},
        {{640, 1740}, {1050, 300}, {300, 800}, "collect up to 500 coins for participating!"},
    };
    for (const HubStep& step : steps) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(PlayUntil([&] { return shows(step.text); }, step.text == steps[0].text ? 30 : 3));
        EXPECT_TRUE(Active("Tournaments/Cont"));
        TutorialHighlight* h = overlay->tutorialHighlight();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->gameObject().name(), "TutorialHighlightRectangle");
        const Vector3 at = h->gameObject().transform().localPosition();
        EXPECT_EQ(Vector2(at.x, at.y), Vector2(step.at.x, -step.at.y));
        EXPECT_EQ(h->gameObject().GetComponent<SlicedSpriteEdge>()->dimensions(), step.size);
        const Vector3 me = overlay->tutorialCreature()->gameObject().transform().localPosition();
        EXPECT_EQ(Vector2(me.x, me.y), Vector2(step.character.x, -step.character.y));
        EXPECT_EQ(DoneList(), (std::vector<int>{1, 2}));
    }
    // The last Continue closes the overlay and lights the hub's play button; its press ends
    // the tutorial and starts a game.
    ASSERT_TRUE(PlayUntil([&] { return CountVerb("Tournaments/HighlightStartGame") == 1; }, 3));
    Step(2);
    EXPECT_EQ(overlay->tutorialCreature(), nullptr);
    EXPECT_EQ(overlay->tutorialHighlight(), nullptr);
    EXPECT_TRUE(Active("Tournaments/Cont/PlayHighlight"));
    EXPECT_EQ(continuePresses, 3);  // in the menu, one per bubble (the games' are the player's)
    const int calls = CountVerb("StartGame/Call");
    Click("/GUIContainer/GUIWindowContainer/Tournaments/Cont/Play");
    Click("/GUIContainer/GUIWindowContainer/Tournaments/Cont/Play");
    Step(2);
    EXPECT_EQ(DoneList(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(CountVerb("Tournaments/UnhighlightStartGame"), 1);
    EXPECT_EQ(CountVerb("StartGame/Call"), calls + 1);
    const auto reported = Actions(Constants::ACTION_TUTORIAL_DONE);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[2].intParam1, 4);
}

TEST_F(FirstLaunch, ThePotionsLevelUpLeadsToItsTutorialAndOpensItsSlot) {
    // Played on from the first start: the player presses on through every window.
    wayOn.insert(wayOn.end(), {{"StartGame", "StartGame/Cont/Play"}, {"Tournaments", "Tournaments/Cont/Play"}});
    const char* const kSlot = "StartGame/Cont/Slot3/";
    const auto announced = [&] {
        return Find("LevelUp")->GetComponent<LevelUpWindow>()->IsShown() &&
               TextOf("LevelUp/Cont/Unlocked/Text") == "Potion Power-up Unlocked!";
    };
    ASSERT_TRUE(PlayUntil(announced, 600));
    EXPECT_EQ(Gm().Level(), GameUtils::GetPowerup(Constants::POWERUP_POTION)->unlockLevel);
    // The frenzy's XP brings it, before the hub and its tutorial (the potion's prerequisite).
    EXPECT_EQ(DoneList(), (std::vector<int>{1, 2}));

    // The hub's tutorial ends at its play press; the start window that follows opens on
    // the potion's first step, its slot open.
    auto shows = [&](const std::string& text) { return ShownBubbleText().find(text) != std::string::npos; };
    ASSERT_TRUE(PlayUntil([&] { return IsWindowShown("StartGame") && shows("Buy power-ups with coins"); }, 60));
    EXPECT_EQ(DoneList(), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(GUITutorials::Instance().IsTutorialActive(Constants::TUTORIAL_POWERUP_POTION));
    EXPECT_TRUE(Active(std::string(kSlot) + "Unlocked"));
    EXPECT_FALSE(Active(std::string(kSlot) + "Locked"));

    // Its steps and its game end it; the start window after it keeps the slot open (and
    // the lightning's, a level on, locked).
    ASSERT_TRUE(PlayUntil([&] { return Gm().IsTutorialDone(Constants::TUTORIAL_POWERUP_POTION); }, 120));
    ASSERT_TRUE(PlayUntil([&] { return IsWindowShown("StartGame") && !GameRunning(); }, 200));
    StepSeconds(0.5f);
    EXPECT_TRUE(Active(std::string(kSlot) + "Unlocked"));
    EXPECT_FALSE(Active(std::string(kSlot) + "Locked"));
    if (Gm().Level() < GameUtils::GetPowerup(Constants::POWERUP_LIGHTNING)->unlockLevel) {
        EXPECT_TRUE(Active("StartGame/Cont/Slot4/Locked"));
    }
    EXPECT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT).size(), 1u);
}

}  // namespace
}  // namespace mz::test
