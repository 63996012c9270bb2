#pragma once
// A whole game scene headless: a stepped world (1/64 s frames) with every component
// type registered, fresh stored preferences and player state, recording stand-ins for
// the windows and tutorials, fake services, a recording audio output, and the scene
// "normal" loaded on a level. Taps go through the world's input like the mouse.
//
// Levels: the packaged ones, or a test's own through AddLevel (stored extra levels).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "engine/World.h"
#include "tests/support/FakeServices.h"
#include "tests/support/board/RecordingGameWindows.h"
#include "tests/support/board/RecordingTutorials.h"

namespace mz {
class RecordingAudio;
class Camera;
class NormalBoardInit;
}  // namespace mz

namespace mz::test {

class BoardSandbox {
public:
    // 1/64 s: exact in a float.
    static constexpr float kFrame = 1.0f / 64.0f;

    explicit BoardSandbox(int screenWidth = 720, int screenHeight = 1280);
    // A world of the caller's choosing (a window's size, a real clock).
    explicit BoardSandbox(WorldOptions options);
    ~BoardSandbox();
    BoardSandbox(const BoardSandbox&) = delete;
    BoardSandbox& operator=(const BoardSandbox&) = delete;

    // Every component type of the game, once per process.
    static void RegisterComponents();

    // A level of the test's own: rows of layout entries given as text, one character
    // per cell: '.' a hole (MAIN_TILE_OBJECT_EMPTY), '#' no cell (MAIN_TILE_OBJECT_NONE),
    // '1'..'6' a piece of that colour, '0' a random colour, 'B' a bomb booster,
    // 'R' a rocket, 'V' a vertical rocket.
    static Constants::Level MakeLevel(int id, const std::vector<std::string>& rows, std::vector<int> colours = {1, 2});
    static void AddLevel(const Constants::Level& level);

    // Seeds the engine's generator, loads "normal" on the level and steps until the
    // board is built and has taken its "Start". With skipOpening the board goes straight
    // into play.
    void StartGame(int levelId, bool skipOpening = true, std::uint32_t seed = 1);
    // A game on a level of the test's own rows (MakeLevel, AddLevel, StartGame); the
    // colours stand as written even where the deal's move guarantee changed them.
    GameBoard& StartOnRows(int levelId, const std::vector<std::string>& rows, std::vector<int> colours);
    // The same without stepping: the scene is loaded and starts in the next frame.
    void LoadGame(int levelId, bool skipOpening = true, std::uint32_t seed = 1);
    void Step(int frames = 1);
    // Frames for at least `seconds` of frame time.
    void StepSeconds(float seconds);
    // Steps until the board is back in Play with nothing moving (at most `maxFrames`).
    bool StepUntilSettled(int maxFrames = 600);

    // Presses a group of three or more and steps into its refill (the pieces above it
    // falling); false when the board has no group or the refill does not come.
    bool PressAGroupIntoRefill();

    // A tap on the cell's centre through the world's input (down this frame, up the next).
    void TapCell(int x, int y);
    // The press of a tap alone: down and one frame stepped, in which the board takes the
    // tap at the end of its update; the release comes with the next frame stepped (a
    // release still waiting from the last press takes a frame of its own first).
    void PressCell(int x, int y);
    // Presses a group of three or more as soon as one stands still (stepping at most
    // `maxFrames` for it); true when its pieces left the board in that frame.
    bool PressAGroup(int maxFrames = 64);
    // Presses a still coloured piece whose group is too small: a wrong tap. False when
    // the board has none.
    bool PressAWrongPiece();
    // Steps until the board is back in Play (at most `maxFrames`), not a frame more: the
    // series' pause runs from the next frame on.
    bool StepUntilPlay(int maxFrames = 600);
    void TapScreen(const Vector2& pixels);
    Vector2 CellOnScreen(float x, float y) const;

    GameBoard& board() const;
    NormalBoardInit* root() const;
    Camera* camera() const;
    World& world() { return *world_; }
    RecordingAudio& audio() { return *audio_; }
    // Sounds played as one-shots since the last Clear of the audio, by clip name.
    std::vector<std::string> OneShots() const;

    std::shared_ptr<RecordingGameWindows> windows = std::make_shared<RecordingGameWindows>();
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>();
    FakeServices services;

private:
    StoreSandbox store_;
    FixedClock clock_{1700000000};
    std::unique_ptr<World> world_;
    RecordingAudio* audio_ = nullptr;
    std::shared_ptr<IGameWindows> previousWindows_;
    std::shared_ptr<IBoardTutorials> previousTutorials_;
    bool releasePending_ = false;
};

}  // namespace mz::test
