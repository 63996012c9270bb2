// Starts the test program's game server and points the deployment settings at it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/Config.h"
#include "engine/Paths.h"
#include "tests/net/LoopbackFixture.h"

namespace mz::test {
namespace {

// Registers a gtest environment that, before the first test, starts one server, writes its address
// to a fresh data directory and loads the settings from there. The pointer is null outside SetUp
// to TearDown, so SharedServer() is for running tests only.
TestGameServer* server = nullptr;

class LoopbackEnvironment : public testing::Environment {
public:
    void SetUp() override {
        server = new TestGameServer();
        ASSERT_TRUE(server->Start()) << "no loopback port for the test server";
        // mkdtemp overwrites the X's in place, hence a writable array.
        char pattern[] = "/tmp/mz-net-data-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
        // The temporary stream closes at the semicolon, so the file is complete before
        // Config::Load().
        std::ofstream(dir_ / "deployment.json")
            << "{\"APP_URL\": \"" << server->BaseUrl() << "\", \"APP_URL_DEBUG\": \"" << server->BaseUrl() << "\"}";
        Paths::SetDataDir(dir_);
        Config::Load();
        ASSERT_EQ(Config::APP_URL(), server->BaseUrl()) << "the override in the data directory was not applied";
    }
    void TearDown() override {
        delete server;
        server = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

// googletest takes ownership and deletes the environment.
const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new LoopbackEnvironment());

}  // namespace

TestGameServer& SharedServer() {
    return *server;
}

}  // namespace mz::test
