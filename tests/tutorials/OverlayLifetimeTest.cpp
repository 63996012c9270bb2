// A step's overlay goes with what it points at: a board step's with its game (the pause
// window's Quit destroys the game scene, and nothing of the step stays over the menu); a
// window step's with its window (the back key hides it; the step shows again, once,
// when the window comes back while the step still waits).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BoardHooks.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/tutorials/BubbleText.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorialScriptPowerupPotion.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialHighlight.h"
#include "windows/WindowsComponents.h"

namespace mz::test {
namespace {

// The characters and highlights in both of the overlay's layers, fading ones included.
int OverlayPieces(World& world) {
    int n = 0;
    for (const char* layer : {"GUITutorialCont/WindowCont", "GUITutorialCont/TopBarCont"})
        if (GameObject* o = world.Find(layer))
            for (const auto& c : o->children())
                if (c->name().rfind("Tutorial", 0) == 0) ++n;
    return n;
}

constexpr const char* kQuit = "/GUIContainer/GUIWindowContainer/GamePaused/Cont/Quit";
constexpr const char* kResume = "/GUIContainer/GUIWindowContainer/GamePaused/Cont/Resume";

class GameOverlay : public TutorialSandbox {
protected:
    GameOverlay() { InstallGameWindowCalls(); }
};

TEST_F(GameOverlay, QuittingTheGameClosesItsStepAndTheNextGameStartsTheTutorialAgain) {
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    StepSeconds(1);
    ASSERT_EQ(ShownBubbleText(), "Tap to remove a group of same colored gems.");

    // Paused and resumed: the game and its step are still there.
    BackKey();
    StepSeconds(1);
    ASSERT_TRUE(Shown("GamePaused"));
    Click(kResume);
    StepSeconds(1);
    EXPECT_FALSE(Shown("GamePaused"));
    EXPECT_EQ(ShownBubbleText(), "Tap to remove a group of same colored gems.");

    // Paused and quit: the game scene goes and its overlay with it.
    BackKey();
    StepSeconds(1);
    Click(kQuit);
    StepSeconds(1.5f);
    ASSERT_FALSE(GameRunning());
    EXPECT_EQ(GUITutorialCont::Instance()->tutorialCreature(), nullptr);
    EXPECT_EQ(GUITutorialCont::Instance()->tutorialHighlight(), nullptr);
    EXPECT_EQ(OverlayPieces(world()), 0);
    EXPECT_FALSE(Gm().IsTutorialDone(Constants::TUTORIAL_FIRST_GAME));

    // The next game is the first tutorial game again, from its first step.
    Queue(WindowEvent("StartGame", "Call"));
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    EXPECT_EQ(sandbox.board().Level()->id, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID);
    StepSeconds(1);
    EXPECT_EQ(ShownBubbleText(), "Tap to remove a group of same colored gems.");
    EXPECT_EQ(OverlayPieces(world()), 2);
}

TEST_F(GameOverlay, ACharacterStillDueWhenTheGameIsQuitNeverComes) {
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    StepSeconds(1);
    // The first guided tap: its bubble comes 0.3 s after the match; the game goes first.
    ASSERT_TRUE(PlayUntil([&] { return GUITutorialCont::Instance()->CreaturePending(); }, 10));
    BackKey();
    Step();
    Click(kQuit);
    StepSeconds(1.5f);
    ASSERT_FALSE(GameRunning());
    EXPECT_FALSE(GUITutorialCont::Instance()->CreaturePending());
    EXPECT_EQ(OverlayPieces(world()), 0);
}

// A player at the potion's unlock level with the first tutorials done, in the menu.
class WindowOverlay : public TutorialSandbox {
protected:
    WindowOverlay() { firstStart = false; }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY,
                                 Constants::TUTORIAL_TOURNAMENTS_WINDOW};
        profile.level = GameUtils::GetPowerup(Constants::POWERUP_POTION)->unlockLevel;
        profile.coins = 40;
    }
    void OpenStartWindow() {
        Queue(WindowEvent("StartGame", "Call"));
        StepSeconds(1.5f);
        ASSERT_TRUE(Shown("StartGame"));
    }
    static constexpr const char* kContinue =
        "/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Button/Continue";
};

TEST_F(WindowOverlay, TheBackKeyTakesAStepDownWithItsWindowAndItShowsAgainWithIt) {
    const int coins = Gm().Coins() + GUITutorialScriptPowerupPotion::GiftCoins();
    OpenStartWindow();
    const std::string first = ShownBubbleText();
    ASSERT_NE(first.find("Here's"), std::string::npos) << first;
    ASSERT_NE(GUITutorialCont::Instance()->tutorialHighlight(), nullptr);
    EXPECT_EQ(GUITutorialCont::Instance()->tutorialHighlight()->gameObject().parent()->name(), "TopBarCont");

    struct Case {
        const char* what;
        std::string text;  // the step that waits
    };
    for (const Case& c :
         {Case{"the coins' step", first}, Case{"the slot's step", "Let's buy a Potion Power-up right now!"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ShownBubbleText(), c.text);
        BackKey();
        StepSeconds(1);
        EXPECT_FALSE(Shown("StartGame"));
        EXPECT_TRUE(GUITutorialCont::Instance()->StepWaitsForWindow());
        EXPECT_EQ(OverlayPieces(world()), 0);
        // Nothing of the step over the hub, however long it stays there.
        StepSeconds(2);
        EXPECT_EQ(OverlayPieces(world()), 0);

        OpenStartWindow();
        EXPECT_EQ(ShownBubbleText(), c.text);
        EXPECT_EQ(OverlayPieces(world()), 2);
        EXPECT_FALSE(GUITutorialCont::Instance()->StepWaitsForWindow());
        // The step itself ran once: one gift of coins.
        EXPECT_EQ(Gm().Coins(), coins);
        if (c.text == first) {
            Click(kContinue);
            StepSeconds(1);
        }
    }
}

TEST_F(WindowOverlay, AWindowHiddenBeforeItsStepsCharacterCameShowsNoneUntilItIsBack) {
    Queue(WindowEvent("StartGame", "Call"));
    Step(3);
    // The first step's character comes 0.3 s after the window's show; the back key is quicker.
    ASSERT_TRUE(GUITutorialCont::Instance()->CreaturePending());
    BackKey();
    StepSeconds(1.5f);
    EXPECT_EQ(OverlayPieces(world()), 0);
    EXPECT_FALSE(GUITutorialCont::Instance()->CreaturePending());
    OpenStartWindow();
    EXPECT_NE(ShownBubbleText().find("Here's"), std::string::npos);
    EXPECT_EQ(OverlayPieces(world()), 2);
}

TEST_F(WindowOverlay, AStepTheScriptClosedDoesNotComeBackWithItsWindow) {
    OpenStartWindow();
    Click(kContinue);
    StepSeconds(1);
    // The guided check of the potion slot: the play button's step; Play closes it.
    ASSERT_TRUE(Press("/GUIContainer/GUIWindowContainer/StartGame/Cont/Slot3/Button"));
    StepSeconds(1);
    ASSERT_EQ(ShownBubbleText(), "Well done! Let's try it out!");
    ASSERT_TRUE(Press("/GUIContainer/GUIWindowContainer/StartGame/Cont/Play"));
    ASSERT_TRUE(PlayUntil([&] { return GameRunning(); }, 10));
    StepSeconds(1);
    EXPECT_EQ(ShownBubbleText(), "Tap a group with the Potion Power-up to recolor all gems around!");
    EXPECT_FALSE(GUITutorialCont::Instance()->StepWaitsForWindow());
}

}  // namespace
}  // namespace mz::test
