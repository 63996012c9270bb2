// At every overlay step of the first game, the frenzy game, the potion's window and game
// steps and the hub's tutorial: the back key (in a game the pause window, resumed or quit;
// on a window the window hides and opens again) and repeated presses (Continue, the
// highlighted group, Play). Afterwards the tutorial still ends (a quit game's tutorial
// starts again at its next game), each action went once, and no step's overlay stood over
// another screen on the way. The menu's tutorial windows (the lives refill, the team
// choice) are pressed twice too, and what follows them shows once, over its own window.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardHooks.h"
#include "board/GameBoard.h"
#include "board/MainTile.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/TutorialCreature.h"
#include "windows/WindowsComponents.h"

namespace mz::test {
namespace {

using C = Constants;

enum class Disturb { PauseResume, PauseQuit, BackAndReopen, PressTwice };

struct Flow {
    const char* name;
    int tutorial;
    std::vector<int> done;  // before the run
    int level;              // the player's level; 0: the potion's unlock level
    bool firstStart;
    std::vector<std::string> steps;  // the texts of its steps, in order (the first words suffice)
    std::vector<bool> inGame;        // per step: a board step
};

const std::vector<int> kHub = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW,
                               C::TUTORIAL_OUT_OF_LIVES};

const std::vector<Flow>& flows() {
    static const std::vector<Flow> all = {
        {"FirstGame",
         C::TUTORIAL_FIRST_GAME,
         {},
         1,
         true,
         {"Tap to remove", "Well done! The group", "Awesome!", "Amazing!"},
         {true, true, true, true}},
        {"Frenzy",
         C::TUTORIAL_FISH_FRENZY,
         {C::TUTORIAL_FIRST_GAME},
         1,
         false,
         {"Remove gems quickly", "Pay attention", "Can you hear it?", "Almost there...",
          "The Marlop Frenzy is active!"},
         {true, true, true, true, true}},
        {"Potion",
         C::TUTORIAL_POWERUP_POTION,
         kHub,
         0,
         false,
         {"Buy power-ups", "Let's buy a Potion", "Well done! Let's try it out!", "Tap a group with the Potion",
          "More potions will appear"},
         {false, false, false, true, true}},
        {"Hub",
         C::TUTORIAL_TOURNAMENTS_WINDOW,
         {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_OUT_OF_LIVES},
         1,
         false,
         {"Compete with friends", "Win the tournament", "...or collect up to"},
         {false, false, false}},
    };
    return all;
}

struct Case {
    int flow;
    int step;
    Disturb disturb;
};

std::string Name(const Case& c) {
    static const char* const kDisturb[] = {"PauseResume", "PauseQuit", "BackAndReopen", "PressTwice"};
    return std::string(flows()[static_cast<size_t>(c.flow)].name) + "Step" + std::to_string(c.step + 1) +
           kDisturb[static_cast<int>(c.disturb)];
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (size_t f = 0; f < flows().size(); ++f) {
        const Flow& flow = flows()[f];
        for (size_t s = 0; s < flow.steps.size(); ++s) {
            const int fi = static_cast<int>(f), si = static_cast<int>(s);
            if (flow.inGame[s]) {
                for (Disturb d : {Disturb::PauseResume, Disturb::PauseQuit, Disturb::PressTwice})
                    out.push_back({fi, si, d});
            } else {
                for (Disturb d : {Disturb::BackAndReopen, Disturb::PressTwice}) out.push_back({fi, si, d});
            }
        }
    }
    return out;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

class Disturbance : public TutorialSandbox, public ::testing::WithParamInterface<Case> {
protected:
    const Flow& flow = flows()[static_cast<size_t>(GetParam().flow)];

    Disturbance() {
        InstallGameWindowCalls();
        firstStart = flows()[static_cast<size_t>(GetParam().flow)].firstStart;
        wayOn.insert(wayOn.end(), {{"StartGame", "StartGame/Cont/Play"}, {"Tournaments", "Tournaments/Cont/Play"}});
    }
    void Prepare(GameData& profile) override {
        const Flow& f = flows()[static_cast<size_t>(GetParam().flow)];
        profile.tutorialsDone = f.done;
        profile.level = f.level > 0 ? f.level : GameUtils::GetPowerup(C::POWERUP_POTION)->unlockLevel;
        profile.coins = 40;
    }

    // The shown step's text, on one line; "" when none is up.
    std::string StepText() {
        GUITutorialCont* overlay = GUITutorialCont::Instance();
        const GUITutorialCont::StepRequest* step = overlay ? overlay->ShownStep() : nullptr;
        return step ? OneLine(step->text) : "";
    }
    bool AtStep(size_t i) { return StepText().rfind(flow.steps[i], 0) == 0; }
    // The way into the flow's first screen.
    void Begin() {
        if (flow.tutorial == C::TUTORIAL_TOURNAMENTS_WINDOW)
            Queue(WindowEvent("Tournaments", "Show"));
        else if (!flow.firstStart)
            Queue(WindowEvent("StartGame", "Call"));
        Step(2);
    }

    // Frames on which a step's character stood over a screen other than its own: a board
    // step's with no game running, a window step's with its window hidden (one frame of
    // each is the overlay's own reaction time).
    int strayFrames = 0;
    int stray_ = 0;
    void WatchForStrays() {
        everyFrame = [this] {
            GUITutorialCont* overlay = GUITutorialCont::Instance();
            const TutorialCreature* c = overlay->tutorialCreature();
            const GUITutorialCont::StepRequest* step = overlay->ShownStep();
            bool stray = false;
            if (c && !c->IsRemoving() && step) {
                if (step->inGame) stray = !GameRunning();
                if (!step->window.empty()) stray = !Shown(step->window);
            }
            stray_ = stray ? stray_ + 1 : 0;
            if (stray_ > 1) ++strayFrames;
        };
    }

    void PressTwice(size_t i) {
        GameObject* cont = world().Find("/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature");
        const TutorialCreature* c = GUITutorialCont::Instance()->tutorialCreature();
        if (c && c->buttonTextCont->activeSelf()) {
            ASSERT_NE(cont, nullptr);
            const std::string button =
                "/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Button/Continue";
            Click(button);
            Step();
            if (Find(button)) Click(button);
            Step();
            return;
        }
        if (flow.inGame[i]) {
            // The guided group, its first cell twice in a row.
            const GameBoard& board = sandbox.board();
            ASSERT_TRUE(board.HighlightedTiles() && !board.HighlightedTiles()->empty());
            const auto& tile = board.HighlightedTiles()->front();
            const int x = tile->X(), y = tile->Y();
            sandbox.TapCell(x, y);
            Step();
            sandbox.TapCell(x, y);
            Step();
            return;
        }
        // The step that waits for Play.
        if (StepText().rfind("Well done! Let's try it out!", 0) == 0) {
            Click("/GUIContainer/GUIWindowContainer/StartGame/Cont/Play");
            Step();
            Click("/GUIContainer/GUIWindowContainer/StartGame/Cont/Play");
            Step();
        }
    }
};

TEST_P(Disturbance, TheTutorialStillEndsEachActionGoesOnceAndNoOverlayStrays) {
    const Case& c = GetParam();
    const size_t i = static_cast<size_t>(c.step);
    Begin();
    WatchForStrays();
    ASSERT_TRUE(PlayUntil([&] { return AtStep(i); }, 60)) << "the step never came; shown: " << StepText();
    // The player waits for the step's character.
    StepSeconds(0.6f);
    ASSERT_NE(GUITutorialCont::Instance()->tutorialCreature(), nullptr);
    const int livesBefore = Gm().Lives();
    bool quit = false;
    switch (c.disturb) {
        case Disturb::PauseResume:
        case Disturb::PauseQuit:
            BackKey();
            StepSeconds(1);
            ASSERT_TRUE(Shown("GamePaused"));
            if (c.disturb == Disturb::PauseResume) {
                Click("/GUIContainer/GUIWindowContainer/GamePaused/Cont/Resume");
                StepSeconds(1);
                EXPECT_FALSE(Shown("GamePaused"));
                EXPECT_TRUE(AtStep(i));
            } else {
                Click("/GUIContainer/GUIWindowContainer/GamePaused/Cont/Quit");
                StepSeconds(1.5f);
                ASSERT_FALSE(GameRunning());
                EXPECT_EQ(GUITutorialCont::Instance()->tutorialCreature(), nullptr);
                EXPECT_FALSE(Gm().IsTutorialDone(flow.tutorial));
                quit = true;
                // The next game: the tutorial's game again.
                Queue(WindowEvent("StartGame", "Call"));
            }
            break;
        case Disturb::BackAndReopen:
            BackKey();
            StepSeconds(1);
            // The hub is the menu's home: the back key leaves it, and its step, where they are.
            if (flow.tutorial == C::TUTORIAL_TOURNAMENTS_WINDOW) {
                EXPECT_TRUE(AtStep(i)) << StepText();
            } else {
                EXPECT_EQ(GUITutorialCont::Instance()->tutorialCreature(), nullptr);
            }
            Begin();
            StepSeconds(1);
            if (flow.tutorial != C::TUTORIAL_TOURNAMENTS_WINDOW) {
                EXPECT_TRUE(AtStep(i)) << StepText();
            }
            break;
        case Disturb::PressTwice:
            PressTwice(i);
            break;
    }
    // Until the tutorial is done and its game (the hub's: the one its play press starts)
    // has ended with a result.
    auto over = [&] {
        return Gm().IsTutorialDone(flow.tutorial) && !GameRunning() &&
               Actions(C::ACTION_GAME_COMPLETED).size() + (quit ? 1 : 0) >= Actions(C::ACTION_GAME_STARTED).size();
    };
    ASSERT_TRUE(PlayUntil(over, 180)) << "shown: " << StepText();
    StepSeconds(1.5f);

    EXPECT_EQ(strayFrames, 0);
    const auto done = Actions(C::ACTION_TUTORIAL_DONE);
    EXPECT_EQ(
        std::count_if(done.begin(), done.end(), [&](const ActionData& a) { return a.intParam1 == flow.tutorial; }), 1);
    // One life and one start per game; every game that was not quit sent its result once.
    const size_t started = Actions(C::ACTION_GAME_STARTED).size();
    const size_t completed = Actions(C::ACTION_GAME_COMPLETED).size();
    EXPECT_EQ(completed + (quit ? 1 : 0), started);
    if (flow.tutorial != C::TUTORIAL_TOURNAMENTS_WINDOW) {
        EXPECT_GE(started, 1u);
    }
    EXPECT_LE(Gm().Lives(), livesBefore);
    // Nothing of the tutorial is left over the screen it ended on.
    const TutorialCreature* left = GUITutorialCont::Instance()->tutorialCreature();
    if (left && !left->IsRemoving()) {
        const GUITutorialCont::StepRequest* step = GUITutorialCont::Instance()->ShownStep();
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->inGame ? GameRunning() : Shown(step->window)) << StepText();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, Disturbance, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return Name(info.param); });

// A tutorial window of the menu, its buttons pressed twice: in one frame, or a frame apart
// (the window still sliding out), the second time perhaps the other button.
struct WindowPress {
    const char* name;
    int tutorial;
    std::vector<int> done;
    int level;
    int lives;
    const char* window;
    std::string first, second;  // the buttons, under the window's container
    bool sameFrame;
    const char* follows;  // the start of the step shown next, over the hub; "": none
};

void PrintTo(const WindowPress& c, std::ostream* os) {
    *os << c.name;
}

std::vector<WindowPress> windowPresses() {
    const std::vector<int> lives = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW};
    const std::vector<int> team = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW,
                                   C::TUTORIAL_CHALLENGES, C::TUTORIAL_OUT_OF_LIVES};
    const std::string refill = "LivesWindowTutorial/Cont/Refill", red = "TutorialSelectTeam/Cont/Red/Join",
                      blue = "TutorialSelectTeam/Cont/Blue/Join";
    const char* teamTab = "Play Tournament or Challenge games";
    return {
        {"RefillSameFrame", C::TUTORIAL_OUT_OF_LIVES, lives, 1, 0, "LivesWindowTutorial", refill, refill, true, ""},
        {"RefillFrameApart", C::TUTORIAL_OUT_OF_LIVES, lives, 1, 0, "LivesWindowTutorial", refill, refill, false, ""},
        {"RedTwice", C::TUTORIAL_TEAM_BATTLE, team, C::TEAM_BATTLE_FROM_LEVEL, 3, "TutorialSelectTeam", red, red, false,
         teamTab},
        {"BlueThenRed", C::TUTORIAL_TEAM_BATTLE, team, C::TEAM_BATTLE_FROM_LEVEL, 3, "TutorialSelectTeam", blue, red,
         false, teamTab},
        {"RedThenBlueSameFrame", C::TUTORIAL_TEAM_BATTLE, team, C::TEAM_BATTLE_FROM_LEVEL, 3, "TutorialSelectTeam", red,
         blue, true, teamTab},
    };
}

class WindowPressedTwice : public TutorialSandbox, public ::testing::WithParamInterface<WindowPress> {
protected:
    WindowPressedTwice() { firstStart = false; }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = GetParam().done;
        profile.level = GetParam().level;
        profile.lives = GetParam().lives;
        profile.gems = 3;
    }
};

TEST_P(WindowPressedTwice, TheTutorialEndsOnceAndWhatFollowsShowsOnceOverTheHub) {
    const WindowPress& c = GetParam();
    GUIUtils::ShowTournaments(false, false);
    StepSeconds(1.5f);  // the window is in, the refill's gift of diamonds has come
    ASSERT_TRUE(Shown(c.window));
    const int gems = Gm().Gems();
    const size_t teamsBefore = Actions(C::ACTION_SELECT_TEAM_BATTLE_TEAM).size();

    // The step that follows shows on every frame from the first press on over its own
    // window, never over another, and never comes twice.
    std::vector<std::string> shownSteps;
    int stray = 0;
    auto watch = [&] {
        GUITutorialCont* overlay = GUITutorialCont::Instance();
        const TutorialCreature* creature = overlay->tutorialCreature();
        const GUITutorialCont::StepRequest* step = overlay->ShownStep();
        if (!creature || creature->IsRemoving() || !step) return;
        if (shownSteps.empty() || shownSteps.back() != step->text) shownSteps.push_back(step->text);
        if (!step->window.empty() && !Shown(step->window)) ++stray;
    };
    Click(std::string(kWindows) + c.first);
    if (!c.sameFrame) {
        Step();
        watch();
    }
    if (Find(std::string(kWindows) + c.second)) Click(std::string(kWindows) + c.second);
    for (int frame = 0; frame < 180; ++frame) {  // 3 s
        Step();
        watch();
    }
    EXPECT_FALSE(Shown(c.window));

    const auto done = Actions(C::ACTION_TUTORIAL_DONE);
    EXPECT_EQ(std::count_if(done.begin(), done.end(), [&](const ActionData& a) { return a.intParam1 == c.tutorial; }),
              1);
    EXPECT_EQ(CountVerb(std::string(c.window) + "/Hide"), 1);
    EXPECT_TRUE(Shown("Tournaments"));
    if (c.tutorial == C::TUTORIAL_OUT_OF_LIVES) {
        // One refill, charged once.
        EXPECT_EQ(Gm().Lives(), Gm().MaxLives());
        EXPECT_EQ(Gm().Gems(), gems - 9);
    } else {
        // The first press chose the team, and only it was sent.
        const int chosen =
            c.first.find("/Red/") != std::string::npos ? C::TEAM_BATTLE_TEAM_RED : C::TEAM_BATTLE_TEAM_BLUE;
        const auto teams = Actions(C::ACTION_SELECT_TEAM_BATTLE_TEAM);
        ASSERT_EQ(teams.size(), teamsBefore + 1);
        EXPECT_EQ(teams.back().intParam1, chosen);
        EXPECT_EQ(Gm().TeamBattleTeam(), chosen);
    }
    EXPECT_EQ(stray, 0);
    if (*c.follows) {
        ASSERT_EQ(shownSteps.size(), 1u);
        EXPECT_EQ(OneLine(shownSteps[0]).rfind(c.follows, 0), 0u) << shownSteps[0];
    } else {
        EXPECT_TRUE(shownSteps.empty()) << shownSteps.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, WindowPressedTwice, ::testing::ValuesIn(windowPresses()),
                         [](const ::testing::TestParamInfo<WindowPress>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mz::test
