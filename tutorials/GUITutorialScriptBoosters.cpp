/*
 * Walks the player through charging and firing a booster with one state machine shared by three
 * scripts, whose differences live in the Values tables. onGameInit stops the clock, sets the bar
 * and drop cell and shows the first bubble; its Continue leads to onFirstCallback, after which
 * onGameMatch moves on at each match. Between the last guided removal and the tap step lies a
 * short timed pause, ended by showTap. The state numbers are computed from the count of removals,
 * so onGameMatch, showTap and preventMatching have to agree on the same arithmetic.
 */
#include "tutorials/GUITutorialScriptBoosters.h"

#include <vector>

#include "engine/Log.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"

namespace mz {
namespace {

const GUITutorialScriptBoosters::Values kBomb{true,
                                              8,
                                              Constants::BOOSTER_BOMB,
                                              "Remove gems to fill up the Booster Bar!",
                                              2,
                                              {1.5f, 7.35f},
                                              {300, -1600},
                                              "Now tap on the Bomb Booster to activate it!"};
const GUITutorialScriptBoosters::Values kRockets{false,
                                                 4,
                                                 Constants::BOOSTER_ROCKETS,
                                                 "From now on you can also get Rocket Boosters!",
                                                 1,
                                                 {4, 1.5f},
                                                 {300, -1500},
                                                 "Now tap on the Rocket Booster to activate it!"};
const GUITutorialScriptBoosters::Values kTripleRockets{false,
                                                       4,
                                                       Constants::BOOSTER_VROCKETS,
                                                       "Let's give the Triple Rocket Booster a try!",
                                                       1,
                                                       {4, 1.5f},
                                                       {300, -1500},
                                                       "Now tap on the Triple Rocket Booster to activate it!"};

// Cells are column, then row. The bomb's group zigzags between rows 2 and 3, while both rocket
// scripts share a straight run in row 1.
std::vector<Point> groupCells(bool bomb) {
    if (bomb) return {Point(1, 2), Point(2, 3), Point(3, 2), Point(4, 3), Point(5, 2)};
    return {Point(2, 1), Point(3, 1), Point(4, 1), Point(5, 1), Point(6, 1)};
}

}  // namespace

GUITutorialScriptBoosters::GUITutorialScriptBoosters(int tutorialId) : GUITutorialScriptBoosters(tutorialId, kBomb) {}
GUITutorialScriptBoosters2::GUITutorialScriptBoosters2(int tutorialId)
    : GUITutorialScriptBoosters(tutorialId, kRockets) {}
GUITutorialScriptBoosters3::GUITutorialScriptBoosters3(int tutorialId)
    : GUITutorialScriptBoosters(tutorialId, kTripleRockets) {}

// The states: 1 the first bubble waits for Continue; then the guided removals (2, and 3
// for the bomb's second); the pause before the tap step (4 for the bomb, 3 for the
// rockets); the tap step (5 or 4); done (6 or 5).

void GUITutorialScriptBoosters::onGameInit(GameBoard& b) {
    board = BoardRef(b);
    // Dropping the token here makes a timer still pending from an earlier game do nothing, so it
    // can't show the tap step over the new first bubble.
    pause_.reset();
    b.DisableInitialTexts();
    if (values.bombOnly) b.SetAvailableBoosters({Constants::BOOSTER_BOMB});
    b.SetTimeActive(false);
    b.SetBoosterBarFromMax(values.barFromMax);
    b.SetBoosterType(values.boosterType);
    // showTap highlights and circles this same cell with its own literals, so the two places must
    // change together.
    b.SetBoosterTarget(4, 2);
    topBarStep(Shape::Rectangle, {-300, 95}, {750, 250}, {300, 800}, true, T::_(values.firstText),
               bind(&GUITutorialScriptBoosters::onFirstCallback), 0);
    state = 1;
}

void GUITutorialScriptBoosters::onFirstCallback() {
    GameBoard* b = board.Get();
    // Only the first bubble's Continue moves on, and only while its game runs.
    if (!b || state != 1) return;
    showGroup(*b, "Remove this group...");
    state = 2;
}

// Serves both the first and the repeated removal: the cells and bubble place stay the same and the
// text differs. There is no callback, because the next match moves the script on, not a Continue.
void GUITutorialScriptBoosters::showGroup(GameBoard& b, const char* text) {
    b.SetHighlightedTiles(groupCells(values.bombOnly));
    gameStep(Shape::None, cellPoint(b, values.groupCell.x, values.groupCell.y), {1.3f, 0.7f}, values.groupCreature,
             false, T::_(text), nullptr, 0);
}

void GUITutorialScriptBoosters::onGameMatch(GameBoard& b) {
    // For the bomb, matches take the state 2 to 3, then 3 to 4; the timer makes it 5 and the
    // booster's match 6. With one removal the first branch is skipped, so the rockets go 2 to 3,
    // the timer makes it 4 and the last match 5.
    const int pauseState = values.removals + 2;  // 4 for the bomb, 3 for the rockets
    if (state == 2 && values.removals == 2) {
        showGroup(b, "And once more...");
        state = 3;
    } else if (state == pauseState - 1) {
        closeHighlight();
        state = pauseState;
        // The token's address marks this one pause; its value is unused. Once this method returns,
        // pause_ is its sole owner, so resetting or replacing pause_ expires the weak copy held by
        // the timer.
        auto token = std::make_shared<int>(0);
        pause_ = token;
        std::weak_ptr<int> step = token;
        // A weak reference keeps the pending timer from prolonging the script's life.
        std::weak_ptr<GUITutorialBase> self = weak_from_this();
        ThreadsafeTimer::Instance()->Later(0.2f, [self, step] {
            auto script = std::static_pointer_cast<GUITutorialScriptBoosters>(self.lock());
            // A new game or a gone board drops the pause's step.
            if (!script || step.expired() || script->pause_ != step.lock()) return;
            script->showTap();
        });
    } else if (state == pauseState + 1) {
        Log::Debug("Finishing tutorial");
        closeHighlight();
        b.SetTimeActive(true);
        state = pauseState + 2;
        setDone();
    }
}

void GUITutorialScriptBoosters::showTap() {
    // The pause is over even if the board has gone. In that case the state stays at the pause
    // value until onGameInit sets it back to 1.
    pause_.reset();
    GameBoard* b = board.Get();
    if (!b) return;
    b->SetHighlightedTiles({Point(4, 2)});
    const char* text = values.tapText;
    gameStep(Shape::Circle, cellPoint(*b, 4, 2), {1.7f, 1.7f}, {300, -1600}, false, T::_(text), nullptr, 0);
    Log::Debug(text);
    // Gives 5 for the bomb and 4 for the rockets, the value onGameMatch expects for the final
    // match.
    state = values.removals + 3;
}

bool GUITutorialScriptBoosters::preventMatching() {
    // Matches are blocked while the first bubble waits and during the pause. State 3 is a pause
    // for the rockets but the second guided removal for the bomb, hence the sum instead of a fixed
    // number.
    return state == 1 || state == values.removals + 2;
}

}  // namespace mz
