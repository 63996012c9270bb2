// Taps become UI item events through the UI camera: front-most wins, clicks only over
// the pressed item, bindings deliver messages, hover follows the mouse.

#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/ToolkitComponents.h"
#include "engine/toolkit/UICamera.h"
#include "engine/toolkit/UIItem.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

using E = UIItemEvent;

const char* Name(E e) {
    switch (e) {
        case E::Press:
            return "press";
        case E::Up:
            return "up";
        case E::Release:
            return "release";
        case E::Click:
            return "click";
        case E::Over:
            return "over";
        case E::Out:
            return "out";
    }
    // Reached only by a value outside the six enumerators; the switch has no default.
    return "?";
}

// Receives bound messages.
class Receiver : public Component {
public:
    // One text per message received, with its argument, so a test can compare both the order and
    // the values.
    std::vector<std::string> calls;
    // A null sender is recorded as "?" instead of being dereferenced.
    void OnTap(Ref<GameObject> sender) {
        calls.push_back("OnTap from " + (sender ? sender->name() : std::string("?")));
    }
    void SwitchTab(int tab) { calls.push_back("SwitchTab " + std::to_string(tab)); }
    const MessageTable* GetMessageTable() const override {
        // Static, because the caller gets a pointer that must stay valid after this call returns;
        // the table is built on the first call and shared by all receivers.
        static const MessageTable table = MessageTable::Of<Receiver>({
            {"OnTap", &Receiver::OnTap},
            {"SwitchTab", &Receiver::SwitchTab},
        });
        return &table;
    }
};

class UICameraTest : public test::ToolkitFixture {
protected:
    // Hides the fixture's LogCapture of the same name: in these tests `log` is the list of item
    // events, while UIBindingTest still sees the recorder.
    std::vector<std::string> log;

    // Takes the defaults: the name "UICamera", by which some tests look the camera up, depth 0 and
    // a mask that sees every layer.
    void SetUp() override { MakeCamera(); }

    // An item with a w x h box collider at (x, y, z), recording its events as "name event".
    UIItem* MakeItem(const std::string& name, Vector3 pos, Vector2 size = {100, 100}, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<BoxCollider>()->SetSize({size.x, size.y, 1});
        auto* item = o->AddComponent<UIItem>();
        // The hook copies `name` and `e`, since both are gone by the time an event fires. All six
        // events are recorded, so comparing the whole log also proves that no unexpected event
        // came.
        for (E e : {E::Press, E::Up, E::Release, E::Click, E::Over, E::Out})
            item->On(e).Add([this, name, e](UIItem&) { log.push_back(name + " " + Name(e)); });
        return item;
    }
    // These helpers only queue input; items hear of it during the next Step. Several calls before
    // one Step therefore land in the same frame.
    void Down(Vector2 p, int finger = 0) { world.input().QueuePointerDown(finger, p); }
    void MoveTo(Vector2 p, int finger = 0) { world.input().QueuePointerMove(finger, p); }
    void Up(Vector2 p, int finger = 0) { world.input().QueuePointerUp(finger, p); }
    // Steps between down and up, so that the press and the lift fall in different frames.
    void Tap(Vector2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    }
    using Log = std::vector<std::string>;
};

// The press arrives in the frame of the touch; up, release and click all arrive in the frame of
// the lift, in that order.
TEST_F(UICameraTest, ATapPressesReleasesAndClicksTheItem) {
    MakeItem("a", {100, 100, 0});
    Down({110, 90});
    Step();
    EXPECT_EQ(log, (Log{"a press"}));
    Up({110, 90});
    Step();
    EXPECT_EQ(log, (Log{"a press", "a up", "a release", "a click"}));
}

// The camera stands at z -10, so the distances are 15, 8 and 10. The nearest item is made second,
// so neither the first nor the last one created can win by its place in the list.
TEST_F(UICameraTest, TheItemNearestTheCameraWins) {
    MakeItem("far", {100, 100, 5});
    MakeItem("near", {100, 100, -2});
    MakeItem("middle", {100, 100, 0});
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"near press", "near up", "near release", "near click"}));
}

// "second" is a child of a group created after "first", so the order has to come from walking the
// hierarchy and not from comparing siblings.
TEST_F(UICameraTest, OfEqualDepthTheLaterInHierarchyWins) {
    MakeItem("first", {100, 100, 0});
    GameObject* group = world.CreateObject("group");
    MakeItem("second", {100, 100, 0}, {100, 100}, group);
    Tap({100, 100});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "second press");
}

// Colliders list themselves as they are switched on: the order they were switched on
// in is no draw order.
TEST_F(UICameraTest, OfEqualDepthTheLaterInHierarchyWinsWhicheverWasSwitchedOnLast) {
    struct Case {
        const char* why;
        // Which part is switched off and on again after both items exist; each case sets just one
        // of them.
        bool firstAgain, secondAgain, objectAgain;
    };
    for (const Case& k : {Case{"the first's collider switched off and on", true, false, false},
                          Case{"the second's collider switched off and on", false, true, false},
                          Case{"the first's object deactivated and activated", false, false, true}}) {
        log.clear();
        UIItem* first = MakeItem("first", {100, 100, 0});
        GameObject* group = world.CreateObject("group");
        UIItem* second = MakeItem("second", {100, 100, 0}, {100, 100}, group);
        auto again = [](Component* c) {
            c->SetEnabled(false);
            c->SetEnabled(true);
        };
        if (k.firstAgain) again(first->gameObject().GetComponent<BoxCollider>());
        if (k.secondAgain) again(second->gameObject().GetComponent<BoxCollider>());
        if (k.objectAgain) {
            // Deactivating the object takes its collider out without touching the collider's own
            // enabled flag, a different route to the same relisting.
            first->gameObject().SetActive(false);
            first->gameObject().SetActive(true);
        }
        Tap({100, 100});
        ASSERT_FALSE(log.empty()) << k.why;
        EXPECT_EQ(log.front(), "second press") << k.why;
        // Both items must go before the next case, or the old pair would lie under the same tap.
        // Destroying the group takes "second" with it.
        world.DestroyImmediate(&first->gameObject());
        world.DestroyImmediate(group);
    }
}

TEST_F(UICameraTest, TapsReachTheCollidersOnNowAndNoOthers) {
    struct Case {
        const char* why;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each reaches all it needs through the object.
        void (*change)(GameObject&);
        bool hit;
    };
    const Case cases[] = {
        {"left as made", [](GameObject&) {}, true},
        {"collider switched off", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, false},
        {"collider switched off and on",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->SetEnabled(false);
             o.GetComponent<BoxCollider>()->SetEnabled(true);
         },
         true},
        {"object deactivated", [](GameObject& o) { o.SetActive(false); }, false},
        {"parent deactivated", [](GameObject& o) { o.parent()->SetActive(false); }, false},
        {"parent deactivated and activated",
         [](GameObject& o) {
             o.parent()->SetActive(false);
             o.parent()->SetActive(true);
         },
         true},
        {"collider destroyed", [](GameObject& o) { o.world().DestroyImmediate(o.GetComponent<BoxCollider>()); }, false},
        {"collider destroyed and another added",
         [](GameObject& o) {
             o.world().DestroyImmediate(o.GetComponent<BoxCollider>());
             o.AddComponent<BoxCollider>()->SetSize({100, 100, 1});
         },
         true},
    };
    // The parent stays at the origin, so the item's local (100, 100) is also its world position.
    // With a hit the full tap sequence is expected, without one an empty log.
    for (const Case& k : cases) {
        log.clear();
        GameObject* parent = world.CreateObject("parent");
        UIItem* item = MakeItem("a", {100, 100, 0}, {100, 100}, parent);
        k.change(item->gameObject());
        Tap({100, 100});
        EXPECT_EQ(log, k.hit ? (Log{"a press", "a up", "a release", "a click"}) : Log{}) << k.why;
        world.DestroyImmediate(parent);
        // Taps the same spot once the objects are gone. lastHit is static and may hold the
        // collider of the first tap, so the second tap must leave it empty; a destroyed collider
        // that was still listed would show up here.
        Tap({100, 100});
        EXPECT_EQ(UICamera::lastHit().collider.Get(), nullptr) << k.why << ": gone with its object";
    }
}

// The backdrop covers the whole 720 x 1280 screen at z -1, in front of the button at z 0. The
// nearest collider decides even when it has no item: ItemAt gives null and does not look further
// back, while lastHit still names the backdrop.
TEST_F(UICameraTest, ABackdropColliderWithoutItemBlocksWhatIsBehind) {
    MakeItem("button", {100, 100, 0});
    GameObject* backdrop = world.CreateObject("backdrop");
    backdrop->transform().SetLocalPosition({360, 640, -1});
    backdrop->AddComponent<BoxCollider>()->SetSize({720, 1280, 1});
    Tap({100, 100});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(UICamera::ItemAt({100, 100}), nullptr);
    EXPECT_EQ(UICamera::lastHit().collider.Get(), backdrop->GetComponent<BoxCollider>());
}

// A press that closes the leading camera's window must not reach the next camera, which
// updates later in the same frame, as a second press of the same touch.
TEST_F(UICameraTest, LeaderSwitchedOffByAHandlerLeavesTheFrameProcessed) {
    // The leader has depth 0 and goes before "behind" at -1. Both cameras see the same view, so if
    // the second one handled the touch too, it would hit the same item and log another "a press".
    GameObject* leader = world.Find("/UICamera");
    ASSERT_NE(leader, nullptr);
    MakeCamera("behind", -1);
    UIItem* item = MakeItem("a", {100, 100, 0});
    item->On(E::Press).Add([leader](UIItem&) { leader->SetActive(false); });
    Down({100, 100});
    Step();
    EXPECT_EQ(log, (Log{"a press"}));
    Up({100, 100});
    Step();
    EXPECT_EQ(log, (Log{"a press"}));  // the new leader saw no press: it does not claim the lift
}

// Sliding onto b sends up to a. The lift then sends a its release but no click, because the finger
// is over another item. b hears nothing, not even over, since the touch did not begin on it.
TEST_F(UICameraTest, ClickOnlyWhenReleasedOverTheItemThatWasPressed) {
    MakeItem("a", {100, 100, 0});
    MakeItem("b", {300, 100, 0});
    Down({100, 100});
    Step();
    MoveTo({300, 100});
    Step();
    Up({300, 100});
    Step();
    EXPECT_EQ(log, (Log{"a press", "a up", "a release"}));
}

// Up and press follow the finger off the item and back, so they can come more than once in a
// touch, while release comes once, at the lift. The click depends on where the finger is lifted,
// not on the path it took.
TEST_F(UICameraTest, SlidingOffAndBackOnPressesAgainAndStillClicks) {
    MakeItem("a", {100, 100, 0});
    Down({100, 100});
    Step();
    MoveTo({400, 400});
    Step();
    MoveTo({120, 100});
    Step();
    Up({120, 100});
    Step();
    EXPECT_EQ(log, (Log{"a press", "a up", "a press", "a up", "a release", "a click"}));
}

TEST_F(UICameraTest, ACancelledTouchReleasesWithoutClick) {
    MakeItem("a", {100, 100, 0});
    Down({100, 100});
    Step();
    // The last argument marks the lift as cancelled. The point is still over the item, so that
    // flag alone is what holds back the click.
    world.input().QueuePointerUp(0, {100, 100}, true);
    Step();
    EXPECT_EQ(log, (Log{"a press", "a up", "a release"}));
}

// Two ways to be passed over: "off" has a live collider but a disabled item, and "hidden" is
// enabled but lies on layer 5, the one bit cleared from the camera's mask.
TEST_F(UICameraTest, DisabledItemsAndUnseenLayersReceiveNothing) {
    UIItem* off = MakeItem("off", {100, 100, 0});
    off->SetEnabled(false);
    UIItem* hidden = MakeItem("hidden", {300, 100, 0});
    hidden->gameObject().SetLayer(5);
    world.Find("UICamera")->GetComponent<Camera>()->cullingMask = ~(1u << 5);
    Tap({100, 100});
    Tap({300, 100});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(UICamera::ItemAt({300, 100}), nullptr);
}

// An item disabled in mid-touch gets no closing up or release, so a handler that keeps state from
// the press cannot count on them to undo it.
TEST_F(UICameraTest, AnItemDisabledWhilePressedHearsNoMore) {
    UIItem* a = MakeItem("a", {100, 100, 0});
    Down({100, 100});
    Step();
    a->SetEnabled(false);
    Up({100, 100});
    Step();
    EXPECT_EQ(log, (Log{"a press"}));
}

// Both touches begin in one frame, and each finger keeps its own pressed item. Lifting finger 1
// finishes b alone; a stays pressed under finger 0 and logs nothing more.
TEST_F(UICameraTest, TwoFingersPressTwoItems) {
    MakeItem("a", {100, 100, 0});
    MakeItem("b", {300, 100, 0});
    Down({100, 100}, 0);
    Down({300, 100}, 1);
    Step();
    Up({300, 100}, 1);
    Step();
    EXPECT_EQ(log, (Log{"a press", "b press", "b up", "b release", "b click"}));
}

// Turned and scaled, the box covers x 190..210 and y 100..300, so (200, 290) hits and (240, 200)
// misses. A test that ignored the rotation would use x 100..300 and y 190..210 and get both
// answers wrong.
TEST_F(UICameraTest, RotatedAndScaledCollidersAreTestedInTheirOwnSpace) {
    UIItem* a = MakeItem("a", {200, 200, 0}, {100, 20});
    a->transform().SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 100 tall
    a->transform().SetLocalScale({2, 1, 1});         // 20 wide, 200 tall
    EXPECT_EQ(UICamera::ItemAt({200, 290}), a);
    EXPECT_EQ(UICamera::ItemAt({240, 200}), nullptr);
}

// The box of "corner" covers -50..50 round the origin. Without waiting for a first move, the mouse
// would hover over it at start-up and log an "over" that no user caused.
TEST_F(UICameraTest, TheMouseHoversOnceItHasMoved) {
    MakeItem("corner", {0, 0, 0});  // under the mouse's default position
    MakeItem("a", {300, 300, 0});
    Step(2);
    EXPECT_TRUE(log.empty());
    MoveTo({300, 300});
    Step();
    EXPECT_EQ(log, (Log{"a over"}));
    EXPECT_EQ(UICamera::hoveredItem()->gameObject().name(), "a");
    MoveTo({600, 600});
    Step();
    EXPECT_EQ(log, (Log{"a over", "a out"}));
    EXPECT_EQ(UICamera::hoveredItem(), nullptr);
}

// Only click is sent, without the press, up and release of a real tap, and the second call does
// nothing because the item is disabled.
TEST_F(UICameraTest, SimulatedClickRunsTheClickOnlyWhenEnabled) {
    UIItem* a = MakeItem("a", {100, 100, 0});
    a->SimulateClick();
    a->SetEnabled(false);
    a->SimulateClick();
    EXPECT_EQ(log, (Log{"a click"}));
}

// Pixel (100, 100) is world (1100, 100) for the HUD camera and (100, 100) for the other. "world"
// is 5 units from its camera and "hud" 10 from its own, yet "hud" wins: camera depth is settled
// before distance is compared.
TEST_F(UICameraTest, TheHighestDepthCameraDecidesFirst) {
    GameObject* hud = MakeCamera("HudCamera", 5, 1u << 8);
    hud->transform().SetLocalPosition({360 + 1000, 640, -10});  // sees x 1000..1720 as the screen
    UIItem* onHud = MakeItem("hud", {1100, 100, 0});
    onHud->gameObject().SetLayer(8);
    MakeItem("world", {100, 100, -5});
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"hud press", "hud up", "hud release", "hud click"}));
    log.clear();
    Tap({300, 300});  // nothing on the HUD there; the lower camera sees nothing either
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- bindings from data

class UIBindingTest : public test::ToolkitFixture {
protected:
    // Scenes create components from their type names, so the types must be registered before
    // LoadScene. The registry is shared by the whole process, and SetUp registers them again for
    // each test.
    ComponentRegistry& registry = ComponentRegistry::Global();
    void SetUp() override {
        RegisterRenderComponents(registry);
        RegisterToolkitComponents(registry);
        registry.Register<Receiver>("TestReceiver");
    }
};

TEST_F(UIBindingTest, TheBoundMethodReceivesTheMessageWithTheSenderOrTheGivenArgument) {
    // Three ways to name a target: ".." is relative to the item and reaches Window, "/Window"
    // starts at the root, and a bare method name addresses the item's own object. With "arg" the
    // method receives that value, without it the sender.
    assets.Write("scenes/ui.json", R"({"objects": [
      {"name": "UICamera", "position": [360, 640, -10],
       "components": [{"type": "Camera", "orthographicSize": 640}, {"type": "UICamera"}]},
      {"name": "Window", "components": [{"type": "TestReceiver"}], "children": [
        {"name": "Play", "position": [100, 100, 0], "components": [
          {"type": "BoxCollider", "size": [100, 100, 1]},
          {"type": "UIItem", "onClick": {"target": "..", "method": "OnTap"},
                             "onPress": {"target": "/Window", "method": "SwitchTab", "arg": 2}}]},
        {"name": "Self", "position": [300, 100, 0], "components": [
          {"type": "BoxCollider", "size": [100, 100, 1]}, {"type": "TestReceiver"},
          {"type": "UIItem", "onClick": "OnTap"}]}]}]})");
    ASSERT_TRUE(world.LoadScene("ui")) << world.lastError();
    auto* receiver = world.Find("/Window")->GetComponent<Receiver>();
    auto* self = world.Find("/Window/Self")->GetComponent<Receiver>();
    // onPress fires in the frame of the touch and onClick in the frame of the lift, so the
    // receiver is checked after each Step.
    world.input().QueuePointerDown(0, {100, 100});
    Step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SwitchTab 2"}));
    world.input().QueuePointerUp(0, {100, 100});
    Step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SwitchTab 2", "OnTap from Play"}));
    world.input().QueuePointerDown(0, {300, 100});
    Step();
    world.input().QueuePointerUp(0, {300, 100});
    Step();
    EXPECT_EQ(self->calls, (std::vector<std::string>{"OnTap from Self"}));
}

// The click must survive a path that leads to no object, and the logged problem must name that
// path so that the bad binding can be found. SimulateClick runs bindings without a camera or
// input.
TEST_F(UIBindingTest, AMissingTargetIsLoggedAndNothingBreaks) {
    GameObject* o = world.CreateObject("item");
    auto* item = o->AddComponent<UIItem>();
    item->binding(UIItemEvent::Click).targetPath = "/Nowhere";
    item->binding(UIItemEvent::Click).method = "OnTap";
    item->SimulateClick();
    EXPECT_TRUE(log.Problem("/Nowhere"));
}

// The binding has a target but no method. The load itself has to fail, with an error that mentions
// the absent key, instead of leaving a button that does nothing when clicked.
TEST_F(UIBindingTest, BadBindingDataFailsTheScene) {
    assets.Write("scenes/bad.json",
                 R"({"objects": [{"name": "x", "components": [{"type": "UIItem", "onClick": {"target": "a"}}]}]})");
    EXPECT_FALSE(world.LoadScene("bad"));
    EXPECT_NE(world.lastError().find("method"), std::string::npos) << world.lastError();
}

TEST_F(UIBindingTest, ACodeSetMethodCanBeChangedAtRunTime) {
    GameObject* target = world.CreateObject("target");
    auto* receiver = target->AddComponent<Receiver>();
    auto* item = world.CreateObject("item")->AddComponent<UIItem>();
    item->SetMethod(UIItemEvent::Click, "OnTap", target);
    item->SimulateClick();
    // The binding is edited between two clicks, so the second click must read it afresh rather
    // than reuse the method found for the first. hasArg is set together with arg so that 7 is
    // passed in place of the sender.
    item->binding(UIItemEvent::Click).method = "SwitchTab";
    item->binding(UIItemEvent::Click).arg = 7;
    item->binding(UIItemEvent::Click).hasArg = true;
    item->SimulateClick();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnTap from item", "SwitchTab 7"}));
}

// ---------------------------------------------------------------- code hooks

TEST(UIEvent, HooksRemovedDuringAnInvocationAreSkippedAndAddedOnesWait) {
    UIEvent e;
    std::vector<std::string> calls;
    // Declared before the first hook so that the hook can capture it by reference; it gets its
    // real id below, before Invoke runs.
    int second = 0;
    e.Add([&](UIItem&) {
        calls.push_back("first");
        e.Remove(second);
        // Adds to the list while it is being run. The new hook has to wait for a later Invoke,
        // otherwise "late" would show up in `calls`.
        e.Add([&](UIItem&) { calls.push_back("late"); });
    });
    second = e.Add([&](UIItem&) { calls.push_back("second"); });
    UIItem item;  // not on an object: the hooks never touch it
    e.Invoke(item);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The id was already removed inside the hook, so a second removal reports false. The two hooks
    // left are "first" and "late".
    EXPECT_FALSE(e.Remove(second));
    EXPECT_EQ(e.size(), 2u);
}

TEST(UIEvent, SubscribingTwiceAndRemovingOnceLeavesOne) {
    UIEvent e;
    int runs = 0;
    // Both hooks raise the same counter: 2 would mean that the removed one still runs, 0 that the
    // removal took the later one with it.
    const int a = e.Add([&](UIItem&) { ++runs; });
    e.Remove(a);
    e.Add([&](UIItem&) { ++runs; });
    UIItem item;
    e.Invoke(item);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mz
