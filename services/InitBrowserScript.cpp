/*
 * Turns the record that the hosting page supplies into the player state and then brings up the
 * menu. Update runs it as a small state machine on two fields: while getGameData is set it retries
 * installGameData, and afterwards it watches `async`. Timer callbacks link the stages:
 * startMenuLoad fills `async`, and onMenuLoaded ends in selfDestruct either directly or through
 * onFirstDelay.
 */
#include "services/InitBrowserScript.h"

#include <memory>
#include <utility>

#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "net/ConnectionManager.h"
#include "net/SyncResult.h"
#include "services/BrowserManager.h"

namespace mz {

void InitBrowserScript::Start() {
    InitScript::INITIALIZING = true;
    ServiceHooks::Windows().ClearWindowsOpen();
    GameUtils::SetGameActive(false);
}

void InitBrowserScript::Update() {
    if (getGameData) {
        BrowserManager* bridge = BrowserManager::Instance();
        // The order of the tests matters: installGameData uses the bridge without a null check and
        // reads GAME_DATA, which needs the parameters to be there.
        if (bridge && bridge->paramsInitialized && installGameData()) {
            getGameData = false;
            ThreadsafeTimer::Instance()->Later(kMenuDelay,
                                               ThreadsafeTimer::Callback::Of(this, &InitBrowserScript::startMenuLoad));
        }
        return;
    }
    // `async` is still null between the installed record and the timer's startMenuLoad, so those
    // frames end here.
    if (!async || !async->isDone) return;
    if (async->failed) Log::Error("InitBrowserScript: the scene \"menu\" did not load");
    // Cleared before the menu is handled, so that later frames stop at the test above and
    // onMenuLoaded runs once.
    async = nullptr;
    onMenuLoaded();
}

bool InitBrowserScript::installGameData() {
    const JsonValue parsed = Json::Deserialize(BrowserManager::Instance()->GAME_DATA);
    if (!parsed.IsMap()) return false;
    SyncResult result = SyncResult::Deserialize(parsed);
    // All checks come before the first write: a rejected reply leaves session, player state and
    // preferences as they were, and the next frame can try again.
    if (!result.data || !result.data->isValid || result.data->userId == Constants::USER_NONE) return false;

    ConnectionManager* client = ConnectionManager::Instance();
    client->SetSessionId(result.sessionId);
    client->SetGameDataSessionId(result.gameSessionId);
    client->SetIsSynchronized(true);

    // The page's record comes as the server sent it: its times count from now.
    GameData data = std::move(*result.data);
    data.lastLifeTime = Utils::TsToAbsolute(data.lastLifeTime);
    for (const std::shared_ptr<ChallengeData>& challenge : data.challenges)
        if (challenge) challenge->validUntil = Utils::TsToAbsolute(challenge->validUntil);
    // Token and id are copied out here because `data` is moved into the GameManager below.
    const std::string authHash = data.authHash;
    const std::int64_t userId = data.userId;
    GameManager::Instance().Init(std::move(data), std::move(result.tournaments));

    // The page's player is this browser's registration; only now may the client
    // synchronise (with the history this browser still keeps).
    MobilePrefs& prefs = MobilePrefs::Instance();
    prefs.SetAuthHash(authHash);
    prefs.SetUserId(userId);
    prefs.SetIsUserRegistered(true);
    ServiceHooks::Connection().Synchronize();
    return true;
}

void InitBrowserScript::startMenuLoad() {
    async = InitScript::StartMenuLoad();
}

void InitBrowserScript::onMenuLoaded() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    ServiceHooks::Analytics().EnsureStarted();

    if (!InitScript::SendIntoFirstGame()) {
        selfDestruct();
        return;
    }
    ThreadsafeTimer::Instance()->Later(kRemovalStep,
                                       ThreadsafeTimer::Callback::Of(this, &InitBrowserScript::onFirstDelay));
}

void InitBrowserScript::onFirstDelay() {
    ThreadsafeTimer::Instance()->Later(kRemovalStep,
                                       ThreadsafeTimer::Callback::Of(this, &InitBrowserScript::selfDestruct));
}

void InitBrowserScript::selfDestruct() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, true));
    InitScript::INITIALIZING = false;
    // Nothing after this line uses the component's own members; the bridge is reached through its
    // static accessor.
    gameObject().world().Destroy(&gameObject());
    if (BrowserManager* bridge = BrowserManager::Instance()) bridge->LoadingDone();
}

}  // namespace mz
