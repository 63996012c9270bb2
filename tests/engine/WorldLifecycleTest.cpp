// The object model's rules: when components start, step, stop and go away.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using test::WorldFixture;

// Writes every callback it receives into a shared journal, tagged with its label.
class Recorder : public Component {
public:
    // The journal is borrowed, not owned. It has to outlive the recorder, because teardown
    // callbacks still write to it.
    Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    ~Recorder() override {
        // This tells when the memory is released, which can be later than OnDestroy: a destroyed
        // component may still have a callback of its own running. The pointer is optional, and its
        // target must live until this has run.
        if (freed) *freed = true;
    }
    // These hooks let a test act from inside a callback. They run after the callback's own journal
    // entry, so whatever they cause is listed behind it. An empty one is skipped.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onDisable;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onDestroy;
    std::function<void(Recorder&)> onPause;
    // Counts the Update calls, but some tests also raise it by hand, to write to the component
    // after it was destroyed or the world was told to quit.
    int updates = 0;
    bool* freed = nullptr;  // set when the memory goes

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override {
        Log("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void Start() override {
        Log("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        // Counted ahead of the hook, so the step is on record even if the hook destroys this
        // component.
        ++updates;
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override {
        Log("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationQuit() override { Log("Quit"); }
    // Unlike the other callbacks this one leaves no journal entry; it exists for the test that
    // quits from outside a frame.
    void OnApplicationPause(bool) override {
        if (onPause) onPause(*this);
    }

private:
    // Joins label and callback with a dot, as in "a.Awake". The tests rely on this form, one of
    // them by filtering on the prefix "second.".
    void Log(const char* what) { journal_->push_back(label_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string label_;
};

using Journal = std::vector<std::string>;

class WorldLifecycle : public WorldFixture {
protected:
    Journal journal;
    // The world outlives this fixture's members: tear it down while the journal exists.
    void TearDown() override { world.Quit(); }
    // AddComponent passes the journal's address and the label on to the Recorder's constructor.
    // With an active object, Awake and OnEnable are already in the journal when this returns.
    Recorder* Add(GameObject* o, const std::string& label) { return o->AddComponent<Recorder>(&journal, label); }
};

// Two moments are kept apart: Awake and OnEnable happen within the call that adds the component,
// while Start waits for the next frame and comes just ahead of the first Update there.
TEST_F(WorldLifecycle, AddedComponentAwakesAtOnceAndStartsBeforeItsFirstUpdateNextFrame) {
    GameObject* o = world.CreateObject("o");
    Add(o, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(WorldLifecycle, ComponentAddedDuringUpdateGetsItsFirstStepInTheNextFrame) {
    GameObject* o = world.CreateObject("o");
    Recorder* adder = Add(o, "adder");
    Recorder* added = nullptr;
    adder->onUpdate = [&](Recorder& self) {
        // The guard adds one component in the first frame and none in the second. Added is
        // captured by reference, so the test sees the pointer that is set here.
        if (!added) added = Add(&self.gameObject(), "late");
    };
    Step();
    ASSERT_NE(added, nullptr);
    // The frame that was under way when the component arrived does not step it; the count goes
    // from 0 to 1 in the frame after, while the adder reaches 2.
    EXPECT_EQ(added->updates, 0);
    Step();
    EXPECT_EQ(added->updates, 1);
    EXPECT_EQ(adder->updates, 2);
}

TEST_F(WorldLifecycle, ComponentsOfAnInactiveObjectDoNotStep) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    Recorder* r = Add(child, "c");
    Step();
    ASSERT_EQ(r->updates, 1);

    parent->SetActive(false);
    // Switching the parent off leaves the child's own flag alone. The child stops because activity
    // in the hierarchy needs every ancestor on too, and so it resumes by itself when the parent
    // comes back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Step(3);
    EXPECT_EQ(r->updates, 1);

    parent->SetActive(true);
    Step();
    EXPECT_EQ(r->updates, 2);
}

TEST_F(WorldLifecycle, AwakeWaitsUntilTheObjectFirstBecomesActive) {
    GameObject* o = world.CreateObject("o");
    // This has to come before the component is added. On an active object Awake would run inside
    // AddComponent, and there would be nothing left to wait for.
    o->SetActive(false);
    Add(o, "a");
    Step();
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
}

TEST_F(WorldLifecycle, DeactivatingDuringTheFrameSkipsTheRemainingUpdates) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Recorder* ra = Add(a, "a");
    Recorder* rb = Add(b, "b");
    Step();
    // Object a was created first and is stepped first, so b is switched off before its turn in the
    // same frame. Its count stays at the 1 from the frame before.
    ra->onUpdate = [&](Recorder&) { b->SetActive(false); };
    Step();
    EXPECT_EQ(rb->updates, 1);
}

// What one component's Update does to the others before the late step of the same frame.
// Roots a, b and c have started; a's Update runs `change`.
struct LateStepCase {
    // This becomes the last part of the test's name, so it may hold letters and digits but no
    // spaces.
    const char* name;
    // Sets the scene between two frames, for example by switching c off so that the change can
    // switch it on again. It may be null.
    std::function<void(GameObject& a, GameObject& b, GameObject& c, Recorder& rc)> before;
    std::function<void(GameObject& a, GameObject& b, GameObject& c, Recorder& rc)> change;
    // What the second frame alone writes, in order, including any OnEnable or OnDisable the change
    // sets off.
    Journal expected;
};

class WorldLateStep : public WorldLifecycle, public testing::WithParamInterface<LateStepCase> {};

TEST_P(WorldLateStep, FollowsWhatTheUpdatesChanged) {
    const LateStepCase& c = GetParam();
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    GameObject* co = world.CreateObject("c");
    Recorder* ra = Add(a, "a");
    Add(b, "b");
    Recorder* rc = Add(co, "c");
    // The first frame gets Start out of the way, so that the expected journals hold nothing but
    // the steps and the effects of the change.
    Step();
    if (c.before) c.before(*a, *b, *co, *rc);
    // Cleared after the preparation, not before it, because switching c off there may leave
    // entries that are no part of the frame under test.
    journal.clear();
    ra->onUpdate = [&](Recorder&) { c.change(*a, *b, *co, *rc); };
    Step();
    EXPECT_EQ(journal, c.expected);
}

// The two phases see a change differently. An object or component switched on by a's Update gets
// no Update in that frame, since c.Update is absent, but does get its LateUpdate. The object moved
// under a keeps its old place in the updates, a, b, c, while the late steps follow the new tree:
// a, then its child c, then b.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldLateStep,
    ::testing::Values(
        LateStepCase{"NothingChanges", nullptr, [](GameObject&, GameObject&, GameObject&, Recorder&) {},
                     Journal{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        LateStepCase{"AnObjectSwitchedOnIsLateStepped",
                     [](GameObject&, GameObject&, GameObject& c, Recorder&) { c.SetActive(false); },
                     [](GameObject&, GameObject&, GameObject& c, Recorder&) { c.SetActive(true); },
                     Journal{"a.Update", "c.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        LateStepCase{"AComponentEnabledIsLateStepped",
                     [](GameObject&, GameObject&, GameObject&, Recorder& rc) { rc.SetEnabled(false); },
                     [](GameObject&, GameObject&, GameObject&, Recorder& rc) { rc.SetEnabled(true); },
                     Journal{"a.Update", "c.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        LateStepCase{"AnObjectSwitchedOffIsNot", nullptr,
                     [](GameObject&, GameObject& b, GameObject&, Recorder&) { b.SetActive(false); },
                     Journal{"a.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
        LateStepCase{"AnObjectMovedIsLateSteppedInItsNewPlace", nullptr,
                     [](GameObject& a, GameObject&, GameObject& c, Recorder&) { c.SetParent(&a); },
                     Journal{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "b.LateUpdate"}}),
    [](const ::testing::TestParamInfo<LateStepCase>& info) { return std::string(info.param.name); });

// The walks leave out components whose class steps in neither phase: each kind still
// gets exactly the steps it has, every frame, beside ones that have none.
class UpdateOnly : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
// The counterpart of UpdateOnly: it has a late step and no Update, so neither phase's list can
// stand in for the other.
class LateOnly : public Component {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};
class Still : public Component {};
// Its two steps come from different classes: Update is inherited from UpdateOnly and LateUpdate is
// its own. Looking just at what the most derived class declares would miss the first.
class LateOnTopOfUpdate : public UpdateOnly {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};

TEST_F(WorldLifecycle, EachComponentGetsTheStepsItsClassHasEveryFrameBesideOnesWithNone) {
    GameObject* o = world.CreateObject("o");
    // Components without steps stand before and between the others, so leaving them out must not
    // shift or drop a neighbour's step.
    o->AddComponent<Still>();
    auto* update = o->AddComponent<UpdateOnly>();
    o->AddComponent<Still>();
    auto* late = o->AddComponent<LateOnly>();
    auto* both = o->AddComponent<LateOnTopOfUpdate>();
    Step(5);  // started in the first, stepped in each
    EXPECT_EQ(update->updates, 5);
    EXPECT_EQ(late->lates, 5);
    EXPECT_EQ(both->updates, 5);
    EXPECT_EQ(both->lates, 5);
    update->SetEnabled(false);
    late->SetEnabled(false);
    Step(2);
    update->SetEnabled(true);
    late->SetEnabled(true);
    Step(3);
    // Five steps, none in the two frames while switched off, then three more make 8. The component
    // that stayed enabled has 5 + 2 + 3 = 10.
    EXPECT_EQ(update->updates, 8) << "off for two frames, stepping again once back on";
    EXPECT_EQ(late->lates, 8);
    EXPECT_EQ(both->lates, 10);
}

TEST_F(WorldLifecycle, DisabledComponentSkipsUpdateAndStartsOnlyWhenEnabled) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    // Disabled after it awoke but before any frame, so Start is still owed. Clearing the journal
    // drops what adding and disabling it wrote.
    r->SetEnabled(false);
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    Step();
    // OnEnable comes from the call that enables it; Start and the steps come from the frame after.
    // The two frames spent disabled did not use up its Start.
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(WorldLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Recorder* ra = Add(a, "a");
    Recorder* rb = Add(b, "b");
    Ref<GameObject> bRef(b);
    Step();
    journal.clear();
    // Destroy merely marks b. Since a steps before b, an immediate removal would cost b the Update
    // and LateUpdate expected below.
    ra->onUpdate = [&](Recorder&) { world.Destroy(b); };
    Step();
    // b still stepped and late-stepped this frame, then went away.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(bRef);
    (void)rb;
}

TEST_F(WorldLifecycle, ComponentDestroyingItsOwnObjectInsideUpdateIsSafe) {
    GameObject* o = world.CreateObject("o");
    GameObject* child = world.CreateObject("child", o);
    Recorder* r = Add(o, "self");
    Recorder* rc = Add(child, "child");
    // Handles are taken on both components because the raw pointers must not be followed once the
    // objects are gone.
    Ref<Recorder> rRef(r), rcRef(rc);
    Step();
    r->onUpdate = [&](Recorder& self) {
        world.DestroyImmediate(&self.gameObject());
        // Still on our own stack: the memory must be valid, the handles null.
        EXPECT_FALSE(rRef);
        EXPECT_TRUE(self.IsDestroyed());
        // The write goes to the component's own memory after its destruction, so freeing that
        // memory at once would make this an access to freed storage.
        ++self.updates;
    };
    Step();
    // The child was not named in the call; it goes along with its parent.
    EXPECT_FALSE(rcRef);
    EXPECT_EQ(world.RootObjects().size(), 0u);
}

TEST_F(WorldLifecycle, DestroyImmediateOfASiblingDuringUpdateSkipsItsUpdate) {
    GameObject* o = world.CreateObject("o");
    Recorder* first = Add(o, "first");
    Recorder* second = Add(o, "second");
    Step();
    first->onUpdate = [&](Recorder&) { world.DestroyImmediate(second); };
    // One frame is all that may run with this callback, as a second would hand the stale pointer
    // to DestroyImmediate again.
    Step();
    // The sibling is out of the object's list already, and the first component was stepped once in
    // each of the two frames.
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_EQ(first->updates, 2);
}

TEST_F(WorldLifecycle, WeakHandleReadsNullOnceItsTargetIsDestroyed) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    // A handle to a base class made from one to the derived class must follow the same target, and
    // so go null along with it.
    Ref<Component> baseRef = componentRef;
    world.Destroy(o);
    EXPECT_TRUE(objectRef) << "deferred destroy must not act before the end of the frame";
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(IsNull(objectRef));
}

TEST_F(WorldLifecycle, DestroyingFromOnDestroyIsFlushedInTheSameFrame) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    Recorder* ra = Add(a, "a");
    Add(b, "b");
    Ref<GameObject> bRef(b);
    // This asks for b's destruction while the world is already destroying a. The frame has to keep
    // working through requests until none is left; taking just those present at the start would
    // leave b alive until the next one.
    ra->onDestroy = [&](Recorder&) { world.Destroy(b); };
    world.Destroy(a);
    Step();
    EXPECT_FALSE(bRef);
}

TEST_F(WorldLifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    Ref<Recorder> ref(r);
    world.Destroy(r);
    Step();
    EXPECT_FALSE(ref);
    // The raw pointer may still be used here because destroying a component does not touch its
    // object; a fresh handle on it reads as live.
    EXPECT_TRUE(Ref<GameObject>(o));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(WorldLifecycle, QuitTellsEveryAwokenComponentBeforeTearingDown) {
    GameObject* o = world.CreateObject("o");
    GameObject* hidden = world.CreateObject("hidden", o);
    Add(o, "a");
    Recorder* h = Add(hidden, "h");
    // The order matters: h awoke when it was added to an active object and is switched off
    // afterwards. Switched off first, it would not have awoken and would not be owed the quit
    // message.
    hidden->SetActive(false);
    (void)h;
    journal.clear();
    world.Quit();
    // Stops the test if there are too few entries, since the next two checks index into the
    // journal.
    ASSERT_GE(journal.size(), 2u);
    // The quit messages come ahead of all teardown entries, parent before child, and the inactive
    // h is told as well.
    EXPECT_EQ(journal[0], "a.Quit");
    EXPECT_EQ(journal[1], "h.Quit");
    EXPECT_TRUE(world.isQuitting());
    EXPECT_TRUE(world.RootObjects().empty());
}

// Quit and a single scene load tear down every root of the scenes they end, in order,
// and an object made meanwhile goes too. From each root's OnDestroy: in a quit the roots
// before it and the root itself are out of the world and those after it still in it; in
// a load the scenes it ends are out of the world from the start.
TEST_F(WorldLifecycle, TearDownGoesRootByRootAndEachLeavesTheWorldAsItGoes) {
    struct Case {
        const char* name;
        std::function<void(World&)> tearDown;
        // One entry per destroyed root, in order, naming the roots still in the world at that
        // moment. In the quit row "A sees BC" means that A itself has already left.
        std::vector<std::string> seen;
        // The names of the roots that remain, each followed by a space, so "fresh " is a single
        // root.
        std::string rootsAfter;
    };
    test::TempAssets assets;
    assets.Write("scenes/next.json", R"({"objects": [{"name": "fresh"}]})");
    // clang-format off
    const Case cases[] = {
        {"quit", [](World& w) { w.Quit(); }, {"A sees BC", "B sees C", "C sees late"}, ""},
        {"single load", [](World& w) { ASSERT_TRUE(w.LoadScene("next")); }, {"A sees ", "B sees ", "C sees "}, "fresh "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a world of its own, because a quit ends it and the next row needs roots
        // A, B and C anew.
        World w{WorldOptions{.steppedClock = true}};
        Journal journal;
        std::vector<std::string> seen;
        for (const char* name : {"A", "B", "C"}) {
            Recorder* r = w.CreateObject(name)->AddComponent<Recorder>(&journal, name);
            // The name is captured by value since the loop variable moves on before the hook runs;
            // the world and the list are shared by reference and outlive the hook's use.
            r->onDestroy = [&w, &seen, name](Recorder&) {
                std::string roots;
                for (GameObject* root : w.RootObjects()) roots += root->name();
                seen.push_back(std::string(name) + " sees " + roots + (w.Find("A") ? " and finds A" : ""));
                // Made after B's own entry is written, so B does not list it. In a quit C then
                // sees "late", the one root left besides itself; in a load C sees nothing, and
                // "late" is not among the roots afterwards either.
                if (std::string(name) == "B") w.CreateObject("late");
            };
        }
        w.Step(test::kFrame);
        c.tearDown(w);
        EXPECT_EQ(seen, c.seen);
        std::string after;
        for (GameObject* root : w.RootObjects()) after += root->name() + " ";
        EXPECT_EQ(after, c.rootsAfter);
        // Locals go in reverse order, so the journal and the list would be gone before the world.
        // Quitting here ends its objects while both still exist.
        w.Quit();
    }
}

TEST_F(WorldLifecycle, QuitFromInsideUpdateFreesNothingUntilTheFrameEnds) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    Step();
    r->onUpdate = [&](Recorder& self) {
        world.Quit();
        ++self.updates;  // still on our own stack: must be valid memory
    };
    Step();
    // The quit asked for in the middle of Update has taken every root out by the time the frame is
    // over.
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(WorldLifecycle, ObjectsKeptAcrossLoadsSurviveASingleSceneLoad) {
    test::TempAssets assets;
    assets.Write("scenes/next.json", R"({"objects": [{"name": "fresh"}]})");
    GameObject* kept = world.CreateObject("kept");
    GameObject* dropped = world.CreateObject("dropped");
    // Marked before the load, this root is passed over when the single load ends the current
    // scene; its neighbour without the mark goes.
    world.DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept), droppedRef(dropped);
    ASSERT_TRUE(world.LoadScene("next"));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_NE(world.Find("fresh"), nullptr);
}

TEST_F(WorldLifecycle, FrameClockFollowsTheFixedStepAndTimeScale) {
    Step(4);
    EXPECT_EQ(world.frameCount(), 4);
    EXPECT_FLOAT_EQ(world.time(), 4 * test::kFrame);
    // Slows game time but not real time, and takes effect from the next frame: that frame adds
    // half a step to time and a whole one to the real clock, which gives 4.5 against 5 frames.
    world.SetTimeScale(0.5f);
    Step();
    EXPECT_EQ(world.deltaTime(), test::kFrame / 2);
    EXPECT_EQ(world.unscaledDeltaTime(), test::kFrame);
    EXPECT_EQ(world.time(), 4 * test::kFrame + test::kFrame / 2);
    EXPECT_EQ(world.realtimeSinceStartup(), 5 * test::kFrame);
    // Moves the real clock alone, without a frame; 0.25 seconds are added on top of the five
    // frames.
    world.AdvanceRealTime(0.25);
    EXPECT_EQ(world.realtimeSinceStartup(), 5 * test::kFrame + 0.25f);
}

TEST_F(WorldLifecycle, QuitFromACallbackOutsideTheFrameFreesNothingWhileTheCallbackRuns) {
    bool freed = false;
    Recorder* r = Add(world.CreateObject("o"), "a");
    r->freed = &freed;
    // Starts as true so that the check below also fails if the callback did not run at all.
    bool freedInsideCallback = true;
    r->onPause = [&](Recorder& self) {
        world.Quit();
        // Takes a copy at this very moment. The flag itself turns true later, so looking at it
        // after the call would not tell when the memory went.
        freedInsideCallback = freed;
        ++self.updates;  // still on our own stack
    };
    world.ApplicationPause(true);
    EXPECT_FALSE(freedInsideCallback);
    // The objects have left the world as soon as the pause call is over, though their memory waits
    // for the end of a frame.
    EXPECT_TRUE(world.RootObjects().empty());
    Step();
    EXPECT_TRUE(freed) << "the end of the next frame frees it";
}

// A callback that takes its own component or object out while the world is switching
// a hierarchy on or off must not make the world pass over the next sibling.
struct SiblingCase {
    // Names the row in the test list, so it has to be made of letters and digits.
    const char* name;
    bool activating;       // the parent is switched on (else off)
    bool siblingIsObject;  // the next child object (else the next component)
    bool reparent;         // the first leaves by SetParent (objects only), else DestroyImmediate
};

class RefreshWithLeavingSibling : public WorldLifecycle, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(RefreshWithLeavingSibling, TheNextSiblingIsStillSwitched) {
    const SiblingCase& c = GetParam();
    GameObject* parent = world.CreateObject("parent");
    // Has to happen before the components are added: in the rows that switch the parent on, Awake
    // must still be pending when SetActive is called.
    if (c.activating) parent->SetActive(false);
    // In the component rows both names stand for the parent itself, so the two recorders sit side
    // by side on one object. In the object rows each has a child of its own.
    GameObject* firstObject = c.siblingIsObject ? world.CreateObject("first", parent) : parent;
    GameObject* secondObject = c.siblingIsObject ? world.CreateObject("second", parent) : parent;
    Recorder* first = Add(firstObject, "first");
    Recorder* second = Add(secondObject, "second");
    // Takes the first sibling out of the very list the world is going through. What follows moves
    // up by one place, so a walk that simply counted on would step over the second.
    auto leave = [&](Recorder& self) {
        if (c.reparent)
            self.gameObject().SetParent(nullptr);
        else if (c.siblingIsObject)
            world.DestroyImmediate(&self.gameObject());
        else
            world.DestroyImmediate(&self);
    };
    // The hook is set on the callback that the coming switch sets off: Awake on the way up,
    // OnDisable on the way down.
    if (c.activating)
        first->onAwake = leave;
    else
        first->onDisable = leave;
    // In the rows that switch off, both recorders have already awoken and written entries, which
    // are no part of what the switch does.
    journal.clear();

    parent->SetActive(c.activating);

    EXPECT_EQ(secondObject->activeInHierarchy(), c.activating);
    EXPECT_EQ(second->isActiveAndEnabled(), c.activating);
    const Journal expected = c.activating ? Journal{"second.Awake", "second.OnEnable"} : Journal{"second.OnDisable"};
    // Only the second sibling is judged. What the first still writes after leaving depends on the
    // way it left and is filtered out. The exact comparison also rules out that the second is
    // switched twice.
    Journal secondOnly;
    for (const auto& line : journal)
        if (line.rfind("second.", 0) == 0) secondOnly.push_back(line);
    EXPECT_EQ(secondOnly, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshWithLeavingSibling,
                         ::testing::Values(SiblingCase{"ComponentDestroyedInAwake", true, false, false},
                                           SiblingCase{"ComponentDestroyedInOnDisable", false, false, false},
                                           SiblingCase{"ChildDestroyedInAwake", true, true, false},
                                           SiblingCase{"ChildDestroyedInOnDisable", false, true, false},
                                           SiblingCase{"ChildReparentedInAwake", true, true, true},
                                           SiblingCase{"ChildReparentedInOnDisable", false, true, true}),
                         [](const ::testing::TestParamInfo<SiblingCase>& info) {
                             return std::string(info.param.name);
                         });

// A single scene load asked for while objects of the unloaded scenes are on their way
// out (from OnDestroy) completes instead of spinning on the departing object.
class SceneLoadFromOnDestroy : public WorldLifecycle, public ::testing::WithParamInterface<bool> {};

// The parameter picks what destroys the object: true for a single load of another scene, false for
// an ordinary Destroy that takes effect at the end of the frame. In both cases OnDestroy starts a
// load of "menu".
TEST_P(SceneLoadFromOnDestroy, CompletesAndUnloadsTheRest) {
    const bool duringAnotherLoad = GetParam();
    test::TempAssets assets;
    assets.Write("scenes/menu.json", R"({"objects": [{"name": "menu"}]})");
    assets.Write("scenes/level.json", R"({"objects": [{"name": "level"}]})");
    GameObject* doomed = world.CreateObject("doomed");
    bool loaded = false;
    // The load runs to its end inside the callback, and its result is kept for the check after the
    // trigger is done.
    Add(doomed, "doomed")->onDestroy = [&](Recorder&) { loaded = world.LoadScene("menu"); };
    Ref<GameObject> other(world.CreateObject("other"));
    if (duringAnotherLoad) {
        ASSERT_TRUE(world.LoadScene("level"));
        // The outer load still finishes after the one nested inside it, so "level" and "menu" are
        // both present.
        EXPECT_NE(world.Find("level"), nullptr);
    } else {
        // Here nothing but the nested load can unload the other root, so its handle going null
        // shows that this load did its full work.
        world.Destroy(doomed);
        Step();
    }
    EXPECT_TRUE(loaded);
    EXPECT_NE(world.Find("menu"), nullptr);
    EXPECT_FALSE(other);
    EXPECT_EQ(world.Find("doomed"), nullptr);
    Step();  // the departed scenes' memory goes at the end of a frame
}

INSTANTIATE_TEST_SUITE_P(Triggers, SceneLoadFromOnDestroy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DuringASingleLoad" : "InTheDestroyPhase");
                         });

// Uses no fixture, so the worlds made here are the ones that decide what is current.
TEST(WorldCurrent, TheNewestLiveWorldIsCurrentWhateverOrderWorldsGo) {
    World outer;
    auto replaced = std::make_unique<World>();
    // Building the second world makes it current, and then the assignment destroys the first. That
    // late departure must not reset or change which world is current.
    replaced = std::make_unique<World>();  // the new world is built before the old one goes
    World* newest = replaced.get();
    EXPECT_EQ(&World::Current(), newest);
    replaced.reset();
    // With the newest gone, the current world falls back to the one still alive, although it was
    // made first.
    EXPECT_EQ(&World::Current(), &outer);
}

}  // namespace
}  // namespace mz
