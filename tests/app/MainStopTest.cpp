// The game as a process taking SIGTERM and SIGINT: in the window and headless, in the
// frame loop and in the middle of a long load, it ends as closing the window ends it
// (exit 0, preferences written whole, a line saying why); and left running headless
// without a frame count it sleeps between frames instead of spinning a core.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/StopRequest.h"
#include "tests/support/AssetsOverlay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

namespace fs = std::filesystem;

constexpr double kTimeLimitSeconds = 60;

struct Mode {
    const char* name;
    std::vector<std::string> args;
};

// Headless, and the window on SDL's display-less driver (as CI has no display).
const Mode kModes[] = {
    {"headless", {"--headless"}},
    {"window", {}},
};

struct SignalCase {
    const char* name;
    int number;
};

const SignalCase kSignals[] = {
    {"SIGTERM", SIGTERM},
    {"SIGINT", SIGINT},
};

// The data folder gets a loopback server: a game a test starts never looks for the real one.
std::vector<std::string> GameArgs(const Mode& mode, const fs::path& data) {
    test::WriteOfflineDeployment(data.string());
    std::vector<std::string> argv{test::GameExecutable()};
    argv.insert(argv.end(), mode.args.begin(), mode.args.end());
    argv.insert(argv.end(), {"--data-dir", data.string()});
    return argv;
}

const test::ProcessOptions kNoDisplay{.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, .unprivileged = false};

void ExpectStoppedCleanly(const test::ProcessResult& run, const SignalCase& signal, const fs::path& data) {
    EXPECT_FALSE(run.timedOut) << "the signal was not honoured";
    EXPECT_TRUE(run.ExitedWith(0)) << "exit " << run.exitCode << ", signal " << run.signal << "\n" << run.err;
    EXPECT_NE(run.err.find(std::string("stopped by ") + signal.name), std::string::npos) << run.err;
    const fs::path prefs = data / "preferences.json";
    ASSERT_TRUE(fs::is_regular_file(prefs)) << run.err;
    const nlohmann::json stored = nlohmann::json::parse(test::ReadBytes(prefs), nullptr, false);
    ASSERT_FALSE(stored.is_discarded()) << "the preferences were left half-written";
    EXPECT_TRUE(stored.contains("gameData"));
    EXPECT_FALSE(fs::exists(data / "preferences.json.tmp"));
}

TEST(MainStop, SignalInTheFrameLoopEndsTheGameCleanly) {
    for (const Mode& mode : kModes) {
        for (const SignalCase& signal : kSignals) {
            SCOPED_TRACE(std::string(mode.name) + " " + signal.name);
            test::TempDir dir;
            const fs::path data = dir / "data";
            test::ChildProcess game;
            ASSERT_TRUE(game.Start(GameArgs(mode, data), kNoDisplay));
            // The profile is saved at the end of the first frame: the loop is running.
            ASSERT_TRUE(game.WaitFor([&] { return fs::exists(data / "preferences.json"); }, kTimeLimitSeconds))
                << game.err();
            game.Signal(signal.number);
            ExpectStoppedCleanly(game.Finish(kTimeLimitSeconds), signal, data);
        }
    }
}

// The menu loads in the background in the second frame; a large one holds that frame
// up, and the signal comes while it loads. Before any frame (the start-up check builds
// the same scene) nothing was made yet, so nothing is saved; after, the profile is.
TEST(MainStop, SignalDuringALongLoadEndsTheGameCleanly) {
    test::AssetsOverlay assets;
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += std::string(i ? "," : "") + R"({"name": "N", "children": [{}]})";
    assets.Replace("scenes/menu.json", R"({"objects": [)" + objects + "]}");
    test::ProcessOptions options = kNoDisplay;
    options.env.push_back(assets.Env());

    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        {
            // In the start-up check, before the first frame.
            test::TempDir dir;
            const fs::path data = dir / "data";
            test::ChildProcess game;
            ASSERT_TRUE(game.Start(GameArgs(mode, data), options));
            ASSERT_TRUE(game.WaitFor([&] { return game.Catches(SIGTERM); }, kTimeLimitSeconds)) << game.err();
            game.Signal(SIGTERM);
            const test::ProcessResult run = game.Finish(kTimeLimitSeconds);
            EXPECT_TRUE(run.ExitedWith(0)) << "exit " << run.exitCode << ", signal " << run.signal << "\n" << run.err;
            EXPECT_NE(run.err.find("stopped by SIGTERM"), std::string::npos) << run.err;
            EXPECT_FALSE(fs::exists(data / "preferences.json")) << "nothing was made, nothing is saved";
            EXPECT_EQ(run.err.find("cannot"), std::string::npos) << run.err;
        }
        {
            // In the second frame's load.
            test::TempDir dir;
            const fs::path data = dir / "data";
            test::ChildProcess game;
            ASSERT_TRUE(game.Start(GameArgs(mode, data), options));
            ASSERT_TRUE(game.WaitFor([&] { return fs::exists(data / "preferences.json"); }, kTimeLimitSeconds))
                << game.err();
            game.Signal(SIGTERM);
            ExpectStoppedCleanly(game.Finish(kTimeLimitSeconds), kSignals[0], data);
        }
    }
}

TEST(MainStop, AnOpenEndedHeadlessRunSleepsBetweenFrames) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    // An empty menu: its frames cost next to nothing in any build (a sanitizer build's
    // menu frame alone can take much of a sixtieth of a second), so what the run spends is
    // the loop's own pacing.
    test::AssetsOverlay assets;
    assets.Replace("scenes/menu.json", R"({"objects": []})");
    test::ProcessOptions options;
    options.env.push_back(assets.Env());
    test::ChildProcess game;
    ASSERT_TRUE(game.Start(GameArgs(kModes[0], data), options));
    ASSERT_TRUE(game.WaitFor([&] { return fs::exists(data / "preferences.json"); }, kTimeLimitSeconds));
    const auto start = std::chrono::steady_clock::now();
    game.WaitFor([] { return false; }, 1.5);
    game.Signal(SIGTERM);
    const test::ProcessResult run = game.Finish(kTimeLimitSeconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(run.ExitedWith(0)) << run.err;
    // A spinning loop uses the whole core for the whole run; a paced one a small part.
    EXPECT_LT(run.cpuSeconds, 0.5 * wall) << run.cpuSeconds << " s of CPU in " << wall << " s";
}

// The second signal is the way out when the first cannot be honoured soon: it ends the
// process at once, as the signal's default would.
TEST(MainStopDeathTest, ASecondSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            StopRequest::InstallSignalHandlers();
            ::raise(SIGTERM);
            if (!StopRequest::Requested()) ::_exit(3);
            ::raise(SIGTERM);
            ::_exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace mz
