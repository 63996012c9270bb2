#include "data/InitScript.h"

#include <utility>

#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteCollection.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"

namespace mz {
namespace {

InitScript::SceneLoader& sceneLoader() {
    static InitScript::SceneLoader loader;
    return loader;
}

// Seconds of each of the two timers that end the tutorial branch.
constexpr float kRemovalStep = 0.1f;

}  // namespace

void InitScript::SetSceneLoader(SceneLoader loader) {
    sceneLoader() = std::move(loader);
}

std::shared_ptr<AsyncOperation> InitScript::StartMenuLoad() {
    if (const SceneLoader& load = sceneLoader()) return load(kMenuScene);
    return World::Current().LoadSceneAsync(kMenuScene, LoadSceneMode::Additive);
}

void InitScript::Load(const ComponentParams& params) {
    cameraPath_ = params.String("camera");
    spritePath_ = params.String("sprite");
}

void InitScript::Awake() {
    SafeEventListener::Awake();
    if (!cameraPath_.empty())
        if (Transform* t = transform().Find(cameraPath_)) cam = t->gameObject().GetComponent<Camera>();
    if (!spritePath_.empty())
        if (Transform* t = transform().Find(spritePath_))
            sprite = t->gameObject().GetComponentInChildren<SpriteBase>(true);
    if (!spritePath_.empty() && !sprite) Log::Warning("InitScript: no splash sprite at '" + spritePath_ + "'");
}

void InitScript::Start() {
    INITIALIZING = true;
    ServiceHooks::Windows().ClearWindowsOpen();

    // The first access creates the store (and on a fresh install the first-run
    // profile and the device id) before the texts are read.
    MobilePrefs& prefs = MobilePrefs::Instance();
    GameData data = GameData::Deserialize(Json::Deserialize(prefs.GameDataString()));
    // Read in part (a member of the wrong kind read as its default): the record is held,
    // not replaced by what was made of it.
    if (!prefs.GameDataReadCompletely()) data.isValid = false;
    AllTournamentsData tournaments =
        AllTournamentsData::Deserialize(Json::Deserialize(prefs.AllTournamentsDataString()));
    GameManager::Instance().Init(std::move(data), std::move(tournaments));

    ServiceHooks::Connection().Synchronize();

    async = StartMenuLoad();

    GameUtils::SetGameActive(false);
    ServiceHooks::Social().InitSdk();
}

void InitScript::Update() {
    if (!async || !async->isDone) return;
    if (async->failed) Log::Error("InitScript: the scene \"menu\" did not load");
    onMenuLoaded();
    async = nullptr;
}

void InitScript::onMenuLoaded() {
    if (!valuesUpdated) {
        if (EventManager* bus = EventManager::Instance())
            bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, true));
        valuesUpdated = true;
    }
    ServiceHooks::Analytics().EnsureStarted();

    if (!SendIntoFirstGame()) {
        selfDestruct();
        return;
    }
    ThreadsafeTimer::Instance()->Later(kRemovalStep, ThreadsafeTimer::Callback::Of(this, &InitScript::onFirstDelay));
}

bool InitScript::SendIntoFirstGame() {
    if (GameManager::Instance().IsTutorialDone(Constants::TUTORIAL_FIRST_GAME)) return false;
    if (EventManager* bus = EventManager::Instance()) {
        bus->QueueEvent(WindowEvent("TournamentsStarter", "Hide", false));
        bus->QueueEvent(WindowEvent("StartGame", "Call"));
    }
    return true;
}

void InitScript::onFirstDelay() {
    ThreadsafeTimer::Instance()->Later(kRemovalStep, ThreadsafeTimer::Callback::Of(this, &InitScript::selfDestruct));
}

void InitScript::selfDestruct() {
    INITIALIZING = false;
    // The splash goes with this object; its atlas need not stay loaded for the run.
    if (SpriteBase* splash = sprite.Get(); splash && splash->collection() && !Utils::IsEditor())
        splash->collection()->UnloadTextures();
    gameObject().world().Destroy(&gameObject());
}

}  // namespace mz
