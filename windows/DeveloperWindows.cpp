/*
 * Keeps one fixed table of developer windows and opens a window from it by name, filled with
 * made-up data. Opening finds the row, installs a sample player profile, then runs the row's
 * function, which adjusts that state and queues the event that shows the window. Lookup, listing
 * and the joined name string read the same table, so a new row reaches them together. Opening
 * overwrites the player state held by GameManager.
 */
#include "windows/DeveloperWindows.h"

#include <memory>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

// Builds a result whose numbers agree with each other: the bonus is a tenth of the score by
// integer division, so 12480 gives a bonus of 1248 and a sum of 13728. The stats object is newly
// made, so readers get a non-null pointer.
GameBoard::GameResult sampleResult(int score) {
    GameBoard::GameResult res;
    res.levelId = 1;
    res.score = score;
    res.scoreBonus = score / 10;
    res.sumScore = score + res.scoreBonus;
    res.gameType = Constants::GAME_TYPE_DAILY;
    res.coins = 42;
    res.xp = 35;
    res.showXp = 35;
    res.boosters = 0;
    res.boosterBar = 0.0f;
    res.stats = std::make_shared<GameBoard::GameStats>();
    return res;
}

void showWith(const char* window, const GameBoard::GameResult& res) {
    WindowEvent show(window, "Show");
    show.obj = res;
    WindowKit::Queue(std::move(show));
}

// The board's static fields and the remembered power-ups are set before the event is queued, so
// the window finds them in place when it answers.
void openStartGame() {
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_DAILY;
    NormalBoardInit::LEVEL = 20001;
    MobilePrefs::Instance().SetLastSelectedPowerups({Constants::POWERUP_POTION, Constants::POWERUP_LIGHTNING});
    WindowKit::Queue(WindowEvent("StartGame", "Call"));
}

void openGameEnded() {
    showWith("GameEnded", sampleResult(12480));
}

void openOutOfTurns() {
    showWith("OutOfTurns", sampleResult(8350));
}

void openLevelUp() {
    GameBoard::GameResult res = sampleResult(15200);
    res.xp = res.showXp = 100000;  // enough for the next level
    showWith("LevelUp", res);
}

void openLivesWindow() {
    GameManager& gm = GameManager::Instance();
    // Replaces the three lives that SampleProfile gave. The last life time lies 61 s back; with
    // the 06:59 (419 s) named in the table, that makes an interval of 480 s.
    gm.SetLives(0);
    gm.SetLastLifeTime(Utils::GetUnixTimestamp() - 61);
    WindowEvent show("LivesWindow", "Show");
    show.category = "developer";
    WindowKit::Queue(std::move(show));
}

// clang-format off
constexpr DeveloperWindows::Entry kWindows[] = {
    {"StartGame",   "the potion and the lightning remembered and checked, the others to buy", openStartGame},
    {"GameEnded",   "a daily game of 12,480 points counting up",                            openGameEnded},
    {"OutOfTurns",  "the countdown at 8 with the offer of 15 s for 7 gems",                 openOutOfTurns},
    {"LevelUp",     "level 9 with its reward",                                              openLevelUp},
    {"LivesWindow", "no lives, the next in 06:59",                                          openLivesWindow},
};
// clang-format on

}  // namespace

std::span<const DeveloperWindows::Entry> DeveloperWindows::List() {
    return kWindows;
}

const DeveloperWindows::Entry* DeveloperWindows::Find(std::string_view name) {
    for (const Entry& e : kWindows)
        if (name == e.name) return &e;
    return nullptr;
}

// The name is looked up first, so an unknown one leaves the player state alone. The profile has to
// come before the row's function, because openers such as openLivesWindow overwrite parts of it.
bool DeveloperWindows::Open(std::string_view name) {
    const Entry* e = Find(name);
    if (!e) return false;
    SampleProfile();
    e->open();
    return true;
}

std::string DeveloperWindows::Names() {
    std::string out;
    for (const Entry& e : kWindows) {
        if (!out.empty()) out += ", ";
        out += e.name;
    }
    return out;
}

void DeveloperWindows::SampleProfile() {
    GameData profile = GameData::Default();
    profile.isValid = true;
    profile.level = 8;
    profile.coins = 1250;
    profile.gems = 24;
    profile.lives = 3;
    profile.lastLifeTime = Utils::GetUnixTimestamp() - 100;
    GameManager& gm = GameManager::Instance();
    gm.Init(std::move(profile), AllTournamentsData());
    for (int tutorial :
         {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
          Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
          Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE, Constants::TUTORIAL_OUT_OF_LIVES})
        gm.SetTutorialDone(tutorial);
    PowerupData potion(Constants::POWERUP_POTION, 2);
    gm.UpdatePowerup(potion);
}

}  // namespace mz
