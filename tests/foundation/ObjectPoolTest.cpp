// The object pool: reuse, reset on return, markers, rollback and pre-creation.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "foundation/FoundationComponents.h"
#include "foundation/ObjectPool.h"
#include "foundation/ObjectPoolDisable.h"
#include "foundation/ObjectPoolParticleHook.h"
#include "foundation/ObjectPoolReclaim.h"
#include "foundation/ObjectPoolReclaimCustom.h"
#include "foundation/ObjectPoolRemove.h"
#include "foundation/ObjectPoolRollback.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Stands for a tween or sequence added to an instance while it is in use.
class PoolTestTween : public Component {};

// Makes creating an instance cost real time, as a heavy effect would.
class PoolTestSlowToBuild : public Component {
public:
    float seconds = 0;
    // Must run before Awake, which spends the value read here; a template without "seconds" costs
    // nothing.
    void Load(const ComponentParams& p) override { seconds = p.Float("seconds", 0); }

protected:
    // Moves the world's real-time clock forward instead of sleeping, so the cost is exact and the
    // test stays fast.
    void Awake() override { World::Current().AdvanceRealTime(seconds); }
};

// A reset hook that reports what it saw when it ran.
class PoolTestReset : public ObjectPoolReclaimCustom {
public:
    int resets = 0;
    bool tweenGoneWhenReset = false;
    void OnReclaim() override {
        ++resets;
        // Recorded at the moment of the call, since looking after the return could not tell
        // whether the added components went before or after the hook ran.
        tweenGoneWhenReset = gameObject().GetComponent<PoolTestTween>() == nullptr;
    }
};

// A particle system as the pool sees it through its hook.
class PoolTestParticles : public Component {
public:
    float startSize = 1;
    float startSpeed = 2;
    bool playing = false;
    int clears = 0;
};

// Connects the pool to PoolTestParticles: Read supplies the settings to remember, Play starts the
// system, and Reset writes the settings back, stops it and counts the call.
class FakeParticleHook : public ObjectPoolParticleHook {
public:
    std::optional<Settings> Read(GameObject& go) override {
        auto* ps = go.GetComponent<PoolTestParticles>();
        // An empty result tells the pool that this object has no particle system to record.
        if (!ps) return std::nullopt;
        return Settings{ps->startSize, ps->startSpeed};
    }
    // Needs the component to be present: unlike Read, it dereferences the lookup without a check.
    void Play(GameObject& go) override { go.GetComponent<PoolTestParticles>()->playing = true; }
    void Reset(GameObject& go, const Settings& s) override {
        auto* ps = go.GetComponent<PoolTestParticles>();
        ps->startSize = s.startSize;
        ps->startSpeed = s.startSpeed;
        ps->playing = false;
        ++ps->clears;
    }
};

// Gives each test a world, temporary template files and the pool. Tests name templates by short
// paths such as "Plain", which stands for templates/Plain.json.
class ObjectPoolTest : public test::WorldFixture {
protected:
    test::TempAssets assets;
    // Not owned here: the pool is a component of an object in the world, so this pointer is dead
    // once that object is destroyed.
    ObjectPool* pool = nullptr;

    void SetUp() override {
        // The component types are registered before any test loads a template that names them.
        RegisterFoundationComponents(ComponentRegistry::Global());
        ComponentRegistry::Global().Register<PoolTestSlowToBuild>("PoolTestSlowToBuild");
        ComponentRegistry::Global().Register<PoolTestReset>("PoolTestReset");
        // Glow is inactive while its child Spark is active in itself, and Body with Eye is fully
        // active, so the tests can tell an object's own flag from one inherited from its parent.
        assets.Write("templates/Piece.json", R"({"name": "Piece", "layer": 3, "tag": "Piece",
            "scale": [2, 2, 1], "rotation": [0, 0, 30],
            "components": [{"type": "PoolTestReset"}],
            "children": [
                {"name": "Glow", "active": false, "children": [{"name": "Spark"}]},
                {"name": "Body", "children": [{"name": "Eye"}]}
            ]})");
        assets.Write("templates/Plain.json", R"({"name": "Plain"})");
        assets.Write("templates/Other.json", R"({"name": "Other"})");
        assets.Write("templates/Slow.json",
                     R"({"name": "Slow", "components": [{"type": "PoolTestSlowToBuild", "seconds": 0.2}]})");
        pool = ObjectPool::Instance();
    }
    // The installed hook outlives a single test, so it is removed here to keep a fake from serving
    // the next one.
    void TearDown() override { ObjectPoolParticleHook::Install(nullptr); }

    std::shared_ptr<const Template> T(const char* path) { return Template::Load(path); }
    // Idle lists are looked up by template, so the path is resolved to its template first.
    int Idle(const char* path) { return pool->IdleCount(*T(path)); }
    // Lets the pool start (its pre-creation runs from its first Update) without pre-creating.
    void StartPoolIdle() {
        // Pre-creation is off only for the first frame; it is on again afterwards, and targets
        // registered from then on are served from the next step.
        pool->SetPreinitEnabled(false);
        Step();
        pool->SetPreinitEnabled(true);
    }
};

TEST_F(ObjectPoolTest, InstanceIsAParkedObjectWithAContainerInTheActiveScene) {
    EXPECT_EQ(ObjectPool::Instance(), pool);
    GameObject& root = pool->gameObject();
    EXPECT_EQ(root.name(), "ObjectPool");
    // The pool sits far from the origin, and the container adds no offset, so parked instances
    // share that place.
    EXPECT_EQ(root.transform().localPosition(), Vector3(10000, 10000, 10000));
    EXPECT_EQ(root.scene(), world.activeScene()) << "not kept across scene loads";
    ASSERT_NE(pool->container(), nullptr);
    EXPECT_EQ(pool->container()->name(), "ObjectPoolContainer");
    EXPECT_EQ(pool->container()->parent(), &root);
    EXPECT_EQ(pool->container()->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(ObjectPoolTest, DestroyedPoolIsReplacedByANewEmptyOne) {
    pool->Reclaim(pool->GetObject("Plain"));
    ASSERT_EQ(Idle("Plain"), 1);
    world.Destroy(&pool->gameObject());
    // Destruction takes effect at the end of the frame, so a step is needed before asking for the
    // pool again. From here on the old pointer must not be used.
    Step();
    ObjectPool* fresh = ObjectPool::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->IdleCount(*T("Plain")), 0);
}

TEST_F(ObjectPoolTest, NewInstanceSitsAtTheSceneRootWithBothCompanions) {
    GameObject* piece = pool->GetObject("Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_TRUE(piece->activeInHierarchy());
    auto* disable = piece->GetComponent<ObjectPoolDisable>();
    auto* reclaim = piece->GetComponent<ObjectPoolReclaim>();
    ASSERT_NE(disable, nullptr);
    ASSERT_NE(reclaim, nullptr);
    // Only Glow is listed: Spark is active in itself and is dark merely because its parent is.
    ASSERT_EQ(disable->inactiveObjects.size(), 1u);
    EXPECT_EQ(disable->inactiveObjects.front()->name(), "Glow");
    // Compares pointers, so this also relies on loading the same path twice giving the same
    // template object.
    EXPECT_EQ(reclaim->poolTemplate, T("Piece"));
    EXPECT_EQ(reclaim->originalTag, "Piece");
    EXPECT_EQ(reclaim->originalLayer, 3);
    EXPECT_EQ(reclaim->originalComponents.size(), 3u) << "the reset hook and both companions";
}

TEST_F(ObjectPoolTest, ReclaimedInstanceComesBackAsItWasCreated) {
    GameObject* piece = pool->GetObject("Piece");
    // The children are looked up while the piece is in use; the same pointers stay valid across
    // the return because the instance is kept, not rebuilt.
    GameObject* glow = &piece->transform().Find("Glow")->gameObject();
    GameObject* spark = &piece->transform().Find("Glow/Spark")->gameObject();
    GameObject* eye = &piece->transform().Find("Body/Eye")->gameObject();
    // In use: the caller lights it up, moves it and dresses it.
    glow->SetActive(true);
    eye->SetActive(false);
    piece->transform().SetLocalPosition(Vector3(5, 6, 7));
    pool->Reclaim(piece);
    EXPECT_FALSE(piece->activeSelf()) << "idle instances wait inactive";
    EXPECT_FALSE(glow->activeSelf());
    // Eye was switched off by the caller and is still off here. It is switched on again when the
    // instance is next handed out, whereas Glow is already put out by the return.
    EXPECT_FALSE(eye->activeSelf());
    EXPECT_EQ(Idle("Piece"), 1);

    GameObject* again = pool->GetObject("Piece");
    EXPECT_EQ(again, piece);
    EXPECT_EQ(Idle("Piece"), 0);
    EXPECT_TRUE(piece->activeInHierarchy());
    EXPECT_FALSE(glow->activeSelf()) << "inactive in the template: inactive again";
    // Spark's own flag is now off although the template has it on, so on a reused instance
    // activating Glow alone does not show Spark.
    EXPECT_FALSE(spark->activeSelf()) << "deactivated with its inactive parent";
    EXPECT_TRUE(eye->activeSelf()) << "active in the template: active again";
    EXPECT_EQ(piece->parent(), pool->container()) << "the pool does not re-parent what it hands out";
    EXPECT_EQ(piece->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(ObjectPoolTest, ReclaimRestoresTheRootAndDropsComponentsAddedSinceCreation) {
    GameObject* piece = pool->GetObject("Piece");
    // The rotation is taken from the fresh instance, so the later comparison needs no conversion
    // of the template's 30 degrees.
    const Quaternion rotation = piece->transform().localRotation();
    GameObject* elsewhere = world.CreateObject("Board");
    piece->SetParent(elsewhere);
    piece->transform().SetLocalScale(Vector3(9, 9, 9));
    piece->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    piece->SetTag("Moving");
    piece->SetLayer(8);
    // Two components of the same type are added: the lookup below returns null only if both were
    // dropped, not just the first found.
    piece->AddComponent<PoolTestTween>();
    piece->AddComponent<PoolTestTween>();
    auto* reset = piece->GetComponent<PoolTestReset>();

    pool->Reclaim(piece);
    EXPECT_EQ(piece->GetComponent<PoolTestTween>(), nullptr);
    // Comparing with the earlier pointer shows that the component was kept and not removed and
    // created anew.
    EXPECT_EQ(piece->GetComponent<PoolTestReset>(), reset) << "components of the template stay";
    EXPECT_EQ(reset->resets, 1);
    EXPECT_TRUE(reset->tweenGoneWhenReset);
    EXPECT_EQ(piece->parent(), pool->container());
    EXPECT_EQ(piece->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(piece->transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(piece->transform().localRotation(), rotation);
    EXPECT_EQ(piece->tag(), "Piece");
    EXPECT_EQ(piece->layer(), 3);
}

TEST_F(ObjectPoolTest, SecondReclaimOfAnIdleInstanceDoesNotEnterItTwice) {
    GameObject* piece = pool->GetObject("Piece");
    pool->Reclaim(piece);
    pool->Reclaim(piece);
    EXPECT_EQ(Idle("Piece"), 1);
    EXPECT_FALSE(piece->activeSelf()) << "the second return does not wake it";
    // The reset hook ran once: a return of an instance that is already idle has no further effect
    // on it.
    EXPECT_EQ(piece->GetComponent<PoolTestReset>()->resets, 1);
    GameObject* first = pool->GetObject("Piece");
    // With a double entry this second request would hand the same object to two users at once.
    GameObject* second = pool->GetObject("Piece");
    EXPECT_EQ(first, piece);
    EXPECT_NE(second, piece);
}

TEST_F(ObjectPoolTest, FullIdleListDestroysTheReturnedInstance) {
    std::vector<GameObject*> made;
    // Makes one more than the limit. All are taken before any is returned, since otherwise the
    // same instance would be reused each time.
    for (int i = 0; i < ObjectPool::PoolItem::MAX_OBJECTS + 1; ++i) made.push_back(pool->GetObject("Plain"));
    for (GameObject* go : made) pool->Reclaim(go);
    // The literal also fixes the limit itself: of the 51 returned, 50 stay and the last is turned
    // away.
    EXPECT_EQ(Idle("Plain"), 50);
    // The reference is taken before the step, while the object still exists, and turns false once
    // it has been destroyed.
    Ref<GameObject> last(made.back());
    Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(Idle("Plain"), 50);
}

TEST_F(ObjectPoolTest, TemplatesKeepSeparateIdleLists) {
    GameObject* plain = pool->GetObject("Plain");
    GameObject* other = pool->GetObject("Other");
    // Returned in one order and requested in the other, so a single shared list would hand out the
    // wrong object.
    pool->Reclaim(plain);
    pool->Reclaim(other);
    EXPECT_EQ(pool->GetObject("Other"), other);
    EXPECT_EQ(pool->GetObject("Plain"), plain);
}

TEST_F(ObjectPoolTest, ObjectsThatDidNotComeFromThePoolAreDestroyed) {
    // Returning null is accepted and does nothing.
    pool->Reclaim(nullptr);
    GameObject* stranger = world.CreateObject("Stranger");
    Ref<GameObject> ref(stranger);
    pool->Reclaim(stranger);
    EXPECT_TRUE(ref) << "at the end of the frame";
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolTest, MarkDestroyedInstanceIsDestroyedInsteadOfKept) {
    GameObject* piece = pool->GetObject("Piece");
    pool->MarkDestroy(piece);
    // Marking twice must be harmless, as several callers may mark the same instance.
    pool->MarkDestroy(piece);
    Ref<GameObject> ref(piece);
    pool->Reclaim(piece);
    // The instance is left out of the idle list at once, though the object itself lives until the
    // end of the frame.
    EXPECT_EQ(Idle("Piece"), 0);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolTest, MarkRemovedPartsGoOnReturnButTheRootStays) {
    GameObject* piece = pool->GetObject("Piece");
    GameObject* eye = &piece->transform().Find("Body/Eye")->gameObject();
    Ref<GameObject> eyeRef(eye);
    pool->MarkRemove(eye);
    // On a part the mark means destruction at the return; on the instance's root it is ignored, so
    // the piece still goes back to the idle list.
    pool->MarkRemove(piece);
    pool->Reclaim(piece);
    Step();
    EXPECT_FALSE(eyeRef);
    EXPECT_EQ(Idle("Piece"), 1);
    EXPECT_EQ(pool->GetObject("Piece"), piece);
    EXPECT_EQ(piece->GetComponent<ObjectPoolRemove>(), nullptr) << "added after creation: dropped at the return";
}

TEST_F(ObjectPoolTest, RollbackMarkServesOneReturn) {
    auto hook = std::make_shared<FakeParticleHook>();
    // The hook has to be installed before the mark is set, because marking reads the particle
    // settings and starts the system through it.
    ObjectPoolParticleHook::Install(hook);
    GameObject* piece = pool->GetObject("Piece");
    GameObject* body = &piece->transform().Find("Body")->gameObject();
    auto* particles = body->AddComponent<PoolTestParticles>();
    // Set before the mark, so this position, and not the one from the template, is what the return
    // restores.
    body->transform().SetLocalPosition(Vector3(1, 2, 3));
    body->SetTag("Body");
    pool->MarkRollback(body);
    EXPECT_TRUE(particles->playing) << "marking starts the particle system";
    auto* mark = body->GetComponent<ObjectPoolRollback>();
    ASSERT_NE(mark, nullptr);
    // A second mark on the same object adds no second record.
    pool->MarkRollback(body);
    EXPECT_EQ(body->GetComponents<ObjectPoolRollback>().size(), 1u);

    body->transform().SetLocalPosition(Vector3(7, 7, 7));
    body->transform().SetLocalScale(Vector3(3, 3, 3));
    body->SetTag("Hit");
    body->SetLayer(5);
    // Added after the mark and therefore dropped at the return, unlike the particle component,
    // which was there when the mark was set.
    body->AddComponent<PoolTestTween>();
    particles->startSize = 40;
    particles->startSpeed = 50;
    // Returning the piece also rolls back the marked child below it; the child is not returned on
    // its own.
    pool->Reclaim(piece);

    EXPECT_EQ(body->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(body->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(body->tag(), "Body");
    // The layer was not changed before the mark, so the recorded value is the default 0.
    EXPECT_EQ(body->layer(), 0);
    EXPECT_EQ(body->GetComponent<PoolTestTween>(), nullptr);
    EXPECT_EQ(body->GetComponent<PoolTestParticles>(), particles) << "recorded with the mark";
    EXPECT_EQ(particles->startSize, 1);
    EXPECT_EQ(particles->startSpeed, 2);
    EXPECT_FALSE(particles->playing);
    EXPECT_EQ(particles->clears, 1);
    Step();
    EXPECT_EQ(body->GetComponent<ObjectPoolRollback>(), nullptr) << "one return only";
}

TEST_F(ObjectPoolTest, ClearAllEmptiesTheIdleListsButKeepsTheTemplates) {
    GameObject* plain = pool->GetObject("Plain");
    Ref<GameObject> ref(plain);
    pool->Reclaim(plain);
    pool->ClearAll();
    EXPECT_EQ(Idle("Plain"), 0);
    GameObject* fresh = pool->GetObject("Plain");
    EXPECT_NE(fresh, plain);
    Step();
    EXPECT_FALSE(ref);
    // An instance made after the clearing can still be returned: its template is known, and only
    // the lists were emptied.
    pool->Reclaim(fresh);
    EXPECT_EQ(Idle("Plain"), 1);
}

TEST_F(ObjectPoolTest, IdleInstanceDestroyedBySomeoneElseIsNotHandedOut) {
    GameObject* plain = pool->GetObject("Plain");
    pool->Reclaim(plain);
    // The object is destroyed behind the pool's back while it is idle, so the pool has to notice
    // this for itself.
    world.Destroy(plain);
    Step();
    EXPECT_EQ(Idle("Plain"), 0);
    GameObject* fresh = pool->GetObject("Plain");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
}

TEST_F(ObjectPoolTest, MissingTemplateGivesNull) {
    {
        // The capture is limited to this block, around the two calls that name a template which
        // does not exist.
        const test::LogCapture quiet;
        EXPECT_EQ(pool->GetObject("NoSuchThing"), nullptr);
        pool->PreinitItem("NoSuchThing", 3);
    }
    StartPoolIdle();
    // Gives pre-creation several frames in which a wrongly registered target would have produced
    // children of the container.
    Step(3);
    EXPECT_EQ(pool->container()->childCount(), 0) << "an unknown target is never registered";
}

// ---- pre-creation ----------------------------------------------------------

TEST_F(ObjectPoolTest, PreCreationMakesOneInstancePerFrameUpToTheCount) {
    StartPoolIdle();
    pool->PreinitItem("Plain", 3);
    Step();
    EXPECT_EQ(Idle("Plain"), 1);
    // Five frames are more than the two instances still due, so ending at 3 shows that the count
    // is a ceiling.
    Step(5);
    EXPECT_EQ(Idle("Plain"), 3);
    // Registering the same template again replaces the count: 3 becomes 4, not 7.
    pool->PreinitItem("Plain", 4);
    Step();
    EXPECT_EQ(Idle("Plain"), 4) << "re-registering changes the count";
}

TEST_F(ObjectPoolTest, PreCreationServesTheTargetWithTheFewestIdleFirstInRegistrationOrder) {
    StartPoolIdle();
    pool->SetPreinitEnabled(false);
    pool->PreinitItem("Plain", 20);
    pool->PreinitItem("Other", 20);
    for (const char* path : {"Plain", "Other"}) {
        std::vector<GameObject*> made;
        // Three are taken out together and then returned, leaving three idle. Taking and returning
        // one at a time would reuse a single instance.
        for (int i = 0; i < 3; ++i) made.push_back(pool->GetObject(path));
        for (GameObject* go : made) pool->Reclaim(go);
    }
    pool->SetPreinitEnabled(true);
    Step();
    EXPECT_EQ(Idle("Plain"), 4) << "a tie goes to the first registered";
    EXPECT_EQ(Idle("Other"), 3);
    // Plain now has 4 idle and Other 3, so the next frame goes to Other.
    Step();
    EXPECT_EQ(Idle("Plain"), 4);
    EXPECT_EQ(Idle("Other"), 4);
}

TEST_F(ObjectPoolTest, PreCreationStaysOffWhileDisabled) {
    StartPoolIdle();
    pool->PreinitItem("Plain", 3);
    pool->SetPreinitEnabled(false);
    // The target is registered and still unmet, so it is the switch alone that holds creation back
    // during these frames.
    Step(3);
    EXPECT_EQ(Idle("Plain"), 0);
}

TEST_F(ObjectPoolTest, SlowCreationBlocksPreCreationUntilItsDebtIsPaidOff) {
    StartPoolIdle();
    pool->PreinitItem("Slow", 5);
    Step();
    ASSERT_EQ(Idle("Slow"), 1);
    // The debt starts as the real time the creation took, here the 0.2 seconds spent in Awake.
    EXPECT_NEAR(pool->preinitDebt(), 0.2f, 1e-3f);
    // (0.2 - 0.05) / 0.05 = 3 s of frame time: 192 frames of 1/64 s.
    Step(188);
    EXPECT_EQ(Idle("Slow"), 1);
    Step(8);
    EXPECT_EQ(Idle("Slow"), 2);
}

TEST_F(ObjectPoolTest, OnlyInstancesMadeBecauseNoneWasIdleCountAsMadeOnDemand) {
    StartPoolIdle();
    pool->PreinitItem("Plain", 1);
    Step();
    ASSERT_EQ(Idle("Plain"), 1);
    EXPECT_EQ(pool->madeOnDemand(), 0) << "pre-created in a frame";
    GameObject* first = pool->GetObject("Plain");
    EXPECT_EQ(pool->madeOnDemand(), 0) << "taken from the idle list";
    pool->SetPreinitEnabled(false);
    // The only idle instance is already out, so this request has to build one.
    GameObject* second = pool->GetObject("Plain");
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->madeOnDemand(), 1) << "none idle: made on demand";
    pool->Reclaim(first);
    pool->Reclaim(second);
    // Two idle instances serve these two requests, so the counter must not move.
    pool->GetObject("Plain");
    pool->GetObject("Plain");
    EXPECT_EQ(pool->madeOnDemand(), 1) << "both came back and went out again";
}

TEST_F(ObjectPoolTest, TargetAboveTheIdleLimitIsNeverReached) {
    StartPoolIdle();
    pool->PreinitItem("Plain", 60);
    // At one instance per frame, 55 frames would be enough for 55, so stopping at 50 is due to the
    // limit and not to a lack of time.
    Step(55);
    EXPECT_EQ(Idle("Plain"), ObjectPool::PoolItem::MAX_OBJECTS);
}

}  // namespace
}  // namespace mz
