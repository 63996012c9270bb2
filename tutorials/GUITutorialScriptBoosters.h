#pragma once
// The booster tutorials: the bomb (7, level 10005), the rockets (15) and the triple
// rockets (16, both on level 10011). The clock stands still and the booster bar is nearly
// full; a top-bar bubble explains the bar, one or two guided removals fill it, the
// booster drops on cell (4, 2), the player taps it, and the match that follows ends the
// tutorial and starts the clock.

#include <memory>
#include <string>

#include "tutorials/BoardRef.h"
#include "tutorials/GUITutorialBase.h"

namespace mz {

class GUITutorialScriptBoosters : public GUITutorialBase {
public:
    // What the three scripts differ in.
    struct Values {
        bool bombOnly;  // the bar may drop nothing but the bomb
        int barFromMax;
        int boosterType;
        const char* firstText;
        int removals;  // guided removals before the drop: 2 (the bomb) or 1
        Vector2 groupCell;
        Vector2 groupCreature;
        const char* tapText;
    };

    explicit GUITutorialScriptBoosters(int tutorialId);
    GUITutorialScriptBoosters(int tutorialId, const Values& values) : GUITutorialBase(tutorialId), values(values) {}

    const Values values;
    int state = 0;
    BoardRef board;

    void onFirstCallback();

protected:
    void onGameInit(GameBoard& b) override;
    void onGameMatch(GameBoard& b) override;
    bool preventMatching() override;

private:
    void showGroup(GameBoard& b, const char* text);
    void showTap();
    // The running game's pause before the tap step; a new game drops it.
    std::shared_ptr<int> pause_;
};

class GUITutorialScriptBoosters2 : public GUITutorialScriptBoosters {
public:
    explicit GUITutorialScriptBoosters2(int tutorialId);
};

class GUITutorialScriptBoosters3 : public GUITutorialScriptBoosters {
public:
    explicit GUITutorialScriptBoosters3(int tutorialId);
};

}  // namespace mz
