// Visibility, draw order, batching and real pixels from the software back end.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingBackend.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using test::RecordingBackend;

// Logs both callbacks in the order they arrive, so a test can compare the whole sequence and also
// catch a repeated or missing call.
class VisibilityProbe : public Component {
public:
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

// Takes itself out as soon as it is seen.
class SelfRemovingProbe : public Component {
public:
    // The component is destroyed inside its own callback, while the render system is still
    // notifying the object's components. Nothing may touch this probe after the call.
    void OnBecameVisible() override { World::Current().DestroyImmediate(this); }
};

// Changes its object as soon as it is seen, in one of a few ways.
enum class OnSeen { TintRed, DisableRenderer, DestroyObject };
class ChangeWhenSeen : public Component {
public:
    OnSeen what = OnSeen::TintRed;
    // Runs in the middle of a Render call, before the object's quad is drawn, so each case changes
    // something the system is about to use.
    void OnBecameVisible() override {
        auto* r = gameObject().GetComponent<MeshRenderer>();
        switch (what) {
            case OnSeen::TintRed:
                // material() gives the renderer a private copy, so this replaces the material the
                // renderer had when the frame began as well as changing the colour.
                r->material()->SetColor({1, 0, 0, 1});
                break;
            case OnSeen::DisableRenderer:
                r->SetEnabled(false);
                break;
            case OnSeen::DestroyObject:
                // This destroys the object together with this component, so the call has to be the
                // last thing done with either.
                World::Current().DestroyImmediate(&gameObject());
                break;
        }
    }
};

// Builds a square around the origin with corners 0 bottom-left, 1 bottom-right, 2 top-left and 3
// top-right. The two triangles share the diagonal from 1 to 2. Tests index vertices by this order,
// so changing it breaks their expected positions, colours and index lists.
std::shared_ptr<Mesh> Quad(float half, Color32 color = {255, 255, 255, 255}) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-half, -half, 0}, {half, -half, 0}, {-half, half, 0}, {half, half, 0}};
    m->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    m->colors32 = {color, color, color, color};
    m->triangles = {0, 2, 1, 2, 3, 1};
    // Visibility is judged by the bounds, so they must be brought up to date after the vertices
    // are filled in.
    m->RecalculateBounds();
    return m;
}

class RenderSystemTest : public test::WorldFixture {
protected:
    std::shared_ptr<Texture> texA = std::make_shared<Texture>(2, 2, "a");
    std::shared_ptr<Texture> texB = std::make_shared<Texture>(2, 2, "b");

    // With the default camera size of 50 the view is 100 units high, so on this screen one world
    // unit is one pixel. World (x, y) then lands at pixel (50 + x, 50 - y), counted from the
    // top-left.
    void SetUp() override { world.SetScreenSize(100, 100); }

    // The camera stands at z -10 and looks towards positive z, so a quad with a larger z is
    // farther away. The blue background is what the pixel tests expect wherever nothing is drawn
    // or something is blended.
    Camera* MakeCamera(float size = 50, Vector3 pos = {0, 0, -10}) {
        GameObject* o = world.CreateObject("camera");
        o->transform().SetLocalPosition(pos);
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        c->backgroundColor = {0, 0, 1, 1};
        return c;
    }

    // Each call makes its own mesh and its own material, so changing one quad leaves the others
    // alone. After the return the material is held by the renderer only. A null texture leaves the
    // main texture unset, which lets such quads share a batch.
    MeshRenderer* MakeQuad(const std::string& name, Vector3 pos, std::shared_ptr<Texture> tex, float half = 5,
                           Color32 color = {255, 255, 255, 255}, const char* shader = "Unlit/Transparent Colored") {
        GameObject* o = world.CreateObject(name);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<MeshFilter>()->SetSharedMesh(Quad(half, color));
        auto* r = o->AddComponent<MeshRenderer>();
        auto mat = std::make_shared<Material>(Shader::Find(shader));
        if (tex) mat->SetMainTexture(tex);
        r->SetSharedMaterial(mat);
        return r;
    }
};

// Four frames give four changes of state: in view, moved out, moved back, switched off. The probe
// must therefore hold exactly four events, one for each change.
TEST_F(RenderSystemTest, VisibilityFollowsTheCameraViewAndTheRendererState) {
    MakeCamera();
    MeshRenderer* r = MakeQuad("q", {0, 0, 0}, texA);
    auto* probe = r->gameObject().AddComponent<VisibilityProbe>();
    RenderSystem system;  // headless: no back end, visibility only
    system.Render(world);
    EXPECT_TRUE(r->isVisible());
    // The view spans -50 to 50, so a quad of half size 5 at x 500 is well outside it.
    r->gameObject().transform().SetLocalPosition({500, 0, 0});
    system.Render(world);
    EXPECT_FALSE(r->isVisible());
    r->gameObject().transform().SetLocalPosition({0, 0, 0});
    system.Render(world);
    // The quad is still inside the view here, so only the renderer's own state can make it
    // invisible in the next frame.
    r->SetEnabled(false);
    system.Render(world);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(probe->events, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

// The renderer keeps its filter and its world bounds from frame to frame: each way of
// moving what it draws out of view (and back) is seen in the next frame.
TEST_F(RenderSystemTest, VisibilityFollowsEveryChangeOfTheMeshItsFilterOrAParent) {
    // Each case pairs a change that takes the quad out of view with one that undoes it. They are
    // plain function pointers, so the lambdas cannot capture and get all they need from the
    // renderer passed in.
    struct Case {
        const char* why;
        void (*away)(MeshRenderer&);
        void (*back)(MeshRenderer&);
    };
    // Being static, this can be used by the captureless lambdas below. It shifts the vertices in
    // place, so the mesh pointer stays the same and only the recalculated bounds tell that
    // anything moved.
    static auto moveMesh = [](MeshRenderer& r, float dx) {
        Mesh& m = *r.gameObject().GetComponent<MeshFilter>()->sharedMesh();
        for (Vector3& v : m.vertices) v.x += dx;
        m.RecalculateBounds();
    };
    const Case cases[] = {
        {"the mesh's vertices move and its bounds are recalculated", [](MeshRenderer& r) { moveMesh(r, 500); },
         [](MeshRenderer& r) { moveMesh(r, -500); }},
        {"the mesh's bounds are set",
         [](MeshRenderer& r) {
             // Only the bounds move; the vertices stay in the middle of the view. That the quad
             // vanishes shows the bounds decide, and recalculating them from the untouched
             // vertices brings it back.
             r.gameObject().GetComponent<MeshFilter>()->sharedMesh()->SetBounds(Bounds({500, 0, 0}, {1, 1, 1}));
         },
         [](MeshRenderer& r) { r.gameObject().GetComponent<MeshFilter>()->sharedMesh()->RecalculateBounds(); }},
        {"the filter takes another mesh",
         [](MeshRenderer& r) {
             // The far mesh is complete before the filter gets it, so the change to notice is the
             // new mesh pointer, not an edit of the old mesh.
             auto far = Quad(5);
             for (Vector3& v : far->vertices) v.y += 500;
             far->RecalculateBounds();
             r.gameObject().GetComponent<MeshFilter>()->SetSharedMesh(far);
         },
         [](MeshRenderer& r) { r.gameObject().GetComponent<MeshFilter>()->SetSharedMesh(Quad(5)); }},
        {"the filter is destroyed",
         [](MeshRenderer& r) { r.gameObject().world().DestroyImmediate(r.gameObject().GetComponent<MeshFilter>()); },
         [](MeshRenderer& r) { r.gameObject().AddComponent<MeshFilter>()->SetSharedMesh(Quad(5)); }},
        {"the parent moves",
         [](MeshRenderer& r) {
             // Neither the quad's own transform nor its mesh is touched. The renderer has to learn
             // of the move through its parent.
             r.gameObject().parent()->transform().SetLocalPosition({0, 500, 0});
         },
         [](MeshRenderer& r) {
             r.gameObject().parent()->transform().SetLocalPosition({0, 0, 0});
         }},
        {"the object goes under a far parent",
         [](MeshRenderer& r) {
             GameObject* far = r.gameObject().world().CreateObject("far");
             far->transform().SetLocalPosition({-500, 0, 0});
             // With false the quad keeps its local position of (0, 0, 0), so it moves along to the
             // new parent's place at x -500.
             r.gameObject().SetParent(far, false);
         },
         [](MeshRenderer& r) {
             // The far parent is fetched first, because after the next line parent() answers with
             // the old one again.
             GameObject* far = r.gameObject().parent();
             r.gameObject().SetParent(r.gameObject().world().Find("parent"), false);
             // Destroying an object destroys its children too, so this may only come after the
             // quad has been moved out.
             r.gameObject().world().DestroyImmediate(far);
         }},
    };
    MakeCamera();
    for (const Case& k : cases) {
        GameObject* parent = world.CreateObject("parent");
        MeshRenderer* r = MakeQuad("q", {0, 0, 0}, texA);
        r->gameObject().SetParent(parent, false);
        // A new system for each case starts without anything kept from the last one. The first
        // frame below lets it and the renderer fill what they keep, which the change must then
        // outdate.
        RenderSystem system;
        system.Render(world);
        EXPECT_TRUE(r->isVisible()) << k.why;
        k.away(*r);
        system.Render(world);
        EXPECT_FALSE(r->isVisible()) << k.why;
        k.back(*r);
        system.Render(world);
        EXPECT_TRUE(r->isVisible()) << k.why << ", and back";
        // The quad is back under this parent by now and goes with it. That also leaves
        // Find("parent") a single object to find in the next case.
        world.DestroyImmediate(parent);
    }
}

TEST_F(RenderSystemTest, CullingMaskHidesOtherLayers) {
    Camera* cam = MakeCamera();
    // The mask has one bit for each layer, so 1u << 5 admits layer 5 alone. The quad starts on a
    // different layer and is hidden although it lies in the middle of the view.
    cam->cullingMask = 1u << 5;
    MeshRenderer* r = MakeQuad("q", {0, 0, 0}, texA);
    RenderSystem system;
    system.Render(world);
    EXPECT_FALSE(r->isVisible());
    r->gameObject().SetLayer(5);
    system.Render(world);
    EXPECT_TRUE(r->isVisible());
}

TEST_F(RenderSystemTest, DrawsBackToFrontAndMergesRunsOfOneTextureAndBlend) {
    MakeCamera();
    // z: farther first. Order by z: a(30) a(20) b(10) b(5) a(0) -> batches a, b, a.
    MakeQuad("a0", {0, 0, 0}, texA);
    // The quads are made in an order that alternates the textures. Drawn as created, or in
    // reverse, they would give five batches, so three can only come from sorting by depth before
    // merging.
    MakeQuad("b5", {0, 0, 5}, texB);
    MakeQuad("a20", {0, 0, 20}, texA);
    MakeQuad("b10", {0, 0, 10}, texB);
    MakeQuad("a30", {0, 0, 30}, texA);
    RecordingBackend backend;
    RenderSystem system(&backend);
    system.Render(world);
    ASSERT_EQ(backend.batches.size(), 3u);
    EXPECT_EQ(backend.batches[0].texture, texA.get());
    // Two merged quads of four vertices each.
    EXPECT_EQ(backend.batches[0].vertices.size(), 8u);
    EXPECT_EQ(backend.batches[1].texture, texB.get());
    EXPECT_EQ(backend.batches[2].texture, texA.get());
    EXPECT_EQ(system.lastStats().drawCalls, 3);
    EXPECT_EQ(system.lastStats().renderers, 5);
    // Indices of the second quad in a batch are offset by the first quad's vertices.
    EXPECT_EQ(backend.batches[0].indices, (std::vector<int>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));
    // One Render call presents once, however many batches it drew.
    EXPECT_EQ(backend.presents, 1);
}

// Headless, a back end made for a tool's picture (the factory) serves that picture only:
// the frames after it still draw nothing, as before it, until a back end is set for them.
TEST_F(RenderSystemTest, ABackEndMadeForAPictureLeavesTheFramesUndrawnUntilOneIsSetForThem) {
    Camera* cam = MakeCamera();
    MakeQuad("a", {0, 0, 0}, texA);
    RecordingBackend backend;
    // Declared after the back end, so it is destroyed first and the plain pointer it gets from the
    // factory stays valid for its whole life.
    RenderSystem system;
    int made = 0;
    // The factory hands out a pointer to the local recorder and counts its calls, which shows both
    // when a back end is asked for and whether the first one is reused.
    system.SetBackendFactory([&]() -> RenderBackend* {
        ++made;
        return &backend;
    });
    system.Render(world);
    EXPECT_EQ(made, 0) << "a frame alone makes no back end";

    ASSERT_TRUE(system.RenderInto(world, {cam}, std::make_shared<RenderTexture>(10, 10, "shot")));
    EXPECT_EQ(made, 1);
    ASSERT_EQ(backend.batches.size(), 1u) << "the picture is drawn";
    // Drops what the picture recorded, so the checks below see the work of the three plain frames
    // only.
    backend.Forget();
    for (int frame = 0; frame < 3; ++frame) system.Render(world);
    EXPECT_TRUE(backend.batches.empty());
    EXPECT_EQ(backend.presents, 0);

    ASSERT_TRUE(system.RenderInto(world, {cam}, std::make_shared<RenderTexture>(10, 10, "again")));
    EXPECT_EQ(made, 1) << "the back end made is kept for the next picture";
    backend.Forget();
    // This is the same recorder the factory gave out. What changes is that it is now set for
    // frames, so the next Render both draws and presents.
    system.SetBackend(&backend);
    system.Render(world);
    EXPECT_EQ(backend.batches.size(), 1u) << "a frame to keep draws";
    EXPECT_EQ(backend.presents, 1);
}

// The render keeps its walk of the objects from frame to frame while nothing was
// switched on, attached or detached: every such change between two frames is drawn.
TEST_F(RenderSystemTest, WhatIsDrawnFollowsEveryChangeOfTheObjectsBetweenFrames) {
    // Two root objects, each with one quad below it. All quads lie at z 0, so depth cannot order
    // them and the order of the hierarchy decides.
    struct Scene {
        GameObject *first, *second;
        MeshRenderer *a, *b;
    };
    using Self = std::remove_pointer_t<decltype(this)>;
    // The change gets the test itself as Self because a captureless lambda has no this. Using the
    // concrete test class also gives it access to the fixture's protected members.
    struct Case {
        const char* why;
        void (*change)(Self&, Scene&, RenderSystem&);
        std::vector<std::string> drawn;  // the batches' textures, in order
    };
    const Case cases[] = {
        {"nothing changes", [](Self&, Scene&, RenderSystem&) {}, {"a", "b"}},
        {"a renderer switched off", [](Self&, Scene& s, RenderSystem&) { s.b->SetEnabled(false); }, {"a"}},
        {"a renderer switched off, drawn without, switched on",
         [](Self& t, Scene& s, RenderSystem& r) {
             s.a->SetEnabled(false);
             // The extra frame makes the system walk the objects while this one is missing.
             // Switching it on again must then be noticed, or the kept walk would still lack it.
             r.Render(t.world);
             s.a->SetEnabled(true);
         },
         {"a", "b"}},
        {"a parent deactivated", [](Self&, Scene& s, RenderSystem&) { s.first->SetActive(false); }, {"b"}},
        {"a parent deactivated, drawn without, activated",
         [](Self& t, Scene& s, RenderSystem& r) {
             s.first->SetActive(false);
             r.Render(t.world);
             s.first->SetActive(true);
         },
         {"a", "b"}},
        {"an object moved after the other",
         [](Self&, Scene& s, RenderSystem&) { s.a->gameObject().SetParent(s.second, false); },
         {"b", "a"}},
        {"an object added",
         [](Self& t, Scene& s, RenderSystem&) {
             // The new quad comes after b under the second root. It has a's texture, but b lies
             // between the two, so they cannot merge and the result is a, b, a.
             t.MakeQuad("c", {0, 0, 0}, t.texA)->gameObject().SetParent(s.second, false);
         },
         {"a", "b", "a"}},
        {"a renderer destroyed", [](Self& t, Scene& s, RenderSystem&) { t.world.DestroyImmediate(s.b); }, {"a"}},
        {"an object destroyed and another made",
         [](Self& t, Scene& s, RenderSystem&) {
             // One renderer goes and another comes, so their number is the same as before. A check
             // that only compared counts would miss this change.
             t.world.DestroyImmediate(&s.b->gameObject());
             // The new quad directly follows a and has the same texture, so both merge into a
             // single batch and "a" is listed once.
             t.MakeQuad("c", {0, 0, 0}, t.texA)->gameObject().SetParent(s.first, false);
         },
         {"a"}},
    };
    MakeCamera();
    for (const Case& k : cases) {
        Scene s;
        s.first = world.CreateObject("first");
        s.second = world.CreateObject("second");
        s.a = MakeQuad("a", {0, 0, 0}, texA);
        s.a->gameObject().SetParent(s.first, false);
        s.b = MakeQuad("b", {0, 0, 0}, texB);
        s.b->gameObject().SetParent(s.second, false);
        RecordingBackend backend;
        RenderSystem system(&backend);
        system.Render(world);
        // Fixes the starting point. If the first frame were already wrong, the comparison after
        // the change would say nothing.
        ASSERT_EQ(backend.textures, (std::vector<std::string>{"a", "b"})) << k.why;
        k.change(*this, s, system);
        // Removes the first frame's textures, and those of a frame drawn inside the change, so
        // only the last frame is compared.
        backend.textures.clear();
        system.Render(world);
        EXPECT_EQ(backend.textures, k.drawn) << k.why;
        // Both roots must go, since a case may have moved quads from one to the other. Anything
        // left would be drawn in the next case.
        world.DestroyImmediate(s.first);
        world.DestroyImmediate(s.second);
    }
}

TEST_F(RenderSystemTest, VerticesLandOnTargetPixelsWithYDown) {
    MakeCamera(50, {0, 0, -10});  // sees -50..50 in x and y on a 100 x 100 target
    MakeQuad("q", {25, 25, 0}, texA, 5);
    RecordingBackend backend;
    RenderSystem system(&backend);
    system.Render(world);
    ASSERT_EQ(backend.batches.size(), 1u);
    const auto& v = backend.batches[0].vertices;
    // The quad spans 20 to 30 on both axes. Its corner at (20, 20) becomes 50 + 20 = 70 across and
    // 50 - 20 = 30 down.
    EXPECT_EQ(v[0].position, Vector2(70, 30));  // world (20, 20): bottom-left of the quad
    EXPECT_EQ(v[3].position, Vector2(80, 20));  // world (30, 30)
    EXPECT_EQ(v[0].uv, Vector2(0, 1)) << "uv flipped to the texture's top-left origin";
}

TEST_F(RenderSystemTest, MaterialColourTintsVertexColoursAndGradientUsesUv) {
    MakeCamera();
    // The vertex alpha of 128 is there to show that the tint multiplies and does not replace: the
    // material's alpha of 1 must leave it at 128.
    MeshRenderer* r = MakeQuad("q", {0, 0, 0}, nullptr, 5, {255, 255, 255, 128});
    r->material()->SetColor({1, 0, 0, 1});
    // At z 1 this quad is farther than the other and is drawn first, so it owns vertices 0 to 3 of
    // the batch and the tinted quad owns 4 to 7.
    MeshRenderer* g = MakeQuad("g", {0, 0, 1}, nullptr, 5, {255, 255, 255, 255}, "Unlit/Gradient");
    g->material()->SetColor("_Color", {1, 0, 0, 1});
    g->material()->SetColor("_Color2", {0, 1, 0, 1});
    g->material()->SetColor("_Color3", {0, 0, 1, 1});
    g->material()->SetColor("_Color4", {1, 1, 1, 1});
    RecordingBackend backend;
    RenderSystem system(&backend);
    system.Render(world);
    ASSERT_EQ(backend.batches.size(), 1u) << "same (no) texture and blend: one batch";
    const auto& v = backend.batches[0].vertices;
    // Gradient quad first (farther): bottom-left uv (0,0) -> _Color3, top-right (1,1) -> _Color2.
    EXPECT_EQ(v[0].color, Color32(0, 0, 255, 255));
    EXPECT_EQ(v[3].color, Color32(0, 255, 0, 255));
    // White times red, channel by channel: 255 stays in red, green and blue fall to 0, and alpha
    // is 128 times 1.
    EXPECT_EQ(v[4].color, Color32(255, 0, 0, 128));
}

// Two renderers start with one shared material. Asking the first for material() must split it off
// once, and neither the shared material nor the second renderer may notice.
TEST_F(RenderSystemTest, RendererMaterialIsAPrivateCopyMadeOnce) {
    MeshRenderer* a = MakeQuad("a", {0, 0, 0}, texA);
    auto shared = a->sharedMaterial();
    GameObject* o = world.CreateObject("b");
    auto* b = o->AddComponent<MeshRenderer>();
    b->SetSharedMaterial(shared);
    auto copy = a->material();
    EXPECT_NE(copy.get(), shared.get());
    // A second call returns the same copy. If it made another, colours set through the first
    // pointer would be lost from what is drawn.
    EXPECT_EQ(a->material().get(), copy.get());
    copy->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial().get(), shared.get());
}

// Asks for the camera list anew on each call, so the test sees the effect of every change. Names
// make a wrong order readable in the failure message.
std::vector<std::string> CameraNames() {
    std::vector<std::string> names;
    for (const Camera* c : Camera::AllCameras()) names.push_back(c->gameObject().name());
    return names;
}

TEST_F(RenderSystemTest, CamerasComeByDepthThenInHierarchyOrderAndOnlyWhileEnabledAndActive) {
    using Names = std::vector<std::string>;
    GameObject* first = world.CreateObject("first");
    GameObject* second = world.CreateObject("second");
    // Added in the opposite order to the hierarchy's.
    world.CreateObject("deep", world.CreateObject("holder", second))->AddComponent<Camera>();
    second->AddComponent<Camera>();
    first->AddComponent<Camera>();
    GameObject* front = world.CreateObject("front");
    // The last root created, yet its lower depth puts it ahead of the cameras left at the default
    // depth.
    front->AddComponent<Camera>()->depth = -1;
    EXPECT_EQ(CameraNames(), (Names{"front", "first", "second", "deep"}));

    // Disabling the component hides this one camera. The camera of "deep", two levels below the
    // same object, stays in the list.
    second->GetComponent<Camera>()->SetEnabled(false);
    EXPECT_EQ(CameraNames(), (Names{"front", "first", "deep"})) << "a disabled camera";
    // Deactivating the object reaches down the hierarchy, so "deep" disappears as well although
    // its own camera is still enabled.
    second->SetActive(false);
    EXPECT_EQ(CameraNames(), (Names{"front", "first"})) << "an inactive object's cameras";
    second->SetActive(true);
    EXPECT_EQ(CameraNames(), (Names{"front", "first", "deep"}));
    second->GetComponent<Camera>()->SetEnabled(true);
    EXPECT_EQ(CameraNames(), (Names{"front", "first", "second", "deep"})) << "enabled again, in its place";

    world.Find("deep")->SetParent(first, false);
    EXPECT_EQ(CameraNames(), (Names{"front", "first", "deep", "second"})) << "moved under an earlier root";
    // "deep" was moved below this object just above, so one call removes two cameras from the
    // list.
    world.DestroyImmediate(first);
    EXPECT_EQ(CameraNames(), (Names{"front", "second"})) << "destroyed with their object";
    // Nothing but the field is written here, so an order kept from an earlier call would be out of
    // date.
    front->GetComponent<Camera>()->depth = 5;
    EXPECT_EQ(CameraNames(), (Names{"second", "front"})) << "depth read at each call";
}

TEST_F(RenderSystemTest, CameraScreenAndWorldPointsRoundTrip) {
    Camera* cam = MakeCamera(10, {100, 50, -10});
    // The size changes after the camera was made, so the conversion has to use the current screen,
    // not the one at creation.
    world.SetScreenSize(200, 100);  // aspect 2: x spans 100 +- 20
    // The view is 20 units high on 100 pixels, or 0.2 a pixel. From its lower left corner (80, 40)
    // that gives x 80 + 50 * 0.2 = 90 and y 40 + 25 * 0.2 = 45. Screen y counts upwards here,
    // unlike the pixel rows of a batch. The z of 10 is the distance from the camera at -10.
    const Vector3 w = cam->ScreenToWorldPoint({50, 25, 10});
    EXPECT_EQ(w, Vector3(90, 45, 0));
    EXPECT_EQ(cam->WorldToScreenPoint(w), Vector3(50, 25, 10));
}

TEST_F(RenderSystemTest, SoftwareBackEndProducesTheExpectedPixels) {
    MakeCamera();
    auto white = std::make_shared<Texture>(1, 1, "white");
    // A single white pixel as texture leaves the vertex colours unchanged, so the expected pixels
    // follow from those and the blend alone.
    white->SetPixel(0, 0, {255, 255, 255, 255});
    MakeQuad("red", {-25, 25, 0}, white, 10, {255, 0, 0, 255});                           // top-left quadrant
    MakeQuad("half", {25, -25, 0}, white, 10, {0, 255, 0, 128});                          // blended over blue
    MakeQuad("add", {25, 25, 0}, white, 10, {255, 0, 0, 255}, "Unlit/Additive Colored");  // red added to blue
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_NE(backend, nullptr);
    RenderSystem system(backend.get());
    system.Render(world);
    int w = 0, h = 0;
    auto px = backend->ReadScreenPixels(w, h);
    ASSERT_EQ(w, 100);
    ASSERT_EQ(px.size(), 100u * 100u * 4u);
    auto at = [&](int x, int y) {  // y from the top
        const size_t i = (static_cast<size_t>(y) * 100 + static_cast<size_t>(x)) * 4;
        return Color32(px[i], px[i + 1], px[i + 2], px[i + 3]);
    };
    // Pixel (5, 5) is world (-45, 45), outside the red quad, which covers pixels 15 to 35 on both
    // axes.
    EXPECT_EQ(at(5, 5), Color32(0, 0, 255, 255)) << "background";
    EXPECT_EQ(at(25, 25), Color32(255, 0, 0, 255)) << "opaque red quad";
    const Color32 half = at(75, 75);
    // Alpha 128 of 255 keeps about half of each side: green 255 * 128 / 255 = 128, and blue 255 *
    // 127 / 255 = 127. The tolerance of 2 allows for rounding in the renderer.
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_NEAR(half.b, 127, 2);
    const Color32 add = at(75, 25);
    // Adding red to the blue background keeps both channels full. Ordinary opaque blending would
    // have left blue at 0.
    EXPECT_EQ(add.r, 255);
    EXPECT_EQ(add.b, 255);

    test::TempDir dir;
    const std::string file = (dir.Path() / "frame.png").string();
    ASSERT_TRUE(WritePng(file, px, w, h));
    // Reading the file back with SDL_image checks that it is a real PNG with the right width. The
    // caller owns the loaded surface and has to free it.
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 100);
    SDL_FreeSurface(back);
}

TEST_F(RenderSystemTest, CameraIntoARenderTextureFillsItsPixels) {
    Camera* cam = MakeCamera();
    cam->targetTexture = std::make_shared<RenderTexture>(20, 20, "rt");
    // Differs from the fixture's blue, so the green read below can only come from this camera
    // clearing its own target.
    cam->backgroundColor = {0, 1, 0, 1};
    auto backend = SdlRenderBackend::CreateOffscreen(100, 100);
    ASSERT_NE(backend, nullptr);
    RenderSystem system(backend.get());
    system.Render(world);
    // The scene holds no quads, so the background reaches the middle of the texture. GetPixel
    // reads the texture's own pixels, so the result must have been brought back from the back end.
    EXPECT_EQ(cam->targetTexture->GetPixel(10, 10), Color32(0, 255, 0, 255));
}

TEST_F(RenderSystemTest, VisibilityCallbacksReachEveryComponentWhenOneRemovesItself) {
    MakeCamera();
    MeshRenderer* r = MakeQuad("q", {0, 0, 0}, texA);
    // Added before the probe on purpose. If the system walked the live component list by index,
    // this removal would shift the probe into the place already passed and its callback would be
    // skipped.
    r->gameObject().AddComponent<SelfRemovingProbe>();
    auto* probe = r->gameObject().AddComponent<VisibilityProbe>();
    RenderSystem system;
    system.Render(world);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"visible"}));
    EXPECT_EQ(r->gameObject().GetComponent<SelfRemovingProbe>(), nullptr);
}

// One way of changing the object during its visibility callback and what the same frame must then
// draw. With no batches the colour is not looked at and stays empty.
struct SeenCase {
    const char* name;
    OnSeen what;
    size_t batches;      // drawn in the same frame
    Color32 firstColor;  // of the first vertex, when drawn
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class RenderSystemSeen : public RenderSystemTest, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(RenderSystemSeen, WhatAVisibilityCallbackChangesIsDrawnInTheSameFrame) {
    MakeCamera();
    // The quad's material is held by its renderer alone: a private copy replaces it.
    MeshRenderer* r = MakeQuad("q", {0, 0, 0}, texA);
    r->gameObject().AddComponent<ChangeWhenSeen>()->what = GetParam().what;
    RecordingBackend backend;
    RenderSystem system(&backend);
    system.Render(world);
    // Has to be an ASSERT: with fewer batches than expected, the access to the first one below
    // would go past the end.
    ASSERT_EQ(backend.batches.size(), GetParam().batches);
    if (GetParam().batches > 0) {
        EXPECT_EQ(backend.batches[0].vertices[0].color, GetParam().firstColor);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, RenderSystemSeen,
                         ::testing::Values(SeenCase{"MaterialTinted", OnSeen::TintRed, 1, {255, 0, 0, 255}},
                                           SeenCase{"RendererDisabled", OnSeen::DisableRenderer, 0, {}},
                                           SeenCase{"ObjectDestroyed", OnSeen::DestroyObject, 0, {}}),
                         [](const ::testing::TestParamInfo<SeenCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RenderSystemTest, TrianglesWithIndicesOutOfRangeAreDroppedWholeAndDoNotShiftTheBatch) {
    MakeCamera();
    MeshRenderer* bad = MakeQuad("bad", {0, 0, 10}, texA);  // farther: drawn first
    // (0, 2, 9) and (-1, 3, 1) point outside the mesh; (0, 1) is no triangle at all.
    bad->gameObject().GetComponent<MeshFilter>()->sharedMesh()->triangles = {0, 2, 9, -1, 3, 1, 2, 3, 1, 0, 1};
    // This quad shares the batch with the damaged one. Its indices show whether dropping triangles
    // disturbed the offset of what follows.
    MakeQuad("good", {0, 0, 0}, texA);
    RecordingBackend backend;
    RenderSystem system(&backend);
    system.Render(world);
    ASSERT_EQ(backend.batches.size(), 1u);
    // Of the damaged mesh only (2, 3, 1) is left. All four of its vertices still enter the batch,
    // so the good quad's indices start at 4: (0, 2, 1) becomes (4, 6, 5) and (2, 3, 1) becomes (6,
    // 7, 5).
    EXPECT_EQ(backend.batches[0].indices, (std::vector<int>{2, 3, 1, 4, 6, 5, 6, 7, 5}));
    // One triangle left of the damaged quad and two of the good one; dropped ones are not counted.
    EXPECT_EQ(system.lastStats().triangles, 3);
}

TEST_F(RenderSystemTest, CameraSeesOnlyTheThirtyTwoLayers) {
    Camera* cam = MakeCamera();  // every layer
    for (int layer : {0, 31}) EXPECT_TRUE(cam->Sees(layer)) << layer;
    // The mask has 32 bits, and in C++ shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. Such layers need a range check before the mask is tested.
    for (int layer : {-1, 32, 40}) EXPECT_FALSE(cam->Sees(layer)) << layer;
}

struct BadMaterial {
    const char* name;
    const char* text;
    const char* expected;  // a part of the error
};

class MaterialFiles : public ::testing::TestWithParam<BadMaterial> {};

// Loading must not throw: the caller gets null, and exactly one logged error has to name both the
// file and the cause.
TEST_P(MaterialFiles, BadFilesGiveNullAndAnErrorNamingTheFile) {
    test::TempAssets assets;
    // All cases load the same name, so an entry cached under it earlier could answer in place of
    // the file written below. The second clearing keeps this case from leaving one behind.
    Material::ClearCache();
    assets.Write("materials/bad.json", GetParam().text);
    test::LogCapture log;
    std::shared_ptr<Material> m;
    EXPECT_NO_THROW(m = Material::Load("bad"));
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    Material::ClearCache();
    EXPECT_EQ(m, nullptr);
    // Stops the test when nothing was logged, since the lines below read the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("materials/bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, MaterialFiles,
                         ::testing::Values(BadMaterial{"ShaderNotAString", R"({"shader": 5})", "shader"},
                                           BadMaterial{"UnknownShader", R"({"shader": "Lit/Nope"})", "Lit/Nope"},
                                           BadMaterial{"ShortColour", R"({"colors": {"_Color": [1]}})", "_Color"},
                                           BadMaterial{"NotJson", R"({"shader": )", "malformed"}),
                         [](const ::testing::TestParamInfo<BadMaterial>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores only, so the case names have no
                             // spaces.
                             return std::string(info.param.name);
                         });
// clang-format on

}  // namespace
}  // namespace mz

namespace mz {
namespace {

// Renders the world once through the software back end; pixels from the top row.
std::vector<std::uint8_t> RenderSoftware(World& world, int size = 100) {
    auto backend = SdlRenderBackend::CreateOffscreen(size, size);
    // Declared after the back end and so destroyed before it, which matters because it only holds
    // a plain pointer. The pixels are returned by value and outlive both.
    RenderSystem system(backend.get());
    system.Render(world);
    int w = 0, h = 0;
    return backend->ReadScreenPixels(w, h);
}

// Four bytes a pixel, row after row from the top: (25, 50) at size 100 starts at byte (50 * 100 +
// 25) * 4 = 20100. The size must be the one the picture was rendered with, and the position is not
// checked.
Color32 PixelAt(const std::vector<std::uint8_t>& px, int x, int y, int size = 100) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// Two textured rectangles of one mesh meeting at a fraction of a pixel (the slices of a
// frame at a scaled position) leave no column of the background between them.
TEST_F(RenderSystemTest, TexturedRectanglesSharingAnEdgeAtAFractionLeaveNoCrack) {
    MakeCamera();
    auto white = std::make_shared<Texture>(1, 1, "white");
    white->SetPixel(0, 0, {255, 255, 255, 255});
    // clang-format off
    struct Case { float shift, half; };
    // The shift puts the shared column at pixel 50 + shift, so 0.125 gives 50.125. The half size
    // sets the outer edges, which makes them fall on fractions too in several cases.
    const Case cases[] = {{0.125f, 5}, {0.375f, 5}, {0.5f, 5.3f}, {0.625f, 4.65f}, {0.3f, 3.37f}, {0.8f, 7.21f}};
    // clang-format on
    for (const auto& [shift, half] : cases) {
        MeshRenderer* r = MakeQuad("frame", {shift, 0, 0}, white, half, {255, 0, 0, 255});
        // Takes the place of the single quad from MakeQuad, whose object, material and texture are
        // kept.
        auto mesh = std::make_shared<Mesh>();
        // Bottom row 0, 1, 2 and top row 3, 4, 5; the middle column is shared.
        mesh->vertices = {{-2 * half, -half, 0}, {0, -half, 0}, {2 * half, -half, 0},
                          {-2 * half, half, 0},  {0, half, 0},  {2 * half, half, 0}};
        mesh->uv = {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}};
        mesh->colors32.assign(6, Color32(255, 0, 0, 255));
        mesh->triangles = {0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5};  // the toolkit's order per slice
        mesh->RecalculateBounds();
        r->gameObject().GetComponent<MeshFilter>()->SetSharedMesh(mesh);
        const auto px = RenderSoftware(world);
        // Six pixels around the shared column at 50 and a fraction. Even the narrowest frame, half
        // 3.37 at shift 0.3, reaches from 43.56 to 57.04, so all six must be red.
        for (int x = 47; x < 53; ++x)
            EXPECT_EQ(PixelAt(px, x, 50), Color32(255, 0, 0, 255)) << shift << ", " << half << " x " << x;
        // Removed before the next case, as a frame left here could hide a crack in the one drawn
        // with it.
        world.DestroyImmediate(&r->gameObject());
    }
}

// A screen-size picture on one quad, whatever order its triangles list the corners in,
// arrives where it belongs (the software renderer's triangle filler garbles it).
TEST_F(RenderSystemTest, LargeTexturedQuadInAnyVertexOrderShowsThePictureInPlace) {
    constexpr int kW = 720, kH = 1280;
    world.SetScreenSize(kW, kH);
    // Half the screen height as camera size makes one world unit one pixel, so the picture is
    // drawn at its own size.
    MakeCamera(kH / 2.0f);
    auto picture = std::make_shared<Texture>(kW, kH, "picture");
    // Red fills the left half and blue the upper half, row 0 being the top. Each quarter thus has
    // its own colour, and a picture that is flipped, turned or shifted shows at the points read
    // below.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            picture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x < kW / 2 ? 255 : 0), 0,
                               static_cast<std::uint8_t>(y < kH / 2 ? 255 : 0), 255});
    // clang-format off
    const std::vector<std::vector<int>> orders = {{0, 3, 1, 0, 2, 3}, {0, 3, 1, 2, 3, 0}, {2, 3, 0, 0, 3, 1}, {0, 2, 1, 2, 3, 1}};
    // clang-format on
    for (const auto& order : orders) {
        MeshRenderer* r = MakeQuad("backdrop", {0, 0, 0}, picture, 1, {255, 255, 255, 255}, "Unlit/Texture");
        // Copying the mesh keeps its texture coordinates and colours. Only the corners, in the
        // same order, and the triangles are replaced.
        auto mesh = std::make_shared<Mesh>(*r->gameObject().GetComponent<MeshFilter>()->sharedMesh());
        const float hw = kW / 2.0f, hh = kH / 2.0f;
        mesh->vertices = {{-hw, -hh, 0}, {hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}};
        // Three of the orders split the quad along the diagonal from corner 0 to 3, the last along
        // the one from 1 to 2. All cover the same area and must give the same picture.
        mesh->triangles = order;
        mesh->RecalculateBounds();
        r->gameObject().GetComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto backend = SdlRenderBackend::CreateOffscreen(kW, kH);
        RenderSystem system(backend.get());
        system.Render(world);
        int w = 0, h = 0;
        const auto px = backend->ReadScreenPixels(w, h);
        auto at = [&](int x, int y) {
            const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
            return Color32(px[i], px[i + 1], px[i + 2], px[i + 3]);
        };
        // The first four points lie deep in the quarters. The last two are 10 pixels either side
        // of the centre at (360, 640), so they also catch a picture that is slightly misplaced or
        // scaled.
        for (const auto& [x, y, expected] :
             {std::tuple{100, 100, Color32(255, 0, 255, 255)}, std::tuple{600, 100, Color32(0, 0, 255, 255)},
              std::tuple{100, 1200, Color32(255, 0, 0, 255)}, std::tuple{600, 1200, Color32(0, 0, 0, 255)},
              std::tuple{350, 630, Color32(255, 0, 255, 255)}, std::tuple{370, 650, Color32(0, 0, 0, 255)}})
            EXPECT_EQ(at(x, y), expected) << "order " << order[0] << order[1] << order[2] << " at " << x << ", " << y;
        world.DestroyImmediate(&r->gameObject());
    }
}

// "_Alpha" fades what a material draws; a material without it draws at full strength.
TEST_F(RenderSystemTest, AlphaPropertyFadesTheMaterial) {
    MakeCamera();
    auto white = std::make_shared<Texture>(1, 1, "white");
    white->SetPixel(0, 0, {255, 255, 255, 255});
    MeshRenderer* faded = MakeQuad("faded", {-25, 0, 0}, white, 10, {255, 255, 255, 255}, "Unlit/Transparent");
    // sharedMaterial() is changed in place with no copy made. That is harmless to the second quad,
    // because MakeQuad gave it a material of its own.
    faded->sharedMaterial()->SetFloat("_Alpha", 0.5f);
    MakeQuad("plain", {25, 0, 0}, white, 10, {255, 255, 255, 255}, "Unlit/Transparent");
    const auto px = RenderSoftware(world);
    // The quads are centred at world x -25 and 25, which are pixels 25 and 75 in the middle row.
    const Color32 f = PixelAt(px, 25, 50), p = PixelAt(px, 75, 50);
    // Half of white's 255 over a red of 0 gives about 128, while blue is 255 on both sides and
    // stays full.
    EXPECT_NEAR(f.r, 128, 2) << "half white over blue";
    EXPECT_NEAR(f.b, 255, 1);
    EXPECT_EQ(p, Color32(255, 255, 255, 255));
}

// The two-colour background: "_Color" at the top, "_Color2" at the bottom.
TEST_F(RenderSystemTest, TwoColourMaterialBlendsTopToBottom) {
    MakeCamera();
    auto white = std::make_shared<Texture>(1, 1, "white");
    white->SetPixel(0, 0, {255, 255, 255, 255});
    // A half size of 40 covers pixels 10 to 90, leaving a blue margin. The rows read below are 12
    // and 88, just inside the upper and lower edges.
    MeshRenderer* r = MakeQuad("avatar", {0, 0, 0}, white, 40, {255, 255, 255, 255}, "Unlit/Two Colors");
    r->sharedMaterial()->SetColor("_Color", {1, 0, 0, 1});
    r->sharedMaterial()->SetColor("_Color2", {0, 0, 1, 1});
    const auto px = RenderSoftware(world);
    // Row 12 is about 3 percent of the way down the 80 pixel blend, so it is still almost pure
    // red, and row 88 almost pure blue. The wide limits of 200 and 60 test the direction of the
    // blend, not its exact curve.
    const Color32 top = PixelAt(px, 50, 12), bottom = PixelAt(px, 50, 88);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 60);
}

}  // namespace
}  // namespace mz
