// The event bus: registration, immediate and queued delivery, re-entrancy, and the
// listener base component's clean-up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/SafeDestroyScript.h"
#include "foundation/SafeEventListener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// A record whose routing name is chosen by the test (always a literal).
struct TestEvent : IEvent {
    // The name is kept as a view that owns no text. A queued event is delivered after the
    // statement that made it has ended, so a name built in a temporary string would dangle by
    // then.
    TestEvent(std::string_view routing, std::string label) : routing_(routing), tag(std::move(label)) {}
    std::string_view GetName() const override { return routing_; }
    std::string_view routing_;
    std::string tag;
};

using Journal = std::vector<std::string>;

// A listener that is no engine object (as the board's rules object is).
class PlainListener : public IEventListener {
public:
    // The journal is borrowed and has to outlive the listener.
    PlainListener(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    std::function<void(const IEvent&)> onEvent;
    void HandleEvent(const IEvent& e) override {
        const auto* t = e.As<TestEvent>();
        // As gives null for an event of another type; such an event is noted by its routing name
        // instead of a tag.
        journal_->push_back(label_ + ":" + (t ? t->tag : std::string(e.GetName())));
        // Runs after the entry is written, so a hook that throws still leaves proof that the
        // listener was called.
        if (onEvent) onEvent(e);
    }

private:
    Journal* journal_;
    std::string label_;
};

// A listening component, as windows and bars are.
class ListenerComponent : public SafeEventListener {
public:
    // Used unchecked, so it must be set before a TestEvent can reach this component.
    Journal* journal = nullptr;
    std::string label;
    // Optional: while null, clean-ups are not counted.
    int* innerCleanups = nullptr;

protected:
    void HandleEvent(const IEvent& e) override {
        if (const auto* t = e.As<TestEvent>()) journal->push_back(label + ":" + t->tag);
    }
    void safeDestroyInner() override {
        if (innerCleanups) ++*innerCleanups;
    }
};

class CleanupScript : public SafeDestroyScript {
public:
    // Must be set before the object is destroyed, as the clean-up writes through it without a
    // check.
    int* cleanups = nullptr;

protected:
    void safeDestroy() override { ++*cleanups; }
};

class EventManagerTest : public test::WorldFixture {
protected:
    Journal journal;
    EventManager* bus = nullptr;

    void SetUp() override { bus = EventManager::Instance(); }
    // Listeners in this fixture hold pointers to the journal: tear the world down first.
    void TearDown() override { world.Quit(); }

    // Creates an object named after the label unless one is passed in. It does not register the
    // listener on the bus; the test does that for the names it needs.
    ListenerComponent* AddComponentListener(const std::string& label, GameObject* on = nullptr) {
        if (!on) on = world.CreateObject(label);
        auto* l = on->AddComponent<ListenerComponent>();
        l->journal = &journal;
        l->label = label;
        return l;
    }
};

TEST_F(EventManagerTest, InstanceIsOneBusOnItsOwnObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(EventManager::Instance(), bus);
    EXPECT_EQ(bus->gameObject().name(), "EventManager");
    EXPECT_EQ(bus->gameObject().scene(), &world.persistentScene());
}

TEST_F(EventManagerTest, InstanceIsBuiltAgainAfterItsObjectWasDestroyed) {
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    world.Destroy(&bus->gameObject());
    // Destruction is deferred to the step, after which the fixture's bus pointer is stale and must
    // not be used; only the fresh one is.
    Step();
    EventManager* fresh = EventManager::Instance();
    ASSERT_NE(fresh, nullptr);
    // False means the name has no list at all, so the earlier registration did not carry over.
    EXPECT_FALSE(fresh->TriggerEvent(TestEvent("Ping", "1"))) << "a new bus starts without lists";
}

TEST_F(EventManagerTest, TriggerDeliversAtOnceInRegistrationOrder) {
    PlainListener a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    // Registering b before a tells registration order apart from an order by label or by place in
    // memory.
    EXPECT_TRUE(bus->AddListener(&b, "Ping"));
    EXPECT_TRUE(bus->AddListener(&a, "Ping"));
    EXPECT_TRUE(bus->AddListener(&c, "Ping"));
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "1")));
    EXPECT_EQ(journal, (Journal{"b:1", "a:1", "c:1"}));
}

TEST_F(EventManagerTest, NamesAreExactAndCaseSensitive) {
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    test::LogCapture log{test::LogCapture::DebugLines::On};
    EXPECT_FALSE(bus->TriggerEvent(TestEvent("ping", "1")));
    EXPECT_TRUE(log.Mentions("Event Manager: Event \"ping\" triggered has no listeners!"));
    EXPECT_TRUE(journal.empty());
}

// The queue is accepted because both names already have a list. One step empties it, and order
// holds across names: "Pong" stays between the two "Ping" events.
TEST_F(EventManagerTest, QueuedEventsWaitForTheNextDrainAndComeFirstInFirstOut) {
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    bus->AddListener(&a, "Pong");
    EXPECT_TRUE(bus->QueueEvent(TestEvent("Ping", "1")));
    EXPECT_TRUE(bus->QueueEvent(TestEvent("Pong", "2")));
    EXPECT_TRUE(bus->QueueEvent(TestEvent("Ping", "3")));
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (Journal{"a:1", "a:2", "a:3"}));
    EXPECT_EQ(bus->queuedCount(), 0u);
}

// The event is refused when queued, not when drained, so registering before the next step does not
// bring it back.
TEST_F(EventManagerTest, QueueBeforeAnyRegistrationOfTheNameIsLostForGood) {
    test::LogCapture log{test::LogCapture::DebugLines::On};
    EXPECT_FALSE(bus->QueueEvent(TestEvent("Ping", "early")));
    EXPECT_TRUE(log.Mentions("EventManager: QueueEvent failed due to no listeners for event: Ping"));
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    Step(2);
    EXPECT_TRUE(journal.empty());
}

// The return value of queue and trigger says whether the name has a list, not whether anyone
// listens. An empty list therefore gives true and no log line, unlike a name that was never
// registered.
TEST_F(EventManagerTest, ANameWhoseListenersAreAllGoneKeepsItsEmptyList) {
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    EXPECT_TRUE(bus->RemoveAllListeners(&a));
    EXPECT_FALSE(bus->EventHasListeners("Ping"));
    test::LogCapture log{test::LogCapture::DebugLines::On};
    EXPECT_TRUE(bus->QueueEvent(TestEvent("Ping", "1")));
    Step();
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "2")));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(EventManagerTest, RegisteringTwiceForOneNameIsRefusedAndDeliversOnce) {
    PlainListener a(&journal, "a");
    EXPECT_TRUE(bus->AddListener(&a, "Ping"));
    EXPECT_FALSE(bus->AddListener(&a, "Ping"));
    bus->TriggerEvent(TestEvent("Ping", "1"));
    EXPECT_EQ(journal, (Journal{"a:1"}));
}

TEST_F(EventManagerTest, ListenerOfTwoNamesGetsEachEventOnce) {
    PlainListener a(&journal, "a");
    bus->AddListener(&a, "Ping");
    bus->AddListener(&a, "Pong");
    bus->TriggerEvent(TestEvent("Ping", "1"));
    bus->TriggerEvent(TestEvent("Pong", "2"));
    EXPECT_EQ(journal, (Journal{"a:1", "a:2"}));
}

TEST_F(EventManagerTest, MissingListenerOrNameIsRefusedWithAMessage) {
    test::LogCapture log{test::LogCapture::DebugLines::On};
    PlainListener a(&journal, "a");
    EXPECT_FALSE(bus->AddListener(nullptr, "Ping"));
    EXPECT_FALSE(bus->AddListener(&a, ""));
    EXPECT_EQ(
        log.Texts(LogLevel::Debug),
        (std::vector<std::string>(2, "Event Manager: AddListener failed due to no listener or event name specified.")));
    // Queueing would succeed if the null listener had left an empty list for "Ping" behind.
    EXPECT_FALSE(bus->QueueEvent(TestEvent("Ping", "1"))) << "a refused registration creates no list";
}

TEST_F(EventManagerTest, DetachAndHasListenersReportWhatTheListsHold) {
    PlainListener a(&journal, "a"), b(&journal, "b");
    EXPECT_FALSE(bus->DetachListener(&a, "Ping")) << "no list yet";
    EXPECT_FALSE(bus->EventHasListeners("Ping"));
    bus->AddListener(&a, "Ping");
    bus->AddListener(&a, "Pong");
    EXPECT_TRUE(bus->EventHasListeners("Ping"));
    EXPECT_FALSE(bus->DetachListener(&b, "Ping")) << "not in the list";
    EXPECT_TRUE(bus->DetachListener(&a, "Ping"));
    EXPECT_FALSE(bus->DetachListener(&a, "Ping"));
    EXPECT_FALSE(bus->EventHasListeners("Ping"));
    EXPECT_TRUE(bus->EventHasListeners("Pong")) << "detach touches one name only";
    EXPECT_TRUE(bus->RemoveAllListeners(&a));
    // The result says whether anything was taken out, so a second removal returns false even
    // though the names still have lists.
    EXPECT_FALSE(bus->RemoveAllListeners(&a));
}

// A delivery goes through the listeners as they stood when it began. b is therefore called after
// its removal and has to stay alive until the delivery is over; late comes in from the next
// trigger on.
TEST_F(EventManagerTest, ListenerAddedDuringADeliveryMissesItAndRemovedOneStillGetsIt) {
    PlainListener a(&journal, "a"), b(&journal, "b"), late(&journal, "late");
    a.onEvent = [&](const IEvent&) {
        bus->RemoveAllListeners(&b);
        bus->AddListener(&late, "Ping");
    };
    bus->AddListener(&a, "Ping");
    bus->AddListener(&b, "Ping");
    bus->TriggerEvent(TestEvent("Ping", "1"));
    EXPECT_EQ(journal, (Journal{"a:1", "b:1"}));
    journal.clear();
    a.onEvent = nullptr;
    bus->TriggerEvent(TestEvent("Ping", "2"));
    EXPECT_EQ(journal, (Journal{"a:2", "late:2"}));
}

TEST_F(EventManagerTest, TriggerFromAHandlerIsDeliveredBeforeTheOuterDeliveryGoesOn) {
    PlainListener a(&journal, "a"), b(&journal, "b");
    // The check on the tag ends the recursion; without it each inner event would trigger another
    // one.
    a.onEvent = [&](const IEvent& e) {
        if (e.As<TestEvent>()->tag == "outer") bus->TriggerEvent(TestEvent("Ping", "inner"));
    };
    bus->AddListener(&a, "Ping");
    bus->AddListener(&b, "Ping");
    bus->TriggerEvent(TestEvent("Ping", "outer"));
    // The inner delivery passes through both listeners before the outer one gets from a to b, so b
    // sees the inner event first.
    EXPECT_EQ(journal, (Journal{"a:outer", "a:inner", "b:inner", "b:outer"}));
}

TEST_F(EventManagerTest, EventQueuedDuringTheDrainIsDeliveredInTheSameDrain) {
    PlainListener a(&journal, "a");
    // D is queued while A is being handled, with B and C still waiting, so it goes behind them and
    // is delivered in the same step. The check on the tag keeps D from queueing a further event.
    a.onEvent = [&](const IEvent& e) {
        if (e.As<TestEvent>()->tag == "A") bus->QueueEvent(TestEvent("Ping", "D"));
    };
    bus->AddListener(&a, "Ping");
    for (const char* tag : {"A", "B", "C"}) bus->QueueEvent(TestEvent("Ping", tag));
    Step();
    EXPECT_EQ(journal, (Journal{"a:A", "a:B", "a:C", "a:D"}));
    EXPECT_EQ(bus->queuedCount(), 0u);
}

TEST_F(EventManagerTest, ThrowingListenerIsLoggedAndTheOthersStillReceive) {
    PlainListener a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    a.onEvent = [](const IEvent&) { throw std::runtime_error("window broke"); };
    // A thrown int is no std::exception and has no message to print, so the bus must catch it
    // separately; the log then says "non-standard".
    b.onEvent = [](const IEvent&) { throw 42; };
    bus->AddListener(&a, "Ping");
    bus->AddListener(&b, "Ping");
    bus->AddListener(&c, "Ping");
    test::LogCapture log{test::LogCapture::DebugLines::Off};  // as a release build writes
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "1")));
    EXPECT_EQ(journal, (Journal{"a:1", "b:1", "c:1"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "window broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-standard"));

    bus->QueueEvent(TestEvent("Ping", "2"));
    bus->QueueEvent(TestEvent("Ping", "3"));
    Step();
    EXPECT_EQ(journal, (Journal{"a:1", "b:1", "c:1", "a:2", "b:2", "c:2", "a:3", "b:3", "c:3"}))
        << "a throwing listener does not stop the drain either";
    // Three events and two throwing listeners make six exceptions, yet there is one warning per
    // cause.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "each cause is written once, not on every event";
}

TEST_F(EventManagerTest, DestroyedListenerComponentLeavesEveryListAndRunsItsCleanUp) {
    ListenerComponent* l = AddComponentListener("window");
    bus->AddListener(l, "Ping");
    bus->AddListener(l, "Pong");
    world.Destroy(&l->gameObject());
    EXPECT_TRUE(bus->EventHasListeners("Ping")) << "deferred: still registered until the end of the frame";
    // The step carries out the destruction, and with it the component leaves both names at once
    // without the test detaching it.
    Step();
    EXPECT_FALSE(bus->EventHasListeners("Ping"));
    EXPECT_FALSE(bus->EventHasListeners("Pong"));
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "1"))) << "the lists stay";
    EXPECT_TRUE(journal.empty());
}

// Here the delivery has already begun when the second listener dies. Unlike a listener that was
// merely removed, a destroyed component is skipped, or the bus would call into a dead object.
TEST_F(EventManagerTest, ListenerDestroyedAtOnceByAnEarlierListenerIsNotCalled) {
    ListenerComponent* victim = AddComponentListener("victim");
    PlainListener killer(&journal, "killer");
    killer.onEvent = [&](const IEvent&) { world.DestroyImmediate(&victim->gameObject()); };
    bus->AddListener(&killer, "Ping");
    bus->AddListener(victim, "Ping");
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "1")));
    EXPECT_EQ(journal, (Journal{"killer:1"}));
}

TEST_F(EventManagerTest, ListenerThatNeverLeftTheBusIsNotCalledOnceDestroyed) {
    // A listener the bus never heard leave: its object was never active, so it was
    // never told of its destruction.
    GameObject* hidden = world.CreateObject("hidden");
    // Must come before the component is added, so that the component never becomes active.
    hidden->SetActive(false);
    ListenerComponent* l = AddComponentListener("hidden", hidden);
    bus->AddListener(l, "Ping");
    world.Destroy(hidden);
    Step();
    // The component's own clean-up cannot have removed it, so the bus itself has to leave out
    // listeners that are destroyed.
    EXPECT_FALSE(bus->EventHasListeners("Ping"));
    EXPECT_TRUE(bus->TriggerEvent(TestEvent("Ping", "1")));
    EXPECT_TRUE(journal.empty());
}

TEST(SafeBaseComponents, CleanUpRunsOnDestroyButNotDuringShutdown) {
    // The counters are declared before the world so that they outlive it: components write to them
    // through pointers while they are being destroyed.
    int scriptCleanups = 0;
    int listenerCleanups = 0;
    World world{WorldOptions{.steppedClock = true}};
    EventManager* bus = EventManager::Instance();
    auto makeScript = [&] { world.CreateObject("script")->AddComponent<CleanupScript>()->cleanups = &scriptCleanups; };
    auto makeListener = [&] {
        auto* l = world.CreateObject("listener")->AddComponent<ListenerComponent>();
        l->innerCleanups = &listenerCleanups;
        bus->AddListener(l, "Ping");
        return l;
    };
    makeScript();
    ListenerComponent* first = makeListener();
    // The script is fetched by name because makeScript returns nothing; both objects go in the
    // step below, which raises each counter to 1.
    world.Destroy(world.Find("script"));
    world.Destroy(&first->gameObject());
    world.Step(test::kFrame);
    EXPECT_EQ(scriptCleanups, 1);
    EXPECT_EQ(listenerCleanups, 1);
    EXPECT_FALSE(bus->EventHasListeners("Ping"));

    // A second pair is alive when the world quits. The counters must stay at 1, which separates
    // shutdown from an ordinary destroy.
    makeScript();
    makeListener();
    world.Quit();
    EXPECT_EQ(scriptCleanups, 1) << "shutdown runs no safeDestroy";
    EXPECT_EQ(listenerCleanups, 1) << "shutdown runs no safeDestroyInner";
    // A clean-up that asked for the bus during shutdown could build a new one on an object of its
    // own; an empty root list shows that none was left behind.
    EXPECT_TRUE(world.RootObjects().empty()) << "nothing re-created the bus during shutdown";
}

}  // namespace
}  // namespace mz
