// The sync client's cost per frame with 100 actions queued and a batch in flight (the
// client's and the HTTP manager's steps, the event bus and the transport's poll), as a
// fraction of a 16.7 ms frame: the "frame_fraction" counter.
//
// Two transports: one whose requests never finish (the client's own work), and libcurl
// polling a request to a loopback socket that takes the connection and never answers.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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
#include "engine/http/CurlHttpTransport.h"
#include "engine/http/Http.h"
#include "net/ConnectionManager.h"
#include "net/HttpManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Requests that never finish.
class SilentTransport : public mz::HttpTransport {
public:
    std::shared_ptr<mz::WebRequest> Start(const mz::HttpRequest& outgoing) override {
        auto request = std::make_shared<mz::WebRequest>(outgoing.url);
        started_.push_back(request);
        return request;
    }
    void Poll() override {}
    std::size_t ActiveCount() const override { return started_.size(); }

private:
    std::vector<std::shared_ptr<mz::WebRequest>> started_;
};

// A loopback port that accepts connections into its backlog and never reads them.
class DeafSocket {
public:
    DeafSocket() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~DeafSocket() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Fresh preferences and a deployment override that names only this machine, set up
// once for the program.
const DeafSocket& Setup() {
    static const DeafSocket deaf;
    static const bool ready = [] {
        char pattern[] = "/tmp/mz-bench-sync-XXXXXX";
        const std::filesystem::path dir = ::mkdtemp(pattern);
        const std::string url = "http://127.0.0.1:" + std::to_string(deaf.port()) + "/";
        std::ofstream(dir / "deployment.json")
            << R"({"APP_URL": ")" << url << R"(", "APP_URL_DEBUG": ")" << url << R"("})";
        mz::Paths::SetDataDir(dir);
        mz::Config::Load();
        mz::Preferences::Use(std::make_unique<mz::PreferenceStore>(dir / "preferences.json"));
        mz::CredentialStore::Use(std::make_unique<mz::MemoryCredentialStore>());
        return true;
    }();
    (void)ready;
    return deaf;
}

void Measure(benchmark::State& state, std::unique_ptr<mz::HttpTransport> transport) {
    Setup();
    std::unique_ptr<mz::HttpTransport> previous = mz::Http::Use(std::move(transport));
    // The batch stays in flight however many frames the benchmark runs.
    const float timeout = mz::ConnectionManager::TIMEOUT;
    mz::ConnectionManager::TIMEOUT = 1e9f;
    {
        mz::World world(mz::WorldOptions{.steppedClock = true});
        mz::MobilePrefs::ResetForTesting();
        mz::GameManager::ResetForTesting();
        mz::GameManager::Instance().Init(mz::GameData::Default().Copy(), mz::AllTournamentsData());
        mz::ConnectionManager* client = mz::ConnectionManager::Instance();
        world.Step(kFrame);  // the first synchronisation leaves and never comes back
        client->SetIsSynchronized(true);
        for (int i = 0; i < 100; ++i) {
            mz::ActionData action;
            action.action = mz::Constants::ACTION_POWERUP_USED;
            action.intParam1 = i % 5 + 1;
            client->QueueAction(std::move(action));
        }
        mz::Http::Poll();
        world.Step(kFrame);  // ten or more waiting: the batch leaves at once
        if (!client->IsBatchInFlight() || client->QueuedCount() != 100) state.SkipWithError("no batch in flight");
        for (auto _ : state) {
            mz::Http::Poll();
            world.Step(kFrame);
        }
        state.counters["frame_fraction"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["queued"] = static_cast<double>(client->QueuedCount());
    }
    mz::ConnectionManager::TIMEOUT = timeout;
    mz::Http::Use(std::move(previous));
    mz::GameManager::ResetForTesting();
    mz::MobilePrefs::ResetForTesting();
}

void BM_SyncClientFrame(benchmark::State& state) {
    Measure(state, std::make_unique<SilentTransport>());
}
BENCHMARK(BM_SyncClientFrame)->Unit(benchmark::kMicrosecond);

void BM_SyncClientFrameWithLibcurl(benchmark::State& state) {
    Measure(state, std::make_unique<mz::CurlHttpTransport>());
}
BENCHMARK(BM_SyncClientFrameWithLibcurl)->Unit(benchmark::kMicrosecond);

// The same world without the client, for comparison.
void BM_EmptyFrame(benchmark::State& state) {
    mz::World world(mz::WorldOptions{.steppedClock = true});
    world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.counters["frame_fraction"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
