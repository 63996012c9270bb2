/*
 * Runs the real game board in a headless world and plays it through queued pointer events. The
 * constructor resets the game's global state, installs the sandbox's hooks and a recording audio,
 * then makes the world; the destructor undoes this. A test adds a level, starts it with StartGame
 * or StartOnRows, steps frames and presses cells. The board does not exist until the scene has
 * loaded and a frame has run, so calls that go through board() must come after that.
 */
#include "tests/support/board/BoardSandbox.h"

#include "app/GameComponents.h"
#include "board/BoardHooks.h"
#include "board/CustomGameScript.h"
#include "board/NormalBoardInit.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/RecordingAudio.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/AudioMgr.h"
#include "foundation/T.h"
#include "screen/GUIManager.h"
#include "tests/support/board/Groups.h"

namespace mz::test {

void BoardSandbox::RegisterComponents() {
    // The static's initialiser runs once in the process, so further sandboxes do not register the
    // components again.
    static const bool done = [] {
        RegisterGameComponents(ComponentRegistry::Global());
        return true;
    }();
    (void)done;
}

BoardSandbox::BoardSandbox(int screenWidth, int screenHeight)
    : BoardSandbox(WorldOptions{.steppedClock = true, .screenWidth = screenWidth, .screenHeight = screenHeight}) {}

// The globals are reset before the world exists, so that nothing in it starts from the values of
// an earlier test.
BoardSandbox::BoardSandbox(WorldOptions options) {
    RegisterComponents();
    GameManager::ResetForTesting();
    GameUtils::ResetForTesting();
    NormalBoardInit::ResetStatics();
    CustomGameScript::DEVELOPER_LEVEL.reset();
    CustomGameScript::DEVELOPER_POWERUPS.clear();
    T::Reset();
    // Each setter returns what was installed before, kept for the destructor to put back.
    previousWindows_ = BoardHooks::SetWindows(windows);
    previousTutorials_ = BoardHooks::SetTutorials(tutorials);
    auto audio = std::make_unique<RecordingAudio>();
    // The plain pointer is taken before ownership moves to Audio; OneShots reads the records
    // through it.
    audio_ = audio.get();
    Audio::Use(std::move(audio));
    world_ = std::make_unique<World>(options);
    GUIManager::Clear();
    // The sound manager of the start-up scene, which the board's scene expects.
    world_->CreateObject("AudioMgr")->AddComponent<AudioMgr>();
    AudioMgr::Instance();  // kept across the scene loads from now on
}

BoardSandbox::~BoardSandbox() {
    // The world goes first, so its objects are destroyed while the audio and the hooks they may
    // use are still installed.
    world_.reset();
    Audio::Use(nullptr);
    BoardHooks::SetWindows(std::move(previousWindows_));
    BoardHooks::SetTutorials(std::move(previousTutorials_));
    NormalBoardInit::ResetStatics();
    GameManager::ResetForTesting();
    GameUtils::ResetForTesting();
    GUIManager::Clear();
}

// Tiles are listed row by row, the first string being y = 0. The width comes from the first row,
// so all rows must be equally long. The rows "12" and "#B" give a 2 x 2 level: matchables 1 and 2,
// then a none tile and a bomb.
Constants::Level BoardSandbox::MakeLevel(int id, const std::vector<std::string>& rows, std::vector<int> colours) {
    Constants::Level level;
    level.id = id;
    level.height = static_cast<int>(rows.size());
    level.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    level.matchables = std::move(colours);
    for (const std::string& row : rows) {
        for (char c : row) {
            if (c == '.')
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_EMPTY, 0);
            else if (c == '#')
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_NONE, 0);
            else if (c == 'B')
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB, 0);
            else if (c == 'R')
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET, 0);
            else if (c == 'V')
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET, 0);
            else
                level.tiles.emplace_back(Constants::MAIN_TILE_OBJECT_MATCHABLE, c - '0');
        }
    }
    return level;
}

void BoardSandbox::AddLevel(const Constants::Level& level) {
    GameUtils::AddUpdatedLevel(level);
}

void BoardSandbox::StartGame(int levelId, bool skipOpening, std::uint32_t seed) {
    LoadGame(levelId, skipOpening, seed);
    // Frame 1: the root builds the board and queues "Start", which the bus delivers in
    // the same frame's update phase.
    Step();
}

// Starts the level, then makes the digits on the board match the rows, so the test knows each
// colour whatever the start-up made of it.
GameBoard& BoardSandbox::StartOnRows(int levelId, const std::vector<std::string>& rows, std::vector<int> colours) {
    AddLevel(MakeLevel(levelId, rows, std::move(colours)));
    StartGame(levelId);
    GameBoard& b = board();
    for (int y = 0; y < b.Grid().Height(); ++y)
        for (int x = 0; x < b.Grid().Width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const auto& r = b.GetMainTile(x, y);
            // Only 1 to 6 are forced. The record and its object each hold the colour, so both are
            // changed together.
            if (c >= '1' && c <= '6' && r->Param() != c - '0') {
                r->SetParam(c - '0');
                r->Object()->ChangeMatchableParam(c - '0');
            }
        }
    return b;
}

// The seed and the level number are set before the scene loads, so they are in place when the
// board is built. The board is not there yet on return; that takes a step.
void BoardSandbox::LoadGame(int levelId, bool skipOpening, std::uint32_t seed) {
    Random::InitState(seed);
    NormalBoardInit::LEVEL = levelId;
    if (skipOpening) {
        // The handler already set is kept and called after the texts are disabled, so a test's own
        // onGameInit still runs.
        std::function<void(GameBoard&)> previous = tutorials->onGameInit;
        tutorials->onGameInit = [previous](GameBoard& b) {
            b.DisableInitialTexts();
            if (previous) previous(b);
        };
    }
    world_->LoadScene("normal", LoadSceneMode::Single);
}

void BoardSandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_->Step(kFrame);
        // A frame has run since the release was queued, so PressCell need not add one.
        releasePending_ = false;
    }
}

// Rounds up to whole frames: 0.1 s is 6.4 frames, cut to 6; these cover only 0.09375 s, so a
// seventh is added. One second is exactly 64.
void BoardSandbox::StepSeconds(float seconds) {
    int frames = static_cast<int>(seconds / kFrame);
    if (static_cast<float>(frames) * kFrame < seconds) ++frames;
    Step(frames);
}

// Settled means the Play state and every object stable, as pieces can still move while the state
// is Play. The check comes before the step, so a board at rest uses no frame.
bool BoardSandbox::StepUntilSettled(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        const GameBoard& b = board();
        bool moving = false;
        for (const auto& record : b.Grid().Records())
            if (record && record->Object() && !record->Object()->IsStable()) moving = true;
        if (b.CurrentState() == GameBoard::GameState::Play && !moving) return true;
        Step();
    }
    return false;
}

// Holds the pointer down on a group and steps up to 16 more frames until the board enters Shuffle.
// The release is queued but not stepped, so the caller gets the board in the middle of the refill.
bool BoardSandbox::PressAGroupIntoRefill() {
    const auto group = AGroup(board());
    if (group.empty()) return false;
    world_->input().QueuePointerDown(
        0, CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
    Step();
    for (int i = 0; i < 16 && board().CurrentState() != GameBoard::GameState::Shuffle; ++i) Step();
    world_->input().QueuePointerUp(0,
                                   CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
    return board().CurrentState() == GameBoard::GameState::Shuffle;
}

NormalBoardInit* BoardSandbox::root() const {
    GameObject* o = world_->Find("/NormalGame");
    // Null until the scene with NormalGame has loaded; board() dereferences the result without a
    // check.
    return o ? o->GetComponent<NormalBoardInit>() : nullptr;
}

GameBoard& BoardSandbox::board() const {
    return *root()->gameBoard();
}

Camera* BoardSandbox::camera() const {
    return board().SceneObjects().cam.Get();
}

Vector2 BoardSandbox::CellOnScreen(float x, float y) const {
    const Vector3 at = board().GetGlobalTileCoords(x, y);
    const Vector3 screen = camera()->WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

// Down and up go into separate frames, so a tap takes two steps and the board sees the press
// before the release.
void BoardSandbox::TapScreen(const Vector2& pixels) {
    world_->input().QueuePointerDown(0, pixels);
    Step();
    world_->input().QueuePointerUp(0, pixels);
    Step();
}

void BoardSandbox::TapCell(int x, int y) {
    TapScreen(CellOnScreen(static_cast<float>(x), static_cast<float>(y)));
}

// Steps only the press and leaves the release queued, so the caller can look at the board right
// after the press frame. A release left from an earlier press gets its own frame first, or it
// would meet the new press in one frame.
void BoardSandbox::PressCell(int x, int y) {
    if (releasePending_) Step();
    const Vector2 at = CellOnScreen(static_cast<float>(x), static_cast<float>(y));
    world_->input().QueuePointerDown(0, at);
    Step();
    world_->input().QueuePointerUp(0, at);
    releasePending_ = true;
}

bool BoardSandbox::PressAGroup(int maxFrames) {
    if (releasePending_) Step();  // first, so that the group is the one the press meets
    // The shared pointers keep the pieces' records alive after the board drops them, so Gone can
    // still look at them after the press.
    std::vector<std::shared_ptr<MainTile>> group = AGroup(board());
    for (int i = 0; i < maxFrames && group.empty(); ++i) {
        Step();
        group = AGroup(board());
    }
    if (group.empty()) return false;
    PressCell(group[0]->X(), group[0]->Y());
    return Gone(board(), group);
}

// Presses the first matchable piece whose group is smaller than MIN_MATCH_TILES; false when the
// board has none.
bool BoardSandbox::PressAWrongPiece() {
    if (releasePending_) Step();
    const GameBoard& b = board();
    for (const auto& record : b.Grid().Records())
        if (BoardGrid::canTileBeMatched(record.get()) &&
            static_cast<int>(b.Grid().getMatchedGroup(record).size()) < kBoardTuning.MIN_MATCH_TILES) {
            PressCell(record->X(), record->Y());
            // Returns at once, because the press has stepped the world and the records being
            // looped over may have changed.
            return true;
        }
    return false;
}

// Waits for the state alone, so pieces may still be moving, unlike with StepUntilSettled. The
// state is read again after the last step.
bool BoardSandbox::StepUntilPlay(int maxFrames) {
    for (int i = 0; i < maxFrames && board().CurrentState() != GameBoard::GameState::Play; ++i) Step();
    return board().CurrentState() == GameBoard::GameState::Play;
}

// The clips in the order they were played, repeats included; other audio actions are left out.
std::vector<std::string> BoardSandbox::OneShots() const {
    std::vector<std::string> out;
    for (const AudioRecord& r : audio_->records())
        if (r.action == AudioAction::OneShot) out.push_back(r.clip);
    return out;
}

}  // namespace mz::test
