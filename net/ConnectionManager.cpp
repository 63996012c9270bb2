#include "net/ConnectionManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "data/AllTournamentsData.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/RecordReader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/http/Url.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "net/RefreshMessagesResult.h"
#include "net/SyncResult.h"

namespace mz {
namespace {

Ref<ConnectionManager> instance;

using ResultType = HttpManager::HttpRequestResultType;

// What went wrong with a request, in every build: the transport's cause (an HTTP status,
// a reply too large, an undecodable body, a refused connection), never a secret: the
// player's token, device id and session id are cut out of it, and it is kept short.
std::string FailureKind(const HttpManager::HttpRequestResult& result, const std::vector<std::string>& secrets) {
    if (result.resultType == ResultType::Timeout) return "no answer in time";
    std::string cause = result.text;
    for (const std::string& secret : secrets) {
        if (secret.size() < 4) continue;
        for (std::size_t at = cause.find(secret); at != std::string::npos; at = cause.find(secret, at))
            cause.replace(at, secret.size(), "...");
    }
    constexpr std::size_t kLongest = 160;
    if (cause.size() > kLongest) cause = cause.substr(0, kLongest) + "...";
    return cause.empty() ? "request failed" : "request failed: " + cause;
}

void QueueValues(int type) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(type, true));
}

}  // namespace

ConnectionManager::ActionRawResult ConnectionManager::ActionRawResult::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    ActionRawResult raw;
    if (!value.IsMap()) return raw;
    raw.result = D::SafeInt(value, "result", raw.result);
    raw.message = D::SafeString(value, "message", raw.message);
    raw.responses = RecordReader::ReadList<ActionResponse>(Json::Deserializer::SafeObject(value, "responses"),
                                                           "ActionRawResult.responses", ActionResponse::Deserialize);
    return raw;
}

ConnectionManager* ConnectionManager::Instance() {
    if (!instance) {
        GameObject* go = GameObject::Create("ConnectionManager");
        instance = go->AddComponent<ConnectionManager>();
    }
    return instance.Get();
}

bool ConnectionManager::Exists() {
    return static_cast<bool>(instance);
}

void ConnectionManager::Awake() {
    SafeEventListener::Awake();
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, ConnectionStateEvent::kEventName);
}

void ConnectionManager::safeDestroyInner() {
    if (instance == this) instance = nullptr;
}

// --- the action queue ---

std::int64_t ConnectionManager::addAction(ActionData data, ActionCallback callback) {
    MobilePrefs& prefs = MobilePrefs::Instance();
    const std::int64_t id = static_cast<std::int64_t>(static_cast<std::uint64_t>(prefs.LastLocalHistoryId()) + 1u);
    prefs.SetLastLocalHistoryId(id);
    data.id = id;
    data.timeParam1 = Utils::GetUnixTimestamp();
    auto shared = std::make_shared<ActionData>(std::move(data));
    actionQueue.push_back({shared, std::move(callback)});
    if (shared->IsHistoryAction()) prefs.AddHistoryAction(shared);
    return id;
}

std::int64_t ConnectionManager::QueueAction(ActionData data, ActionCallback callback) {
    const std::int64_t id = addAction(std::move(data), std::move(callback));
    // Every queued action pushes the batch back: a burst leaves together.
    actionSendTime = Time::time() + SEND_DELAY;
    return id;
}

std::int64_t ConnectionManager::SendAction(ActionData data, ActionCallback callback) {
    const std::int64_t id = addAction(std::move(data), std::move(callback));
    actionSendTime = Time::time() - 1.0f;
    step(false);
    return id;
}

void ConnectionManager::SendActions() {
    actionSendTime = Time::time() - 1.0f;
    step(false);
}

void ConnectionManager::Update() {
    step(true);
}

void ConnectionManager::step(bool frame) {
    if (!isSynchronized) {
        // Only the frame's own step counts time down; SendAction's extra step does not.
        if (frame && nextSyncDelay > 0.0f) nextSyncDelay -= Time::deltaTime();
        if (!synchronizationInProgress && nextSyncDelay <= 0.0f) synchronize();
        return;
    }
    if (nextMessagesTime != 0 && nextMessagesTime < Utils::GetUnixTimestamp()) {
        RefreshMessages();
        return;
    }
    const bool due = Time::time() > actionSendTime;
    const bool full = actionQueue.size() >= static_cast<std::size_t>(Constants::MAX_ACTIONS_QUEUE);
    if (!actionQueue.empty() && (due || full)) sendActions();
}

void ConnectionManager::sendActions() {
    if (actionIsBeingSent) return;
    BatchRequest batch;
    batch.generation = generation_;
    batch.historyEpoch = historyEpoch_;
    const int now = Utils::GetUnixTimestamp();
    std::string actions = "[";
    for (const QueueItem& item : actionQueue) {
        ActionData copy = item.data->Clone();
        copy.timeParam1 = item.data->timeParam1 - now;
        if (actions.size() > 1) actions += ',';
        actions += copy.Serialize();
        batch.ids.insert(copy.id);
    }
    actions += ']';
    // The session id comes from the server: encoded, it cannot change the address.
    const std::string url = Config::APP_URL() + "actions.php?sid=" + Url::Encode(sessionId) +
                            "&gd_sid=" + std::to_string(gameDataSessionId);
    std::vector<HttpManager::HttpRequestParam> fields = {
        {"actions", std::move(actions)},
        {"device_hash", MobilePrefs::Instance().DeviceHash()},
        {"platform", GameUtils::GetPlatform()},
    };
    Ref<ConnectionManager> self(this);
    HttpManager::Instance()->SendRequest(
        url,
        [self, batch](const HttpManager::HttpRequestResult& result) {
            if (ConnectionManager* client = self.Get()) client->actionCallback(batch, result);
        },
        TIMEOUT, std::move(fields));
    actionIsBeingSent = true;
}

void ConnectionManager::actionCallback(const BatchRequest& batch, const HttpManager::HttpRequestResult& result) {
    if (batch.generation != generation_) {
        // The queue was dropped while this batch flew; its actions were handed to a full
        // synchronisation. Only what the server confirms taking still counts.
        if (result.resultType == ResultType::Ok) {
            std::vector<std::int64_t> acknowledged;
            for (const ActionResponse& r : ActionRawResult::Deserialize(Json::Deserialize(result.text)).responses)
                acknowledged.push_back(r.id);
            staleReply(batch.ids, acknowledged, batch.historyEpoch);
        }
        return;
    }
    actionIsBeingSent = false;
    if (result.resultType != ResultType::Ok) {
        Utils::DebugLog("actionCallback: ERROR");
        warnOnce("a batch of actions got no reply (" + FailureKind(result, secrets()) + ")");
        forceSync();
        return;
    }
    try {
        JsonError error = JsonError::None;
        const JsonValue parsed = Json::Deserialize(result.text, &error);
        if (!parsed.IsMap()) warnOnce("a batch reply is not a JSON object");
        ActionRawResult raw = ActionRawResult::Deserialize(parsed);
        // Never take an answer for an action this batch did not carry (one queued after
        // it left would be dropped unsent).
        std::vector<const ActionResponse*> answers;
        std::set<std::int64_t> answered;
        for (const ActionResponse& response : raw.responses) {
            if (batch.ids.count(response.id) == 0) {
                warnOnce("a batch reply answers an action it was not sent");
                continue;
            }
            if (!answered.insert(response.id).second) {
                warnOnce("a batch reply answers an action twice");
                continue;
            }
            answers.push_back(&response);
        }
        // One pass over the history and one over the queue, however long the reply. The
        // history forgets what was answered once the callbacks ran: up to the one that
        // failed, and nothing when one of them cleared the history (ids start again).
        const std::uint64_t epoch = historyEpoch_;
        const auto forget = [&](std::size_t count) {
            if (epoch != historyEpoch_) return;
            std::set<std::int64_t> ids;
            for (std::size_t i = 0; i < count && i < answers.size(); ++i) ids.insert(answers[i]->id);
            MobilePrefs::Instance().RemoveHistoryIds(ids);
        };
        std::size_t reached = 0;
        try {
            if (isSynchronized) answerQueued(batch.generation, answers, reached);
        } catch (...) {
            forget(reached + 1);
            throw;
        }
        forget(answers.size());
        if (raw.result != Constants::RESULT_OK) {
            warnOnce("a batch reply has result " + std::to_string(raw.result));
            throw std::runtime_error("Invalid result");
        }
    } catch (const std::exception& e) {
        Utils::DebugLog("Catching exception in actionCallback");
        Utils::DebugLog(e.what());
        forceSync();
    }
}

void ConnectionManager::staleReply(const std::set<std::int64_t>& sent, const std::vector<std::int64_t>& acknowledged,
                                   std::uint64_t historyEpoch) {
    // After ClearHistory ids start again: an old id may name a new action.
    if (historyEpoch != historyEpoch_) return;
    std::set<std::int64_t> ids;
    for (const std::int64_t id : acknowledged)
        if (sent.count(id) != 0) ids.insert(id);
    MobilePrefs::Instance().RemoveHistoryIds(ids);
}

void ConnectionManager::answerQueued(std::uint64_t generation, const std::vector<const ActionResponse*>& answers,
                                     std::size_t& reached) {
    // Out of the queue before any callback runs, so a SendAction from inside one does not
    // send an answered action again.
    std::set<std::int64_t> ids;
    for (const ActionResponse* response : answers) ids.insert(response->id);
    std::map<std::int64_t, ActionCallback> callbacks;
    std::erase_if(actionQueue, [&](QueueItem& item) {
        if (ids.count(item.data->id) == 0) return false;
        callbacks.emplace(item.data->id, std::move(item.callback));
        return true;
    });
    for (reached = 0; reached < answers.size(); ++reached) {
        // A callback that dropped the queue or the synchronisation makes the rest stale.
        if (generation != generation_ || !isSynchronized) return;
        const ActionResponse* response = answers[reached];
        const auto it = callbacks.find(response->id);
        if (it == callbacks.end() || !it->second) continue;
        const ActionCallback callback = std::move(it->second);
        try {
            callback(*response);
        } catch (const std::exception& e) {
            Log::Warning(std::string("sync: an action's reply handler failed: ") + e.what());
            throw;
        }
    }
}

void ConnectionManager::removeQueueIds(const std::set<std::int64_t>& ids) {
    if (ids.empty()) return;
    std::erase_if(actionQueue, [&ids](const QueueItem& item) { return ids.count(item.data->id) != 0; });
}

void ConnectionManager::forceSync() {
    Utils::DebugLog("Forcing sync");
    ++generation_;
    // Swapped out first: the callbacks' destructors may not see a half-cleared queue.
    std::vector<QueueItem> dropped;
    dropped.swap(actionQueue);
    actionIsBeingSent = false;
    updateSynchronization(false);
    hasSynchronizeFailed = false;
    nextSyncDelay = 0.0f;
}

// --- full synchronisation ---

void ConnectionManager::Synchronize() {
    Utils::DebugLog("ConnectionManager.Synchronize()");
    forceSync();
    if (synchronizationInProgress) {
        // Never two at once (two registrations would make two accounts): the next one
        // starts when this one is answered.
        syncAgainRequested_ = true;
        return;
    }
    synchronize();
}

void ConnectionManager::ClearHistory(bool regenerateDeviceHash) {
    Utils::DebugLog("ConnectionManager.ClearHistory()");
    MobilePrefs& prefs = MobilePrefs::Instance();
    prefs.SetLocalHistory({});
    ++generation_;
    ++historyEpoch_;
    std::vector<QueueItem> dropped;
    dropped.swap(actionQueue);
    // A batch in flight is stale now; its reply must not hold back the next one.
    actionIsBeingSent = false;
    unregisteredLocalQueue.clear();
    if (regenerateDeviceHash) {
        prefs.GenerateDeviceHash();
        prefs.SetLastLocalHistoryId(1);
    }
}

void ConnectionManager::synchronize() {
    Utils::DebugLog("synchronize()");
    synchronizationInProgress = true;
    MobilePrefs& prefs = MobilePrefs::Instance();
    GameData data = GameManager::Instance().GetSyncData();
    data.lastLifeTime = Utils::TsToRelative(data.lastLifeTime);
    unregisteredLocalQueue.clear();

    SyncRequest request;
    request.historyEpoch = historyEpoch_;
    request.stats = data.stats.Copy();
    std::vector<HttpManager::HttpRequestParam> fields;
    const bool ping = hasSynchronizeFailed;
    if (ping) {
        fields.push_back({"action", "ping"});
    } else {
        fields.push_back({"platform", GameUtils::GetPlatform()});
        if (prefs.IsUserRegistered()) {
            const int now = Utils::GetUnixTimestamp();
            std::string history = "[";
            for (const std::shared_ptr<ActionData>& action : prefs.LocalHistory()) {
                if (!action) continue;
                ActionData copy = action->Clone();
                copy.timeParam1 = action->timeParam1 - now;
                if (history.size() > 1) history += ',';
                history += copy.Serialize();
                request.historyIds.insert(copy.id);
            }
            history += ']';
            fields.push_back({"action", "synchronize"});
            fields.push_back({"user_id", std::to_string(prefs.UserId())});
            fields.push_back({"hash", prefs.AuthHash()});
            fields.push_back({"device_hash", prefs.DeviceHash()});
            fields.push_back({"history", std::move(history)});
            fields.push_back({"stats", request.stats.Serialize()});
        } else {
            // The profile already holds the effects of the history: it is not sent, and
            // its actions are dropped once the registration succeeds.
            request.registering = true;
            fields.push_back({"action", "register"});
            fields.push_back({"data", data.Serialize()});
            // The device's id makes the registration safe to repeat: a server that sees
            // it twice (the first reply was lost) can answer with the same account.
            fields.push_back({"device_hash", prefs.DeviceHash()});
            for (const std::shared_ptr<ActionData>& action : prefs.LocalHistory())
                if (action) unregisteredLocalQueue.push_back(action->id);
        }
        std::string levels = "[";
        for (const auto& level : GameUtils::GetLevelsList()) {
            if (levels.size() > 1) levels += ',';
            levels += std::to_string(level->id);
        }
        levels += ']';
        fields.push_back({"levels", std::move(levels)});
        fields.push_back({"language", std::to_string(GameUtils::GetLanguage())});
    }

    const std::string url = Config::APP_URL() + "synchronize.php";
    Ref<ConnectionManager> self(this);
    if (ping) {
        HttpManager::Instance()->SendRequest(
            url,
            [self](const HttpManager::HttpRequestResult& result) {
                if (ConnectionManager* client = self.Get()) client->syncCallbackPing(result);
            },
            TIMEOUT_PING, std::move(fields));
    } else {
        HttpManager::Instance()->SendRequest(
            url,
            [self, request](const HttpManager::HttpRequestResult& result) {
                if (ConnectionManager* client = self.Get()) client->syncCallback(request, result);
            },
            TIMEOUT, std::move(fields));
    }
    // Counted in frame time while the request runs; the handlers may move it.
    nextSyncDelay = SYNC_DELAY;
}

void ConnectionManager::syncCallbackPing(const HttpManager::HttpRequestResult& result) {
    synchronizationInProgress = false;
    if (result.resultType == ResultType::Ok) {
        hasSynchronizeFailed = false;
        nextSyncDelay = 0.0f;
    } else {
        nextSyncDelay = 1.0f;
    }
    afterSyncReply();
}

void ConnectionManager::syncCallback(const SyncRequest& request, const HttpManager::HttpRequestResult& result) {
    synchronizationInProgress = false;
    if (result.resultType != ResultType::Ok) {
        warnOnce("the game server did not answer a synchronisation (" + FailureKind(result, secrets()) +
                 "); playing offline");
        hasSynchronizeFailed = true;
        afterSyncReply();
        return;
    }
    try {
        applySyncReply(request, result.text);
    } catch (const std::exception& e) {
        Utils::DebugException(e);
        warnOnce(std::string("a synchronisation reply was not applied: ") + e.what());
    }
    afterSyncReply();
}

void ConnectionManager::applySyncReply(const SyncRequest& request, const std::string& text) {
    const JsonValue parsed = Json::Deserialize(text);
    if (!parsed.IsMap()) throw std::runtime_error("the reply is not a JSON object");
    SyncResult sync = SyncResult::Deserialize(parsed);
    sessionId = sync.sessionId;
    gameDataSessionId = sync.gameSessionId;

    // Only ids this request uploaded: an action queued after it left stays until a
    // later synchronisation carries it. After ClearHistory ids mean other actions.
    const bool sameHistory = request.historyEpoch == historyEpoch_;
    std::set<std::int64_t> acknowledgedIds;
    for (const std::int64_t id : sync.localHistory) {
        if (!sameHistory || request.historyIds.count(id) == 0) {
            if (sameHistory) warnOnce("a synchronisation reply acknowledges an action it was not sent");
            continue;
        }
        acknowledgedIds.insert(id);
    }
    // One pass over the history and one over the queue, however many ids.
    const std::size_t acknowledged = acknowledgedIds.size();
    MobilePrefs::Instance().RemoveHistoryIds(acknowledgedIds);
    removeQueueIds(acknowledgedIds);

    if (sync.result != Constants::RESULT_OK) {
        // A registration answered "not registered" would register again at once, every frame.
        if (sync.result == Constants::RESULT_NOT_REGISTERED && !request.registering) {
            Utils::DebugLog("Not registered; register");
            MobilePrefs::Instance().SetIsUserRegistered(false);
            forceSync();
            return;
        }
        throw std::runtime_error("Invalid result code " + std::to_string(sync.result));
    }

    // The server's record goes to the player state through its one entry point.
    GameManager::ServerRecord record;
    record.friends = std::move(sync.friends);
    record.tournaments = std::move(sync.tournaments);
    record.registering = request.registering;
    const bool usable = sync.data && sync.data->isValid && sync.data->userId != Constants::USER_NONE;
    if (usable) {
        GameData data = std::move(*sync.data);
        data.lastLifeTime = Utils::TsToAbsolute(data.lastLifeTime);
        for (const std::shared_ptr<ChallengeData>& challenge : data.challenges)
            if (challenge) challenge->validUntil = Utils::TsToAbsolute(challenge->validUntil);
        // The statistics are counted on this device, and the server's copy holds them as
        // this request carried them: what was counted while it was on its way (a
        // session started, a game begun) is kept on top of the server's count, to go up
        // with the next upload.
        data.stats.AddRisesSince(request.stats, GameManager::Instance().Stats());
        record.profile = std::move(data);
    }
    GameManager::Instance().AdoptServerRecord(std::move(record));
    if (!usable) {
        warnOnce("a synchronisation reply carries no valid player record");
        return;
    }
    nextSyncDelay = -1.0f;
    MobilePrefs& prefs = MobilePrefs::Instance();
    QueueValues(ValueUpdateEvent::ALL);

    if (sameHistory) {
        const std::set<std::int64_t> ids(unregisteredLocalQueue.begin(), unregisteredLocalQueue.end());
        prefs.RemoveHistoryIds(ids);
        removeQueueIds(ids);
    }
    unregisteredLocalQueue.clear();

    if (actionQueue.empty() && prefs.LocalHistory().empty() && !syncAgainRequested_) {
        Utils::DebugLog("Is synchronized");
        updateSynchronization(true);
        nextMessagesTime = Utils::GetUnixTimestamp() + MESSAGES_DELAY;
        return;
    }
    Utils::DebugLog("Syncing again");
    ++generation_;
    std::vector<QueueItem> dropped;
    dropped.swap(actionQueue);
    if (!request.historyIds.empty() && acknowledged == 0) {
        // The server took none of what it was sent: asking again at once would repeat
        // every frame.
        warnOnce("the game server acknowledged none of the uploaded actions");
        nextSyncDelay = SYNC_DELAY;
    }
}

void ConnectionManager::afterSyncReply() {
    if (!syncAgainRequested_) return;
    syncAgainRequested_ = false;
    hasSynchronizeFailed = false;
    nextSyncDelay = 0.0f;
}

void ConnectionManager::updateSynchronization(bool value) {
    Utils::DebugLog("isSynchronized %s", value ? "true" : "false");
    isSynchronized = value;
    if (value) warned_.clear();
    if (EventManager* bus = EventManager::Instance())
        bus->QueueEvent(ConnectionStateEvent(value ? ConnectionStateEvent::STATE_CONNECTED
                                                   : ConnectionStateEvent::STATE_CONNECTING));
}

void ConnectionManager::HandleEvent(const IEvent& e) {
    if (const auto* state = e.As<ConnectionStateEvent>())
        if (state->type == ConnectionStateEvent::GET_STATE) updateSynchronization(isSynchronized);
}

// --- message poll ---

void ConnectionManager::RefreshMessages() {
    nextMessagesTime = 0;
    Ref<ConnectionManager> self(this);
    ActionData tournaments;
    tournaments.action = Constants::ACTION_REFRESH_TOURNAMENTS;
    QueueAction(std::move(tournaments), [self](const ActionResponse& response) {
        if (ConnectionManager* client = self.Get()) client->refreshTournamentsCallback(response);
    });
    ActionData messages;
    messages.action = Constants::ACTION_REFRESH_MESSAGES;
    SendAction(std::move(messages), [self](const ActionResponse& response) {
        if (ConnectionManager* client = self.Get()) client->onRefreshMessages(response);
    });
}

void ConnectionManager::refreshTournamentsCallback(const ActionResponse& response) {
    AllTournamentsData tournaments = AllTournamentsData::Deserialize(Json::Deserialize(response.stringParam1));
    tournaments.ToAbsolute();
    GameUtils::UpdateAllTournaments(&tournaments);
}

void ConnectionManager::onRefreshMessages(const ActionResponse& response) {
    const JsonValue parsed = Json::Deserialize(response.stringParam1);
    if (parsed.IsMap()) {
        RefreshMessagesResult messages = RefreshMessagesResult::Deserialize(parsed);
        if (messages.hasChallenges) {
            GameManager::Instance().SetChallenges(std::move(messages.challenges));
            QueueValues(ValueUpdateEvent::CHALLENGES);
        }
        if (messages.hasFriends) {
            GameManager::Instance().SetFriends(std::move(messages.friends));
            QueueValues(ValueUpdateEvent::FRIENDS + ValueUpdateEvent::MESSAGES);
        }
    } else {
        // An unreadable payload must not wipe the player's challenges.
        warnOnce("a message poll reply is unreadable; challenges and friends kept");
    }
    nextMessagesTime = Utils::GetUnixTimestamp() + MESSAGES_DELAY;
}

std::vector<std::string> ConnectionManager::secrets() const {
    const MobilePrefs& prefs = MobilePrefs::Instance();
    return {prefs.AuthHash(), prefs.DeviceHash(), sessionId};
}

void ConnectionManager::warnOnce(const std::string& cause) {
    if (warned_.insert(cause).second) Log::Warning("sync: " + cause);
}

}  // namespace mz
