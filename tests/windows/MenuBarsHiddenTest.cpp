// The menu's bars slide out of sight while a game runs and its end windows show: once
// hidden (here under the level-up over the game, the game's own bars gone too), no row of the screen's top and bottom
// edges shows anything of them (a strip of the top bar's back and the XP star's tip hung from the top edge), on a
// phone-shaped screen and on the desktop window's. Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/GameUtils.h"
#include "gui/SidePanelScript.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/SceneSlots.h"

namespace mz::test {
namespace {

class MenuBarsHidden : public WindowsSandbox {
protected:
    void LookAtTheEdges();
};

// The desktop window's shape in its own pixels.
class MenuBarsHiddenInTheWindow : public MenuBarsHidden {
protected:
    static void SetUpTestSuite() { kW = 450, kH = 800; }
    static void TearDownTestSuite() { kW = 720, kH = 1280; }
};

void MenuBarsHidden::LookAtTheEdges() {
    // One point short of the next level: the game ends with the level-up over the game.
    Gm().SetXp(GameUtils::GetLevelXp(Gm().Level()) - 1);
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(Press("Tournaments/Cont/Play"));
    StepSeconds(1.0f);
    ASSERT_TRUE(Press("StartGame/Cont/Play"));
    StepSeconds(4.0f);  // the game has started; the bars have slid out
    ASSERT_TRUE(GameUtils::GameActive());
    // The time-out, the offer given up: the level-up shows over the game, its own bars
    // gone too.
    sandbox.board().SetTimeLeft(0.05f);
    StepSeconds(2.5f);
    ASSERT_TRUE(Press("OutOfTurns/Cont/Screen/GiveUp/Button"));
    StepSeconds(3.0f);
    ASSERT_TRUE(IsWindowShown("LevelUp"));
    std::vector<GameObject*> bars = {world().Find("/GUIContainer/LivesCoinsBar"),
                                     world().Find("/GUIContainer/MainBottomBar")};
    for (GameObject* bar : bars) {
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->GetComponent<SidePanelScript>()->IsShown()) << bar->name();
    }
    const auto hidden = Draw("level_up_bars_hidden");
    for (GameObject* bar : bars) bar->SetActive(false);
    const auto without = Draw("level_up_without_bars");
    for (GameObject* bar : bars) bar->SetActive(true);
    // The same picture, pixel for pixel, along the top and bottom edges.
    for (int band = 0; band < 2; ++band) {
        int differing = 0, worstRow = -1;
        for (int r = 0; r < 40; ++r) {
            const int y = band == 0 ? r : kH - 1 - r;
            for (int x = 0; x < kW; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(kW) + x) * 4;
                if (std::abs(hidden[i] - without[i]) + std::abs(hidden[i + 1] - without[i + 1]) +
                        std::abs(hidden[i + 2] - without[i + 2]) >
                    6) {
                    ++differing;
                    if (worstRow < 0) worstRow = y;
                }
            }
        }
        EXPECT_EQ(differing, 0) << (band == 0 ? "the top bar" : "the bottom bar") << " shows in " << differing
                                << " pixels at the screen's edge, from row " << worstRow;
    }
}

TEST_F(MenuBarsHidden, LeaveNothingOfThemAtTheScreensEdges) {
    LookAtTheEdges();
}

TEST_F(MenuBarsHiddenInTheWindow, LeaveNothingOfThemAtTheScreensEdges) {
    LookAtTheEdges();
}

}  // namespace
}  // namespace mz::test
