#include "tests/tutorials/TutorialSandbox.h"

#include <functional>

#include "board/BoardHooks.h"
#include "board/NormalBoardInit.h"
#include "data/GameManager.h"
#include "engine/World.h"
#include "engine/toolkit/UIBinding.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GuiHooks.h"
#include "tests/support/board/ScriptedPlayer.h"
#include "tutorials/GUITutorials.h"
#include "windows/LevelUpWindow.h"

namespace mz::test {

TutorialSandbox::TutorialSandbox() {
    GUITutorials::Reset();
    previousBoard_ = BoardHooks::SetTutorials(tutorials);
    previousGui_ = GuiHooks::SetTutorials(tutorials);
}

TutorialSandbox::~TutorialSandbox() {
    BoardHooks::SetTutorials(previousBoard_);
    GuiHooks::SetTutorials(previousGui_);
    GUITutorials::Reset();
}

void TutorialSandbox::SetUp() {
    GameData profile = GameData::Default();
    profile.isValid = true;
    Prepare(profile);
    Gm().Init(std::move(profile), AllTournamentsData());
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_TUTORIAL;
    NormalBoardInit::LEVEL = 1;
    ASSERT_TRUE(world().LoadScene("menu", LoadSceneMode::Single)) << world().lastError();
    Step();
    log.Listen();
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    // As the start-up does once the menu has loaded for a player before the first game.
    Queue(WindowEvent("TournamentsStarter", "Hide", false));
    if (firstStart) Queue(WindowEvent("StartGame", "Call"));
    Step(2);
}

bool TutorialSandbox::GameRunning() {
    return world().Find("/NormalGame") != nullptr && sandbox.root() && sandbox.root()->gameBoard();
}

std::vector<int> TutorialSandbox::DoneList() {
    std::vector<int> out;
    for (int id : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        if (Gm().IsTutorialDone(id)) out.push_back(id);
    return out;
}

bool TutorialSandbox::PlayUntil(const std::function<bool()>& done, float seconds, std::uint32_t seed) {
    std::unique_ptr<ScriptedPlayer> player;
    const GameBoard* playing = nullptr;
    const char* const kWayOn[] = {"GameEndedTutorial/Cont/Play", "GameEnded/Cont/Body/OK", "LevelUp/Cont/OK"};
    float waited = 0;
    for (float t = 0; t < seconds; t += BoardSandbox::kFrame) {
        if (done()) return true;
        // A finished board stays behind the level-up window until its results: the menu's
        // buttons lead on from there.
        GameObject* window = Find("LevelUp");
        const LevelUpWindow* levelUp = window ? window->GetComponent<LevelUpWindow>() : nullptr;
        if (GameRunning() && !(levelUp && levelUp->IsShown())) {
            if (!player || playing != &sandbox.board()) {
                player = std::make_unique<ScriptedPlayer>(sandbox, seed++);
                player->options().wrongTapChance = 0;
                playing = &sandbox.board();
            }
            player->BeforeFrame();
        } else {
            player.reset();
            playing = nullptr;
            // In the menu: a bubble's Continue, or a window's way on, clicked with the mouse
            // once a second (the windows' buttons scale in).
            waited += BoardSandbox::kFrame;
            if (waited >= 1) {
                waited = 0;
                if (GameObject* layer = world().Find("GUITutorialCont/WindowCont")) {
                    for (const auto& c : layer->children()) {
                        GameObject* button = UIBinding::ResolvePath(*c, "Bubble/Button/Continue");
                        if (c->name() == "TutorialCreature" && button && button->activeInHierarchy()) {
                            Click("/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Button/Continue");
                            ++continuePresses;
                            break;
                        }
                    }
                }
                for (const char* path : kWayOn)
                    if (Active(path)) Click(path);
            }
        }
        Step();
    }
    return done();
}

}  // namespace mz::test
