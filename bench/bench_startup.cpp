// Start-up of the game as a process, paired run by run with a minimal SDL program doing
// the same work (video driver started and stopped; for a window run also a window and its
// renderer opened, one frame presented): each iteration runs the yardstick, then the game
// for one frame. Time is the game's; counters give the yardstick's time, the ratio of the two and
// the game's peak memory, and the medians of the game's and the yardstick's runs and their
// ratio (a busy machine's stragglers move the means).
//
// The game and its assets are the build's, or MZ_GAME and MZ_ASSETS (to measure another
// build). MZ_GAME_BEFORE names another build's game (say, one built before a change) to run
// in the same iterations, interleaved: its median and the game's ratio to it are counters
// too; MZ_ASSETS_BEFORE gives that build its own assets (to measure a change of the
// packaged files). Scenes: the packaged start-up scene and an empty one. Window runs use the display
// named by the environment, else SDL's dummy driver.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs argv to its end with the given extra environment; its output goes to /dev/null.
Run Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    // The inherited environment, but for the variables `env` sets.
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : env) replaced = replaced || mine.rfind(name, 0) == 0;
        if (!replaced) environment.push_back(entry);
    }
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string FromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A scratch folder: an assets tree that links every packaged folder and adds an empty
// scene, and a data directory.
struct Scratch {
    fs::path root;
    fs::path assets;
    fs::path data;

    Scratch(const fs::path& packaged, const std::string& name)
        : root(fs::temp_directory_path() / ("mz-bench-startup-" + std::to_string(::getpid()) + name)),
          assets(root / "assets"),
          data(root / "data") {
        fs::remove_all(root);
        fs::create_directories(assets / "scenes");
        for (const auto& entry : fs::directory_iterator(packaged)) {
            if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), assets / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(packaged / "scenes"))
            fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
        std::ofstream(assets / "scenes" / "bench_empty.json") << R"({"objects": []})";
        // The start-up synchronises with the game server: a loopback port where nothing
        // listens, never the real server, from a benchmark.
        fs::create_directories(data);
        std::ofstream(data / "deployment.json")
            << R"({"APP_URL": "http://127.0.0.1:9/", "APP_URL_DEBUG": "http://127.0.0.1:9/"})";
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

double MedianMs(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    return 1000.0 * (n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2);
}

Scratch& TheScratch() {
    static Scratch scratch(FromEnvironment("MZ_ASSETS", MZ_BUILD_ASSETS), "");
    return scratch;
}

// The other build's assets: its own when MZ_ASSETS_BEFORE names them, else the game's.
Scratch& TheScratchBefore() {
    const std::string packaged = FromEnvironment("MZ_ASSETS_BEFORE", "");
    if (packaged.empty()) return TheScratch();
    static Scratch scratch(packaged, "-before");
    return scratch;
}

void Startup(benchmark::State& state, bool window, const char* scene) {
    Scratch& scratch = TheScratch();
    const std::string game = FromEnvironment("MZ_GAME", MZ_GAME_EXE);
    Scratch& scratchBefore = TheScratchBefore();
    std::vector<std::string> env{"MZ_ASSETS=" + scratch.assets.string(), "SDL_AUDIODRIVER=dummy"};
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!display) env.push_back("SDL_VIDEODRIVER=dummy");
    std::vector<std::string> envBefore = env;
    envBefore[0] = "MZ_ASSETS=" + scratchBefore.assets.string();
    auto argsFor = [&](const std::string& exe, const Scratch& own) {
        std::vector<std::string> args{exe, "--frames", "1", "--scene", scene, "--data-dir", own.data.string()};
        if (!window) args.insert(args.begin() + 1, "--headless");
        return args;
    };
    const std::vector<std::string> argv = argsFor(game, scratch);
    const std::string before = FromEnvironment("MZ_GAME_BEFORE", "");
    const std::vector<std::string> beforeArgv =
        before.empty() ? std::vector<std::string>{} : argsFor(before, scratchBefore);
    // The same work: a window and its renderer for a window run.
    std::vector<std::string> yardstick{MZ_MINIMAL_SDL_EXE};
    if (window) yardstick.emplace_back("--window");

    double sdlSeconds = 0, gameSeconds = 0, peak = 0;
    std::vector<double> sdlRuns, gameRuns, beforeRuns;
    for (auto _ : state) {
        const Run sdl = Spawn(yardstick, env);
        // The other build goes first every other iteration, so that neither always
        // follows the yardstick.
        const bool beforeFirst = !beforeArgv.empty() && gameRuns.size() % 2 == 1;
        const Run earlier = beforeFirst ? Spawn(beforeArgv, envBefore) : Run{};
        const Run run = Spawn(argv, env);
        const Run later = !beforeArgv.empty() && !beforeFirst ? Spawn(beforeArgv, envBefore) : Run{};
        const Run& other = beforeFirst ? earlier : later;
        if (!sdl.ok || !run.ok || (!beforeArgv.empty() && !other.ok)) {
            state.SkipWithError("a run failed (is the game built, and the scene there?)");
            break;
        }
        state.SetIterationTime(run.seconds);
        sdlSeconds += sdl.seconds;
        gameSeconds += run.seconds;
        peak += run.peakMegabytes;
        sdlRuns.push_back(sdl.seconds);
        gameRuns.push_back(run.seconds);
        if (!beforeArgv.empty()) beforeRuns.push_back(other.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && sdlSeconds > 0 && !gameRuns.empty()) {
        state.counters["sdl_ms"] = 1000.0 * sdlSeconds / n;
        state.counters["x_sdl"] = gameSeconds / sdlSeconds;
        state.counters["peak_MB"] = peak / n;
        const double median = MedianMs(gameRuns), sdlMedian = MedianMs(sdlRuns);
        state.counters["median_ms"] = median;
        state.counters["sdl_median_ms"] = sdlMedian;
        state.counters["x_sdl_median"] = median / sdlMedian;
        if (!beforeRuns.empty()) {
            state.counters["before_median_ms"] = MedianMs(beforeRuns);
            state.counters["x_before_median"] = median / MedianMs(beforeRuns);
        }
    }
}

void HeadlessStartupScene(benchmark::State& state) {
    Startup(state, false, "startup");
}
void HeadlessEmptyScene(benchmark::State& state) {
    Startup(state, false, "bench_empty");
}
void WindowStartupScene(benchmark::State& state) {
    Startup(state, true, "startup");
}
void WindowEmptyScene(benchmark::State& state) {
    Startup(state, true, "bench_empty");
}

}  // namespace

BENCHMARK(HeadlessStartupScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(HeadlessEmptyScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(WindowStartupScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(WindowEmptyScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
