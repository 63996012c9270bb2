#pragma once
// The game windows' sandbox with the real tutorials behind the board's and the menus'
// hooks and a new player's profile (level 1, nothing done): the menu scene as a first
// launch finds it.

#include <memory>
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
    // player plays every game, presses Continue and follows the highlights.
    bool PlayUntil(const std::function<bool()>& done, float seconds, std::uint32_t seed = 3);
    // The ids the profile has marked done, in order.
    std::vector<int> DoneList();
    int continuePresses = 0;

private:
    std::shared_ptr<IBoardTutorials> previousBoard_;
    std::shared_ptr<ITutorialService> previousGui_;
};

}  // namespace mz::test
