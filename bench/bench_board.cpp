// Whole games and their busiest frames, headless.
//
// BM_WholeGame: one iteration is a whole game on a daily level, from loading the scene
// through "ready", "go", 60 s of the clock and the time-out to the end window, played by
// the scripted player at 1/64 s frames: the board's logic and its views (tweens,
// animators, particles, visibility), no pixels drawn. "percentOfGame" is its wall time
// as a share of the 60 s it represents, "cpuPercentOfGame" the same in this thread's CPU
// time (what a loaded machine's scheduler gives to others left out).
//
// BM_BusiestFrame: one iteration is one frame in the middle of a frenzy in which a
// group goes every few frames (removal bursts, the ring, glitter along the outline, the
// refill falling), with the render system on a back end that only counts: the frame's
// preparation (steps, tweens, animators, particles, visibility, sorting, batching and
// vertex building), not the drawing. "budgetPercent" is its share of a 16.7 ms frame,
// "drawCalls" the batches handed over.
//
// BM_BusiestFrameSpecials: the same frenzy with every booster kind and power-up in play,
// so that frames fire chains of boosters (blasts, a dozen fireballs a rocket, lightning
// bolts) on top of the frenzy's removals and refills. "worstBudgetPercent" is the busiest
// of these frames (wall time), "worstCpuBudgetPercent" the busiest in CPU time,
// "boostersFired" how many fired while measured. "instancesMadeInFrames" counts the
// pieces and effects the measured frames had to create because the object pool held no
// idle one.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "foundation/ObjectPool.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/ScriptedPlayer.h"

namespace {

using namespace mz;

class CountingBackend : public RenderBackend {
public:
    int draws = 0;
    void BeginTarget(RenderTexture*, int, int) override {}
    void Clear(const Color&) override {}
    void SetViewport(const Rect&) override {}
    void Draw(const DrawBatch&) override { ++draws; }
    void EndTarget() override {}
    void Present() override {}
    std::vector<std::uint8_t> ReadScreenPixels(int&, int&) override { return {}; }
};

// This thread's CPU time, seconds: on a loaded machine the wall clock also counts the
// time the scheduler gave to others.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Quiet() {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning || level == LogLevel::Error)
            std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    });
}

void BM_WholeGame(benchmark::State& state) {
    Quiet();
    const int level = static_cast<int>(state.range(0));
    int frames = 0;
    double seconds = 0, cpu = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        test::BoardSandbox sandbox;
        RenderSystem render;  // visibility only: the views animate, nothing is drawn
        render.Attach(sandbox.world());
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        sandbox.StartGame(level, false, seed);
        test::ScriptedPlayer player(sandbox, seed++);
        int n = 1;
        for (; n < 64 * 80 && sandbox.windows->endWindows.empty(); ++n) {
            player.BeforeFrame();
            sandbox.Step();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        frames += n;
        benchmark::DoNotOptimize(sandbox.board().Score().Points());
    }
    state.counters["framesPerGame"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["percentOfGame"] = seconds / static_cast<double>(state.iterations()) / 60.0 * 100.0;
    state.counters["cpuPercentOfGame"] = cpu / static_cast<double>(state.iterations()) / 60.0 * 100.0;
}
BENCHMARK(BM_WholeGame)->Arg(20001)->Arg(20015)->Unit(benchmark::kMillisecond)->Iterations(3);

// Frames of a frenzy in which a group goes every few frames, measured one at a time.
// With `specials`, every booster kind and power-up is in play: the player taps boosters
// and power-up groups whenever there are some, boosters are kept on the board and the
// power-ups keep coming although the clock stands still (each placed again soon after it goes).
void BusiestFrames(benchmark::State& state, bool specials) {
    Quiet();
    test::BoardSandbox sandbox;
    CountingBackend backend;
    RenderSystem render(&backend);
    render.Attach(sandbox.world());
    if (specials) {
        sandbox.tutorials->active = {Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS2,
                                     Constants::TUTORIAL_BOOSTERS3};
        NormalBoardInit::POWERUPS = {1, 2, 3, 4, 5};
    }
    sandbox.StartGame(20015, true, 3);
    GameBoard& board = sandbox.board();
    board.SetTimeActive(false);
    test::ScriptedPlayer::Options fast;
    fast.minPause = fast.maxPause = 0.06f;
    fast.wrongTapChance = 0;
    fast.specialTapChance = specials ? 0.6f : 0.0f;
    test::ScriptedPlayer player(sandbox, 7, fast);
    int frame = 0;
    auto before = [&] {
        if (!board.Score().FrenzyActive()) board.SetSeriesFromMax(0);  // the next match starts a frenzy
        if (specials && board.CurrentState() == GameBoard::GameState::Play) {
            // A full bar drops a booster at the next removal.
            if (board.Grid().getBoosters().size() < 4) board.SetBoosterBarFromMax(0);
            // Every half second each power-up not on the board starts on a piece of a group.
            if (++frame % 32 == 0)
                for (int id : NormalBoardInit::POWERUPS) {
                    bool carried = false;
                    std::vector<std::shared_ptr<MainTile>> grouped;
                    for (const auto& r : board.Grid().Records()) {
                        if (r && r->Object() && r->Object()->PowerupId() == id) carried = true;
                        if (BoardGrid::canTileBeMatched(r.get()) &&
                            r->Object()->PowerupId() == Constants::POWERUP_NONE &&
                            static_cast<int>(board.Grid().getMatchedGroup(r).size()) >= kBoardTuning.MIN_MATCH_TILES)
                            grouped.push_back(r);
                    }
                    if (carried || grouped.empty()) continue;
                    const auto& pick = grouped[static_cast<size_t>(frame / 32) % grouped.size()];
                    board.InitPowerup(id, pick->X(), pick->Y());
                }
        }
        player.BeforeFrame();
    };
    auto fired = [&] {
        return board.Stats().boosterBombs + board.Stats().boosterRockets + board.Stats().boosterVRockets;
    };
    for (int i = 0; i < 64 * 3; ++i) {  // effects pile up
        before();
        sandbox.Step();
    }
    double worst = 0, total = 0, worstCpu = 0;
    int frames = 0, drawCalls = 0;
    const int firedBefore = fired();
    const int madeBefore = ObjectPool::Instance()->madeOnDemand();
    for (auto _ : state) {
        before();
        backend.draws = 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        sandbox.Step();
        worstCpu = std::max(worstCpu, CpuSeconds() - cpuStart);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, s);
        total += s;
        ++frames;
        drawCalls = std::max(drawCalls, backend.draws);
    }
    state.counters["budgetPercent"] = total / frames / (1.0 / 60.0) * 100.0;
    state.counters["worstBudgetPercent"] = worst / (1.0 / 60.0) * 100.0;
    state.counters["worstCpuBudgetPercent"] = worstCpu / (1.0 / 60.0) * 100.0;
    state.counters["drawCalls"] = drawCalls;
    state.counters["instancesMadeInFrames"] = ObjectPool::Instance()->madeOnDemand() - madeBefore;
    if (specials) state.counters["boostersFired"] = fired() - firedBefore;
}

void BM_BusiestFrame(benchmark::State& state) {
    BusiestFrames(state, false);
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(640);

void BM_BusiestFrameSpecials(benchmark::State& state) {
    BusiestFrames(state, true);
}
BENCHMARK(BM_BusiestFrameSpecials)->Unit(benchmark::kMicrosecond)->Iterations(640);

}  // namespace

BENCHMARK_MAIN();
