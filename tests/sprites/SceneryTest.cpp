// The living background: fish lanes, spawning and catching up, retiring fish, the light
// and surface pulses and the sideways nudge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "animation/AnimationComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/ToolkitComponents.h"
#include "foundation/ObjectPool.h"
#include "screen/GUIManager.h"
#include "sprites/FishGenerator.h"
#include "sprites/MapFish.h"
#include "sprites/SpritesComponents.h"
#include "sprites/TiltEffect.h"
#include "sprites/TopRayScript.h"
#include "sprites/TopSurfaceScript.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Runs the background components in a test world and checks where fish and alphas end up after a
// known number of 1/64 s frames. Generator tunes a FishGenerator while its object is inactive and
// then wakes it, which lays out the lanes; the fish come with later Steps, so a test may still
// change scales, bounds or names in between. SetUp seeds the random numbers so that runs repeat,
// and warnings are counted through the log capture.
class SceneryTest : public test::WorldFixture {
protected:
    test::LogCapture log;

    void SetUp() override {
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterToolkitComponents(ComponentRegistry::Global());
        RegisterAnimationComponents(ComponentRegistry::Global());
        RegisterSpritesComponents(ComponentRegistry::Global());
        world.SetScreenSize(1080, 1920);  // virtual canvas 1280 x 2272
        GUIManager::Clear();
        Random::InitState(7);
    }
    // Runs before the fixture's members are destroyed, so the log capture is still alive while the
    // world shuts down.
    void TearDown() override { world.Quit(); }
    // A generator with one fish template and the given tuning, woken.
    FishGenerator* Generator(float laneHeight, float timeFrom, float timeTo, float speedFrom, float speedTo) {
        GameObject* o = world.CreateObject("fish");
        o->SetActive(false);
        auto* g = o->AddComponent<FishGenerator>();
        g->laneHeight = laneHeight;
        g->fishHeight = 100;
        g->timeFrom = timeFrom;
        g->timeTo = timeTo;
        g->speedFrom = speedFrom;
        g->speedTo = speedTo;
        g->fishNames = {"MapS1Fish1Small"};
        o->SetActive(true);
        return g;
    }
    static std::vector<float> Xs(const FishGenerator& g) {
        std::vector<float> xs;
        for (MapFish* f : g.allFish()) xs.push_back(f->transform().localPosition().x);
        return xs;
    }
    int Warned(const std::string& part) const {
        const auto texts = log.Texts(LogLevel::Warning);
        return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                              [&](const std::string& w) { return w.find(part) != std::string::npos; }));
    }
};

TEST_F(SceneryTest, LanesFillTheBandBelowTheGenerator) {
    FishGenerator* g = Generator(300, 1, 1, 10, 20);
    // The canvas is 2272 high: the generator sits at 0.35 of it and the band is 0.7 of it, so the
    // band reaches as far below the middle as above.
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, 795.2f);
    EXPECT_FLOAT_EQ(g->height, 1590.4f);
    // 1590.4 / 300 is 5.3, and the part lane is dropped. Lane 4 starts 1200 down; half the fish
    // height of 100 is kept free at either end, leaving 1250 to 1450.
    ASSERT_EQ(g->lanes().size(), 5u);
    EXPECT_FLOAT_EQ(g->lanes()[0].yFrom, 50);
    EXPECT_FLOAT_EQ(g->lanes()[0].yTo, 250);
    EXPECT_FLOAT_EQ(g->lanes()[4].yFrom, 1250);
    EXPECT_FLOAT_EQ(g->lanes()[4].yTo, 1450);
}

TEST_F(SceneryTest, LaneHeightsThatMakeNoLaneOrEndlessLanesAreBounded) {
    struct Case {
        float laneHeight;
        size_t lanes;
    };
    // A lane of 2000 is taller than the 1590.4 band, so none fits. One of 1e-6 would ask for more
    // than a thousand million lanes and stops at 256.
    for (const Case c : {Case{0, 0}, Case{-300, 0}, Case{std::nanf(""), 0}, Case{2000, 0}, Case{1e-6f, 256}}) {
        FishGenerator* g = Generator(c.laneHeight, 1, 1, 10, 20);
        EXPECT_EQ(g->lanes().size(), c.lanes) << c.laneHeight;
        Step(2);  // spawning with no lane makes nothing
        if (c.lanes == 0) {
            EXPECT_TRUE(g->allFish().empty());
        }
    }
    EXPECT_GE(Warned("no lane or no fish template"), 1);
}

TEST_F(SceneryTest, FishFillTheLanesEvenly) {
    FishGenerator* g = Generator(300, 0.1f, 0.1f, 10, 20);
    Step(45);  // about 7 fish at one every 0.1 s
    std::map<int, int> perLane;
    for (MapFish* f : g->allFish()) {
        // Lanes are measured downwards while y points up, hence the minus: a fish 620 down is in
        // lane 620 / 300 = 2.
        const float y = -f->transform().localPosition().y;
        perLane[static_cast<int>(y / 300)]++;
    }
    int fish = 0, least = 1000, most = 0;
    for (const auto& [lane, n] : perLane) {
        fish += n;
        least = std::min(least, n);
        most = std::max(most, n);
    }
    ASSERT_GE(fish, 6);
    // The map has no entry for a lane without fish, so least cannot be 0; this count is what
    // catches an empty lane. Seven fish over five lanes make 2, 2, 1, 1, 1.
    EXPECT_EQ(perLane.size(), 5u);
    EXPECT_LE(most - least, 1) << "lanes fill evenly";
}

TEST_F(SceneryTest, FasterFishSwimDeeperAndLarger) {
    FishGenerator* g = Generator(300, 0.05f, 0.05f, 10, 30);
    // Set after waking but before the first Step, which is early enough because the scales are
    // used when a fish is made.
    g->scaleFrom = 0.5f;
    g->scaleTo = 1.5f;
    g->scaleX = -1;
    Step(20);
    ASSERT_FALSE(g->allFish().empty());
    for (MapFish* f : g->allFish()) {
        // How far the speed lies between 10 and 30. At 20 it is 0.5, for a depth of 250 and scales
        // of 1 up and -1 across, the minus coming from scaleX.
        const float r = (f->speed - 10) / 20;
        EXPECT_NEAR(f->transform().localPosition().z, r * 500, 1e-3f);
        EXPECT_NEAR(f->transform().localScale().y, 0.5f + r, 1e-5f);
        EXPECT_NEAR(f->transform().localScale().x, -(0.5f + r), 1e-5f);
    }
}

TEST_F(SceneryTest, EqualSpeedsKeepEveryFishAtTheSlowDepth) {
    // With equal limits the ratio of the test above would be 0 / 0, and a NaN would spread into
    // depth and scale.
    FishGenerator* g = Generator(300, 0.5f, 0.5f, 10, 10);
    Step(64);
    ASSERT_FALSE(g->allFish().empty());
    for (MapFish* f : g->allFish()) {
        EXPECT_EQ(f->transform().localPosition().z, 0);
        EXPECT_TRUE(std::isfinite(f->transform().localScale().x));
    }
}

struct CatchUpCase {
    int hiddenFrames;
    std::vector<float> newAges;  // of the fish made while catching up, in order
};

TEST_F(SceneryTest, ShownAgainTheSceneCatchesUpWithAgedFish) {
    // clang-format off
    const CatchUpCase cases[] = {
        {160, {2.5f, 1.5f, 0.5f}},  // 2.5 s hidden
        {6400, {}},                 // 100 s hidden: 40 s caught up, ages 40 .. 1
    };
    // clang-format on
    for (const CatchUpCase& c : cases) {
        // One fish a second at a speed of exactly 10, so a new fish's x is ten times its age in
        // seconds.
        FishGenerator* g = Generator(300, 1, 1, 10, 10);
        Step();  // the first fish comes at once
        ASSERT_EQ(g->allFish().size(), 1u);
        const float first = g->allFish()[0]->transform().localPosition().x;
        g->SetEnabled(false);
        EXPECT_FALSE(g->allFish()[0]->Enabled());
        Step(c.hiddenFrames);
        EXPECT_EQ(g->allFish()[0]->transform().localPosition().x, first) << "hidden fish stand still";
        g->SetEnabled(true);
        Step();
        std::vector<float> ages = c.newAges;
        if (ages.empty())
            for (int a = 40; a >= 1; --a) ages.push_back(static_cast<float>(a));
        // The time made up is capped: 160 frames are 2.5 s and count in full, 6400 are 100 s and
        // count as MAX_DELAY.
        const float caught = std::min(c.hiddenFrames * test::kFrame, FishGenerator::MAX_DELAY);
        // The old fish swims on by the time caught up, 25 after 2.5 s, and stays first in the
        // list; the new ones follow, oldest first, at 25, 15 and 5.
        std::vector<float> want = {first + 10 * caught};
        for (float age : ages) want.push_back(10 * age);
        const std::vector<float> xs = Xs(*g);
        ASSERT_EQ(xs.size(), want.size()) << c.hiddenFrames;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want[i], 1e-3f) << i;
        // Back to zero, or the same hidden time could be made up twice.
        EXPECT_EQ(g->disabledTime(), 0);
        world.Destroy(&g->gameObject());
        Step();
    }
}

TEST_F(SceneryTest, FishPastTheirBoundGoBackToThePool) {
    // A gap of 100 s keeps a second fish away for the whole test.
    FishGenerator* g = Generator(300, 100, 100, 100, 100);
    g->selfDestructMax = 150;
    Step();
    ASSERT_EQ(g->allFish().size(), 1u);
    GameObject* fish = &g->allFish()[0]->gameObject();
    EXPECT_TRUE(fish->GetComponent<MapFish>() != nullptr);
    Step(96);  // 1.5 s at 100 per second, then one more frame past the bound
    Step(2);
    EXPECT_TRUE(g->allFish().empty());
    EXPECT_FALSE(fish->activeSelf());
    EXPECT_EQ(fish->GetComponent<MapFish>(), nullptr) << "the pool takes off what the generator added";
}

TEST_F(SceneryTest, MapFishBoundsOfZeroNeverRetire) {
    struct Case {
        float speed, min, max, seconds;
        bool done;
    };
    // clang-format off
    const Case cases[] = {
        {100, 0, 0, 1000, false},
        {-100, 0, 0, 1000, false},
        {100, 0, 50, 1, true},
        {-100, -50, 0, 1, true},
        {-100, -500, 0, 1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        GameObject* o = world.CreateObject("fish");
        auto* f = o->AddComponent<MapFish>();
        f->Init(c.speed, 1, 1);
        f->SelfDestruct(c.min, c.max);
        // The distance is speed times seconds: 100 passes a bound of 50, and -100 passes -50 but
        // not -500. With both bounds 0 the fish goes on even 100000 out.
        EXPECT_EQ(f->UpdatePos(c.seconds), c.done) << c.speed << " " << c.min << " " << c.max;
        EXPECT_FALSE(f->Enabled());  // no renderer: reads false
    }
}

TEST_F(SceneryTest, SpawnGapsOfZeroAreWidenedAndNoNameMakesNoFish) {
    FishGenerator* g = Generator(300, 0, 0, 10, 20);
    Step(64);  // 1 s
    // One fish per kMinGap in the second that passes, with one to spare either way.
    EXPECT_LE(g->allFish().size(), static_cast<size_t>(1 / FishGenerator::kMinGap) + 1);
    EXPECT_GE(g->allFish().size(), static_cast<size_t>(1 / FishGenerator::kMinGap) - 1);
    EXPECT_EQ(Warned("spawn gaps below"), 1) << "once, not per fish";

    FishGenerator* none = Generator(300, 1, 1, 10, 20);
    none->fishNames.clear();
    Step(64);
    EXPECT_TRUE(none->allFish().empty());
}

TEST_F(SceneryTest, RaysAndSurfacePulseOnRealTime) {
    struct Case {
        double seconds;
        // The wave is 0 at the start, 1 half way through the period and 0 at its end. It is the
        // same on either side of zero, so -1 gives what 1 gives.
        float period, wave;
    };
    // clang-format off
    const Case cases[] = {
        {0, 4, 0}, {1, 4, 0.5f}, {2, 4, 1}, {3, 4, 0.5f}, {4, 4, 0},
        {-1, 4, 0.5f},            // before the delay has passed
        {7, 0, 0}, {7, -2, 0},    // no period: no wave
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_NEAR(TopRayScript::Wave(c.seconds, c.period), c.wave, 1e-6f) << c.seconds;

    GameObject* ray = world.CreateObject("ray");
    auto* sprite = ray->AddComponent<Sprite>();
    auto* r = ray->AddComponent<TopRayScript>();
    r->delay = 1;
    r->period = 4;
    r->sprite = sprite;
    GameObject* surface = world.CreateObject("surface");
    auto* s2 = surface->AddComponent<Sprite>();
    auto* s = surface->AddComponent<TopSurfaceScript>();
    s->sprite = s2;
    s->period = 4;
    s->from = 0.2f;
    s->to = 0.6f;
    // Stops one frame short of 3 s because Step adds that frame. The ray, delayed by 1, is then 2
    // s into its period of 4, at the top; the surface has a wave of 0.5, and half way between 0.2
    // and 0.6 is 0.4.
    world.AdvanceRealTime(3 - world.realtimeSinceStartupPrecise() - test::kFrame);
    Step();  // real time 3: the ray's wave top, the surface half way down
    EXPECT_NEAR(sprite->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(s2->Alpha(), 0.4f, 1e-4f);
    world.AdvanceRealTime(2 - test::kFrame);
    Step();  // real time 5
    EXPECT_NEAR(sprite->Alpha(), 0, 1e-4f);
}

TEST_F(SceneryTest, TiltNudgesByTheSignOfItsLimit) {
    // The sign counts, not the size: -5 shifts x by -30, while 0 and 5 both shift it by 30. The
    // limit is set before waking because the nudge comes at activation, with no Step.
    for (const float limit : {-5.0f, 0.0f, 5.0f}) {
        GameObject* o = world.CreateObject("decor");
        o->SetActive(false);
        o->transform().SetLocalPosition({100, 7, 0});
        o->AddComponent<TiltEffect>()->minDiffX = limit;
        o->SetActive(true);
        EXPECT_EQ(o->transform().localPosition(), Vector3(limit < 0 ? 70 : 130, 7, 0)) << limit;
    }
}

}  // namespace
}  // namespace mz
