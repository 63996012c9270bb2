// A full board of animated pieces with effects, as the game prepares one frame of it:
// 81 batching gem views (three sprites each, merged into one mesh per piece) with random
// idle animations, plus 57 effect sprites moved, scaled and faded by tweens in repeating
// sequences: 300 sprites. One iteration is one World::Step with the render system on a
// back end that only counts (so the measure is the preparation: steps, tweens,
// animators, visibility, batching and vertex building, not the drawing).
// "budgetPercent" is the frame's share of a 16.7 ms frame; "drawCalls" the batches handed over.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "animation/vAnimationCollection.h"
#include "animation/vAnimationCollectionFile.h"
#include "animation/vAnimator.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"

namespace {

using namespace mz;
using E = vEasing::EaseType;

class CountingBackend : public RenderBackend {
public:
    int draws = 0;
    size_t vertices = 0;
    void BeginTarget(RenderTexture*, int, int) override {}
    void Clear(const Color&) override {}
    void SetViewport(const Rect&) override {}
    void Draw(const DrawBatch& b) override {
        ++draws;
        vertices += b.vertices.size();
    }
    void EndTarget() override {}
    void Present() override {}
    std::vector<std::uint8_t> ReadScreenPixels(int&, int&) override { return {}; }
};

std::shared_ptr<const SpriteCollection> Atlas() {
    auto texture = std::make_shared<Texture>(256, 256, "board");
    texture->SetPixels(std::vector<std::uint8_t>(256 * 256 * 4, 255));
    std::string json = R"({"name": "board", "texture": "sprites/board.png", "sprites": [)";
    const char* names[] = {"gem1", "gem2", "gem3", "gem4", "gem5", "gem6", "shine", "oil", "spark", "text"};
    for (int i = 0; i < 10; ++i) {
        if (i) json += ",";
        json += R"({"name": ")" + std::string(names[i]) + R"(", "x": )" + std::to_string(i % 4 * 64) + R"(, "y": )" +
                std::to_string(i / 4 * 64) + R"(, "w": 60, "h": 60})";
    }
    json += "]}";
    return SpriteCollection::Parse(json, "board.json", texture);
}

GameObject* SpriteObject(const std::string& name, GameObject* parent,
                         const std::shared_ptr<const SpriteCollection>& atlas, const std::string& sprite) {
    GameObject* o = GameObject::Create(name, parent);
    auto* s = o->AddComponent<Sprite>();
    s->SetCollection(atlas);
    s->SetSprite(sprite);
    return o;
}

void BM_AnimatedBoardFrame(benchmark::State& state) {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    World world(WorldOptions{.steppedClock = true});
    CountingBackend backend;
    // Argument 1: the whole frame on the software renderer at 720 x 1280 (tests and
    // screenshots; a desktop with a GPU uses SDL's accelerated renderer instead).
    std::unique_ptr<SdlRenderBackend> software;
    if (state.range(0) == 1) software = SdlRenderBackend::CreateOffscreen(720, 1280);
    RenderSystem render(software ? static_cast<RenderBackend*>(software.get()) : &backend);
    render.Attach(world);
    Random::InitState(1);
    const auto atlas = Atlas();

    GameObject* camera = world.CreateObject("camera");
    camera->transform().SetLocalPosition({640, -700, -100});
    camera->AddComponent<Camera>()->orthographicSize = 1150;

    // The pieces: one template per colour, so one collection variant per colour.
    GameObject* board = world.CreateObject("board");
    std::vector<vAnimator*> pieces;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const int colour = (row * 7 + col * 3) % 6 + 1;
            GameObject* piece = world.CreateObject("piece", board);
            piece->SetActive(false);
            const float y = col % 2 ? -158.0f - 158.0f * row : -79.0f - 158.0f * row;
            piece->transform().SetLocalPosition({91.0f + 137.0f * col, y, 0});
            SpriteObject("body", piece, atlas, "gem" + std::to_string(colour));
            SpriteObject("shine", piece, atlas, "shine");
            SpriteObject("oil", piece, atlas, "oil");
            piece->AddComponent<vAnimationCollection>()->data =
                vAnimationCollectionFile::Load("gem", "colour" + std::to_string(colour));
            auto* animator = piece->AddComponent<vAnimator>();
            piece->SetActive(true);
            animator->Play("Default", 0, true);
            pieces.push_back(animator);
        }
    }
    if (!pieces.front()->Contains("Default")) {
        state.SkipWithError("assets/animations/gem.json is missing (build the assets target)");
        return;
    }
    // The effects: floating sparks and texts that move, pulse and fade over and over.
    GameObject* effects = world.CreateObject("effects");
    for (int i = 0; i < 57; ++i) {
        GameObject* fx = SpriteObject("fx", effects, atlas, i % 3 ? "spark" : "text");
        const Vector3 from(100.0f + 20.0f * i, -200.0f - 17.0f * i, -5);
        vQueue* q = vQueue::AddQueue(fx, true);
        q->AddTween(fx, vTweenParams::Build3(from, from + Vector3(0, 79, 0), 1.0f, E::linear, "vtuLocalPosition"));
        q->AddTween(fx, vTweenParams::BuildF(0, 1, 0.3f, E::easeOutSine, "vtuSpriteAlpha"), 0.2f);
        q->AddTween(fx, vTweenParams::BuildF(0.85f, 1.36f, 0.4f, E::easeOutBounce5, "vtuLocalScale"));
        q->AddTween(fx, vTweenParams::BuildF(1, 0, 0.6f, E::linear, "vtuSpriteAlpha"), 0.7f);
    }

    const float frame = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) world.Step(frame);  // every frame index of the loops baked
    int idle = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The idle step of the piece views: now and then one piece plays an idle animation.
        if (++idle % 6 == 0) {
            vAnimator* a = pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))];
            a->Play("Idle" + std::to_string(Random::Range(1, 5)));
            a->PlayQueued("Default", 0, true);
        }
        backend.draws = 0;
        world.Step(frame);
    }
    state.counters["drawCalls"] = render.lastStats().drawCalls;
    state.counters["renderers"] = render.lastStats().renderers;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["budgetPercent"] = 100.0 * seconds / static_cast<double>(state.iterations()) / (1.0 / 60.0);
    Log::SetSink({});
}
BENCHMARK(BM_AnimatedBoardFrame)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 100 float tweens, one per object, for comparison with the frame above.
void BM_TweenStep(benchmark::State& state) {
    World world(WorldOptions{.steppedClock = true});
    for (int i = 0; i < 100; ++i)
        vTween::AddTween(world.CreateObject("o"), vTweenParams::BuildF(0, 1, 1e6f, E::easeOutBack, "vtuLocalScale"));
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["tweens"] = 100;
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
