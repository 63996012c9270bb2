// Fault-injection soak: seeded rounds of random actions, forced synchronisations,
// restarts and kills (between frames and in the middle of a save) against a server that
// fails at random from the first request on, registration included (time-outs, late and
// reordered replies, resets, errors, redirects, huge, trickled and lying replies, bad,
// partial, doubled and unknown acknowledgements), then a healthy server. In the end the
// server keeps every history action the game queued, once, with the contents it was
// queued with, and one account; then, with nothing failing, each new action arrives in
// exactly one request. Bounded to a few seconds; MZ_LONG_SOAK=<n> runs n times as many
// rounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "tests/net/LoopbackFixture.h"

namespace mz {
namespace {

using nlohmann::json;
using test::FaultPlan;
using test::ServerFault;

constexpr int kRounds = 6;
constexpr int kFramesPerRound = 64 * 12;  // 12 s of game time
constexpr double kFaultProbability = 0.35;

// The client's waits, shortened so that a held reply costs a second of game time, not half
// a minute: what the soak exercises is their order, not their length.
struct ShortWaits {
    const float timeout = ConnectionManager::TIMEOUT;
    const float timeoutPing = ConnectionManager::TIMEOUT_PING;
    const float syncDelay = ConnectionManager::SYNC_DELAY;
    const float sendDelay = ConnectionManager::SEND_DELAY;
    ShortWaits() {
        ConnectionManager::SEND_DELAY = 1.0f;
        ConnectionManager::TIMEOUT = 1.5f;
        ConnectionManager::TIMEOUT_PING = 1.0f;
        ConnectionManager::SYNC_DELAY = 3.0f;
    }
    ~ShortWaits() {
        ConnectionManager::TIMEOUT = timeout;
        ConnectionManager::TIMEOUT_PING = timeoutPing;
        ConnectionManager::SYNC_DELAY = syncDelay;
        ConnectionManager::SEND_DELAY = sendDelay;
    }
};

int LongSoakFactor() {
    const char* text = std::getenv("MZ_LONG_SOAK");
    const int factor = text ? std::atoi(text) : 1;
    return factor > 1 ? factor : 1;
}

const std::vector<FaultPlan>& FaultPool() {
    // clang-format off
    static const std::vector<FaultPlan> pool = {
        {ServerFault::NoReply, ""},
        {ServerFault::LateReply, ""},
        {ServerFault::LateReply, ""},
        {ServerFault::LateProcess, ""},
        {ServerFault::LateProcess, ""},
        {ServerFault::ResetConnection, ""},
        {ServerFault::ResetConnection, "", 2, false},
        {ServerFault::Http500, ""},
        {ServerFault::Http500, "", 2, false},
        {ServerFault::EmptyBody, ""},
        {ServerFault::NotJson, ""},
        {ServerFault::DuplicateKeyJson, ""},
        {ServerFault::DeepNesting, ""},
        {ServerFault::HugeBody, ""},
        {ServerFault::Trickle, ""},
        {ServerFault::Trickle, ""},
        {ServerFault::Redirect, ""},
        {ServerFault::Redirect, "", 2, false},
        {ServerFault::NotFound, ""},
        {ServerFault::ShortLength, ""},
        {ServerFault::WrongEncoding, ""},
        {ServerFault::ResultCode, "", 2},
        {ServerFault::ResultCode, "actions.php", 4},
        {ServerFault::ResultCode, "", 6},
        {ServerFault::MissingResponseIds, ""},
        {ServerFault::UnknownResponseIds, ""},
        {ServerFault::UnknownResponseIds, ""},
        {ServerFault::DoubleAck, ""},
        {ServerFault::DoubleAck, ""},
        {ServerFault::UnknownHistoryIds, ""},
        {ServerFault::UnknownHistoryIds, ""},
        {ServerFault::PartialHistoryAck, ""},
        {ServerFault::MissingData, ""},
        {ServerFault::UserIdZero, ""},
        {ServerFault::HostileSessionId, ""},
    };
    // clang-format on
    return pool;
}

// Codes that enter the stored history, and two that do not.
constexpr int kHistoryCodes[] = {Constants::ACTION_GAME_STARTED,   Constants::ACTION_POWERUP_USED,
                                 Constants::ACTION_POWERUP_BOUGHT, Constants::ACTION_TUTORIAL_DONE,
                                 Constants::ACTION_UPDATE_STATS,   Constants::ACTION_OUT_OF_TIME};
constexpr int kOtherCodes[] = {Constants::ACTION_GET_WHEEL, Constants::ACTION_FRIENDS_UPDATE};

bool IsHistoryCode(int code) {
    return std::find(std::begin(kHistoryCodes), std::end(kHistoryCodes), code) != std::end(kHistoryCodes);
}

// An action as compared on both ends: everything but its time, which is relative on the wire.
json Contents(const json& action) {
    json contents = action;
    contents.erase("timeParam1");
    return contents;
}

// Runs what the soak has for the frame inside the frame's update, as the game's own
// scripts do: before the frame's save, and before the next poll sends anything.
class FrameHook : public Component {
public:
    std::function<void()> next;

protected:
    void Update() override {
        if (!next) return;
        const std::function<void()> run = std::move(next);
        next = nullptr;
        run();
    }
};

class LoopbackSoak : public test::LoopbackFixture, public testing::WithParamInterface<std::uint32_t> {
protected:
    ShortWaits waits;
    FrameHook* hook = GameObject::Create("Soak player")->AddComponent<FrameHook>();

    // A frame in which the player does `what`.
    void FrameDoing(std::function<void()> what) {
        hook->next = std::move(what);
        Frame();
    }
    std::mt19937 random{GetParam()};
    // What the game queued, by id: the action's contents as it queued them.
    std::map<std::int64_t, json> queued;
    // Ids queued before the player was registered: the registration carries the record
    // with their effects, and they are dropped from the history once it succeeds.
    std::set<std::int64_t> beforeRegistration;

    std::int64_t QueueRandomAction(const std::string& tag, bool forceHistory = false) {
        const bool history = forceHistory || random() % 5 != 0;
        const int code = history ? kHistoryCodes[random() % std::size(kHistoryCodes)]
                                 : kOtherCodes[random() % std::size(kOtherCodes)];
        ActionData action = Action(code, static_cast<int>(random() % 100));
        action.intParam2 = static_cast<int>(random() % 1000) - 500;
        action.stringParam1 = tag;
        if (random() % 4 == 0) action.intList = {static_cast<int>(random() % 7), 3};
        const std::int64_t id = random() % 3 == 0 ? client->SendAction(action) : client->QueueAction(action);
        if (!prefs().IsUserRegistered()) beforeRegistration.insert(id);
        action.id = id;
        queued[id] = Contents(json::parse(action.Serialize()));
        return id;
    }

    // After a kill, actions the disk forgot are gone unless a request carried them out
    // before (the server then holds them, and a new action must not take their id).
    void ForgetWhatTheKillLost(const std::string& device) {
        const std::int64_t last = prefs().LastLocalHistoryId();
        std::set<std::int64_t> stored;
        for (const auto& action : prefs().LocalHistory()) stored.insert(action->id);
        for (auto it = queued.begin(); it != queued.end();) {
            const bool lost = it->first > last && stored.count(it->first) == 0 && !server.Find(device, it->first);
            it = lost ? queued.erase(it) : std::next(it);
        }
    }
};

TEST_P(LoopbackSoak, EveryActionIsKeptOnceWithItsContentsAndArrivesOnceWhenNothingFails) {
    // Faults from the very first request: the registration meets them too.
    server.SetRandomFaults(GetParam(), kFaultProbability, FaultPool());
    const std::string device = prefs().DeviceHash();
    int restarts = 0;
    int kills = 0;

    const int rounds = kRounds * LongSoakFactor();
    for (int round = 0; round < rounds; ++round) {
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            // Actions come more often while a batch or a synchronisation is on its way,
            // where a reply could be taken for them.
            const bool inFlight = client->IsBatchInFlight() || client->IsSynchronizationInProgress();
            const bool act = random() % (inFlight ? 3 : 50) == 0;
            // The game synchronises again on its own now and then (a resume): a batch may
            // still be on its way, and its reply may come after the synchronisation's.
            const bool resync = random() % 300 == 0;
            const std::string tag = "round " + std::to_string(round) + " frame " + std::to_string(frame);
            FrameDoing([this, act, resync, tag] {
                if (act) QueueRandomAction(tag);
                if (resync) client->Synchronize();
            });
        }
        switch (random() % 4) {
            case 0:
                // A graceful restart: the queue and its callbacks go, the history stays.
                Restart();
                ++restarts;
                break;
            case 1:
                // Between two frames: what the last frame saved is what the next start reads.
                Kill(false);
                ForgetWhatTheKillLost(device);
                ++kills;
                break;
            case 2:
                // In the middle of the save of a frame that queued (and maybe sent) an action.
                hook->next = [this, round] { QueueRandomAction("killed round " + std::to_string(round), true); };
                Kill(true);
                ForgetWhatTheKillLost(device);
                ++kills;
                break;
            default:
                break;
        }
        ASSERT_EQ(prefs().DeviceHash(), device) << "the install kept its id through restarts and kills";
    }

    server.ClearFaults();
    server.ReleaseHeld();
    ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized() && prefs().LocalHistory().empty(); }, 64 * 240))
        << "the client did not recover on a healthy server: synchronised " << client->IsSynchronized()
        << ", in progress " << client->IsSynchronizationInProgress() << ", ping mode " << client->IsPingMode()
        << ", next attempt in " << client->NextSyncDelay() << " s, " << prefs().LocalHistory().size()
        << " in the history, " << client->QueuedCount() << " queued, batch in flight " << client->IsBatchInFlight()
        << ", " << server.Requests().size() << " requests";

    // Kept once each (the server keys by device and id) and as queued: a reused id or an
    // altered action would show here as other contents.
    std::size_t historyQueued = 0;
    std::size_t absorbed = 0;
    for (const auto& [id, contents] : queued) {
        const auto taken = server.Find(device, id);
        if (!IsHistoryCode(contents.value("action", 0))) {
            // Not stored: it may go with a restart, but what arrived is what was queued.
            if (taken) {
                EXPECT_EQ(Contents(taken->record), contents) << "action " << id;
            }
            continue;
        }
        ++historyQueued;
        if (!taken && beforeRegistration.count(id) != 0) {
            ++absorbed;
            continue;
        }
        ASSERT_TRUE(taken.has_value()) << "lost: " << id << " " << contents.dump();
        EXPECT_EQ(Contents(taken->record), contents) << "action " << id << " arrived with other contents";
        EXPECT_LE(taken->record.value("timeParam1", 1), 0) << "its time goes relative on the wire";
    }
    std::size_t receipts = 0;
    std::size_t kept = 0;
    for (const auto& taken : server.Taken()) {
        EXPECT_EQ(taken.device, device);
        EXPECT_EQ(queued.count(taken.id), 1u) << "the server holds an action nobody queued: " << taken.id;
        receipts += static_cast<std::size_t>(taken.receipts);
        ++kept;
    }
    EXPECT_EQ(server.PlayerCount(), 1u) << "one account, however often the registration was lost";
    EXPECT_GT(historyQueued, 20u) << "the soak queued too little to mean anything";

    std::size_t faults = 0;
    for (const auto& r : server.Requests())
        if (r.fault != ServerFault::None) ++faults;
    EXPECT_GE(faults, 10u) << "the server hardly failed";

    // Nothing fails now: each new action travels in exactly one request.
    std::set<std::int64_t> clean;
    for (int frame = 0; frame < 64 * 20; ++frame) {
        if (random() % 40 != 0) {
            Frame();
            continue;
        }
        FrameDoing([&, frame] {
            const std::int64_t id = QueueRandomAction("clean " + std::to_string(frame));
            if (IsHistoryCode(queued[id].value("action", 0))) clean.insert(id);
        });
    }
    ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty() && client->QueuedCount() == 0; }, 64 * 60));
    EXPECT_FALSE(clean.empty());
    for (const std::int64_t id : clean) {
        const auto taken = server.Find(device, id);
        ASSERT_TRUE(taken.has_value()) << "lost on a healthy server: " << id;
        EXPECT_EQ(taken->receipts, 1) << "action " << id << " was sent again though nothing failed";
        EXPECT_EQ(Contents(taken->record), queued[id]);
    }

    RecordProperty("requests", static_cast<int>(server.Requests().size()));
    RecordProperty("faults", static_cast<int>(faults));
    RecordProperty("actions", static_cast<int>(historyQueued));
    RecordProperty("receipts", static_cast<int>(receipts));
    RecordProperty("kept", static_cast<int>(kept));
    RecordProperty("registered with", static_cast<int>(absorbed));
    RecordProperty("restarts", restarts);
    RecordProperty("kills", kills);
    RecordProperty("kills in a save", store.halfwaySaves());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoopbackSoak, testing::Values(1u, 2u, 3u));

class LoopbackLongHistory : public test::LoopbackFixture {
protected:
    FrameHook* hook = GameObject::Create("Offline player")->AddComponent<FrameHook>();
};

// Long offline play: tens of thousands of actions stored while the server is down, a kill
// in the middle, then one synchronisation takes them all, each once and as queued.
TEST_F(LoopbackLongHistory, TensOfThousandsOfOfflineActionsReachTheServerOnceEach) {
    constexpr int kActions = 24000;
    constexpr int kPerFrame = 600;
    ASSERT_TRUE(Synchronised());
    const std::string device = prefs().DeviceHash();
    // Down: every request fails before the server takes anything.
    server.SetRandomFaults(7, 1.0, {{ServerFault::Http500, "", 2, false}});
    std::map<std::int64_t, json> queued;
    for (int done = 0; done < kActions; done += kPerFrame) {
        hook->next = [&, done] {
            for (int i = done; i < done + kPerFrame; ++i) {
                ActionData action = Action(kHistoryCodes[i % std::size(kHistoryCodes)], i % 97);
                action.stringParam1 = "offline " + std::to_string(i);
                action.id = client->QueueAction(action);
                queued[action.id] = Contents(json::parse(action.Serialize()));
            }
        };
        Frame();
        if (done == kActions / 2) Kill(false);
    }
    ASSERT_EQ(prefs().LocalHistory().size(), static_cast<std::size_t>(kActions)) << "all stored, the kill included";
    Kill(false);
    ASSERT_EQ(prefs().LocalHistory().size(), static_cast<std::size_t>(kActions)) << "all read back from disk";

    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized() && prefs().LocalHistory().empty(); }, 64 * 120));
    std::size_t kept = 0;
    for (const auto& taken : server.Taken()) {
        if (taken.device != device || queued.count(taken.id) == 0) continue;
        ++kept;
        EXPECT_EQ(taken.receipts, 1) << "action " << taken.id;
        EXPECT_EQ(Contents(taken.record), queued[taken.id]) << "action " << taken.id;
    }
    EXPECT_EQ(kept, queued.size());
}

}  // namespace
}  // namespace mz
