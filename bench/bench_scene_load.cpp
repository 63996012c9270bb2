// Scene loading and unloading against the number of objects: a scene of N roots (each
// with one child) read from its file and built, replaced by a single load, and torn down
// by a quit. Each should grow linearly: compare the times across N, or read the fitted
// complexity Google Benchmark prints (BigO, RMS).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace fs = std::filesystem;

namespace {

// A temporary assets folder with scenes/roots<N>.json and an empty scene.
class SceneFiles {
public:
    SceneFiles() {
        fs::create_directories(root_ / "scenes");
        std::ofstream(root_ / "scenes" / "empty.json") << R"({"objects": []})";
        mz::Resources::SetAssetRoot(root_);
        // Quiet: the benchmark measures loading, not the log.
        mz::Log::SetSink([](mz::LogLevel, std::string_view) {});
    }
    ~SceneFiles() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string Scene(int roots) {
        const std::string name = "roots" + std::to_string(roots);
        const fs::path file = root_ / "scenes" / (name + ".json");
        if (!fs::exists(file)) {
            std::ofstream out(file);
            out << R"({"objects": [)";
            for (int i = 0; i < roots; ++i) {
                if (i) out << ',';
                out << R"({"name": "o)" << i << R"(", "position": [1, 2, 0], "children": [{"name": "c"}]})";
            }
            out << "]}";
        }
        return name;
    }

private:
    fs::path root_ = fs::temp_directory_path() / ("mz-bench-scenes-" + std::to_string(::getpid()));
};

SceneFiles& Files() {
    static SceneFiles files;
    return files;
}

mz::WorldOptions Stepped() {
    mz::WorldOptions options;
    options.steppedClock = true;
    return options;
}

// Read from the file (nothing cached) and built, then the first frame.
void LoadScene(benchmark::State& state) {
    const std::string scene = Files().Scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mz::Template::ClearCache();
        mz::World world(Stepped());
        if (!world.LoadScene(scene, mz::LoadSceneMode::Additive)) state.SkipWithError("load failed");
        world.Step(1.0f / 60.0f);
        state.PauseTiming();
        world.Quit();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// A single load over a loaded scene: every object of the old one goes.
void ReplaceScene(benchmark::State& state) {
    const std::string scene = Files().Scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        mz::World world(Stepped());
        world.LoadScene(scene, mz::LoadSceneMode::Single);
        world.Step(1.0f / 60.0f);
        state.ResumeTiming();
        world.LoadScene("empty", mz::LoadSceneMode::Single);
        world.Step(1.0f / 60.0f);
        state.PauseTiming();
        world.Quit();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// Quit: every component hears of it, then every object is destroyed.
void QuitWithScene(benchmark::State& state) {
    const std::string scene = Files().Scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        mz::World world(Stepped());
        world.LoadScene(scene, mz::LoadSceneMode::Single);
        world.Step(1.0f / 60.0f);
        state.ResumeTiming();
        world.Quit();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(LoadScene)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ReplaceScene)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(QuitWithScene)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
