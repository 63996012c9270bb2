/*
 * Builds and runs the game of the board scene. Waking resolves the scene objects into a bundle;
 * starting settles the static parameters, creates the GameBoard from them, places board and
 * camera, and announces the game. After that the component passes each frame on to the board, and
 * pausing becomes an event on the bus. The board is owned here and is detached from its events in
 * safeDestroy.
 */
#include "board/NormalBoardInit.h"

#include "board/BoardEvent.h"
#include "board/BoardHooks.h"
#include "board/NormalBoardUI.h"
#include "data/Constants.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteBatch.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "screen/GUIManager.h"

namespace mz {

// The statics outlive the scene, so values of one game stay in force for the next unless a caller
// overwrites them or resets them here.
void NormalBoardInit::ResetStatics() {
    LEVEL = 1;
    POWERUPS.clear();
    NUM_POWERUPS = 0;
    GAME_TYPE = Constants::GAME_TYPE_TUTORIAL;
    CHALLENGE_ID.clear();
    UPDATE_SCORE_SERVER = true;
    LAST_TOURNAMENT_SCORE = 0;
}

void NormalBoardInit::Load(const ComponentParams& params) {
    // These names must match the ones bound in Awake: a new scene object needs an entry in both
    // lists.
    paths_.Read(params,
                {"boardCont", "boardInitCont", "shakeCont", "bgCont", "bgTileCont", "mainTileCont", "fgTileCont",
                 "selectCont", "effectHighlightCont", "effectTriggerCont", "effectsCont", "cloudCont",
                 "tutorialHighlightCont", "bgBatcher", "bgBatcherBg", "colorCont", "cam", "boardUi"});
}

void NormalBoardInit::Awake() {
    GameBoard::GameObjectParams& r = references;
    GameObject& o = gameObject();
    paths_.Bind(o, "boardCont", r.boardCont);
    paths_.Bind(o, "boardInitCont", r.boardInitCont);
    paths_.Bind(o, "shakeCont", r.shakeCont);
    paths_.Bind(o, "bgCont", r.bgCont);
    paths_.Bind(o, "bgTileCont", r.bgTileCont);
    paths_.Bind(o, "mainTileCont", r.mainTileCont);
    paths_.Bind(o, "fgTileCont", r.fgTileCont);
    paths_.Bind(o, "selectCont", r.selectCont);
    paths_.Bind(o, "effectHighlightCont", r.effectHighlightCont);
    paths_.Bind(o, "effectTriggerCont", r.effectTriggerCont);
    paths_.Bind(o, "effectsCont", r.effectsCont);
    paths_.Bind(o, "cloudCont", r.cloudCont);
    paths_.Bind(o, "tutorialHighlightCont", r.tutorialHighlightCont);
    paths_.Bind(o, "bgBatcher", r.bgBatcher);
    paths_.Bind(o, "bgBatcherBg", r.bgBatcherBg);
    paths_.Bind(o, "colorCont", r.colorCont);
    paths_.Bind(o, "cam", cam);
    paths_.Bind(o, "boardUi", boardUi);
}

void NormalBoardInit::Start() {
    // The board gets a copy of the bundle with the main camera filled in. The member "cam" is
    // separate and serves only for the centring below.
    GameBoard::GameObjectParams bundle = references;
    bundle.cam = Camera::Main();

    // The replacement is written back to the static, so whoever reads LEVEL later sees the level
    // that is really played.
    if (!GameUtils::GetLevel(LEVEL)) LEVEL = Utils::GetRandomItem(Constants::getDAILY_TOURNAMENT_LEVELS());
    // Only a challenge game counts for the accepted challenge: any other game must not
    // report the id of one played before.
    if (GAME_TYPE != Constants::GAME_TYPE_CHALLENGE) CHALLENGE_ID.clear();

    gameBoard_ = std::make_unique<GameBoard>();
    gameBoard_->Initialize(LEVEL, POWERUPS, bundle, boardUi.Get());

    // The dimensions are asked for after Initialize, which receives the level they depend on.
    const Vector2 extent = gameBoard_->GetDimensions();
    Utils::DebugLog("Dimensions: %f, %f", extent.x, extent.y);
    GUIManager* screen = GUIManager::Instance();
    const float vw = screen->VirtualWidth(), vh = screen->VirtualHeight();
    if (GameObject* init = references.boardInitCont.Get()) {
        const float z = init->transform().localPosition().z;
        // Half the leftover space goes on each side, and y runs downwards as negative values. A
        // virtual screen of 800 x 600 and a board of 600 x 400 give x 100 and y -100.
        init->transform().SetLocalPosition({(vw - extent.x) * 0.5f, (vh - extent.y) * -0.5f, z});
    }
    if (Camera* camera = cam.Get()) {
        const float z = camera->transform().localPosition().z;
        // The same axes put the screen's centre at (vw / 2, -vh / 2); z is kept, as for the
        // board's container.
        camera->transform().SetLocalPosition({vw * 0.5f, vh * -0.5f, z});
    }

    // The tutorials' hook is called directly and so comes before the listeners of the queued
    // "Start".
    BoardHooks::Tutorials().OnGameInit(*gameBoard_);
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(BoardEvent("Start"));
}

void NormalBoardInit::Update() {
    // No board exists until Start has created it.
    if (gameBoard_) gameBoard_->Update();
}

void NormalBoardInit::FinishLose() {
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(BoardEvent("ShowSettings"));
}

void NormalBoardInit::OnApplicationPause(bool) {
    // The flag is ignored: the event is queued for a pause and for a return alike.
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(BoardEvent("OnPause"));
}

void NormalBoardInit::safeDestroy() {
    Utils::DebugLog("NormalBoard.safeDestroy");
    // This only lets the board clean up after itself; its memory is released with the unique_ptr
    // when the component goes.
    if (gameBoard_) gameBoard_->OnDestroy();
}

}  // namespace mz
