#pragma once
// The sync client. Every change of the player's state that the game server must learn
// is an action (ActionData): QueueAction and SendAction give it a persistent id, keep
// it in the stored history (unless it is one of the six non-history codes) and post
// the waiting actions in batches to "actions.php" while the client is synchronised.
// The full synchronisation ("synchronize.php": register, synchronize or ping) uploads
// the history, takes the server's player record and makes the client synchronised.
//
// Frame phase: the per-frame step runs in Update (and at the end of SendAction and
// SendActions); reply handlers run inside the HTTP manager's Update. Events are queued,
// never triggered.
//
// Soundness beyond the wire protocol:
//   - a reply is honoured only for the ids its request carried: an action queued after
//     a batch or a synchronisation left is never taken as answered by it;
//   - at most one full synchronisation is in flight, and whether it registers is fixed
//     when it is built; Synchronize during one asks for another once it is answered;
//   - a reply that belongs to a request made before the queue was dropped (a forced
//     synchronisation, ClearHistory) changes nothing but the stored history of ids it
//     was sent with, and nothing at all after ClearHistory;
//   - a synchronisation whose reply acknowledged none of the history it carried waits
//     SYNC_DELAY before the next one, so a server that never acknowledges is not asked
//     every frame;
//   - the session id is percent-encoded into the actions address, and no log line
//     carries the auth token, the device id, the session id or a reply.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/GameDataStats.h"
#include "foundation/JsonValue.h"
#include "foundation/SafeEventListener.h"
#include "net/ActionResponse.h"
#include "net/HttpManager.h"
#include "net/SyncServerParameters.h"

namespace mz {

class ConnectionManager : public SafeEventListener {
public:
    using ActionCallback = std::function<void(const ActionResponse&)>;

    struct QueueItem {
        std::shared_ptr<ActionData> data;  // the same object as its history record, if any
        ActionCallback callback;           // may be empty
    };

    // The parsed batch reply.
    class ActionRawResult {
    public:
        int result = 0;
        std::string message;
        std::vector<ActionResponse> responses;

        // Never fails: "result", "message", then "responses", which must be an array; a
        // missing or malformed list leaves it empty.
        static ActionRawResult Deserialize(const JsonValue& value);
    };

    static inline int MESSAGES_DELAY = 300;    // s between message polls
    static inline float SYNC_DELAY = 30.0f;    // s from a synchronisation to the next attempt
    static inline float SEND_DELAY = 5.0f;     // s a queued action waits for company
    static inline float TIMEOUT = 25.0f;       // s, batches and synchronisations
    static inline float TIMEOUT_PING = 10.0f;  // s

    // The client on its own object "ConnectionManager" in the current scene, made on
    // first use; it listens to ConnectionStateEvent.
    static ConnectionManager* Instance();
    static bool Exists();

    // Gives the action the next id and the current time, queues it and postpones the
    // batch to SEND_DELAY from now; returns the id.
    std::int64_t QueueAction(ActionData data, ActionCallback callback = {});
    // As QueueAction, then sends the whole queue at once (when synchronised and no
    // batch is in flight); returns the id.
    std::int64_t SendAction(ActionData data, ActionCallback callback = {});
    // Makes every waiting action due and runs the per-frame step at once.
    void SendActions();
    void Nop() {}

    // Drops the queue, becomes unsynchronised and sends a synchronisation at once (a
    // registration while the player is not registered); during one in flight, another
    // follows as soon as it is answered.
    void Synchronize();
    // Empties the stored history and the queue; with true also a new device id, and ids
    // start again at 2.
    void ClearHistory(bool regenerateDeviceHash);
    // The message poll: the tournaments and messages actions in one batch.
    void RefreshMessages();

    bool IsSynchronized() const { return isSynchronized; }
    void SetIsSynchronized(bool value) { updateSynchronization(value); }
    const std::string& SessionId() const { return sessionId; }
    void SetSessionId(std::string value) { sessionId = std::move(value); }
    int GameDataSessionId() const { return gameDataSessionId; }
    void SetGameDataSessionId(int value) { gameDataSessionId = value; }
    SyncServerParameters& ServerParams() { return serverParams; }

    // State for tests and displays.
    std::size_t QueuedCount() const { return actionQueue.size(); }
    bool IsBatchInFlight() const { return actionIsBeingSent; }
    bool IsSynchronizationInProgress() const { return synchronizationInProgress; }
    bool IsPingMode() const { return hasSynchronizeFailed; }
    float NextSyncDelay() const { return nextSyncDelay; }
    int NextMessagesTime() const { return nextMessagesTime; }

protected:
    void Awake() override;
    void Update() override;
    void HandleEvent(const IEvent& e) override;
    void safeDestroyInner() override;

private:
    // What a synchronisation request carried, fixed when it was built.
    struct SyncRequest {
        bool registering = false;
        std::set<std::int64_t> historyIds;  // ids uploaded in "history"
        GameDataStats stats;                // the statistics uploaded ("stats" or in "data")
        std::uint64_t generation = 0;
        std::uint64_t historyEpoch = 0;
    };
    // What a batch carried.
    struct BatchRequest {
        std::set<std::int64_t> ids;
        std::uint64_t generation = 0;
        std::uint64_t historyEpoch = 0;
    };

    std::int64_t addAction(ActionData data, ActionCallback callback);
    void step(bool frame);
    void sendActions();
    void actionCallback(const BatchRequest& batch, const HttpManager::HttpRequestResult& result);
    void staleReply(const std::set<std::int64_t>& sent, const std::vector<std::int64_t>& acknowledged,
                    std::uint64_t historyEpoch);
    // Takes the answered actions out of the queue in one pass, then runs their callbacks
    // in the reply's order while the batch's generation lasts; `reached` is the index of
    // the last one started.
    void answerQueued(std::uint64_t generation, const std::vector<const ActionResponse*>& answers,
                      std::size_t& reached);
    void removeQueueIds(const std::set<std::int64_t>& ids);
    void forceSync();
    void synchronize();
    void syncCallback(const SyncRequest& request, const HttpManager::HttpRequestResult& result);
    void applySyncReply(const SyncRequest& request, const std::string& text);
    void syncCallbackPing(const HttpManager::HttpRequestResult& result);
    void afterSyncReply();
    void updateSynchronization(bool value);
    void refreshTournamentsCallback(const ActionResponse& response);
    void onRefreshMessages(const ActionResponse& response);
    // A warning for bad server input, once per cause until the client is synchronised.
    void warnOnce(const std::string& cause);
    // What no log line may carry: the token, the device id, the session id.
    std::vector<std::string> secrets() const;

    int nextMessagesTime = 0;  // Unix s, 0 = no poll planned
    std::vector<QueueItem> actionQueue;
    float actionSendTime = 0.0f;  // game-clock s after which waiting actions may leave
    bool actionIsBeingSent = false;
    bool isSynchronized = false;
    bool hasSynchronizeFailed = false;
    bool synchronizationInProgress = false;
    float nextSyncDelay = -1.0f;  // s
    int gameDataSessionId = -1;
    std::string sessionId;
    std::vector<std::int64_t> unregisteredLocalQueue;
    SyncServerParameters serverParams;

    // Bumped whenever the queue is dropped: replies of older requests are stale.
    std::uint64_t generation_ = 0;
    // Bumped by ClearHistory: ids of older requests may name new actions.
    std::uint64_t historyEpoch_ = 0;
    bool syncAgainRequested_ = false;
    std::set<std::string> warned_;
};

}  // namespace mz
