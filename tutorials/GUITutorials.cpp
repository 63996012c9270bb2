/*
 * Keeps the tutorial scripts in one ordered table and works out which of them may run for the
 * player's present progress. The table is created on the first call to Instance, where init fills
 * it and reads the power-ups' unlock levels. Later queries combine its rows with the done list and
 * level held by GameManager, so progress changes the answers without a rebuild. The board's tap
 * check builds on the active list, which in turn asks IsTutorialActive about each row.
 */
#include "tutorials/GUITutorials.h"

#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "tutorials/GUITutorialBase.h"
#include "tutorials/GUITutorialScriptBoosters.h"
#include "tutorials/GUITutorialScriptFirstGame.h"
#include "tutorials/GUITutorialScriptFishFrenzy.h"
#include "tutorials/GUITutorialScriptMenus.h"
#include "tutorials/GUITutorialScriptPowerupPotion.h"
#include "tutorials/GUITutorialScriptPowerupRest.h"

namespace mz {
namespace {

// The single owner of the table, shared by Instance and Reset; it stays null until Instance fills
// it.
std::unique_ptr<GUITutorials>& instance() {
    static std::unique_ptr<GUITutorials> table;
    return table;
}

// A power-up without a data row yields 0, the same value the rows without a level requirement use.
int unlockLevel(int powerupId) {
    const auto row = GameUtils::GetPowerup(powerupId);
    return row ? row->unlockLevel : 0;
}

}  // namespace

GUITutorials& GUITutorials::Instance() {
    // Taken by reference, so the assignment below fills the static owner and not a local copy.
    std::unique_ptr<GUITutorials>& table = instance();
    if (!table) {
        table = std::make_unique<GUITutorials>();
        table->init();
    }
    return *table;
}

void GUITutorials::Reset() {
    // Destroys the rows, so references from Instance and row pointers from GetTutorial or
    // GetActiveTutorials must not be kept across this call.
    instance().reset();
}

void GUITutorials::init() {
    using C = Constants;
    auto row = [this](std::shared_ptr<GUITutorialBase> script, int fromLevel, int previous) {
        // Read before the script is moved into the row, since the pointer is empty afterwards.
        const int id = script->tutorialId;
        tutorials_.push_back(GUITutorialData{id, std::move(script), fromLevel, previous});
    };
    // The order of these calls is the order of the active list. The last argument makes chains:
    // the frenzy row waits for the first game, and the tournaments row waits for the frenzy.
    row(std::make_shared<GUITutorialScriptFirstGame>(C::TUTORIAL_FIRST_GAME), 0, C::TUTORIAL_NONE);
    row(std::make_shared<GUITutorialScriptOutOfLives>(C::TUTORIAL_OUT_OF_LIVES), 0, C::TUTORIAL_NONE);
    row(std::make_shared<GUITutorialScriptFishFrenzy>(C::TUTORIAL_FISH_FRENZY), 0, C::TUTORIAL_FIRST_GAME);
    row(std::make_shared<GUITutorialScriptTournamentsWindow>(C::TUTORIAL_TOURNAMENTS_WINDOW), 0,
        C::TUTORIAL_FISH_FRENZY);
    row(std::make_shared<GUITutorialScriptPowerupPotion>(C::TUTORIAL_POWERUP_POTION), unlockLevel(C::POWERUP_POTION),
        C::TUTORIAL_TOURNAMENTS_WINDOW);
    row(std::make_shared<GUITutorialScriptBoosters>(C::TUTORIAL_BOOSTERS), 0, C::TUTORIAL_POWERUP_POTION);
    row(std::make_shared<GUITutorialScriptChallenges>(C::TUTORIAL_CHALLENGES), C::CHALLENGES_FROM_LEVEL,
        C::TUTORIAL_NONE);
    // Both conditions must hold here: the level must reach the unlock level and the potion
    // tutorial must be done.
    row(std::make_shared<GUITutorialScriptPowerupLightning>(C::TUTORIAL_POWERUP_LIGHTNING, C::POWERUP_LIGHTNING),
        unlockLevel(C::POWERUP_LIGHTNING), C::TUTORIAL_POWERUP_POTION);
    row(std::make_shared<GUITutorialScriptBoosters2>(C::TUTORIAL_BOOSTERS2), 0, C::TUTORIAL_POWERUP_LIGHTNING);
    row(std::make_shared<GUITutorialScriptTeamBattle>(C::TUTORIAL_TEAM_BATTLE), C::TEAM_BATTLE_FROM_LEVEL,
        C::TUTORIAL_CHALLENGES);
    row(std::make_shared<GUITutorialScriptPowerupPuzzle>(C::TUTORIAL_POWERUP_PUZZLE, C::POWERUP_PUZZLE),
        unlockLevel(C::POWERUP_PUZZLE), C::TUTORIAL_POWERUP_LIGHTNING);
    row(std::make_shared<GUITutorialScriptBoosters3>(C::TUTORIAL_BOOSTERS3), 0, C::TUTORIAL_POWERUP_PUZZLE);
    row(std::make_shared<GUITutorialScriptPowerupBomb>(C::TUTORIAL_POWERUP_BOMB, C::POWERUP_BOMB),
        unlockLevel(C::POWERUP_BOMB), C::TUTORIAL_POWERUP_PUZZLE);
    row(std::make_shared<GUITutorialScriptPowerupHourglass>(C::TUTORIAL_POWERUP_HOURGLASS, C::POWERUP_HOURGLASS),
        unlockLevel(C::POWERUP_HOURGLASS), C::TUTORIAL_POWERUP_BOMB);
}

bool GUITutorials::IsTutorialActive(int id) const {
    const GameManager& gm = GameManager::Instance();
    if (gm.IsTutorialDone(id)) return false;
    const GUITutorialData* row = GetTutorial(id);
    // An id the table lacks names no tutorial: never active.
    if (!row) return false;
    // A skipped link blocks what follows: at a high level with the lightning tutorial not done,
    // the puzzle tutorial stays inactive.
    if (row->previousTutorial != Constants::TUTORIAL_NONE && !gm.IsTutorialDone(row->previousTutorial)) return false;
    return gm.Level() >= row->fromLevel;
}

const GUITutorialData* GUITutorials::GetTutorial(int id) const {
    for (const GUITutorialData& row : tutorials_)
        if (row.tutorialId == id) return &row;
    return nullptr;
}

std::vector<const GUITutorialData*> GUITutorials::GetActiveTutorials() const {
    // The pointers refer to the table's own rows; nothing is copied.
    std::vector<const GUITutorialData*> active;
    for (const GUITutorialData& row : tutorials_)
        if (IsTutorialActive(row.tutorialId)) active.push_back(&row);
    return active;
}

bool GUITutorials::TutorialsPreventMatching() const {
    for (const GUITutorialData* row : GetActiveTutorials())
        if (row->tutorial->PreventMatching()) return true;
    return false;
}

}  // namespace mz
