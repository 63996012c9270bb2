// The build time of each of the game's sprite meshes at screen size (the 1280 x 2272
// design canvas): one iteration is one full rebuild (ForceBuild, or FillMesh for the
// strip and the mask). "vertices" is the size of the mesh built.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Mesh.h"
#include "engine/toolkit/SpriteCollection.h"
#include "sprites/EdgesSprite.h"
#include "sprites/GradientBuilder.h"
#include "sprites/GradientSprite.h"
#include "sprites/OpaqueSprite.h"
#include "sprites/ReverseSlicedSprite.h"
#include "sprites/SlicedRepeatSprite.h"
#include "sprites/SlicedSpriteEdge.h"
#include "sprites/UIMaskMesh.h"

namespace {

using namespace mz;

constexpr float kW = 1280, kH = 2272;

// The static loads the collection once, on the first call. BuildSprite makes that call before its
// loop, so no benchmark times the loading.
std::shared_ptr<const SpriteCollection> Panels() {
    static auto ui = SpriteCollection::Load("ui");  // "panel": 160 x 160
    return ui;
}

// Runs one sprite type T through the same steps: create, configure with setup, activate, then
// rebuild in the timed loop. The world is never stepped, so no frame work enters the time.
template <class T, class Setup>
void BuildSprite(benchmark::State& state, Setup setup) {
    World world(WorldOptions{.steppedClock = true, .screenWidth = 720, .screenHeight = 1280});
    GameObject* o = world.CreateObject("mesh");
    // The object stays inactive until the collection, the sprite and the size are set, so
    // activation meets a fully configured sprite.
    o->SetActive(false);
    auto* s = o->AddComponent<T>();
    s->SetCollection(Panels(), Panels()->FindSpriteId("panel"));
    setup(*s);
    o->SetActive(true);
    for (auto _ : state) {
        s->ForceBuild();
        benchmark::DoNotOptimize(s->mesh()->vertices.data());
    }
    // Read after the loop, from the last rebuild; the inputs do not change between iterations.
    state.counters["vertices"] = static_cast<double>(s->mesh()->vertexCount());
}

void BM_SlicedRepeatSprite(benchmark::State& state) {
    BuildSprite<SlicedRepeatSprite>(state, [](SlicedRepeatSprite& s) { s.SetDimensions({kW, kH}); });
}
// This sprite is sized by scale, not by dimensions: the 160 x 160 panel reaches the canvas at 1280
// / 160 = 8 by 2272 / 160 = 14.2. Another panel size would need another divisor.
void BM_EdgesSprite(benchmark::State& state) {
    BuildSprite<EdgesSprite>(state, [](EdgesSprite& s) { s.SetScale({kW / 160, kH / 160, 1}); });
}
void BM_OpaqueSprite(benchmark::State& state) {
    BuildSprite<OpaqueSprite>(state, [](OpaqueSprite& s) { s.SetScale({kW / 160, kH / 160, 1}); });
}
void BM_ReverseSlicedSprite(benchmark::State& state) {
    BuildSprite<ReverseSlicedSprite>(state, [](ReverseSlicedSprite& s) { s.SetDimensions({kW, kH}); });
}
void BM_SlicedSpriteEdge(benchmark::State& state) {
    BuildSprite<SlicedSpriteEdge>(state, [](SlicedSpriteEdge& s) {
        // The 80 taken off is twice the edge of 40 set below: 1200 + 2 x 40 = 1280 and 2192 + 2 x
        // 40 = 2272.
        s.SetDimensions({kW - 80, kH - 80});
        s.SetDimensionsEdge({40, 40});
    });
}
void BM_GradientSprite(benchmark::State& state) {
    BuildSprite<GradientSprite>(state, [](GradientSprite& s) {
        s.SetScale({kW / 160, kH / 160, 1});
        s.SetColorTopLeft({1, 0, 0, 1});
        s.SetGradientWidth(kW);
    });
}

// GradientBuilder fills a Mesh directly, so this needs no world, object or collection. The size is
// 1344 x 2385.6, which is not a whole number of 64-unit segments (about 37.3).
void BM_GradientBuilderStrip(benchmark::State& state) {
    GradientBuilder builder;
    builder.size = {kW * 1.05f, kH * 1.05f};
    builder.segmentHeight = 64;
    // One mesh serves all iterations, so later fills can reuse the storage of the first.
    Mesh mesh;
    for (auto _ : state) {
        builder.FillMesh(mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertexCount());
}

void BM_UIMaskMesh(benchmark::State& state) {
    UIMaskMesh mask;
    auto shape = std::make_shared<Mesh>();
    GradientBuilder strip;  // a full-screen strip as the shape to copy
    strip.size = {kW, kH};
    strip.segmentHeight = 64;
    // The shape is built once, outside the timing. The loop writes to a separate mesh, so the
    // strip's own cost stays out of the result.
    strip.FillMesh(*shape);
    mask.sharedMesh = shape;
    mask.size = {kW, kH};
    Mesh mesh;
    for (auto _ : state) {
        mask.FillMesh(mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertexCount());
}

// None of these takes an argument: the canvas size is fixed by kW and kH, so each prints a single
// row.
BENCHMARK(BM_SlicedRepeatSprite);
BENCHMARK(BM_EdgesSprite);
BENCHMARK(BM_OpaqueSprite);
BENCHMARK(BM_ReverseSlicedSprite);
BENCHMARK(BM_SlicedSpriteEdge);
BENCHMARK(BM_GradientSprite);
BENCHMARK(BM_GradientBuilderStrip);
BENCHMARK(BM_UIMaskMesh);

}  // namespace

BENCHMARK_MAIN();
