// The order of layers, by pixels: for each pair, what must be in front looks the same
// with what must be behind it on screen as without it (the menu's message ticker over a
// window, the connection badge over the start window and clear of every window's close
// button, a window over the game's hint
// outlines and power-up icons). Frames are written as PNGs when MZ_SHOT_DIR names a
// folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "board/GameBoard.h"
#include "data/GameUtils.h"
#include "engine/render/Camera.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "gui/ConnectionStateScript.h"
#include "gui/GuiHooks.h"
#include "gui/MessageTicker.h"
#include "tests/support/Pixels.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/SceneSlots.h"

namespace mz::test {
namespace {

constexpr int kScreenW = 720, kScreenH = 1280;  // the sandbox's screen

Color32 Average(const std::vector<std::uint8_t>& px, Vector2 at) {
    return FrameView{px, kScreenW, kScreenH}.Average(at, 3);
}

// The share of pixels in a box round a screen point that differ between two frames.
double Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Vector2 at, int halfW,
               int halfH) {
    int n = 0, changed = 0;
    for (int dy = -halfH; dy <= halfH; ++dy)
        for (int dx = -halfW; dx <= halfW; ++dx) {
            const int x = static_cast<int>(at.x) + dx, y = kScreenH - 1 - (static_cast<int>(at.y) + dy);
            if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) continue;
            const size_t i = (static_cast<size_t>(y) * kScreenW + static_cast<size_t>(x)) * 4;
            ++n;
            changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60;
        }
    return n ? static_cast<double>(changed) / n : 1.0;
}

class LayerOrder : public WindowsSandbox {
protected:
    void SetUp() override {
        WindowsSandbox::SetUp();
        GuiHooks::SetBoard(nullptr);
    }
    Vector2 OnScreen(const std::string& path) {
        GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const Vector3 s = world()
                              .Find("/GUIContainer/GUICamera")
                              ->GetComponent<Camera>()
                              ->WorldToScreenPoint(o->transform().position());
        return {s.x, s.y};
    }
    void StartAGame() {
        Queue(WindowEvent("StartGame", "Call"));
        StepSeconds(1.0f);
        ASSERT_TRUE(Press("StartGame/Cont/Play"));
        StepSeconds(4.0f);
        ASSERT_TRUE(GameUtils::GameActive());
    }
};

TEST_F(LayerOrder, TheTickerDrawsOverTheWindowsItSpeaksFor) {
    const Vector2 band = OnScreen("/GUIContainer/MessageTicker/Band");
    MessageTicker::ShowMessage("Not available");
    StepSeconds(0.5f);
    const auto alone = Draw("ticker_alone");
    // The ticker's line after a tap on the starter window's coins "+" must be seen.
    Queue(WindowEvent("TournamentsStarter", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(IsWindowShown("TournamentsStarter"));
    MessageTicker::ShowMessage("Not available");
    StepSeconds(0.5f);
    const auto over = Draw("ticker_over_starter");
    // The line's letters read the same: the band is in front of the window.
    EXPECT_LT(Changed(alone, over, band, 200, 20), 0.1);
}

TEST_F(LayerOrder, TheConnectionBadgeDrawsOverTheStartWindow) {
    GameObject* cont = Find("/GUIContainer/ConnectionState/Cont");
    ASSERT_NE(cont, nullptr);
    EventManager::Instance()->QueueEvent(ConnectionStateEvent(ConnectionStateEvent::STATE_CONNECTING));
    StepSeconds(1.0f);
    const Vector2 badge = OnScreen("/GUIContainer/ConnectionState/Cont/Back");
    const auto alone = Draw("badge_alone");
    Queue(WindowEvent("StartGame", "Call"));
    StepSeconds(1.0f);
    ASSERT_TRUE(IsWindowShown("StartGame"));
    const auto over = Draw("badge_over_start");
    // The badge reads the same; the window's close button does not cover it.
    EXPECT_LT(Changed(alone, over, badge, 16, 16), 0.1);
}

// The badge keeps out of the windows' way: each window's close button looks the same
// whether the badge is showing or not, and no window hides the badge.
TEST_F(LayerOrder, TheConnectionBadgeCoversNoWindowsCloseButton) {
    struct Case {
        const char* window;
        const char* verb;
        bool withResult;  // opened with a finished game's result
    };
    const Case cases[] = {{"StartGame", "Call", false},   {"LevelUp", "Show", true},
                          {"OutOfTurns", "Show", true},   {"LivesWindow", "Show", false},
                          {"WheelWindow", "Show", false}, {"SettingsWindow", "Show", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        WindowEvent open(c.window, c.verb);
        if (c.withResult) open.obj = Result(100, 0, 0);
        Queue(std::move(open));
        StepSeconds(1.0f);
        ASSERT_TRUE(IsWindowShown(c.window));
        const Vector2 close = OnScreen(std::string(kWindows) + c.window + "/Cont/Close");
        EventManager::Instance()->QueueEvent(ConnectionStateEvent(ConnectionStateEvent::STATE_CONNECTING));
        StepSeconds(1.0f);
        const Vector2 badge = OnScreen("/GUIContainer/ConnectionState/Cont/Back");
        const auto with = Draw(std::string(c.window) + "_badge");
        // The same frame without the badge (the scenery's fish swim on between frames).
        GameObject* shown = Find("/GUIContainer/ConnectionState");
        ASSERT_NE(shown, nullptr);
        shown->SetActive(false);
        const auto before = Draw(std::string(c.window) + "_no_badge");
        shown->SetActive(true);
        EXPECT_LT(Changed(before, with, close, 30, 30), 0.02) << "the close button is covered";
        EXPECT_GT(Changed(before, with, badge, 14, 14), 0.3) << "the badge is seen over the window";
        EventManager::Instance()->QueueEvent(ConnectionStateEvent(ConnectionStateEvent::STATE_CONNECTED));
        Queue(WindowEvent(c.window, "Hide"));
        StepSeconds(3.0f);
    }
}

TEST_F(LayerOrder, AWindowOverTheGameHidesTheBoardsHintOutlines) {
    StartAGame();
    GameBoard& board = sandbox.board();
    board.SetTimeActive(false);
    Queue(WindowEvent("GamePaused", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(IsWindowShown("GamePaused"));
    const Vector2 middle = OnScreen("GamePaused/Cont");
    const auto plain = Draw("paused");
    // A hint outline on every piece, drawn in front of the pieces.
    int hints = 0;
    for (const auto& record : board.Grid().Records())
        if (BoardGrid::canTileBeMatched(record.get()) && record->Object()) {
            record->Object()->AddHint();
            ++hints;
        }
    ASSERT_GT(hints, 20);
    Step();
    const auto hinted = Draw("paused_with_hints");
    // Over the window's panel nothing changes; beside it, the outlines are seen.
    int changed = 0, points = 0;
    for (int dy = -180; dy <= 180; dy += 45)
        for (int dx = -220; dx <= 220; dx += 44) {
            const Vector2 at{middle.x + static_cast<float>(dx), middle.y + static_cast<float>(dy)};
            ++points;
            if (Distance(Average(plain, at), Average(hinted, at)) > 12) ++changed;
        }
    EXPECT_EQ(changed, 0) << "of " << points << " points on the pause window, these show the hints";
    EXPECT_NE(plain, hinted) << "the outlines are drawn where no window covers the board";
}

}  // namespace
}  // namespace mz::test
