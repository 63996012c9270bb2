// Batching animators: the mirror hierarchy, the merged mesh, visibility gating, the
// shared frame cache and opaque materials.

#include <gtest/gtest.h>

#include "animation/vAnimatorCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/SpriteBase.h"
#include "tests/animation/AnimatorTestSupport.h"

namespace mz {
namespace {

using test::Anim;
using test::Line;
using test::Obj;
using test::RepeatMode;
using test::Rest;
using test::SpriteLine;
using test::TimelineType;

// Quads of the test atlas: "a" is 16 x 16 around its centre, "c" 8 x 8.
std::vector<Vector3> Quad(float half, Vector3 at, Vector3 scale = {1, 1, 1}) {
    // The corners go bottom left, bottom right, top left, top right, the vertex order of the
    // merged mesh. The scale stretches the quad around its centre and does not touch the position.
    return {at + Vector3(-half, -half, 0) * scale, at + Vector3(half, -half, 0) * scale,
            at + Vector3(-half, half, 0) * scale, at + Vector3(half, half, 0) * scale};
}

class vAnimatorBatching : public test::AnimatorFixture {
protected:
    // Each test gets its own definition and may replace its parts, but has to do so before the
    // animator is made.
    std::shared_ptr<vAnimationCollectionDefinition> def = std::make_shared<vAnimationCollectionDefinition>();
    // These are null until Make runs and are overwritten by each call, so after making two
    // animators they point into the second one.
    GameObject *near = nullptr, *far = nullptr, *shine = nullptr, *hidden = nullptr, *below = nullptr;

    void SetUp() override {
        // "near" is listed first but "far" has the larger z: far is merged first.
        def->initialState = {Rest("near", TimelineType::Position, {0, 20, 0}),
                             Rest("far", TimelineType::Position, {0, 0, 5})};
        // "Idle" has two baked frames but lasts 1 s, which is 50 frames at the default rate, so
        // later frames hold the second. "Swap" leaves far alone, which sends it back to its rest
        // value.
        def->anims = {
            Anim("Idle", 1, RepeatMode::Once, {Obj("far", {Line(TimelineType::Position, {{10, 0, 5}, {12, 0, 5}})})}),
            Anim("Swap", 1, RepeatMode::Once, {Obj("near", {SpriteLine({"a"})})})};
    }
    vAnimator* Make(const std::string& name = "piece") {
        return MakeAnimated(name, def, [this](GameObject* root) {
            near = test::MakeSprite("near", root, "c");
            far = test::MakeSprite("far", root, "a");
            far->transform().SetLocalPosition({0, 0, 5});
            shine = test::MakeSprite("shineXXX", root, "c");
            // Neither this object nor its child is named in the rest values or in a timeline, so
            // they show what happens to objects the collection does not know.
            hidden = test::MakeSprite("hidden", root, "c");
            below = world.CreateObject("below", hidden);
        });
    }
    // One test keeps this reference across SetColor calls, which relies on the animator refilling
    // one mesh and not putting another in its place.
    static const Mesh& MeshOf(vAnimator* a) { return *a->gameObject().GetComponent<MeshFilter>()->sharedMesh(); }
    // The box the renderers cull with is the one around the frame shown.
    static void ExpectBoundsAroundItsVertices(const Mesh& mesh) {
        // The expected box is computed from the vertices alone, so bounds left over from an
        // earlier frame would show up as a difference.
        Mesh around;
        around.vertices = mesh.vertices;
        around.RecalculateBounds();
        EXPECT_EQ(mesh.bounds().center, around.bounds().center);
        EXPECT_EQ(mesh.bounds().extents, around.bounds().extents);
        EXPECT_NE(mesh.boundsStamp(), 0u);
    }
};

TEST_F(vAnimatorBatching, MergesTheListedSpritesBackToFrontInTheRootsSpace) {
    vAnimator* a = Make();
    // Vertices are relative to the root, whose transform is applied when drawing. Were the 500
    // baked in, the root would be moved twice.
    a->gameObject().transform().SetLocalPosition({500, 500, 0});  // not part of the mesh
    const Mesh& mesh = MeshOf(a);
    std::vector<Vector3> want = Quad(8, {10, 0, 5});                 // far, posed by frame 0 of "Idle"
    for (const Vector3& v : Quad(4, {0, 20, 0})) want.push_back(v);  // near, at its rest value
    EXPECT_EQ(mesh.vertices, want);
    // Each quad uses the triangles 0 3 1 and 0 2 3; the second quad's indices are shifted by the
    // four vertices before it.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7}));
    // The uvs must follow the merge order, far before near; otherwise each quad would show the
    // other's picture.
    std::vector<Vector2> uvs = far->GetComponent<SpriteBase>()->CurrentSprite()->uvs;
    for (const Vector2& uv : near->GetComponent<SpriteBase>()->CurrentSprite()->uvs) uvs.push_back(uv);
    EXPECT_EQ(mesh.uv, uvs);
    EXPECT_EQ(mesh.colors32, std::vector<Color32>(8, Color32(255, 255, 255, 255)));
    ExpectBoundsAroundItsVertices(mesh);
}

TEST_F(vAnimatorBatching, HidesTheSpritesButKeepsXXXObjectsDrawnByThemselves) {
    vAnimator* a = Make();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(below->activeSelf());
    // near is already part of the merged mesh, so leaving its own object active would draw it
    // twice.
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(shine->activeSelf());
    EXPECT_TRUE(shine->GetComponent<MeshRenderer>()->enabled());
    auto* renderer = a->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // A merged mesh is drawn with a single material, so its sprites have to come from the same
    // atlas.
    EXPECT_EQ(renderer->sharedMaterial(), test::AnimAtlas()->material());
    EXPECT_TRUE(a->Enabled());
    a->SetRendererEnabled(false);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(vAnimatorBatching, MirrorAppliesTheParentChainAndTheSpriteScale) {
    def->initialState = {Rest("hand", TimelineType::Position, {1, 0, 0})};
    def->anims = {Anim("Idle", 1, RepeatMode::Once, {})};
    GameObject* hand = nullptr;
    vAnimator* a = MakeAnimated("piece", def, [&](GameObject* root) {
        GameObject* arm = world.CreateObject("arm", root);
        // arm appears in no rest value and no timeline, yet its transform has to count for the
        // sprite below it.
        arm->transform().SetLocalPosition({100, 0, 0});
        arm->transform().SetLocalScale({2, 2, 1});
        hand = test::MakeSprite("hand", arm, "c");
        hand->GetComponent<SpriteBase>()->SetScale({1, 3, 1});
    });
    // hand at 1 inside arm: 100 + 2 * (1 + x), 2 * 3 * y.
    EXPECT_EQ(MeshOf(a).vertices, Quad(4, {102, 0, 0}, {2, 6, 1}));
}

TEST_F(vAnimatorBatching, BakedSpriteNameChangesTheMergedQuadAndTheHiddenSprite) {
    vAnimator* a = Make();
    a->Play("Swap");
    const Mesh& mesh = MeshOf(a);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // near is merged second and so owns vertices 4 to 7. Its half size grows from 4 to 8 with the
    // new sprite, while its position stays at the rest value because "Swap" only changes the name.
    EXPECT_EQ(std::vector<Vector3>(mesh.vertices.begin() + 4, mesh.vertices.end()), Quad(8, {0, 20, 0}));
    // The inactive sprite is switched along with the mesh, so code that asks the object for its
    // sprite gets the name being shown.
    EXPECT_EQ(near->GetComponent<SpriteBase>()->GetSpriteNameById(near->GetComponent<SpriteBase>()->spriteId()), "a");
}

TEST_F(vAnimatorBatching, QueuedEntriesWaitUntilTheMeshHasBeenSeen) {
    vAnimator* a = Make();
    a->PlayQueued("Idle");
    EXPECT_EQ(a->QueueSize(), 1);
    Step();  // drawn for the first time at the end of this frame
    // The animator updates before the frame is drawn, so in this first step it does not yet count
    // as seen and the entry stays. The next step takes it.
    EXPECT_EQ(a->QueueSize(), 1);
    Step();
    EXPECT_EQ(a->QueueSize(), 0);
    EXPECT_EQ(a->CurrentAnimation(), "Idle");
}

TEST_F(vAnimatorBatching, AnimatorOutOfSightDoesNotAdvance) {
    vAnimator* a = Make();
    a->gameObject().transform().SetLocalPosition({10000, 0, 0});
    a->Play("Idle");  // a direct call still poses at once
    world.Step(0.5f);
    world.Step(0.5f);
    // The two steps add up to the whole length of "Idle", yet the time has not moved at all.
    EXPECT_EQ(a->animTime, 0.0f);
    a->PlayQueued("Swap");
    EXPECT_EQ(a->QueueSize(), 1);
}

TEST_F(vAnimatorBatching, VisibleAnimatorShowsTheFrameIndex) {
    vAnimator* a = Make();
    // Without this first step the mesh would not have been seen and the time below would not
    // advance.
    Step();
    a->Play("Idle");
    world.Step(0.5f);  // frame 25: far's timeline holds its last baked frame (12, 0, 5)
    EXPECT_EQ(std::vector<Vector3>(MeshOf(a).vertices.begin(), MeshOf(a).vertices.begin() + 4), Quad(8, {12, 0, 5}));
    // The index is 0.5 * 50 = 25 and is stored as it is; clamping to the two baked frames happens
    // only when a timeline is read.
    EXPECT_EQ(a->animLastFrameIndex, 25);
    ExpectBoundsAroundItsVertices(MeshOf(a));
}

TEST_F(vAnimatorBatching, ColourArrayIsReusedOnlyWhileColourAndCountStay) {
    vAnimator* a = Make();
    a->SetColor({1, 0, 0, 1});
    const Mesh& mesh = MeshOf(a);
    EXPECT_EQ(mesh.colors32, std::vector<Color32>(8, Color32(255, 0, 0, 255)));
    const Color32* before = mesh.colors32.data();
    a->SetColor({1, 0, 0, 1});
    // An unchanged data pointer means the vector kept its storage when the same colour was set
    // again.
    EXPECT_EQ(mesh.colors32.data(), before);
    a->SetAlpha(0.5f);
    // The colour was red before. SetAlpha starts from white and does not keep the tint, so the
    // expected colour is white at half alpha.
    EXPECT_EQ(mesh.colors32, std::vector<Color32>(8, SpriteBase::ToVertexColor({1, 1, 1, 0.5f}, false)));
    EXPECT_EQ(shine->GetComponent<SpriteBase>()->color(), Color(1, 1, 1, 0.5f));  // drawn by itself: tinted too
}

TEST_F(vAnimatorBatching, AnimatorsOfOneCollectionShareMergedFrames) {
    vAnimator* first = Make("first");
    vAnimator* second = Make("second");
    first->Play("Idle");
    second->Play("Idle");
    // Both animators use the same animation records, and merged frames are stored per record, so
    // the second finds the batch the first one built.
    EXPECT_EQ(first->lastBatch, second->lastBatch);
    EXPECT_EQ(first->animBatched, second->animBatched);
    second->useCache = false;
    second->Play("Idle");
    // With the cache off, the animator builds a batch of its own: another object, though the
    // vertices compared next are equal.
    EXPECT_NE(first->animBatched, second->animBatched);
    EXPECT_EQ(first->lastBatch->vertices, second->lastBatch->vertices);
}

TEST_F(vAnimatorBatching, CrossfadeBlendsFromTheLastShownMesh) {
    vAnimator* a = Make();
    Step();
    a->Play("Idle");
    world.Step(0.5f);  // far at x = 12
    a->Play("Swap", 0.5f);
    // The fade keeps the batch shown last as its origin; the blend runs from there towards the new
    // animation's frames.
    ASSERT_NE(a->crossfadeOrigin, nullptr);
    // 0.25 s of a 0.5 s fade gives a factor of 0.5, so x is 12 + 0.5 * (0 - 12) = 6. z is 5 on
    // both sides.
    world.Step(0.25f);
    // Halfway: far from 12 to its rest x = 0 ("Swap" does not animate it).
    EXPECT_EQ(std::vector<Vector3>(MeshOf(a).vertices.begin(), MeshOf(a).vertices.begin() + 4), Quad(8, {6, 0, 5}));
    ExpectBoundsAroundItsVertices(MeshOf(a));
}

TEST(vAnimatorBlend, BatchesOfOneVertexCountBlendAndOthersTakeTheTarget) {
    vAnimationBatch left, right;
    // left is given vertices only. Only positions are blended; uvs and indices must come from the
    // target, or the result would have none.
    left.vertices = Quad(1, {0, 0, 0});
    right.vertices = Quad(1, {4, 0, 0});
    right.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    right.indices = {0, 3, 1, 0, 2, 3};
    auto half = vAnimator::interpolateBatches(&left, right, 0.5f);
    EXPECT_EQ(half->vertices, Quad(1, {2, 0, 0}));
    EXPECT_EQ(half->uvs, right.uvs);
    EXPECT_EQ(half->indices, right.indices);
    // A factor of 3 counts as 1, so a step that overshoots the end of a fade lands on the target
    // and not beyond it.
    EXPECT_EQ(vAnimator::interpolateBatches(&left, right, 3.0f)->vertices, right.vertices);  // clamped

    vAnimationBatch twelve;
    for (int i = 0; i < 3; ++i)
        for (const Vector3& v : Quad(1, {static_cast<float>(i), 7, 0})) twelve.vertices.push_back(v);
    vAnimationBatch eight;
    eight.vertices = Quad(2, {0, 0, 0});
    for (const Vector3& v : Quad(2, {1, 1, 0})) eight.vertices.push_back(v);
    // Eight and twelve vertices cannot be paired one to one, so the target is shown at once
    // whatever the factor.
    EXPECT_EQ(vAnimator::interpolateBatches(&eight, twelve, 0.5f)->vertices, twelve.vertices);
    // A null origin is allowed and means there is nothing to blend from.
    EXPECT_EQ(vAnimator::interpolateBatches(nullptr, twelve, 0.5f)->vertices, twelve.vertices);
}

TEST(vAnimatorBlend, FrameBlendsByType) {
    using F = vAnimationBakedFrame;
    EXPECT_EQ(vAnimator::interpolateFrames(TimelineType::Position, F{{0, 0, 0}, {}}, F{{4, 8, -2}, {}}, 0.25f).vec3,
              Vector3(1, 2, -0.5f));
    // A factor of 2 is clamped to 1; without that the result would be 5.
    EXPECT_EQ(vAnimator::interpolateFrames(TimelineType::Scale, F{{1, 1, 1}, {}}, F{{3, 3, 3}, {}}, 2.0f).vec3,
              Vector3(3, 3, 3));
    const Vector3 r =
        vAnimator::interpolateFrames(TimelineType::Rotation, F{{0, 0, 350}, {}}, F{{0, 0, 30}, {}}, 0.5f).vec3;
    // From 350 to 30 is 40 degrees across zero, and half of that leads to 370, which is 10. A
    // plain blend of the numbers would give 190, facing the other way.
    EXPECT_NEAR(r.z, 10.0f, 1e-3);  // the short way across 0
    // Names cannot be mixed, so the target's name is taken even at a factor of 0.1.
    EXPECT_EQ(vAnimator::interpolateFrames(TimelineType::SpriteName, F{{}, "x"}, F{{}, "y"}, 0.1f).str, "y");
}

// --- the cache -------------------------------------------------------------------------

TEST(vAnimatorCachedAnimation, GrowsByDoublingWhenAHigherFrameIsStored) {
    vAnimatorCache::vAnimatorCachedAnimation store(std::make_shared<vAnimationData>());
    EXPECT_EQ(store.SlotCount(), 1024u);
    auto batch = std::make_shared<vAnimationBatch>();
    store.SetBatchedFrame(1500, batch);
    // Slot 1500 does not fit into 1024, and one doubling is enough.
    EXPECT_EQ(store.SlotCount(), 2048u);
    EXPECT_EQ(store.GetBatchedFrame(1500), batch);
    // Reading past the slots gives null, as does reading a slot that was never filled, so a caller
    // treats both as a frame still to be merged.
    EXPECT_EQ(store.GetBatchedFrame(3000), nullptr);
    EXPECT_EQ(store.GetBatchedFrame(1499), nullptr);
    store.SetBatchedFrame(5000, batch);
    // Slot 5000 needs two doublings, 2048 to 4096 to 8192. The size has to double until the index
    // fits, not just once.
    EXPECT_EQ(store.SlotCount(), 8192u);
}

class vAnimatorCacheTest : public test::WorldFixture {};

TEST_F(vAnimatorCacheTest, OneStorePerAnimationWhateverTheName) {
    auto anim = std::make_shared<vAnimationData>();
    auto s1 = vAnimatorCache::Instance()->GetBatchedAnimation("a", anim);
    auto s2 = vAnimatorCache::Instance()->GetBatchedAnimation("b", anim);
    // The record is the key, not the name. Two collections may each have an "Idle", and keying by
    // name would mix their frames.
    EXPECT_EQ(s1, s2);
    EXPECT_NE(vAnimatorCache::Instance()->GetBatchedAnimation("a", std::make_shared<vAnimationData>()), s1);
}

TEST_F(vAnimatorCacheTest, OpaqueCopyIsMadeOncePerMaterial) {
    auto m1 = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), "m1");
    auto m2 = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), "m2");
    vAnimatorCache* cache = vAnimatorCache::Instance();
    auto c1 = cache->GetOpaqueMaterial(m1);
    EXPECT_EQ(cache->GetOpaqueMaterial(m1), c1);
    EXPECT_NE(cache->GetOpaqueMaterial(m2), c1);
    // The cache must copy the material before changing its shader. Changing m1 itself would turn
    // everything else drawn with it opaque.
    EXPECT_NE(c1, m1);
    EXPECT_EQ(c1->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(m1->shader()->name(), "Unlit/Transparent Colored");
}

TEST_F(vAnimatorCacheTest, DestroyedCacheIsMadeAnewAndEmpty) {
    vAnimatorCache* cache = vAnimatorCache::Instance();
    EXPECT_EQ(cache->gameObject().name(), "vAnimatorCache");
    cache->GetBatchedAnimation("a", std::make_shared<vAnimationData>());
    world.Destroy(&cache->gameObject());
    Step();
    // Instance must notice that its object is gone and build another one; handing out the old
    // pointer would leave callers with a destroyed component.
    vAnimatorCache* fresh = vAnimatorCache::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->batches.empty());
    EXPECT_EQ(world.Find("vAnimatorCache"), &fresh->gameObject());
}

}  // namespace
}  // namespace mz
