// The stored history under long offline play: what one full synchronisation reply that
// acknowledges every stored action costs (100, 1,000 and 10,000 stored), and what one
// queued action costs with 10,000 stored. Each iteration times the frames from the reply
// (or the queued action) to the end of the save phase that writes the record; the
// "longest_frame_ms" counter is the slowest such frame of the run, to hold against one
// 16.7 ms frame; "longest_frame_cpu_ms" is the same frame's processor time, without the
// wait for the disk to take the saved file.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "engine/MemoryCredentialStore.h"
#include "engine/Paths.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/http/Http.h"
#include "net/ConnectionManager.h"

namespace {

// Two benchmarks step a World frame by frame against a transport that leaves every request open
// until the benchmark answers it. Both call Dir first for the process-wide paths and
// configuration, then install a HeldTransport, build a World and have StorePlayer fill the shared
// preferences and game state. The first benchmark rebuilds all of that in each iteration, because
// the reply uses up the history; the second keeps one world throughout. Each world ends before the
// previous transport is put back, and the shared instances are reset at the end.
constexpr float kFrame = 1.0f / 60.0f;

// Requests wait until the benchmark answers them.
class HeldTransport : public mz::HttpTransport {
public:
    std::shared_ptr<mz::WebRequest> Start(const mz::HttpRequest& outgoing) override {
        auto request = std::make_shared<mz::WebRequest>(outgoing.url);
        // Shared ownership keeps the request alive here, so the benchmark can complete it later
        // through held().
        held_.push_back(request);
        return request;
    }
    void Poll() override {}
    // Answered requests still count, since nothing here takes them out of held_.
    std::size_t ActiveCount() const override { return held_.size(); }
    std::vector<std::shared_ptr<mz::WebRequest>>& held() { return held_; }

private:
    std::vector<std::shared_ptr<mz::WebRequest>> held_;
};

const std::filesystem::path& Dir() {
    // The static initialiser runs once per process, so later calls return the same directory
    // without repeating the setup.
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/mz-bench-history-XXXXXX";
        const std::filesystem::path made = ::mkdtemp(pattern);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the configuration is loaded.
        std::ofstream(made / "deployment.json")
            << R"({"APP_URL": "http://127.0.0.1:9/", "APP_URL_DEBUG": "http://127.0.0.1:9/"})";
        mz::Paths::SetDataDir(made);
        mz::Config::Load();
        mz::CredentialStore::Use(std::make_unique<mz::MemoryCredentialStore>());
        return made;
    }();
    return dir;
}

// A registered player with `stored` history actions (ids 2..stored+1), saved.
void StorePlayer(int stored) {
    mz::MobilePrefs::ResetForTesting();
    // Removed before a store is opened on the same path, so no run begins with an earlier run's
    // file. A missing file is no error here.
    std::filesystem::remove(Dir() / "preferences.json");
    mz::Preferences::Use(std::make_unique<mz::PreferenceStore>(Dir() / "preferences.json"));
    mz::MobilePrefs& prefs = mz::MobilePrefs::Instance();
    prefs.SetIsUserRegistered(true);
    prefs.SetUserId(77);
    std::vector<std::shared_ptr<mz::ActionData>> history;
    for (int i = 0; i < stored; ++i) {
        auto action = std::make_shared<mz::ActionData>();
        // With 100 stored, the ids run from 2 to 101; the last id set below and the list in
        // SyncReply must follow the same numbering.
        action->id = i + 2;
        action->action = mz::Constants::ACTION_GAME_COMPLETED;
        // Cycles through 1 to 40: i = 39 gives 40 and i = 40 gives 1 again.
        action->intParam1 = i % 40 + 1;
        action->intParam2 = 12345;
        action->timeParam1 = 1700000000 + i;
        history.push_back(std::move(action));
    }
    prefs.SetLocalHistory(std::move(history));
    prefs.SetLastLocalHistoryId(stored + 1);
    // Flushing during setup keeps this write out of the frames timed later.
    mz::Preferences::FlushNow();
    mz::GameManager::ResetForTesting();
    mz::GameManager::Instance().Init(mz::GameData::Default().Copy(), mz::AllTournamentsData());
}

// Builds a reply for the player StorePlayer made: the same user id, and every stored action id in
// localHistory. For stored = 3 the list is 2,3,4.
std::string SyncReply(int stored) {
    mz::GameData data = mz::GameData::Default();
    data.userId = 77;
    std::string ids;
    for (int i = 0; i < stored; ++i) ids += (ids.empty() ? "" : ",") + std::to_string(i + 2);
    return R"({"result":1,"sessionId":"s","gameSessionId":9,"data":)" + data.Serialize() + R"(,"localHistory":[)" +
           ids + "]}";
}

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// This thread's processor time: a frame's own work without the wait for the disk.
double CpuSeconds() {
    // This clock counts the calling thread alone, so work done on other threads does not show in
    // it.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_AcknowledgeHistory(benchmark::State& state) {
    Dir();
    const int stored = static_cast<int>(state.range(0));
    const std::string reply = SyncReply(stored);
    double longest = 0.0;
    double longestCpu = 0.0;
    for (auto _ : state) {
        // The raw pointer stays usable after ownership moves to Http, but only until the previous
        // transport is put back.
        auto* transport = new HeldTransport();
        std::unique_ptr<mz::HttpTransport> previous = mz::Http::Use(std::unique_ptr<mz::HttpTransport>(transport));
        {
            mz::World world(mz::WorldOptions{.steppedClock = true});
            StorePlayer(stored);
            mz::ConnectionManager* client = mz::ConnectionManager::Instance();
            world.Step(kFrame);  // the synchronisation leaves with the whole history
            if (transport->held().size() != 1) state.SkipWithError("no synchronisation");
            // The body is copied into bytes before the first frame's clock starts.
            transport->held().front()->Succeed(200, std::vector<std::uint8_t>(reply.begin(), reply.end()));
            double total = 0.0;
            for (int frame = 0; frame < 3; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                const double cpu = CpuSeconds();
                world.Step(kFrame);
                const double took = Seconds(start);
                total += took;
                // The two maxima are kept separately and span all iterations, while total covers
                // one: frames of 2, 9 and 1 ms give a total of 12 and a longest of 9.
                longest = std::max(longest, took);
                longestCpu = std::max(longestCpu, CpuSeconds() - cpu);
            }
            // With manual time only these three frames count, not the building of the world and
            // the player.
            state.SetIterationTime(total);
            // Checked outside the timed frames, so a run whose reply had no effect is reported as
            // an error instead of a fast result.
            if (!client->IsSynchronized() || !mz::MobilePrefs::Instance().LocalHistory().empty())
                state.SkipWithError("the reply was not applied");
        }
        mz::Http::Use(std::move(previous));
    }
    state.counters["longest_frame_ms"] = longest * 1000.0;
    state.counters["longest_frame_cpu_ms"] = longestCpu * 1000.0;
    mz::MobilePrefs::ResetForTesting();
    mz::GameManager::ResetForTesting();
}
BENCHMARK(BM_AcknowledgeHistory)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QueueActionWithStoredHistory(benchmark::State& state) {
    Dir();
    const int stored = static_cast<int>(state.range(0));
    auto* transport = new HeldTransport();
    std::unique_ptr<mz::HttpTransport> previous = mz::Http::Use(std::unique_ptr<mz::HttpTransport>(transport));
    double longest = 0.0;
    double longestCpu = 0.0;
    {
        mz::World world(mz::WorldOptions{.steppedClock = true});
        StorePlayer(stored);
        mz::ConnectionManager* client = mz::ConnectionManager::Instance();
        world.Step(kFrame);  // the first synchronisation leaves and never comes back
        // Set by hand because the held request gets no reply, which also leaves the stored history
        // unacknowledged. The step after it is untimed, so work set off by the change stays out of
        // the first measurement.
        client->SetIsSynchronized(true);
        world.Step(kFrame);
        int param = 0;
        for (auto _ : state) {
            // The clock starts before the action is built, so queueing it and the whole following
            // frame are both measured.
            const auto start = std::chrono::steady_clock::now();
            const double cpu = CpuSeconds();
            mz::ActionData action;
            action.action = mz::Constants::ACTION_POWERUP_USED;
            // Gives 1 to 5 in turn, starting at 2: param 1 gives 2, 4 gives 5 and 5 gives 1.
            action.intParam1 = ++param % 5 + 1;
            client->QueueAction(std::move(action));
            world.Step(kFrame);
            const double took = Seconds(start);
            longest = std::max(longest, took);
            longestCpu = std::max(longestCpu, CpuSeconds() - cpu);
            state.SetIterationTime(took);
        }
        // Read after the loop, so it shows the history's size once all the queued actions have
        // gone in, not the starting size.
        state.counters["stored"] = static_cast<double>(mz::MobilePrefs::Instance().LocalHistory().size());
    }
    state.counters["longest_frame_ms"] = longest * 1000.0;
    state.counters["longest_frame_cpu_ms"] = longestCpu * 1000.0;
    // Comes after the block so that the world is destroyed while its transport is still installed.
    mz::Http::Use(std::move(previous));
    mz::MobilePrefs::ResetForTesting();
    mz::GameManager::ResetForTesting();
}
BENCHMARK(BM_QueueActionWithStoredHistory)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
