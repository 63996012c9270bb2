// The real game executable, started the way a player starts it, finds the game server
// through the deployment override in its data directory and registers there. It runs
// until the server has seen it (not for a fixed time: headless frames are not paced), so
// it is spawned here rather than through RunProcess.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/BuildInfo.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/ChildProcess.h"

extern char** environ;

namespace mz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class GameExecutable : public testing::Test {
protected:
    test::TestGameServer& server = test::SharedServer();
    test::TempDir data;

    void SetUp() override { server.Reset(); }

    // Runs the game headless until the server has seen a registration (or 20 s have
    // passed), then stops it as a terminal would. Exit code.
    int RunGameUntilRegistered() {
        return RunGameUntil([this] { return Registration().has_value(); });
    }
    // Runs the game headless until `done` holds (or 20 s have passed), then stops it.
    int RunGameUntil(const std::function<bool()>& done) {
        const std::string dataDir = data.Path().string();
        const std::string log = (data.Path() / "game.log").string();
        std::vector<std::string> args = {test::GameExecutable(), "--headless", "--frames", "2000000",
                                         "--data-dir",           dataDir};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return -1;
        }
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The first registration the server received.
    std::optional<test::TestGameServer::Request> Registration() const {
        for (const auto& r : server.Requests())
            if (r.Field("action") == "register") return r;
        return std::nullopt;
    }

    nlohmann::json StoredPreferences() const {
        std::ifstream in(data.Path() / "preferences.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(GameExecutable, OverrideInTheDataDirectoryPointsTheGameAtItsServer) {
    std::ofstream(data.Path() / "deployment.json")
        << "{\"APP_URL\": \"" << server.BaseUrl() << "\", \"APP_URL_DEBUG\": \"" << server.BaseUrl() << "\"}";
    // Headless frames are not paced: the game's 25 s time-outs pass in moments, so
    // the first attempts may give up before the server answers; one registration
    // arrives all the same.
    EXPECT_EQ(RunGameUntilRegistered(), 0) << "a stopped game exits cleanly";
    const auto registration = Registration();
    ASSERT_TRUE(registration.has_value()) << "the game never reached the server of its override";
    EXPECT_EQ(registration->path, "/synchronize.php");
    for (const auto& r : server.Requests()) EXPECT_EQ(r.path, "/synchronize.php");
    const nlohmann::json stored = StoredPreferences();
    ASSERT_TRUE(stored.is_object());
    const nlohmann::json sent = nlohmann::json::parse(registration->Field("data").value_or(""), nullptr, false);
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["challenges"].size(), 4u) << "the registration carries the first-run profile";
    // When a reply came back in time, what the game stored is what the server issued.
    if (stored.value("userRegistered", 0) == 1) {
        const std::int64_t userId = std::stoll(stored.value("userId", "0"));
        EXPECT_FALSE(server.Profile(userId).is_null()) << "stored user id " << userId << " unknown to the server";
    }
}

// With every desktop service installed, a registered player's start sends its analytics
// session to the server once, as an action with the event's fields, the session and the
// context; the first, unregistered start sends none.
TEST_F(GameExecutable, ARegisteredPlayersStartSendsItsAnalyticsSession) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    std::ofstream(data.Path() / "deployment.json")
        << "{\"APP_URL\": \"" << server.BaseUrl() << "\", \"APP_URL_DEBUG\": \"" << server.BaseUrl() << "\"}";
    const auto analytics = [this] {
        std::vector<test::TestGameServer::TakenAction> taken;
        for (const auto& a : server.Taken())
            if (a.action == 201) taken.push_back(a);
        return taken;
    };
    const auto registered = [this] {
        const nlohmann::json stored = StoredPreferences();
        return stored.is_object() && stored.value("userRegistered", 0) == 1;
    };
    ASSERT_EQ(RunGameUntil(registered), 0);
    ASSERT_TRUE(registered()) << "the first start never registered";
    EXPECT_TRUE(analytics().empty()) << "an unregistered start sends no events";
    ASSERT_EQ(RunGameUntil([&] { return !analytics().empty(); }), 0);
    std::vector<test::TestGameServer::TakenAction> taken;
    std::string names;
    for (const auto& a : analytics()) {
        names += a.record.value("stringParam1", "") + " ";
        EXPECT_EQ(a.receipts, 1) << "each event arrives once";
        if (a.record.value("stringParam1", "") == "SessionStart") taken.push_back(a);
    }
    ASSERT_EQ(taken.size(), 1u) << names;
    const nlohmann::json& record = taken[0].record;
    EXPECT_EQ(record.value("stringParam1", ""), "SessionStart");
    // The fields in their order; the session number is the profile's, which the server's
    // record replaced at the synchronisation.
    const std::string fields = record.value("stringParam2", "");
    EXPECT_EQ(fields.rfind(R"({"isFirst":"true","session_num":")", 0), 0u) << fields;
    EXPECT_NE(fields.find(R"(","level":"1"})"), std::string::npos) << fields;
    EXPECT_EQ(record.value("stringParam3", "").size(), 32u) << "the session id";
    EXPECT_EQ(record.value("stringParam4", "").rfind(R"({"variant":)", 0), 0u) << record.dump();
}

}  // namespace
}  // namespace mz
