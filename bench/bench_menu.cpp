// The menu's cost per frame and the backdrop's blur.
//
// BM_MenuFrame: one frame of the packaged menu scene without drawing (the world's time,
// input, start, update, late and destroy phases): both bars shown with a team battle, a
// window sliding in and out over the shadow's cross-fade between two windows, the
// gradient breathing, a school of at least 30 fish and the XP bar counting. The goal is
// under 3 % of a 60 Hz frame (0.5 ms). "meshes_changed" counts the meshes whose version
// moved in one still frame of the same menu (nothing sliding, counting, swimming or
// pulsing): 0 expected. MZ_BENCH_NAMES=1 names them.
//
// BM_BackdropBlur: the CPU blur of a 720 x 1280 snapshot with the iterations of that
// width (1) and of a 1080-pixel screen (2); the goal is under 5 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameComponents.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/InitScript.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/render/ImageBlur.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIWindow.h"
#include "screen/GUIManager.h"
#include "sprites/FishGenerator.h"
#include "sprites/TopRayScript.h"
#include "sprites/TopSurfaceScript.h"

namespace {

using namespace mz;

constexpr float kFrame = 1.0f / 60.0f;

struct Menu {
    World world{WorldOptions{.steppedClock = true, .screenWidth = 720, .screenHeight = 1280}};
    FishGenerator* fish = nullptr;

    Menu() {
        Log::SetSink([](LogLevel, std::string_view) {});
        // The player's own preferences stay untouched: a throwaway data directory.
        static const std::filesystem::path dir = [] {
            auto d = std::filesystem::temp_directory_path() / ("mz-bench-menu-" + std::to_string(::getpid()));
            std::filesystem::create_directories(d);
            return d;
        }();
        Paths::SetDataDir(dir);
        GUIManager::Clear();
        GUIWindow::ResetForTesting();
        InitScript::INITIALIZING = true;
        static bool registered = false;
        if (!registered) RegisterGameComponents(ComponentRegistry::Global());
        registered = true;
        GameManager::ResetForTesting();
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.level = 6;
        GameManager::Instance().Init(std::move(profile), AllTournamentsData());
        auto battle = std::make_shared<TeamBattleData>();
        battle->validTo = Utils::GetUnixTimestamp() + 3600;
        battle->red = 3000000000LL;
        battle->blue = 1200000000LL;
        GameManager::Instance().SetTeamBattle(battle);
        world.LoadScene("menu", LoadSceneMode::Single);
        Step(2);
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        fish = world.Find("/GUIContainer/Background/Fish")->GetComponent<FishGenerator>();
        fish->timeFrom = 0.25f;
        fish->timeTo = 0.45f;
        fish->ChangeBackground(0);
        while (fish->allFish().size() < 30) Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    static void Queue(WindowEvent e) { EventManager::Instance()->QueueEvent(std::move(e)); }
};

void BM_MenuFrame(benchmark::State& state) {
    Menu menu;
    Menu::Queue(WindowEvent("SettingsWindow", "Show"));
    int frame = 0;
    for (auto _ : state) {
        // Every 0.7 s the rate dialog comes and goes over the settings window (the
        // shadow cross-fades), and the XP bar counts to a new value.
        if (frame % 42 == 0) {
            const bool in = (frame / 42) % 2 == 0;
            Menu::Queue(WindowEvent("ModalRateDialog", in ? "Show" : "Hide"));
            GameManager::Instance().SetXp(in ? 400 : 100);
            EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::XP, true));
        }
        menu.world.Step(kFrame);
        ++frame;
    }
    state.counters["fish"] = static_cast<double>(menu.fish->allFish().size());

    // A still frame: nothing sliding or counting.
    Menu::Queue(WindowEvent("ModalRateDialog", "Hide", false));
    Menu::Queue(WindowEvent("SettingsWindow", "Hide", false));
    menu.fish->SetEnabled(false);
    // The rays' and the surface's pulses recolour their sprites on every frame by design.
    for (GameObject* root : menu.world.RootObjects()) {
        for (TopRayScript* r : root->GetComponentsInChildren<TopRayScript>(true)) r->SetEnabled(false);
        for (TopSurfaceScript* t : root->GetComponentsInChildren<TopSurfaceScript>(true)) t->SetEnabled(false);
    }
    menu.Step(120);
    std::vector<std::pair<const Mesh*, std::uint64_t>> versions;
    for (GameObject* root : menu.world.RootObjects())
        for (MeshFilter* f : root->GetComponentsInChildren<MeshFilter>(true))
            if (f->sharedMesh()) versions.emplace_back(f->sharedMesh().get(), f->sharedMesh()->version());
    menu.Step(1);
    int changed = 0;
    for (const auto& [mesh, version] : versions) changed += mesh->version() != version ? 1 : 0;
    if (std::getenv("MZ_BENCH_NAMES"))
        for (GameObject* root : menu.world.RootObjects())
            for (MeshFilter* f : root->GetComponentsInChildren<MeshFilter>(true))
                for (const auto& [mesh, version] : versions)
                    if (f->sharedMesh().get() == mesh && mesh->version() != version)
                        std::fprintf(stderr, "changed: %s\n", f->gameObject().HierarchyPath().c_str());
    state.counters["meshes_changed"] = changed;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BackdropBlur(benchmark::State& state) {
    constexpr int w = 720, h = 1280;
    std::vector<std::uint8_t> source(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    std::vector<std::uint8_t> px;
    for (auto _ : state) {
        state.PauseTiming();
        px = source;
        state.ResumeTiming();
        ImageBlur::Blur(px, w, h, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(px.data());
    }
}
BENCHMARK(BM_BackdropBlur)->ArgName("iterations")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
