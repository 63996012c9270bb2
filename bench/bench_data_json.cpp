// The packaged data's JSON reader (engine/DataJson) beside the library's own parser, on
// the files start-up reads: the menu scene (160 KB, packaged without its layout), a sprite
// collection and the levels table; and the tables' strictness check beside the library's
// accept. Then what start-up's check does with the menu scene: Scene/menu parses it into
// its nodes, Check/menu reads and checks it from nothing cached (its templates, sprite
// collections, materials and textures included), and CheckComponents/menu makes and loads
// its components alone, its files already read, as start-up's check does once its workers
// are done. Compare the times of one run, e.g.
//   bench_data_json --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//                   --benchmark_report_aggregates_only=true
// The assets are the build's (found beside the executable), or MZ_ASSETS.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "engine/toolkit/SpriteFont.h"

namespace {

void Bytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void Ours(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        nlohmann::json value = mz::ParseDataJson(text);
        benchmark::DoNotOptimize(value);
    }
    Bytes(state, text.size());
}

void Library(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    Bytes(state, text.size());
}

void OursAccepts(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(mz::AcceptsDataJson(text));
    Bytes(state, text.size());
}

void LibraryAccepts(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(text));
    Bytes(state, text.size());
}

void SceneNodes(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto scene = mz::Template::Parse(text, "scenes/menu.json", true);
        benchmark::DoNotOptimize(scene);
    }
    Bytes(state, text.size());
}

void CheckScene(benchmark::State& state, const std::string& text) {
    mz::World world(mz::WorldOptions{.steppedClock = true});
    for (auto _ : state) {
        mz::Template::ClearCache();
        mz::SpriteCollection::ClearCache();
        mz::Material::ClearCache();
        mz::Texture::ClearCache();
        mz::SpriteFont::ClearCache();
        std::string error;
        if (!world.CheckScene("menu", error)) state.SkipWithError(error.c_str());
    }
    Bytes(state, text.size());
}

// What start-up's check does on the world's thread once its workers have read the files:
// the menu's components made and loaded from the scene and templates already in memory.
void CheckComponents(benchmark::State& state, const std::string& text) {
    mz::World world(mz::WorldOptions{.steppedClock = true});
    std::string error;
    if (!world.CheckScene("menu", error)) state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!world.CheckScene("menu", error)) state.SkipWithError(error.c_str());
    Bytes(state, text.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    using Fn = void (*)(benchmark::State&, const std::string&);
    const struct {
        const char* name;
        const char* file;
    } inputs[] = {{"menu", "scenes/menu.json"}, {"atlas", "sprites/ui.json"}, {"levels", "text/Constants_LEVELS.json"}};
    const struct {
        const char* name;
        Fn run;
    } readers[] = {{"Parse/ours", Ours},
                   {"Parse/library", Library},
                   {"Accept/ours", OursAccepts},
                   {"Accept/library", LibraryAccepts}};
    for (const auto& input : inputs) {
        const std::optional<std::string> text = mz::Resources::ReadFile(input.file);
        if (!text) {
            std::fprintf(stderr, "bench_data_json: no %s in the assets\n", input.file);
            return 1;
        }
        for (const auto& reader : readers)
            benchmark::RegisterBenchmark((std::string(reader.name) + "/" + input.name).c_str(), reader.run, *text);
    }
    mz::Log::SetSink([](mz::LogLevel, std::string_view) {});
    mz::RegisterGameComponents(mz::ComponentRegistry::Global());
    const std::string menu = *mz::Resources::ReadFile("scenes/menu.json");
    benchmark::RegisterBenchmark("Scene/menu", SceneNodes, menu);
    benchmark::RegisterBenchmark("Check/menu", CheckScene, menu);
    benchmark::RegisterBenchmark("CheckComponents/menu", CheckComponents, menu);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
