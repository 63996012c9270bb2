// The UI mask copy and the sliced progress bar.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/toolkit/SlicedSprite.h"
#include "sprites/UIMaskMesh.h"
#include "sprites/UISlicedProgressBar.h"
#include "tests/sprites/SpritesTestSupport.h"

namespace mz {
namespace {

// Checks the mesh that a mask component derives from a given shape, and the width that a progress
// bar gives its sliced sprite. Bar puts the sprite and the bar on an inactive object and activates
// it last, so both wake with their settings in place. The tests then compare two readings that can
// differ while an animation runs: the bar's stored value and the drawn width, which Width takes
// from the sprite.
class MaskAndProgressBar : public test::SpritesFixture {
protected:
    // A bar over the 100-pixel "square" with borders of 0.2, authored 300 wide.
    UISlicedProgressBar* Bar(float animateTime) {
        GameObject* o = world.CreateObject("bar");
        o->SetActive(false);
        auto* sliced = o->AddComponent<SlicedSprite>();
        sliced->SetCollection(frames(), 0);
        sliced->SetBorder(0.2f, 0.2f, 0.2f, 0.2f);
        sliced->SetDimensions({300, 30});
        auto* bar = o->AddComponent<UISlicedProgressBar>();
        bar->animateTime = animateTime;
        o->SetActive(true);
        return bar;
    }
    static float Width(UISlicedProgressBar* b) { return b->gameObject().GetComponent<SlicedSprite>()->dimensions().x; }
};

TEST_F(MaskAndProgressBar, MaskCopiesTheShapeTowardTheCamera) {
    auto quad = std::make_shared<Mesh>();
    // The last corner has z 2, so that a shift by -1, giving 1, can be told from setting z to -1.
    quad->vertices = {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 2}};
    quad->uv = {{0.5f, 0.5f}, {1, 0}, {0, 1}, {1, 1}};
    quad->triangles = {0, 3, 1, 0, 2, 3};
    GameObject* o = world.CreateObject("mask");
    o->SetActive(false);
    auto* mask = o->AddComponent<UIMaskMesh>();
    mask->sharedMesh = quad;
    mask->size = {40, 20};
    mask->anchor = SpriteBase::Anchor::UpperRight;
    o->SetActive(true);
    const Mesh& m = *o->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(m.vertices, std::vector<Vector3>({{0, 0, -1}, {10, 0, -1}, {0, 5, -1}, {10, 5, 1}}));
    EXPECT_EQ(m.uv, std::vector<Vector2>(4, Vector2(0, 0)));
    EXPECT_EQ(m.triangles, quad->triangles);
    // The bounds come from size and anchor, 40 x 20 hung from the upper right, not from the 10 x 5
    // vertices.
    EXPECT_EQ(m.bounds().min(), Vector3(-40, -20, 0));
    EXPECT_EQ(m.bounds().max(), Vector3(0, 0, 0));
    EXPECT_EQ(quad->vertices[0].z, 0) << "the shape itself is left alone";
}

TEST_F(MaskAndProgressBar, ValueSetsTheWidthBetweenTheCapsAndTheFullBar) {
    UISlicedProgressBar* bar = Bar(0);
    // Each cap is 0.2 of 100 pixels, so the two take 40 and leave 260 of the 300. Half full is
    // then 40 + 130 = 170.
    EXPECT_FLOAT_EQ(bar->MinLength(), 40);
    EXPECT_FLOAT_EQ(bar->Length(), 260);
    struct Case {
        float value, stored, width;
    };
    for (const Case c : {Case{0.5f, 0.5f, 170}, Case{1.7f, 1, 300}, Case{-1, 0, 40}, Case{0, 0, 40}}) {
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->Value(), c.stored) << c.value;
        EXPECT_FLOAT_EQ(Width(bar), c.width) << c.value;
    }
}

TEST_F(MaskAndProgressBar, ANewValueStopsTheRunningAnimationWhereItIs) {
    UISlicedProgressBar* bar = Bar(1);
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_FLOAT_EQ(Width(bar), 300) << "animating: the width has not moved yet";
    Step(32);  // half way
    const float halfWay = Width(bar);
    EXPECT_GT(halfWay, 40);
    EXPECT_LT(halfWay, 300);
    bar->SetValue(1);
    Step();
    EXPECT_NEAR(Width(bar), halfWay, 5) << "the second animation starts from where the first stopped";
    // More than the 64 frames that one second takes, so the animation has ended.
    Step(70);
    EXPECT_FLOAT_EQ(Width(bar), 300);
}

}  // namespace
}  // namespace mz
