#pragma once
// The game windows' sandbox with the real tutorials behind the board's and the menus'
// hooks and a new player's profile (level 1, nothing done): the menu scene as a first
// launch finds it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/windows/WindowsSandbox.h"
#include "tutorials/TutorialService.h"

namespace mz::test {

class TutorialSandbox : public WindowsSandbox {
protected:
    std::shared_ptr<TutorialService> tutorials = std::make_shared<TutorialService>();

    TutorialSandbox();
    ~TutorialSandbox() override;
    void SetUp() override;
    // The profile before the menu loads (a new player's by default); with `firstStart`
    // false the start-up does not start the first game.
    virtual void Prepare(GameData& /*profile*/) {}
    bool firstStart = true;

    bool GameRunning();
    // Steps until `done` holds or `seconds` of frame time have passed; the scripted
    // player plays every game, presses Continue and follows the highlights. In the menu,
    // once a second, it presses a bubble's Continue, else the slot, play or accept button
    // inside the hole of a highlight without one, else (while no step is up) the way on
    // of the topmost shown window of `wayOn`.
    bool PlayUntil(const std::function<bool()>& done, float seconds, std::uint32_t seed = 3);
    // The ids the profile has marked done, in order.
    std::vector<int> DoneList();
    int continuePresses = 0;
    // (window, button under the window container), the first shown one pressed.
    std::vector<std::pair<std::string, std::string>> wayOn = {{"LevelUp", "LevelUp/Cont/OK"},
                                                              {"GameEnded", "GameEnded/Cont/Body/OK"},
                                                              {"GameEndedTutorial", "GameEndedTutorial/Cont/Play"}};
    // What the menu player pressed in highlights' holes ("Slot3/Button", "Cont/Play", ...).
    std::vector<std::string> highlightPresses;
    // Called after every frame PlayUntil steps.
    std::function<void()> everyFrame;

    // Each time a game's tutorial starts to restrict taps anew (other cells highlighted,
    // or taps ignored altogether), PlayUntil taps a group the step does not allow and
    // looks whether the board took it.
    bool probeTaps = false;
    int probes = 0;
    std::vector<std::string> probesTaken;  // the probes the board reacted to

    // The hole of the overlay's rectangle highlight on the screen (pixels, y up).
    bool HoleOnScreen(Vector2& low, Vector2& high);
    Vector2 OnScreen(const GameObject& o);
    // The window of that name is shown (hidden windows stay active, parked off the canvas).
    bool Shown(const std::string& name);
    // The board's window calls as the game installs them: the back key in a game reaches
    // the board itself, which opens the pause window.
    void InstallGameWindowCalls();

private:
    bool pressHighlighted();
    void probe();
    std::vector<const void*> lastRestriction_;

    std::shared_ptr<IBoardTutorials> previousBoard_;
    std::shared_ptr<ITutorialService> previousGui_;
};

}  // namespace mz::test
