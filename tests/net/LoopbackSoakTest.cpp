// Fault-injection soak: seeded rounds of random actions and restarts against a server
// that fails at random (time-outs, resets, errors, bad and partial replies), then a
// healthy server. In the end the server holds every history action exactly once and the
// client's history is empty. Bounded: a few thousand frames per seed.

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "tests/net/LoopbackFixture.h"

namespace mz {
namespace {

using test::FaultPlan;
using test::ServerFault;

constexpr int kRounds = 10;
constexpr int kFramesPerRound = 64 * 30;  // 30 s of game time
constexpr double kFaultProbability = 0.35;

const std::vector<FaultPlan>& FaultPool() {
    // clang-format off
    static const std::vector<FaultPlan> pool = {
        {ServerFault::NoReply, ""},
        {ServerFault::ResetConnection, ""},
        {ServerFault::ResetConnection, "", 2, false},
        {ServerFault::Http500, ""},
        {ServerFault::Http500, "", 2, false},
        {ServerFault::EmptyBody, ""},
        {ServerFault::NotJson, ""},
        {ServerFault::DuplicateKeyJson, ""},
        {ServerFault::DeepNesting, ""},
        {ServerFault::ResultCode, "", 2},
        {ServerFault::ResultCode, "actions.php", 4},
        {ServerFault::ResultCode, "", 6},
        {ServerFault::MissingResponseIds, ""},
        {ServerFault::UnknownResponseIds, ""},
        {ServerFault::UnknownResponseIds, ""},
        {ServerFault::UnknownResponseIds, ""},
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

class LoopbackSoak : public test::LoopbackFixture, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(LoopbackSoak, EveryActionReachesTheServerExactlyOnce) {
    const std::uint32_t seed = GetParam();
    ASSERT_TRUE(Synchronised());
    const std::string device = prefs().DeviceHash();
    server.SetRandomFaults(seed, kFaultProbability, FaultPool());
    std::mt19937 random(seed);
    std::set<std::int64_t> historyIds;

    for (int round = 0; round < kRounds; ++round) {
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            // Actions come more often while a batch or a synchronisation is on its way,
            // where a reply could be taken for them.
            const bool inFlight = client->IsBatchInFlight() || client->IsSynchronizationInProgress();
            if (random() % (inFlight ? 3 : 50) == 0) {
                const bool history = random() % 5 != 0;
                const int code = history ? kHistoryCodes[random() % std::size(kHistoryCodes)]
                                         : kOtherCodes[random() % std::size(kOtherCodes)];
                ActionData action = Action(code, static_cast<int>(random() % 100));
                action.stringParam1 = "round " + std::to_string(round);
                const std::int64_t id = random() % 3 == 0 ? client->SendAction(action) : client->QueueAction(action);
                if (history) historyIds.insert(id);
            }
            Frame();
        }
        // A restart now and then: the queue and its callbacks go, the history stays.
        if (random() % 2 == 0) Restart();
    }

    server.ClearFaults();
    server.ReleaseHeld();
    ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized() && prefs().LocalHistory().empty(); }, 64 * 240))
        << "the client did not recover on a healthy server: synchronised " << client->IsSynchronized()
        << ", in progress " << client->IsSynchronizationInProgress() << ", ping mode " << client->IsPingMode()
        << ", next attempt in " << client->NextSyncDelay() << " s, " << prefs().LocalHistory().size()
        << " in the history, " << client->QueuedCount() << " queued, batch in flight " << client->IsBatchInFlight()
        << ", " << server.Requests().size() << " requests";

    std::size_t historyTaken = 0;
    for (const auto& taken : server.Taken()) {
        EXPECT_EQ(taken.device, device);
        const bool isHistory =
            std::find(std::begin(kHistoryCodes), std::end(kHistoryCodes), taken.action) != std::end(kHistoryCodes);
        if (!isHistory) continue;
        ++historyTaken;
        EXPECT_EQ(historyIds.count(taken.id), 1u) << "the server holds an action nobody queued: " << taken.id;
    }
    for (const std::int64_t id : historyIds) EXPECT_TRUE(server.Find(device, id).has_value()) << "lost: " << id;
    EXPECT_EQ(historyTaken, historyIds.size()) << "every action exactly once";
    EXPECT_EQ(server.PlayerCount(), 1u) << "no second account";
    EXPECT_GT(historyIds.size(), 20u) << "the soak queued too little to mean anything";

    std::size_t faults = 0;
    for (const auto& r : server.Requests())
        if (r.fault != ServerFault::None) ++faults;
    EXPECT_GE(faults, 10u) << "the server hardly failed";
    RecordProperty("requests", static_cast<int>(server.Requests().size()));
    RecordProperty("faults", static_cast<int>(faults));
    RecordProperty("actions", static_cast<int>(historyIds.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoopbackSoak, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace mz
