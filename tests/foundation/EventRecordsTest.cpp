// The shared event records: defaults, which constructor a call selects, and answers
// through the callback.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/ObjectPositionEvent.h"
#include "foundation/SafeEventListener.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// A string literal or a number must never land in the bool `animate` slot: in C++ a
// literal converts to bool ahead of std::string, so without care these would compile
// and pick the animate form.
static_assert(!std::is_constructible_v<WindowEvent, const char*, const char*, const char*, int, int>);
// A text after the type is accepted when it ends the call, as the ConstructorDefaults test shows,
// but a text followed by a number matches no constructor, so the call fails to compile instead of
// reading the text as a bool.
static_assert(!std::is_constructible_v<ValueUpdateEvent, int, const char*, int>);
// Here a second plain integer is refused outright, whereas WindowEvent takes integers in that
// place as params. To give params, a caller has to pass a real bool first.
static_assert(!std::is_constructible_v<ValueUpdateEvent, int, int>);
static_assert(!std::is_constructible_v<ValueUpdateEvent, int, const char*, int, int>);
// The positive checks matter as much as the refusals above: a constraint that rejected everything
// would satisfy those, so these two show that a genuine bool still gets through.
static_assert(std::is_constructible_v<WindowEvent, const char*, const char*, bool, int, int>);
static_assert(std::is_constructible_v<ValueUpdateEvent, int, bool, int, int>);
// Records are not made from bare numbers by accident.
static_assert(!std::is_convertible_v<int, ValueUpdateEvent>);
// is_convertible asks about implicit conversion, so this demands an explicit constructor. Writing
// ConnectionStateEvent(4) stays legal, while passing 4 where a record is expected does not.
static_assert(!std::is_convertible_v<int, ConnectionStateEvent>);
static_assert(!std::is_convertible_v<int, FacebookEvent>);

// Checks the fields that the calling test did not set. The name, action, animate, param, param2,
// category and callback fields are left to the caller, and the trace text says which constructor
// form was under test when a check fails.
void ExpectWindowDefaultsExcept(const WindowEvent& e, const char* why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(e.referrer, "");
    EXPECT_EQ(e.param3, 0);
    EXPECT_EQ(e.param4, 0);
    // The default colour is all ones while the vector is all zeros, so a record that was merely
    // zero-filled fails here.
    EXPECT_EQ(e.color, Color(1, 1, 1, 1));
    EXPECT_EQ(e.vec3, Vector3(0, 0, 0));
    EXPECT_FALSE(e.obj.has_value());
}

TEST(WindowEvent, NameAndActionAloneTakeTheIntegerFormWithEveryDefault) {
    WindowEvent e("X", "Show");
    EXPECT_EQ(e.name, "X");
    EXPECT_EQ(e.action, "Show");
    EXPECT_TRUE(e.animate);
    EXPECT_EQ(e.param, 0);
    EXPECT_EQ(e.param2, 0);
    EXPECT_EQ(e.category, "");
    EXPECT_FALSE(e.callback);
    ExpectWindowDefaultsExcept(e, "(name, action)");
    // The constructor without arguments has to agree with the two-argument form: an empty name,
    // and animate already on.
    EXPECT_EQ(WindowEvent().name, "");
    EXPECT_TRUE(WindowEvent().animate);
}

// Takes the same argument position with a bool and with integers. In the second form, 7 and 8 land
// in param and param2 because the bool has used up the third place; in the third form, 1 to 4 fill
// param to param4 in order.
TEST(WindowEvent, BoolThirdArgumentSetsAnimateAndIntegersSetParams) {
    WindowEvent still("X", "Show", false);
    EXPECT_FALSE(still.animate);
    EXPECT_EQ(still.param, 0);
    EXPECT_EQ(still.param2, 0);

    WindowEvent animated("X", "Show", true, 7, 8);
    EXPECT_TRUE(animated.animate);
    EXPECT_EQ(animated.param, 7);
    EXPECT_EQ(animated.param2, 8);

    WindowEvent numbers("X", "Show", 1, 2, 3, 4);
    EXPECT_TRUE(numbers.animate) << "integers never reach animate";
    EXPECT_EQ(numbers.param, 1);
    EXPECT_EQ(numbers.param2, 2);
    EXPECT_EQ(numbers.param3, 3);
    EXPECT_EQ(numbers.param4, 4);

    // A literal 0 is the hardest case for overload choice, since it converts to int, to false and
    // to a null pointer. Only the int reading leaves animate on with param at 0.
    WindowEvent zero("X", "Show", 0);
    EXPECT_TRUE(zero.animate) << "0 is a param, not false";
}

TEST(WindowEvent, TextThirdArgumentIsTheCategory) {
    // If the literal were taken as a bool, animate would be true as well, because a non-null
    // pointer converts to true. The category check is therefore the one that tells the two forms
    // apart.
    WindowEvent literal("MessageTicker", "Show", "Saved");
    EXPECT_EQ(literal.category, "Saved");
    EXPECT_TRUE(literal.animate);
    EXPECT_FALSE(literal.callback);

    WindowEvent withParam("Dialog", "Show", "kind", 5);
    EXPECT_EQ(withParam.category, "kind");
    EXPECT_EQ(withParam.param, 5);
    EXPECT_TRUE(withParam.animate);

    WindowEvent withReferrer("Dialog", "Show", "kind", "menu");
    EXPECT_EQ(withReferrer.category, "kind");
    EXPECT_EQ(withReferrer.referrer, "menu");
    EXPECT_EQ(withReferrer.param, 0);
}

// Puts a callable in the third, fourth and fifth argument place and calls each stored copy once,
// which shows that no form drops it or confuses it with a text or a number.
TEST(WindowEvent, CallbackFormsKeepTheCallbackAndTheirOtherFields) {
    int calls = 0;
    auto count = [&](const std::any&) { ++calls; };
    WindowEvent bare("X", "IsShown", count);
    WindowEvent withText("X", "SetCallback", "c", count);
    WindowEvent withReferrer("X", "SetCallback", "c", "r", count);
    WindowEvent withParam("X", "SetCallback", "c", 9, count);
    for (const WindowEvent* e : {&bare, &withText, &withReferrer, &withParam}) {
        // Stops the test before an empty callback could be called.
        ASSERT_TRUE(e->callback);
        e->callback(true);
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(bare.category, "");
    EXPECT_EQ(withReferrer.referrer, "r");
    EXPECT_EQ(withParam.param, 9);

    WindowEvent at("X", "Move", Vector3(1, 2, 3));
    EXPECT_EQ(at.vec3, Vector3(1, 2, 3));
    EXPECT_EQ(at.param, 0);
}

TEST(ValueUpdateEvent, ConstructorDefaults) {
    // Without arguments the type is the union of all flags and animate is off, but naming a type
    // turns animate on. The two defaults differ on purpose in these checks, so one constructor
    // cannot simply forward to the other unchanged.
    ValueUpdateEvent all;
    EXPECT_EQ(all.type, 65535);
    EXPECT_FALSE(all.animate);

    ValueUpdateEvent coins(ValueUpdateEvent::COINS);
    EXPECT_EQ(coins.type, 2);
    EXPECT_TRUE(coins.animate);
    EXPECT_EQ(coins.param, 0);
    EXPECT_EQ(coins.param2, 0);

    ValueUpdateEvent quiet(ValueUpdateEvent::LIVES, false, 3, 4);
    EXPECT_FALSE(quiet.animate);
    EXPECT_EQ(quiet.param, 3);
    EXPECT_EQ(quiet.param2, 4);

    // The text form leaves animate off, unlike the form that takes a type alone. A literal read as
    // a bool would give true here.
    ValueUpdateEvent text(ValueUpdateEvent::MESSAGES, "s");
    EXPECT_EQ(text.sparam, "s");
    EXPECT_FALSE(text.animate) << "a literal reaches sparam, not animate";
}

TEST(ValueUpdateEvent, AllIsExactlyTheUnionOfTheSingleFlags) {
    // The order is part of the test: the element at index i must equal 1 << i, so LIVES is 1,
    // COINS is 2 and CHALLENGES, at index 15, is 32768. A new flag belongs at the end, and ALL
    // must grow with it.
    const int flags[] = {ValueUpdateEvent::LIVES,       ValueUpdateEvent::COINS,    ValueUpdateEvent::GEMS,
                         ValueUpdateEvent::POWERUPS,    ValueUpdateEvent::FRIENDS,  ValueUpdateEvent::MESSAGES,
                         ValueUpdateEvent::SETTINGS,    ValueUpdateEvent::FACEBOOK, ValueUpdateEvent::GPS,
                         ValueUpdateEvent::TOURNAMENTS, ValueUpdateEvent::XP,       ValueUpdateEvent::REWARDS,
                         ValueUpdateEvent::TUTORIALS,   ValueUpdateEvent::LEVEL,    ValueUpdateEvent::WHEEL,
                         ValueUpdateEvent::CHALLENGES};
    int bits = 0;
    for (size_t i = 0; i < std::size(flags); ++i) {
        EXPECT_EQ(flags[i], 1 << i);
        bits |= flags[i];
    }
    // Sixteen consecutive bits give 65535, the same number the default record carries as its type.
    EXPECT_EQ(bits, ValueUpdateEvent::ALL);
}

TEST(EventRecords, RoutingNameIsTheClassName) {
    // The names are read through the base interface, as a dispatcher would see them. The null
    // callback does no harm because no record is sent.
    const std::unique_ptr<IEvent> records[] = {
        std::make_unique<WindowEvent>(),
        std::make_unique<ValueUpdateEvent>(),
        std::make_unique<ObjectPositionEvent>("Anchor", nullptr),
        std::make_unique<ConnectionStateEvent>(ConnectionStateEvent::GET_STATE),
        std::make_unique<FacebookEvent>(FacebookEvent::LOG_OUT),
    };
    // Paired with the records by index, and the loop below is bounded by the records, so both
    // arrays need the same length and order.
    const std::string_view names[] = {"WindowEvent", "ValueUpdateEvent", "ObjectPositionEvent", "ConnectionStateEvent",
                                      "FacebookEvent"};
    for (size_t i = 0; i < std::size(records); ++i) EXPECT_EQ(records[i]->GetName(), names[i]);
}

// Compares with plain numbers and not with the enumerators, so renumbering a kind makes the test
// fail.
TEST(EventRecords, TypedRequestRecordsKeepTheirKind) {
    EXPECT_EQ(ConnectionStateEvent(ConnectionStateEvent::STATE_CONNECTING).type, 4);
    EXPECT_EQ(FacebookEvent(FacebookEvent::REAUTHORIZE).type, 8);
}

// A window-like receiver answering two questions, to check the answer path end to end.
class AnsweringWindow : public SafeEventListener {
protected:
    // Registers for window events alone; the test adds the position event itself later on.
    void Start() override { EventManager::Instance()->AddListener(this, WindowEvent::kEventName); }
    // One handler receives both kinds of event. As gives null for a record of another type, so
    // each branch picks out its own, and the name comparison keeps the window from answering a
    // question meant for another object.
    void HandleEvent(const IEvent& e) override {
        if (const auto* w = e.As<WindowEvent>(); w && w->name == gameObject().name() && w->action == "IsShown") {
            // A window event can be built without a callback, hence the check. The bool travels
            // inside a std::any, so the asker has to cast it back to exactly bool.
            if (w->callback) w->callback(true);
        }
        if (const auto* p = e.As<ObjectPositionEvent>(); p && p->name == "Anchor") p->callback(Vector3(4, 5, 6));
    }
};

class EventRecordAnswers : public test::WorldFixture {};

TEST_F(EventRecordAnswers, AnswerHasArrivedWhenTriggerReturnsAndAtTheDrainWhenQueued) {
    auto* window = world.CreateObject("LivesWindow")->AddComponent<AnsweringWindow>();
    // A listener that has not started is not registered yet, so without this step the trigger
    // below would reach nobody.
    Step();  // registers in Start
    bool shown = false;
    EventManager::Instance()->TriggerEvent(
        WindowEvent("LivesWindow", "IsShown", [&](const std::any& a) { shown = std::any_cast<bool>(a); }));
    EXPECT_TRUE(shown);

    // Clearing the flag means that a later true can only come from the queued event.
    shown = false;
    // The callback holds a reference to a local variable and runs after this statement has
    // finished, which works because the queue is drained by the Step below, while the variable
    // still exists.
    EventManager::Instance()->QueueEvent(
        WindowEvent("LivesWindow", "IsShown", [&](const std::any& a) { shown = std::any_cast<bool>(a); }));
    EXPECT_FALSE(shown);
    Step();
    EXPECT_TRUE(shown);

    // The same listener object takes a second event name; this answer arrives as a typed Vector3,
    // with no cast.
    EventManager::Instance()->AddListener(window, ObjectPositionEvent::kEventName);
    Vector3 at{0.0f};
    EventManager::Instance()->TriggerEvent(ObjectPositionEvent("Anchor", [&](const Vector3& p) { at = p; }));
    EXPECT_EQ(at, Vector3(4, 5, 6));
}

}  // namespace
}  // namespace mz
