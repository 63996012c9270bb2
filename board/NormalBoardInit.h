#pragma once
// The root of the board scene "normal". Its statics carry the next game's parameters
// from the windows into the scene. When the scene starts it builds the game's
// GameBoard from them (a level the tables do not know becomes a random daily level),
// centres the board and the camera on the virtual screen, calls the tutorials' game
// start hook and queues BoardEvent "Start"; then it advances the board once per frame
// (its Update). On destruction outside shutdown it takes the board off the event bus.
//
// Parameters name the scene objects by path from this object: "boardCont",
// "boardInitCont", "shakeCont", "bgCont", "bgTileCont", "mainTileCont", "fgTileCont",
// "selectCont", "effectHighlightCont", "effectTriggerCont", "effectsCont", "cloudCont",
// "tutorialHighlightCont", "bgBatcher", "bgBatcherBg" (objects with a SpriteBatch),
// "colorCont" (an object with a sprite), "cam" (the scene camera's object), "boardUi"
// (the HUD's object).

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/SafeDestroyScript.h"

namespace mz {

class Camera;
class NormalBoardUI;

class NormalBoardInit : public SafeDestroyScript {
public:
    // --- the next game's parameters (process-wide, set before "normal" is loaded) ---
    static inline int LEVEL = 1;
    static inline std::vector<int> POWERUPS;
    static inline int NUM_POWERUPS = 0;
    static inline int GAME_TYPE = 0;  // Constants::GAME_TYPE_
    static inline std::string CHALLENGE_ID;
    static inline bool UPDATE_SCORE_SERVER = true;
    static inline int LAST_TOURNAMENT_SCORE = 0;

    // Back to the defaults (tests; a fresh process starts with them).
    static void ResetStatics();

    GameBoard::GameObjectParams references;  // resolved when the object wakes
    Ref<Camera> cam;
    Ref<NormalBoardUI> boardUi;

    // The game of this scene; null before the start and when the build failed.
    GameBoard* gameBoard() const { return gameBoard_.get(); }

    // Triggers BoardEvent "ShowSettings" (no listener acts on it).
    void FinishLose();

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void safeDestroy() override;

private:
    ScenePaths paths_;
    std::unique_ptr<GameBoard> gameBoard_;
};

}  // namespace mz
