// The engine's own cost per frame: 10,000 objects in a few hierarchies, each with a
// component that does a little work per step.

#include <benchmark/benchmark.h>

#include "engine/World.h"

namespace {

class Drift : public mz::Component {
protected:
    void Update() override {
        auto p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
};

class Idle : public mz::Component {};

void BM_FrameLoop(benchmark::State& state) {
    mz::World world(mz::WorldOptions{.steppedClock = true});
    const int objects = static_cast<int>(state.range(0));
    // 100 roots of 100 objects each, two levels deep: like boards of pieces under containers.
    for (int r = 0; r < objects / 100; ++r) {
        mz::GameObject* root = world.CreateObject("root");
        for (int i = 0; i < 10; ++i) {
            mz::GameObject* group = world.CreateObject("group", root);
            for (int j = 0; j < 10; ++j) {
                mz::GameObject* o = world.CreateObject("piece", group);
                o->AddComponent<Drift>();
                o->AddComponent<Idle>();
            }
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy(benchmark::State& state) {
    mz::World world(mz::WorldOptions{.steppedClock = true});
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            mz::GameObject* o = world.CreateObject("effect");
            o->AddComponent<Drift>();
            world.Destroy(o);
        }
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
