// The blurred backdrop: its iterations, which material it draws with, one snapshot per
// show, and shows and hides without animation that are not undone by a running fade.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "gui/BlurCameraScript.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

TEST(BlurIterations, ScreenWidthOverFiveHundredToTheNearestEven) {
    // clang-format off
    struct Case { int width, iterations; };
    // Width over 500, rounded to the nearest whole number with ties going to the even one: 1440 /
    // 500 = 2.88 gives 3, 1250 / 500 = 2.5 gives 2, and 1750 / 500 = 3.5 gives 4. The two tie rows
    // fail if halves are rounded up or simply cut off.
    const Case cases[] = {{1080, 2}, {1440, 3}, {720, 1}, {1250, 2}, {1750, 4}, {200, 0}};
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(BlurCameraScript::IterationsFor(c.width), c.iterations) << c.width;
}

class BlurCamera : public test::MenuFixture {
protected:
    // Declared before the renderer, which takes its raw pointer: members are built in this order
    // and destroyed in reverse, so the backend outlives its user.
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(720, 1280);
    RenderSystem renderer{backend.get()};
    BlurCameraScript* blur = nullptr;

    void SetUp() override {
        RenderSystem::SetActive(&renderer);
        GameObject* o = Make("BlurCamera");
        o->transform().SetLocalPosition({640, -1136, -60});
        auto* cam = o->AddComponent<Camera>();
        cam->SetEnabled(false);
        cam->orthographicSize = 1136;
        blur = o->AddComponent<BlurCameraScript>();
        Step();
    }
    // The active renderer is a member of this fixture, so the global pointer has to be cleared
    // before the fixture is destroyed.
    void TearDown() override { RenderSystem::SetActive(nullptr); }
    bool RendererOn() const { return blur->gameObject().GetComponent<MeshRenderer>()->enabled(); }
};

TEST_F(BlurCamera, QuadCoversTheCanvasInFrontAndStartsOff) {
    const Mesh& m = *blur->gameObject().GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(m.vertices,
              (std::vector<Vector3>{{-640, -1136, -100}, {640, -1136, -100}, {-640, 1136, -100}, {640, 1136, -100}}));
    EXPECT_EQ(m.uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Both triangles share the diagonal from corner 0 to corner 3 and run clockwise with x to the
    // right and y up; changing the order of one alone would flip its facing.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 3, 1, 2, 3, 0}));
    EXPECT_FALSE(blur->Enabled());
    EXPECT_FALSE(RendererOn());
    EXPECT_EQ(blur->renderTexture()->width(), 720);
    EXPECT_EQ(blur->snapshots(), 0);
}

TEST_F(BlurCamera, OpaqueMaterialOnlyAtExactlyFullAlpha) {
    // clang-format off
    struct Case { float alpha; bool opaque; };
    // The 0.999 row rules out a tolerance: a nearly finished fade must still draw with the
    // transparent material.
    const Case cases[] = {{1.0f, true}, {0.999f, false}, {0.0f, false}, {0.5f, false}};
    // clang-format on
    for (const Case& c : cases) {
        blur->setAlpha(c.alpha);
        EXPECT_EQ(blur->mat(), c.opaque ? blur->materialOpaque : blur->materialTransparent) << c.alpha;
        EXPECT_FLOAT_EQ(blur->mat()->GetFloat("_Alpha"), c.alpha);
        EXPECT_EQ(blur->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(), blur->mat());
    }
}

TEST_F(BlurCamera, ShowingTwiceTakesOneSnapshot) {
    Trigger(WindowEvent("BlurCamera", "Show"));
    Trigger(WindowEvent("BlurCamera", "Show"));
    EXPECT_EQ(blur->snapshots(), 1);
    EXPECT_EQ(blur->alpha(), 0.0f) << "the fade starts from nothing";
    // Longer than the fade, which must land on exactly 1, since only that value selects the opaque
    // material.
    StepSeconds(0.8f);
    EXPECT_EQ(blur->alpha(), 1.0f);
    EXPECT_EQ(blur->mat(), blur->materialOpaque);
    // The last argument switches the animation off. Only the hide in between makes the next show
    // count as new and take a second picture.
    Trigger(WindowEvent("BlurCamera", "Hide", false));
    Trigger(WindowEvent("BlurCamera", "Show", false));
    EXPECT_EQ(blur->snapshots(), 2) << "a new show takes a new picture";
}

TEST_F(BlurCamera, HideWithoutAnimationDuringTheShowsFadeStaysOff) {
    Trigger(WindowEvent("BlurCamera", "Show"));
    StepSeconds(0.2f);
    Trigger(WindowEvent("BlurCamera", "Hide", false));
    // Long enough for the show's fade, if it were still running, to reach its end and turn the
    // renderer back on.
    StepSeconds(1.0f);
    EXPECT_FALSE(blur->IsShown());
    EXPECT_FALSE(RendererOn());
}

// A show without animation during the hide's fade: the backdrop counts as shown and
// must stay visible when the fade would have ended.
TEST_F(BlurCamera, ShowWithoutAnimationDuringTheHidesFadeStaysOn) {
    Trigger(WindowEvent("BlurCamera", "Show", false));
    Trigger(WindowEvent("BlurCamera", "Hide"));
    StepSeconds(0.2f);
    Trigger(WindowEvent("BlurCamera", "Show", false));
    StepSeconds(1.0f);
    EXPECT_TRUE(blur->IsShown());
    EXPECT_TRUE(blur->Enabled());
    EXPECT_TRUE(RendererOn());
    EXPECT_EQ(blur->alpha(), 1.0f);
}

TEST_F(BlurCamera, WithoutARendererTheBackdropStillWorks) {
    // The renderer goes away after the component has been set up with it; showing must then skip
    // only the snapshot.
    RenderSystem::SetActive(nullptr);
    Trigger(WindowEvent("BlurCamera", "Show", false));
    EXPECT_TRUE(blur->Enabled());
    EXPECT_EQ(blur->snapshots(), 0) << "nothing to draw with: no picture";
}

}  // namespace
}  // namespace mz
