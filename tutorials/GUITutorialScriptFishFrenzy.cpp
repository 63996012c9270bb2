/*
 * Teaches the frenzy by having the player repeat quick matches with the clock stopped. onGameInit
 * shortens the series and shows the first hint; onGameMatch then counts matches in state, swapping
 * the text until the frenzy runs. onGameEnded marks the tutorial done and sets the daily
 * tournament's end time.
 */
#include "tutorials/GUITutorialScriptFishFrenzy.h"

#include <vector>

#include "data/GameManager.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

const std::vector<Point>& lowerRow() {
    static const std::vector<Point> cells = {Point(0, 8), Point(1, 7), Point(2, 8), Point(3, 7)};
    return cells;
}

}  // namespace

void GUITutorialScriptFishFrenzy::onGameInit(GameBoard& b) {
    b.DisableInitialTexts();
    b.SetTimeActive(false);
    b.SetSeriesFromMax(4);
    b.SetHighlightedTiles(lowerRow());
    gameStep(Shape::Circle, cellPoint(b, 1.5f, 7.35f), {1.3f, 0.7f}, {300, -800}, false,
             T::_("Remove gems quickly to activate a Marlop Frenzy!"), nullptr, 0);
    state = 0;
}

void GUITutorialScriptFishFrenzy::onGameMatch(GameBoard& b) {
    static const char* const kTexts[3] = {"Pay attention to the sound...", "Can you hear it?", "Almost there..."};
    // Matches one to three show texts 0, 1 and 2. The index is read before the increment, and the
    // range test keeps it inside the three entries.
    if (state >= 0 && state <= 2) {
        b.SetHighlightedTiles(lowerRow());
        gameStep(Shape::Circle, cellPoint(b, 1.5f, 7.35f), {1.3f, 0.7f}, {300, -800}, false, T::_(kTexts[state]),
                 nullptr, 0);
        ++state;
    } else if (state == 3) {
        // The fourth match fills the series, so the highlight widens from four cells to a zigzag
        // across columns 0 to 7.
        b.SetHighlightedTiles(
            {Point(0, 7), Point(1, 6), Point(2, 7), Point(3, 6), Point(4, 7), Point(5, 6), Point(6, 7), Point(7, 6)});
        gameStep(Shape::Circle, cellPoint(b, 3.5f, 6.2f), {2.5f, 0.7f}, {300, -800}, false,
                 T::_("The Marlop Frenzy is active! Check out how all the gems around are removed as well!"), nullptr,
                 0);
        state = 4;
    } else if (state == 4) {
        // The fifth match, made during the frenzy, frees the board and starts the clock; later
        // matches find state 5 and change nothing.
        closeHighlight();
        b.SetTimeActive(true);
        state = 5;
    }
}

void GUITutorialScriptFishFrenzy::onGameEnded(const GameBoard::GameResult& res) {
    if (res.levelId != Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID) return;
    Utils::DebugLog("SetTutorialDone %d", tutorialId);
    GameManager& gm = GameManager::Instance();
    // The starter tournament runs its first quarter of an hour from now.
    if (const auto& daily = gm.DailyTournament())
        daily->validTo = Utils::GetUnixTimestamp() + Constants::STARTER_TUTORIAL_DURATION_INITIAL;
    setDone();
}

}  // namespace mz
