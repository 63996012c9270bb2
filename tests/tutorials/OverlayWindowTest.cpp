// A new player's first launch in a real window on a virtual X display, every press a click
// through the window system (xdotool): the first tutorial game played by clicking the
// highlighted group of each step and the bubble's Continue, its results window's Play,
// and the frenzy tutorial's game starting with its first bubble. Skipped, saying why, only
// when Xvfb or xdotool is missing. Frames are written as PNGs when MZ_SHOT_DIR names a
// folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/BoardHooks.h"
#include "board/GameBoard.h"
#include "board/MainTile.h"
#include "board/NormalBoardInit.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/MenuWindow.h"
#include "tests/support/Pixels.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/GameWindow.h"
#include "tests/support/board/X11Window.h"
#include "tests/tutorials/BubbleText.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/GameEndedTutorialWindow.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialService.h"
#include "windows/ResultLedger.h"
#include "windows/SceneSlots.h"
#include "windows/WindowsComponents.h"

namespace mz::test {
namespace {

class OverlayWindow : public MenuWindowTest {
protected:
    // The menus, the game windows and the tutorials as the game installs them.
    void SetUp() override {
        MenuWindowTest::SetUp();
        if (!Opened()) return;
        GUITutorials::Reset();
        tutorials_ = std::make_shared<TutorialService>();
        previousBoard_ = BoardHooks::SetTutorials(tutorials_);
        previousGui_ = GuiHooks::SetTutorials(tutorials_);
    }
    void TearDown() override {
        if (!x11_.shell()) return;
        BoardHooks::SetTutorials(previousBoard_);
        GuiHooks::SetTutorials(previousGui_);
        GUITutorials::Reset();
        MenuWindowTest::TearDown();
    }

    // The object's place (moved by `offset` world units) on the screen, origin bottom left.
    Vector2 OnScreen(GameObject& o, Vector2 offset = {0, 0}) {
        Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(o.transform().position() + Vector3(offset.x, offset.y, 0));
        return {s.x, s.y};
    }
    void ClickOn(const std::string& path) {
        GameObject* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        ClickPixel(OnScreen(*o));
    }
    // The last frame presented; written to $MZ_SHOT_DIR/overlay_window_<tag>.png when set.
    std::vector<std::uint8_t> Picture(const std::string& tag) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> px = backend_->ReadScreenPixels(w, h);
        width_ = w;
        height_ = h;
        if (const char* dir = std::getenv("MZ_SHOT_DIR"))
            WritePng(std::string(dir) + "/overlay_window_" + tag + ".png", px, w, h);
        return px;
    }
    Color32 Average(const std::vector<std::uint8_t>& px, Vector2 s, int half) const {
        return FrameView{px, width_, height_}.Average(s, half);
    }

    WindowLog log_;

private:
    std::shared_ptr<TutorialService> tutorials_;
    std::shared_ptr<IBoardTutorials> previousBoard_;
    std::shared_ptr<ITutorialService> previousGui_;
    int width_ = 0, height_ = 0;
};

TEST_F(OverlayWindow, AFirstLaunchPlaysTheFirstTutorialGameByItsHighlightsToItsResultsAndTheFrenzy) {
    // A first launch: nothing stored, a new player's profile; the menu loads and, as the
    // start-up does for a player before the first game, asks for a game.
    Random::InitState(7);
    GameData profile = GameData::Default();
    profile.isValid = true;
    GameManager::Instance().Init(std::move(profile), AllTournamentsData());
    log_.Listen();
    ASSERT_TRUE(world().LoadScene("menu", LoadSceneMode::Single)) << world().lastError();
    Frames(2);
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    EventManager::Instance()->QueueEvent(WindowEvent("TournamentsStarter", "Hide", false));
    EventManager::Instance()->QueueEvent(WindowEvent("StartGame", "Call"));
    ASSERT_TRUE(Pump([&] { return InPlay(); }, 15)) << "no first game";
    GameBoard* board = &sandbox().board();
    ASSERT_EQ(board->Level()->id, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID);
    ASSERT_TRUE(Pump([] { return ShownBubbleText() == "Tap to remove a group of same colored gems."; }, 5))
        << ShownBubbleText();
    Settle(1.0);
    const auto first = Picture("first_step");
    const float clock = board->Clock().TimeLeft();

    // Three guided steps: each a click on the first highlighted cell; the group goes, the
    // next bubble comes; the clock stands still.
    const char* const next[] = {"Well done! The group needs to have 3 or more gems.",
                                "Awesome! Let's try it one more time.",
                                "Amazing! Now do this as fast as you can for 15 seconds!"};
    for (const char* text : next) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(board->HighlightedTiles() && !board->HighlightedTiles()->empty());
        const auto tile = board->HighlightedTiles()->front();
        const Vector2 at = sandbox().CellOnScreen(static_cast<float>(tile->X()), static_cast<float>(tile->Y()));
        const int score = board->Score().Points();
        ASSERT_TRUE(ClickUntil([&] { ClickPixel(at); }, [&] { return board->Score().Points() > score; }))
            << "the click on the highlighted group took nothing";
        ASSERT_TRUE(Pump([&] { return ShownBubbleText() == text; }, 10)) << "shown: " << ShownBubbleText();
        EXPECT_EQ(board->Clock().TimeLeft(), clock);
    }
    Settle(1.0);
    Picture("last_step");
    // The Continue button starts the 15 s.
    ASSERT_TRUE(
        ClickUntil([&] { ClickOn("/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Button/Continue"); },
                   [&] { return board->Clock().TimeLeft() < clock; }))
        << "Continue started nothing";
    EXPECT_EQ(GUITutorialCont::Instance()->tutorialHighlight(), nullptr);

    // The game runs out (its last seconds cut short) and the tutorial's results follow,
    // after the level-up when the game raised the level.
    board->SetTimeLeft(0.5f);
    ASSERT_TRUE(Pump([] { return IsWindowShown("GameEndedTutorial") || IsWindowShown("LevelUp"); }, 60))
        << "no results after the first game";
    if (IsWindowShown("LevelUp")) {
        ASSERT_TRUE(Pump(
            [&] { return world().Find("/GUIContainer/GUIWindowContainer/LevelUp/Cont/OK")->activeInHierarchy(); }, 10));
        Settle(1.0);
        ASSERT_TRUE(ClickUntil([&] { ClickOn("/GUIContainer/GUIWindowContainer/LevelUp/Cont/OK"); },
                               [] { return IsWindowShown("GameEndedTutorial"); }));
    }
    EXPECT_TRUE(GameManager::Instance().IsTutorialDone(Constants::TUTORIAL_FIRST_GAME));
    // Its Play comes 4.5 s after it opened (found once it is active).
    const std::string play = "/GUIContainer/GUIWindowContainer/GameEndedTutorial/Cont/Play";
    ASSERT_TRUE(Pump(
        [&] {
            GameObject* o = world().Find(play);
            return o && o->activeInHierarchy();
        },
        10))
        << "no Play on the tutorial's results";
    Settle(1.0);
    Picture("results");
    EXPECT_EQ(GUITutorialCont::Instance()->tutorialCreature(), nullptr) << "a character over the results";

    // Play: the frenzy tutorial's game, with its first bubble.
    ASSERT_TRUE(ClickUntil([&] { ClickOn("/GUIContainer/GUIWindowContainer/GameEndedTutorial/Cont/Play"); },
                           [&] { return GameUtils::GameActive(); }))
        << "the results' Play started nothing";
    ASSERT_TRUE(Pump([&] { return InPlay(); }, 15));
    EXPECT_EQ(sandbox().board().Level()->id, Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID);
    ASSERT_TRUE(Pump([] { return ShownBubbleText() == "Remove gems quickly to activate a Marlop Frenzy!"; }, 5))
        << ShownBubbleText();
    Settle(1.0);
    const auto frenzy = Picture("frenzy");
    // The bubble is on screen: light above its text (100 units up of its 150).
    GameObject* back = world().Find("/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Normal/Back");
    ASSERT_NE(back, nullptr);
    const Color32 light = Average(frenzy, OnScreen(*back, {0, 100}), 2);
    EXPECT_GT(light.r + light.g + light.b, 3 * 210) << "the bubble's back";
    const Color32 early = Average(first, OnScreen(*back, {0, 100}), 2);
    EXPECT_GT(early.r + early.g + early.b, 3 * 210) << "the first step's bubble";
}

}  // namespace
}  // namespace mz::test
