// What the sliced frame family shares, seen through the repeat sprite: setters that
// change nothing rebuild nothing, the collider follows the bounds, the legacy upgrade,
// the resize hook and the near test.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/BoxCollider2D.h"
#include "sprites/FrameSprite.h"
#include "sprites/SlicedRepeatSprite.h"
#include "tests/sprites/SpritesTestSupport.h"

namespace mz {
namespace {

using V3 = Vector3;
using A = SpriteBase::Anchor;

// SlicedRepeatSprite stands for the family here. The mesh's version number rises when the mesh is
// rebuilt, so comparing it before and after a call shows whether that call did any work.
class FrameSpriteTest : public test::SpritesFixture {};

TEST_F(FrameSpriteTest, SettingTheValueItHoldsRebuildsNothing) {
    auto* s = Make<SlicedRepeatSprite>(0);
    s->SetDimensions({190, 80});
    s->SetAnchor(A::MiddleCenter);
    s->SetColor({1, 0.5f, 0, 1});
    // Taken after the first round of setters, so only the repeated values below can change it.
    const std::uint64_t version = s->mesh()->version();
    s->SetDimensions({190, 80});
    s->SetAnchor(A::MiddleCenter);
    // These borders, the two flags and the scale were not set above. They repeat the values a new
    // sprite starts with.
    s->SetBorder(0.2f, 0.2f, 0.2f, 0.2f);
    s->SetBorderOnly(false);
    s->SetCreateBoxCollider(false);
    s->SetColor({1, 0.5f, 0, 1});
    s->SetScale({1, 1, 1});
    s->SetSpriteId(0);
    EXPECT_EQ(s->mesh()->version(), version);
}

TEST_F(FrameSpriteTest, OneChangedBorderStoresAllFourAndRecomputesTheVerticesOnce) {
    auto* s = Make<SlicedRepeatSprite>(0);
    const std::uint64_t version = s->mesh()->version();
    // The third value is the right border, the only one that differs from the 0.2 already held.
    // One step of the version shows that the four values cause a single rebuild.
    s->SetBorder(0.2f, 0.2f, 0.25f, 0.2f);
    EXPECT_EQ(s->mesh()->version(), version + 1);
    EXPECT_EQ(s->BorderRight(), 0.25f);
    EXPECT_EQ(s->mesh()->vertices[2], V3(25, 0, 0));  // 50 - 0.25 x 100
}

TEST_F(FrameSpriteTest, BoxColliderFollowsTheBoundsAndKeepsItsDepth) {
    GameObject* o = world.CreateObject("frame");
    // The collider is there before the sprite, with a depth of 8 and a centre at z = 3. The fit
    // may change x and y only, so both have to survive every resize below.
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 8});
    box->SetCenter({0, 0, 3});
    auto* s = o->AddComponent<SlicedRepeatSprite>();
    s->SetCollection(frames(), 0);
    s->SetCreateBoxCollider(true);
    EXPECT_EQ(box->size(), V3(50, 50, 8));
    EXPECT_EQ(box->center(), V3(25, 25, 3));
    s->SetAnchor(A::UpperRight);
    s->SetDimensions({300, 100});
    EXPECT_EQ(box->size(), V3(300, 100, 8));
    // With the upper right corner as pivot the frame extends to the left and down, so its centre
    // lies at minus half the size.
    EXPECT_EQ(box->center(), V3(-150, -50, 3));
    s->SetCreateBoxCollider(false);
    s->SetDimensions({10, 10});
    EXPECT_EQ(box->size(), V3(300, 100, 8));  // no longer fitted
}

TEST_F(FrameSpriteTest, TwoDimensionalSpritesFitTheFlatCollider) {
    EditDefinition(0).physicsEngine = 1;
    GameObject* o = world.CreateObject("frame");
    auto* box = o->AddComponent<BoxCollider2D>();
    auto* s = o->AddComponent<SlicedRepeatSprite>();
    // Here the flag is set before there is a sprite to measure; the collider is fitted once the
    // collection and the size arrive.
    s->SetCreateBoxCollider(true);
    s->SetCollection(frames(), 0);
    s->SetDimensions({120, 60});
    s->SetAnchor(A::MiddleCenter);
    EXPECT_EQ(box->size(), Vector2(120, 60));
    EXPECT_EQ(box->offset(), Vector2(0, 0));
}

TEST_F(FrameSpriteTest, ColourIsClampedAndTruncatedToEightBits) {
    auto* s = Make<SlicedRepeatSprite>(0);
    s->SetColor({2, -1, 0.999f, 0.5f});
    // 2 and -1 are clamped to 1 and 0 first. Then 0.999 * 255 = 254.7 becomes 254 and 0.5 * 255 =
    // 127.5 becomes 127, as nothing is rounded up.
    EXPECT_EQ(s->mesh()->colors32[0], Color32(255, 0, 254, 127));
}

struct NearCase {
    float value, comp, scale;
    bool near;
};

// The difference is judged against the size: 0.4 of 100 is near, 1.1 of 100 is not. With a size of
// zero, NaN or infinity the cases expect equal values to pass and different ones to fail.
TEST_F(FrameSpriteTest, NearEnoughIsRelativeToTheSizeAndExactForASizeOfZero) {
    // clang-format off
    const NearCase cases[] = {
        {50, 50.4f, 100, true},
        {50, 51.1f, 100, false},
        {-50, -50.2f, -100, true},   // a negative size measures the same
        {0, 0, 0, true},             // no size: near only when equal
        {0, -0.0f, 0, true},
        {0.001f, 0, 0, false},
        {5, 5, std::nanf(""), true},
        {5, 6, std::numeric_limits<float>::infinity(), false},
    };
    // clang-format on
    for (const NearCase& c : cases)
        EXPECT_EQ(FrameSprite::NearEnough(c.value, c.comp, c.scale), c.near)
            << c.value << " " << c.comp << " " << c.scale;
}

TEST_F(FrameSpriteTest, LegacyDataTakesItsAnchorFromTheUntrimmedBoundsAndItsSizeFromTheScale) {
    GameObject* o = world.CreateObject("legacy");
    auto* s = o->AddComponent<SlicedRepeatSprite>();
    s->SetLegacyMode(true);
    s->SetScale({2, 1, 1});
    // The collection comes last because it triggers the build that performs the upgrade; legacy
    // mode and scale must be in place by then.
    s->SetCollection(frames(), 1);  // "top": untrimmed centre (0, -50), size 100 x 100
    EXPECT_EQ(s->anchor(), A::UpperCenter);
    EXPECT_EQ(s->scale(), V3(1, 1, 1));
    // The scale moves into the dimensions: 100 x 2 = 200 across and 100 x 1 = 100 up, and is then
    // reset to 1 so that it does not count twice.
    EXPECT_EQ(s->dimensions(), Vector2(200, 100));
    EXPECT_FALSE(log.Problem("Unable to determine anchor"));
    // Upgraded once: a later build keeps what the upgrade set.
    s->SetScale({3, 3, 1});
    // Back at scale 1, a second upgrade made at scale 3 would show as changed dimensions.
    s->SetScale({1, 1, 1});
    EXPECT_EQ(s->dimensions(), Vector2(200, 100));
}

TEST_F(FrameSpriteTest, LegacySpriteOfNoUntrimmedSizeUpgradesWithoutFailing) {
    GameObject* o = world.CreateObject("dot");
    auto* s = o->AddComponent<SlicedRepeatSprite>();
    s->SetLegacyMode(true);
    s->SetCollection(frames(), 2);  // "dot": untrimmed bounds of no size at the pivot
    EXPECT_FALSE(log.Problem("Unable to determine anchor"));
    EXPECT_EQ(s->anchor(), A::UpperCenter);  // every test matches; the first wins
    EXPECT_EQ(s->dimensions(), Vector2(0, 0));
    // A size of zero must not turn into NaN or infinity through a division on the way to the
    // vertices.
    for (const V3& v : s->mesh()->vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(FrameSpriteTest, LegacySpriteOffEveryAnchorIsLoggedAndCentred) {
    SpriteDefinition& def = EditDefinition(3);
    // For a 40 x 20 sprite an anchor needs a centre at -20, 0 or 20 in x and -10, 0 or 10 in y,
    // and 7 and 3 match none of these.
    def.untrimmedBounds.center = {7, 3, 0};  // not at any corner, edge or centre of its 40 x 20
    GameObject* o = world.CreateObject("odd");
    auto* s = o->AddComponent<SlicedRepeatSprite>();
    s->SetLegacyMode(true);
    s->SetCollection(frames(), 3);
    EXPECT_TRUE(log.Problem("SlicedRepeatSprite (odd) error - Unable to determine anchor upgrading from legacy mode."));
    EXPECT_EQ(s->anchor(), A::MiddleCenter);
}

TEST_F(FrameSpriteTest, ReshapingMovesTheObjectSoThatTheUndraggedCornerStays) {
    struct Case {
        A anchor;
        V3 dMin, dMax;
        Vector2 dimensions;
        V3 position;
    };
    // A 50 x 50 frame at the origin, scale 1, texel size 1.
    // clang-format off
    const Case cases[] = {
        {A::LowerLeft,    {0, 0, 0},   {10, 20, 0}, {60, 70}, {0, 0, 0}},
        {A::MiddleCenter, {-10, 0, 0}, {0, 0, 0},   {60, 50}, {-5, 0, 0}},
        {A::UpperRight,   {0, -6, 0},  {4, 0, 0},   {54, 56}, {4, 0, 0}},
        {A::LowerLeft,    {0, 0, 0},   {-50, 0, 0}, {50, 50}, {0, 0, 0}},  // shrunk to nothing: kept
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* s = Make<SlicedRepeatSprite>(0);
        s->SetAnchor(c.anchor);
        // dMin and dMax move the low and the high corner, so the size grows by dMax - dMin: 50 + 0
        // + 10 = 60 in the second case. The pivot follows its place in the frame: a centred one
        // moves by half, -5, an upper right one by the full 4, and a lower left one stays when
        // only the high corner moves.
        s->ReshapeBounds(c.dMin, c.dMax);
        const V3 p = s->transform().position();
        EXPECT_NEAR(s->dimensions().x, c.dimensions.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(s->dimensions().y, c.dimensions.y, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(p.x, c.position.x, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(p.y, c.position.y, 1e-4f) << static_cast<int>(c.anchor);
        EXPECT_EQ(p.z, 0);
        // Reshaping changes the dimensions and the position and leaves the scale alone.
        EXPECT_EQ(s->scale(), V3(1, 1, 1));
    }
}

}  // namespace
}  // namespace mz
