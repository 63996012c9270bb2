// Gradient backgrounds: the strip the builder makes, its screen-wide forms, and the
// animators' breathing of the material colours.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "screen/GUIManager.h"
#include "sprites/Gradient4Animate.h"
#include "sprites/Gradient4Animate6Colors.h"
#include "sprites/Gradient6Animate.h"
#include "sprites/GradientBuilder.h"
#include "sprites/GradientFullscreen.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using V3 = Vector3;
using A = SpriteBase::Anchor;

// A strip to build and what must come of it. The anchor names the point of the strip that lies at
// the origin, so UpperRight puts a 2 x 4 strip at x -2 to 0 and y -4 to 0.
struct StripCase {
    const char* what;
    Vector2 size;
    float segmentHeight;
    A anchor;
    // The height over the segment height, rounded up: 10 / 3 gives 4 segments of 2.5. A segment
    // height of 0, below 0 or not a number gives one segment, and 10 / 1e-9, more than a 32-bit
    // int holds, stops at kMaxSegments.
    int segments;
    V3 low, high;  // bounds
};

// Lets googletest name a failing case by its words instead of printing the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const StripCase& c) {
    return os << c.what;
}

class GradientStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(GradientStrip, StripHasEqualSegmentsAndUvsFromZeroToOne) {
    const StripCase c = GetParam();
    GradientBuilder builder;
    builder.size = c.size;
    builder.segmentHeight = c.segmentHeight;
    builder.anchor = c.anchor;
    Mesh mesh;
    builder.FillMesh(mesh);
    // Two vertices to a row, and one row more than there are segments: 4 segments take 10 vertices
    // and 24 indices. With no height a single row of 2 remains and no triangle.
    ASSERT_EQ(mesh.vertices.size(), static_cast<size_t>(2 * c.segments + 2));
    EXPECT_EQ(mesh.uv.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.triangles.size(), static_cast<size_t>(6 * c.segments));
    EXPECT_TRUE(mesh.colors32.empty());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Vertices run left, right, then up a row: index 5 is the right end of row 2.
        const float row = static_cast<float>(i / 2);
        EXPECT_FLOAT_EQ(mesh.uv[i].x, static_cast<float>(i % 2));
        // With no segments the divisions below would be 0 / 0.
        if (c.segments > 0) {
            EXPECT_FLOAT_EQ(mesh.uv[i].y, row / static_cast<float>(c.segments));
            EXPECT_NEAR(mesh.vertices[i].y, c.low.y + c.size.y * row / static_cast<float>(c.segments), 1e-3f);
        }
        EXPECT_FLOAT_EQ(mesh.vertices[i].x, i % 2 ? c.high.x : c.low.x);
    }
    EXPECT_EQ(mesh.bounds().min(), c.low);
    EXPECT_EQ(mesh.bounds().max(), c.high);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, GradientStrip, ::testing::Values(
    StripCase{"height 10 in segments of 3", {5, 10}, 3, A::LowerLeft, 4, {0, 0, 0}, {5, 10, 0}},
    StripCase{"centred 2 x 4", {2, 4}, 1, A::MiddleCenter, 4, {-1, -2, 0}, {1, 2, 0}},
    StripCase{"upper right", {2, 4}, 4, A::UpperRight, 1, {-2, -4, 0}, {0, 0, 0}},
    StripCase{"no height", {2, 0}, 1, A::LowerLeft, 0, {0, 0, 0}, {2, 0, 0}},
    StripCase{"segment height 0", {2, 10}, 0, A::LowerLeft, 1, {0, 0, 0}, {2, 10, 0}},
    StripCase{"negative segment height", {2, 10}, -3, A::LowerLeft, 1, {0, 0, 0}, {2, 10, 0}},
    StripCase{"segment height not a number", {2, 10}, std::nanf(""), A::LowerLeft, 1, {0, 0, 0}, {2, 10, 0}},
    StripCase{"hair-thin segments", {2, 10}, 1e-9f, A::LowerLeft, GradientBuilder::kMaxSegments, {0, 0, 0}, {2, 10, 0}}
));
// clang-format on

TEST(GradientBuilder, EverySegmentIsSplitAlongItsRisingDiagonal) {
    GradientBuilder builder;
    builder.size = {2, 4};
    builder.segmentHeight = 2;
    Mesh mesh;
    builder.FillMesh(mesh);
    EXPECT_EQ(mesh.vertices, std::vector<V3>({{-1, -2, 0}, {1, -2, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, {1, 2, 0}}));
    // In the first quad 0 and 1 are the lower corners, 2 and 3 the upper, so its triangles share
    // the edge from 0 up to 3. Both wind clockwise with x to the right and y up; turning one round
    // would make it face the other way.
    EXPECT_EQ(mesh.triangles, std::vector<int>({0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2}));
}

class GradientScreen : public test::WorldFixture {
protected:
    void SetUp() override {
        world.SetScreenSize(1080, 1920);  // the design canvas, 1280 x 2272
        GUIManager::Clear();
    }
};

TEST_F(GradientScreen, BackgroundsSpanTheVirtualScreen) {
    GameObject* wide = world.CreateObject("wide");
    // Kept inactive until fitToWidth is set, because the builder sizes itself on waking: the size
    // is read below with no Step.
    wide->SetActive(false);
    wide->AddComponent<GradientBuilder>()->fitToWidth = true;
    wide->SetActive(true);
    // A tenth wider than the canvas: 1280 * 1.1.
    EXPECT_FLOAT_EQ(wide->GetComponent<GradientBuilder>()->size.x, 1408);

    GameObject* full = world.CreateObject("full");
    full->SetActive(false);
    full->AddComponent<GradientBuilder>()->fitToWidth = true;
    full->AddComponent<GradientFullscreen>();
    full->SetActive(true);
    Step();
    const auto* b = full->GetComponent<GradientBuilder>();
    // The full-screen size wins over fitToWidth, which would have given 1408. Both sides are the
    // canvas times 1.05: 1280 becomes 1344 and 2272 becomes 2385.6.
    EXPECT_FLOAT_EQ(b->size.x, 1344);
    EXPECT_FLOAT_EQ(b->size.y, 2385.6f);
    const Mesh& m = *full->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_FLOAT_EQ(m.bounds().size().y, 2385.6f);
}

TEST_F(GradientScreen, DestroyedBuilderLetsGoOfItsMesh) {
    GameObject* o = world.CreateObject("bg");
    o->AddComponent<GradientBuilder>();
    // A weak pointer, because a shared one held by the test would keep the mesh alive by itself.
    // Once it has expired, nothing owns the mesh any more.
    std::weak_ptr<Mesh> mesh = o->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_FALSE(mesh.expired());
    world.Destroy(o);
    Step();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(GradientScreen, ReshapingKeepsTheUndraggedCorner) {
    GameObject* o = world.CreateObject("bg");
    auto* b = o->AddComponent<GradientBuilder>();  // 1 x 1, centred at the origin
    b->ReshapeBounds({-1, 0, 0}, {0, 2, 0});       // left edge out by 1, top up by 2
    EXPECT_EQ(b->size, Vector2(2, 3));
    const Bounds box = o->GetComponent<MeshFilter>()->sharedMesh()->bounds();
    // The corners go through the transform because the mesh stays centred on its object: the
    // object has to move to (-0.5, 1) for the right edge to stay at 0.5 and the bottom at -0.5.
    const V3 low = o->transform().TransformPoint(box.min()), high = o->transform().TransformPoint(box.max());
    EXPECT_NEAR(low.x, -1.5f, 1e-5f);
    EXPECT_NEAR(low.y, -0.5f, 1e-5f);
    EXPECT_NEAR(high.x, 0.5f, 1e-5f);
    EXPECT_NEAR(high.y, 2.5f, 1e-5f);
}

// A gradient object with its own material of the given shader and colours.
GameObject* Painted(World& world, const char* shader, std::initializer_list<std::pair<const char*, Color>> colors) {
    GameObject* o = world.CreateObject("bg");
    o->SetActive(false);
    auto mat = std::make_shared<Material>(Shader::Find(shader), "gradient");
    for (const auto& [name, c] : colors) mat->SetColor(name, c);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    return o;
}

void ExpectColor(const Color& got, const Color& want, const char* when) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << when;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << when;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << when;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << when;
}

TEST_F(GradientScreen, SixColoursBreatheFromTheEvenMixToTheirTargetsAndBack) {
    GameObject* o = Painted(world, "Unlit/Gradient6", {});
    auto* anim = o->AddComponent<Gradient6Animate>();
    // The mix swings about the half way point: at a quarter of the interval it reaches colorTo, at
    // three quarters colorFrom, and at the whole it is half of the two. The target blue of _Color2
    // is 0.25, so the whole interval gives 0.125.
    anim->interval = 4;
    for (int i = 0; i < 6; ++i) {
        anim->colorFrom[static_cast<size_t>(i)] = {0, 0, 0, 0};
        anim->colorTo[static_cast<size_t>(i)] = {1, 0.5f, 0.25f * static_cast<float>(i % 4), 1};
    }
    o->SetActive(true);
    // Looks the material up at each call, so the colour comes from whichever one the renderer
    // holds at that moment.
    auto color = [&](const char* n) { return o->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor(n); };
    // The clock moves before the colours: after 256 frames of 1/64 s it reads 4 s.
    Step(64);  // 1 s: a quarter interval
    ExpectColor(color("_Color1"), {1, 0.5f, 0, 1}, "quarter");
    ExpectColor(color("_Color6"), {1, 0.5f, 0.25f, 1}, "quarter");
    Step(128);  // 3 s
    ExpectColor(color("_Color3"), {0, 0, 0, 0}, "three quarters");
    Step(64);  // 4 s: back to the even mix
    ExpectColor(color("_Color2"), {0.5f, 0.25f, 0.125f, 0.5f}, "whole interval");
}

TEST_F(GradientScreen, AnIntervalOfZeroHoldsTheEvenMix) {
    GameObject* o = Painted(world, "Unlit/Gradient", {});
    // The interval is left at its default, the zero this test is about. A clock divided by it
    // would give infinity or NaN, and a NaN colour fails a near comparison.
    auto* anim = o->AddComponent<Gradient4Animate6Colors>();
    anim->colorTop1 = {0, 0, 0, 1};
    anim->colorTop2 = {1, 1, 1, 1};
    o->SetActive(true);
    Step(10);
    const Color c = o->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor("_Color");
    ExpectColor(c, {0.5f, 0.5f, 0.5f, 1}, "interval 0");
}

TEST_F(GradientScreen, FourColourGradientsTradeColoursOnOneSharedClock) {
    // The clock is static and outlives the world, so time left by another test would shift the
    // phase here.
    Gradient4Animate::time = 0;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    GameObject* a =
        Painted(world, "Unlit/Gradient", {{"_Color", red}, {"_Color2", blue}, {"_Color3", green}, {"_Color4", white}});
    GameObject* b =
        Painted(world, "Unlit/Gradient", {{"_Color", red}, {"_Color2", blue}, {"_Color3", green}, {"_Color4", white}});
    // Added once the materials have their colours, since those are what the animators trade; they
    // are given none of their own.
    a->AddComponent<Gradient4Animate>();
    b->AddComponent<Gradient4Animate>();
    a->SetActive(true);
    b->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Gradient4Animate::time, test::kFrame);  // two animators, one frame, one step
    // 63 and not 64, because the Step above has already run one frame.
    Step(63);                                               // 1 s: a quarter of the 4 s interval
    for (GameObject* o : {a, b}) {
        const auto& mat = o->GetComponent<MeshRenderer>()->sharedMaterial();
        ExpectColor(mat->GetColor("_Color"), blue, "_Color takes _Color2's");
        ExpectColor(mat->GetColor("_Color2"), red, "_Color2 takes _Color's");
        ExpectColor(mat->GetColor("_Color3"), white, "_Color3 takes _Color4's");
        ExpectColor(mat->GetColor("_Color4"), green, "_Color4 takes _Color3's");
    }
}

}  // namespace
}  // namespace mz
