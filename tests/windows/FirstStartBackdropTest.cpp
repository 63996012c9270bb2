// A new player's first start from the start-up scene, drawn headless: the start-up sends
// the player into the first tutorial game while its splash is still up, and the game's
// blurred backdrop, snapped as the game starts, shows the menu's scenery, not the splash.
// Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardHooks.h"
#include "data/InitScript.h"
#include "gui/BlurCameraScript.h"
#include "gui/GuiHooks.h"
#include "tests/support/Pixels.h"
#include "tests/windows/WindowsSandbox.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/TutorialService.h"

namespace mz::test {
namespace {

class FirstStart : public WindowsSandbox {
protected:
    // The tutorials as the game installs them: the start window routes the first game.
    std::shared_ptr<TutorialService> tutorials = std::make_shared<TutorialService>();
    std::shared_ptr<IBoardTutorials> previousBoard_;
    std::shared_ptr<ITutorialService> previousGui_;

    FirstStart() {
        GUITutorials::Reset();
        previousBoard_ = BoardHooks::SetTutorials(tutorials);
        previousGui_ = GuiHooks::SetTutorials(tutorials);
    }
    ~FirstStart() override {
        BoardHooks::SetTutorials(previousBoard_);
        GuiHooks::SetTutorials(previousGui_);
        GUITutorials::Reset();
    }
    // Nothing stored: the start-up scene makes the first-run profile, as on a new device.
    void SetUp() override {
        InitScript::INITIALIZING = false;
        log.Listen();
        ASSERT_TRUE(world().LoadScene("startup", LoadSceneMode::Single)) << world().lastError();
    }
};

TEST_F(FirstStart, TheFirstGamesBackdropShowsNoSplash) {
    Draw("start_up");  // the renderer the backdrop's snapshot draws with
    for (int i = 0; i < 600 && !world().Find("/NormalGame"); ++i) Step();
    ASSERT_NE(world().Find("/NormalGame"), nullptr)
        << "the first start leads into the first game; " << ::testing::PrintToString(log.Verbs());
    StepSeconds(1.0f);
    const auto* blur = world().Find("/GUIContainer/BlurCamera")->GetComponent<BlurCameraScript>();
    ASSERT_NE(blur, nullptr);
    ASSERT_TRUE(blur->IsShown());
    Draw("game");
    // The backdrop alone, the game's scene off for one picture: along the top of the
    // screen (where the splash's logo, centred on the canvas's corner, left its end) it is
    // the scenery's even water, without letters.
    GameObject* game = world().Find("/NormalGame");
    game->SetActive(false);
    const auto backdrop = Draw("backdrop");
    game->SetActive(true);
    int worst = 0, at = 0;
    for (int y = 4; y < kH / 20; ++y)
        if (const int s = FrameView{backdrop, kW, kH}.RowSpread(y, 0, kW / 3 - 1); s > worst) worst = s, at = y;
    EXPECT_LT(worst, 40) << "the backdrop's row " << at << " is uneven by " << worst;
}

}  // namespace
}  // namespace mz::test
