/*
 * Leads the player through three matches on prepared groups and then a short timed run. onGameInit
 * shows the first group with the clock stopped, and onGameMatch moves one state per match until
 * the closing bubble. Its Continue calls finishCallback, which starts the clock, while onGameEnded
 * marks the tutorial done.
 */
#include "tutorials/GUITutorialScriptFirstGame.h"

#include "foundation/T.h"
#include "foundation/Utils.h"
#include "screen/GUIManager.h"

namespace mz {

void GUITutorialScriptFirstGame::onGameInit(GameBoard& b) {
    board = BoardRef(b);
    b.DisableFishFrenzy();
    b.DisableInitialTexts();
    b.SetTimeActive(false);
    b.SetTimeLeft(15);
    b.SetHighlightedTiles({Point(1, 6), Point(2, 6), Point(3, 6), Point(2, 7)});
    // Row 6.5 centres the circle between the three cells in row 6 and the one in row 7.
    gameStep(Shape::Circle, cellPoint(b, 2, 6.5f), {0.9f, 0.6f}, {300, -800}, false,
             T::_("Tap to remove a group of same colored gems."), nullptr, 0);
    state = 0;
}

void GUITutorialScriptFirstGame::onGameMatch(GameBoard& b) {
    board = BoardRef(b);
    switch (state) {
        case 0:
            b.SetHighlightedTiles(
                {Point(1, 6), Point(2, 6), Point(3, 6), Point(2, 7), Point(1, 5), Point(3, 5), Point(2, 5)});
            gameStep(Shape::Circle, cellPoint(b, 2, 6), {1.1f, 1.1f}, {300, -800}, false,
                     T::_("Well done! The group needs to have 3 or more gems."), nullptr, 0.3f);
            state = 1;
            break;
        case 1:
            b.SetHighlightedTiles({Point(0, 6), Point(1, 6), Point(2, 6), Point(2, 7)});
            gameStep(Shape::Circle, cellPoint(b, 1, 6), {1, 1}, {300, -800}, false,
                     T::_("Awesome! Let's try it one more time."), nullptr, 0.3f);
            state = 2;
            break;
        // After the third match no group is highlighted. State 3 makes preventMatching hold the
        // board until Continue, so the 15 seconds can't be spent behind the bubble.
        case 2: {
            GUIManager* gui = GUIManager::Instance();
            const float vw = gui->VirtualWidth(), vh = gui->VirtualHeight();
            gameStep(Shape::Rectangle, {vw * 0.5f, 50 - vh}, {vw + 200, 350}, {300, -600}, true,
                     T::_("Amazing! Now do this as fast as you can for 15 seconds!"),
                     bind(&GUITutorialScriptFirstGame::finishCallback), 0.3f);
            state = 3;
            break;
        }
        default:
            break;
    }
}

void GUITutorialScriptFirstGame::finishCallback() {
    // A repeated or late Continue is ignored, as the clock may start once per game.
    if (state != 3) return;
    closeHighlight();
    GameBoard* b = board.Get();
    // The game was quit meanwhile: nothing to start.
    if (!b) return;
    b->SetTimeActive(true);
    state = 4;
}

void GUITutorialScriptFirstGame::onGameEnded(const GameBoard::GameResult& res) {
    // The end of a game on another level must not complete this tutorial.
    if (res.levelId != Constants::TUTORIAL_FIRST_GAME_LEVEL_ID) return;
    Utils::DebugLog("SetTutorialDone %d", tutorialId);
    setDone();
}

}  // namespace mz
