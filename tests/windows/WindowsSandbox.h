#pragma once
// The game windows in the packaged menu scene, headless: the board's sandbox (every
// component type, fresh stored preferences, fake services, a stepped clock), the window
// framework's fakes, the game windows behind the board's hook, a seeded profile, and a
// recorder of the window events. Buttons are pressed through their scene bindings, by
// the mouse (a tap through the GUI camera) or with the back key; pictures are drawn with
// the software renderer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "data/ActionData.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz::test {

class WindowsSandbox : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;  // the sandbox's fixed clock
    // The screen in pixels; a suite may draw at another size (set before its tests start).
    static inline int kW = 720, kH = 1280;

    BoardSandbox sandbox{kW, kH};
    GuiFakes gui;
    WindowLog log;

    WindowsSandbox();
    ~WindowsSandbox() override;

    // A level-8 player with 1000 coins, 20 gems, 3 of 5 lives, every power-up's tutorial
    // done and no stock; then the menu scene, settled.
    void SetUp() override;

    void Step(int frames = 1) { sandbox.Step(frames); }
    void StepSeconds(float seconds) { sandbox.StepSeconds(seconds); }
    World& world() { return sandbox.world(); }
    GameManager& Gm();

    GameObject* Find(const std::string& path);
    std::string TextOf(const std::string& path);
    bool Active(const std::string& path);
    // Presses the button at `path` through its binding (as a click does); false when it
    // is not there or not active.
    bool Press(const std::string& path);
    // A mouse click on the object's centre: down this frame, up the next.
    void Click(const std::string& path);
    // The back key, pressed for one frame.
    void BackKey();
    void Queue(WindowEvent e);
    // ("name", "Show") with the result as its obj, queued.
    void ShowWith(const std::string& window, const GameBoard::GameResult& result);

    // The server actions queued so far with this code.
    std::vector<ActionData> Actions(int code) const;
    int CountVerb(const std::string& nameSlashVerb) const;
    // A finished game's result with its own statistics object.
    static GameBoard::GameResult Result(int score, int coins = 30, int xp = 20);

    // Draws the frame; written to $MZ_SHOT_DIR/<test>_<tag>.png when that is set.
    std::vector<std::uint8_t> Draw(const std::string& tag);
    Color32 PixelAt(const std::vector<std::uint8_t>& px, const std::string& path, Vector2 offset = {0, 0});
    using ScreenBox = test::ScreenBox;
    // Where the object's mesh lands on the screen, through the GUI camera.
    ScreenBox BoxOf(const std::string& path);

    static constexpr const char* kWindows = "/GUIContainer/GUIWindowContainer/";

private:
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<RenderSystem> renderer_;
};

}  // namespace mz::test
