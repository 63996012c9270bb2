/*
 * Turns game events into queued actions and keeps the session they belong to. Instance() builds
 * the component and opens the first session; from then on Update() opens another whenever the idle
 * limit is passed. Both paths go through startSession(), which reports through the same sender as
 * every other event, so the session id, the count and the time of last activity are shared by all
 * of them.
 */
#include "services/AnalyticsManager.h"

#include <utility>

#include "data/ActionData.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameDataStats.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/JsonObjectWriter.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/HashGenerator.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

Ref<AnalyticsManager> instance;

// Replaces in place, so a name occurs once in the event's JSON and the order of the others is
// kept.
void Put(IAnalyticsService::Parameters& parameters, const std::string& key, std::string value) {
    for (auto& [name, v] : parameters) {
        if (name == key) {
            v = std::move(value);
            return;
        }
    }
    parameters.emplace_back(key, std::move(value));
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
    if (!instance) {
        if (!World::HasCurrent()) return nullptr;
        GameObject* go = GameObject::Create("AnalyticsManager");
        World::Current().DontDestroyOnLoad(go);
        instance = go->AddComponent<AnalyticsManager>();
        instance->init();
    }
    return instance.Get();
}

void AnalyticsManager::init() {
    if (initialized_) return;
    startSession(true);
    // Set only after the first session exists; until then Update() does nothing.
    initialized_ = true;
}

bool AnalyticsManager::isEnabled() {
    if (BuildInfo::IS_DEBUG) return false;
    if (!MobilePrefs::Instance().IsUserRegistered()) return false;
    return GameManager::Instance().UserId() < Constants::TOURNAMENT_GENERATE_USER_ID_FROM;
}

void AnalyticsManager::sendEventImpl(std::string_view name, IAnalyticsService::Parameters parameters) {
    if (!isEnabled()) return;
    Utils::DebugLog("AnalyticsEvent: %s", name);
    GameManager& gm = GameManager::Instance();
    const int sessions = gm.Stats().sessions;
    Put(parameters, "session_num", std::to_string(sessions));
    Put(parameters, "level", std::to_string(gm.Level()));
    // An event that is sent prolongs the session; one dropped by isEnabled() above does not.
    lastAction_ = Utils::GetUnixTimestamp();

    JsonObjectWriter own;
    for (const auto& [key, value] : parameters) own.Member(key, value);
    JsonObjectWriter context;
    context.Member("variant", GameUtils::GetVariantOutput())
        .Member("platform", GameUtils::GetPlatformInt())
        .Member("daysAfterRegistration", gm.TimeFromRegistration() / 86400)
        .Member("sessionNum", sessions);

    ActionData action;
    action.action = Constants::ACTION_ANALYTICS_EVENT;
    action.stringParam1 = std::string(name);
    action.stringParam2 = own.Finish();
    action.stringParam3 = sessionId_;
    action.stringParam4 = context.Finish();
    ServiceHooks::Connection().QueueAction(std::move(action));
}

void AnalyticsManager::startSession(bool isFirst) {
    Utils::DebugLog("Starting session");
    // Set here as well as in the sender, which returns early when sending is disabled: without it
    // the idle test would stay true and each Update() would open another session.
    lastAction_ = Utils::GetUnixTimestamp();
    sessionId_ = HashGenerator::Generate();
    Utils::DebugLog("SessionStart");
    GameManager& gm = GameManager::Instance();
    // The raised count is stored before the event goes out, so with 4 earlier sessions
    // "SessionStart" already carries session_num 5 and the new session id.
    GameDataStats stats = gm.Stats().Copy();
    ++stats.sessions;
    gm.SetStats(std::move(stats));
    sendEventImpl("SessionStart", {{"isFirst", isFirst ? "true" : "false"}});
}

void AnalyticsManager::Update() {
    if (!initialized_) return;
    // Exactly 900 idle seconds still continue the session; 901 start a new one.
    if (Utils::GetUnixTimestamp() - lastAction_ > ANALYTICS_SESSION_MAX_TIME) startSession(false);
}

}  // namespace mz
