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

namespace {

constexpr const char* kObjectKeys[] = {"boardCont",
                                       "boardInitCont",
                                       "shakeCont",
                                       "bgCont",
                                       "bgTileCont",
                                       "mainTileCont",
                                       "fgTileCont",
                                       "selectCont",
                                       "effectHighlightCont",
                                       "effectTriggerCont",
                                       "effectsCont",
                                       "cloudCont",
                                       "tutorialHighlightCont"};
constexpr const char* kOtherKeys[] = {"bgBatcher", "bgBatcherBg", "colorCont", "cam", "boardUi"};

}  // namespace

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
    for (const char* key : kObjectKeys)
        if (params.Has(key)) paths_.emplace_back(key, params.String(key));
    for (const char* key : kOtherKeys)
        if (params.Has(key)) paths_.emplace_back(key, params.String(key));
}

void NormalBoardInit::Awake() {
    GameBoard::GameObjectParams& r = references;
    Ref<GameObject>* objects[] = {&r.boardCont,
                                  &r.boardInitCont,
                                  &r.shakeCont,
                                  &r.bgCont,
                                  &r.bgTileCont,
                                  &r.mainTileCont,
                                  &r.fgTileCont,
                                  &r.selectCont,
                                  &r.effectHighlightCont,
                                  &r.effectTriggerCont,
                                  &r.effectsCont,
                                  &r.cloudCont,
                                  &r.tutorialHighlightCont};
    for (const auto& [key, path] : paths_) {
        Transform* t = transform().Find(path);
        if (!t) {
            Log::Warning("NormalBoardInit: no object '" + path + "' for " + key);
            continue;
        }
        GameObject& o = t->gameObject();
        for (size_t i = 0; i < std::size(kObjectKeys); ++i)
            if (key == kObjectKeys[i]) *objects[i] = &o;
        if (key == "bgBatcher") r.bgBatcher = o.GetComponent<SpriteBatch>();
        if (key == "bgBatcherBg") r.bgBatcherBg = o.GetComponent<SpriteBatch>();
        if (key == "colorCont") r.colorCont = o.GetComponent<SpriteBase>();
        if (key == "cam") cam = o.GetComponent<Camera>();
        if (key == "boardUi") boardUi = o.GetComponent<NormalBoardUI>();
    }
}

void NormalBoardInit::Start() {
    GameBoard::GameObjectParams bundle = references;
    bundle.cam = Camera::Main();

    if (!GameUtils::GetLevel(LEVEL)) LEVEL = Utils::GetRandomItem(Constants::getDAILY_TOURNAMENT_LEVELS());
    // Only a challenge game counts for the accepted challenge: any other game must not
    // report the id of one played before.
    if (GAME_TYPE != Constants::GAME_TYPE_CHALLENGE) CHALLENGE_ID.clear();

    gameBoard_ = std::make_unique<GameBoard>();
    gameBoard_->Initialize(LEVEL, POWERUPS, bundle, boardUi.Get());

    const Vector2 extent = gameBoard_->GetDimensions();
    Utils::DebugLog("Dimensions: %f, %f", extent.x, extent.y);
    GUIManager* screen = GUIManager::Instance();
    const float vw = screen->VirtualWidth(), vh = screen->VirtualHeight();
    if (GameObject* init = references.boardInitCont.Get()) {
        const float z = init->transform().localPosition().z;
        init->transform().SetLocalPosition({(vw - extent.x) * 0.5f, (vh - extent.y) * -0.5f, z});
    }
    if (Camera* camera = cam.Get()) {
        const float z = camera->transform().localPosition().z;
        camera->transform().SetLocalPosition({vw * 0.5f, vh * -0.5f, z});
    }

    BoardHooks::Tutorials().OnGameInit(*gameBoard_);
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(BoardEvent("Start"));
}

void NormalBoardInit::Update() {
    if (gameBoard_) gameBoard_->Update();
}

void NormalBoardInit::FinishLose() {
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(BoardEvent("ShowSettings"));
}

void NormalBoardInit::OnApplicationPause(bool) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(BoardEvent("OnPause"));
}

void NormalBoardInit::safeDestroy() {
    Utils::DebugLog("NormalBoard.safeDestroy");
    if (gameBoard_) gameBoard_->OnDestroy();
}

}  // namespace mz
