// Tweens frame by frame: values sent, completion order, dropping, stopping, pausing.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using E = vEasing::EaseType;

// Records every message it receives, in order, with the frame it came in.
class Recorder : public Component {
public:
    // One received message. The frame is read from the world at the moment of arrival, so tests
    // can tell a message sent while a tween is being added from one sent by a later frame.
    struct Entry {
        std::string name;
        MessageArg value;
        int frame;
    };
    std::vector<Entry> log;
    // Borrowed, not owned: the vector belongs to the test and must outlive the last message sent
    // to this component. While it is null, only the component's own log is filled.
    std::vector<std::string>* shared = nullptr;  // names in arrival order, across components

    void Record(std::string name, MessageArg v) {
        // Must come before the push below, which moves the name away and leaves nothing dependable
        // to copy.
        if (shared) shared->push_back(name);
        log.push_back({std::move(name), std::move(v), gameObject().world().frameCount()});
    }
    void OnInt(int v) { Record("int", v); }
    void OnFloat(float v) { Record("float", v); }
    void OnVec3(const Vector3& v) { Record("vec3", v); }
    void OnColor(const Color& c) { Record("color", c); }
    void OnDone() { Record("done", {}); }
    // Takes a float so that a float tween can name it as its update receiver. It records nothing
    // before throwing.
    void Throw(float) { throw std::runtime_error("receiver failed"); }
    // Stops the tweens of its own object from inside the update message. The exact comparison
    // works because the last value of a tween is the end value itself, not a rounded neighbour.
    // Earlier values pass without effect, and none are logged.
    void StopAtEnd(float v) {
        if (v == 1.0f) vTween::Stop(&gameObject());
    }

    // Maps the message names used in the tests to the handlers: a tween that names "int" reaches
    // OnInt. The table is static, so it is built on the first call and shared by all recorders,
    // which is why the method can return its address.
    const MessageTable* GetMessageTable() const override {
        using En = MessageTable::Entry<Recorder>;
        static const MessageTable t = MessageTable::Of<Recorder>({
            En("int", &Recorder::OnInt),
            En("float", &Recorder::OnFloat),
            En("vec3", &Recorder::OnVec3),
            En("color", &Recorder::OnColor),
            En("done", &Recorder::OnDone),
            En("throw", &Recorder::Throw),
            En("stopAtEnd", &Recorder::StopAtEnd),
        });
        return &t;
    }

    // Collects the values logged under one name, in order of arrival. std::get throws
    // std::bad_variant_access when an entry holds another type, so a call such as Values<int> also
    // checks the type that was sent, not just the number.
    template <class T>
    std::vector<T> Values(const std::string& name) const {
        std::vector<T> out;
        for (const auto& e : log)
            if (e.name == name) out.push_back(std::get<T>(e.value));
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison gives 0 or 1, which is added to the count.
        for (const auto& e : log) n += e.name == name;
        return n;
    }
};

class vTweenTest : public test::WorldFixture {
protected:
    // Initialised in declaration order after the base fixture: the world exists first, then the
    // object, then the recorder that is added to it. Swapping these two lines would use obj before
    // it has a value.
    GameObject* obj = world.CreateObject("tweened");
    Recorder* rec = obj->AddComponent<Recorder>();

    // A tween is a component of the object it runs on, so counting components counts the tweens
    // not yet finished, dropped or stopped.
    int TweenCount() const { return static_cast<int>(obj->GetComponents<vTween>().size()); }
};

TEST_F(vTweenTest, FloatTweenSendsTheFirstValueAtOnceAndEndsOnTheLastFrame) {
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.5f, E::linear, "vtuLocalScale"));
    // No frame has run yet: the 0 can only have come from AddTween itself.
    EXPECT_EQ(obj->transform().localScale(), Vector3(0, 0, 0));
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.125f);
        scales.push_back(obj->transform().localScale().x);
    }
    // Frames of 0.125 s in a duration of 0.5 s advance t by 0.25. These steps are exact in binary,
    // so the floats can be compared with plain equality.
    EXPECT_EQ(scales, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(vTweenTest, IntTweenRoundsHalvesToEven) {
    vTween::AddTween(obj, vTweenParams::BuildI(0, 5, 1, E::linear, "int"));
    for (int i = 0; i < 10; ++i) world.Step(0.125f);
    // The unrounded values 5 * t are 0, 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375 and 5. The 2.5
    // at t = 0.5 becomes 2, where rounding halves away from zero would give 3. Nine values from
    // ten frames also show that nothing is sent after the end.
    EXPECT_EQ(rec->Values<int>("int"), (std::vector<int>{0, 1, 1, 2, 2, 3, 4, 4, 5}));
}

TEST_F(vTweenTest, IntTweenOfNegativeValuesRoundsHalvesToEven) {
    // -5 * t at t = 0.5 is -2.5: the even neighbour is -2.
    vTween::AddTween(obj, vTweenParams::BuildI(0, -5, 1, E::linear, "int"));
    for (int i = 0; i < 4; ++i) world.Step(0.125f);
    // The unrounded values are 0, -0.625, -1.25, -1.875 and -2.5.
    EXPECT_EQ(rec->Values<int>("int"), (std::vector<int>{0, -1, -1, -2, -2}));
}

TEST_F(vTweenTest, Vector3TweenEasesEachComponent) {
    // The y component falls while x and z rise. At f = 0.25 they are 0 + 4 * 0.25 = 1, 10 - 8 *
    // 0.25 = 8 and 0 + 8 * 0.25 = 2.
    vTween::AddTween(obj, vTweenParams::Build3({0, 10, 0}, {4, 2, 8}, 1, E::easeInQuad, "vec3"));
    world.Step(0.5f);
    world.Step(0.5f);
    const auto v = rec->Values<Vector3>("vec3");
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], Vector3(0, 10, 0));
    EXPECT_EQ(v[1], Vector3(1, 8, 2));  // f(0.5) = 0.25
    EXPECT_EQ(v[2], Vector3(4, 2, 8));
}

TEST_F(vTweenTest, ColourTweenNeverPassesTheEndColour) {
    vTween::AddTween(obj, vTweenParams::BuildC({0, 0, 0, 0}, {1, 0.5f, 0, 1}, 1, E::easeOutBack, "color"));
    for (int i = 0; i < 8; ++i) world.Step(0.125f);
    const auto colours = rec->Values<Color>("color");
    // The first value plus eight frames, so index i holds the colour at t = i / 8, and index 6
    // checked below is t = 0.75.
    ASSERT_EQ(colours.size(), 9u);
    for (const Color& c : colours) {
        EXPECT_LE(c.r, 1.0f);
        EXPECT_LE(c.g, 0.5f);
        EXPECT_LE(c.a, 1.0f);
    }
    // easeOutBack overshoots past t = 0.6: those frames sit on the end colour.
    EXPECT_EQ(colours[6], Color(1, 0.5f, 0, 1));
    EXPECT_EQ(colours.back(), Color(1, 0.5f, 0, 1));
}

// The last value is the end value itself, also where start + (end - start) would round
// off it (0.9 + (0.1 - 0.9) is 0.100000024 in floats).
struct EndValueCase {
    float from, to;
    E ease;
};

// Adds only the parameter interface, because vTweenTest already brings in testing::Test. Deriving
// from TestWithParam as well would give the class a second Test base.
class vTweenEndValue : public vTweenTest, public ::testing::WithParamInterface<EndValueCase> {};

TEST_P(vTweenEndValue, LastValueIsExactlyTheEndValue) {
    const EndValueCase& k = GetParam();
    vTween::AddTween(obj, vTweenParams::BuildF(k.from, k.to, 0.5f, k.ease, "float"));
    // The middle component runs the opposite way, so one case checks the end value for both
    // directions at once.
    vTween::AddTween(obj, vTweenParams::Build3({k.from, k.to, k.from}, {k.to, k.from, k.to}, 0.5f, k.ease, "vec3"));
    // Alpha goes from 0.9 to 0.1 in all cases, so the pair that rounds badly is tried with each
    // easing in the table.
    vTween::AddTween(obj,
                     vTweenParams::BuildC({k.from, 0, k.to, 0.9f}, {k.to, 1, k.from, 0.1f}, 0.5f, k.ease, "color"));
    Step(40);  // 32 frames of 1/64 s
    // An assertion, not an expectation: back() and front() on an empty vector are undefined, so
    // the test has to end here if nothing arrived.
    ASSERT_FALSE(rec->Values<float>("float").empty());
    EXPECT_EQ(rec->Values<float>("float").back(), k.to);
    EXPECT_EQ(rec->Values<Vector3>("vec3").back(), Vector3(k.to, k.from, k.to));
    EXPECT_EQ(rec->Values<Color>("color").back(), Color(k.to, 1, k.from, 0.1f));
    // The first value is the start value, as ever.
    EXPECT_EQ(rec->Values<float>("float").front(), k.from);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, vTweenEndValue,
                         ::testing::Values(EndValueCase{0.9f, 0.1f, E::linear}, EndValueCase{100, 0.1f, E::linear},
                                           EndValueCase{-3.3f, 7.1f, E::easeOutQuad},
                                           EndValueCase{0.9f, 0.1f, E::easeInCubic},
                                           EndValueCase{0.9f, 0.1f, E::easeInWheel}));
// clang-format on

TEST_F(vTweenTest, PathTweenWalksTheSampledCurveByArcLength) {
    // Two control points: the path is the straight line itself.
    vTween::AddTween(obj, vTweenParams::Build({{0, 0, 0}, {8, 0, 0}}, 4, 1, E::linear, "vtuLocalPosition"));
    // The line is 8 long, so a quarter of the time at linear easing is a quarter of the length: x
    // = 2.
    world.Step(0.25f);
    EXPECT_EQ(obj->transform().localPosition(), Vector3(2, 0, 0));
    world.Step(0.75f);
    EXPECT_EQ(obj->transform().localPosition(), Vector3(8, 0, 0));
}

TEST_F(vTweenTest, PathTweenOfACurveEndsOnTheLastControlPoint) {
    // 11 samples per point: 33 points, so the curve's top (v = 0.5) is one of them.
    vTween::AddTween(obj, vTweenParams::Build({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 11, 1, E::easeInOutSine, "vec3"));
    world.Step(0.5f);
    world.Step(0.5f);
    const auto v = rec->Values<Vector3>("vec3");
    // The first value and one for each of the two frames. The easing gives 0.5 at half time, so
    // the middle one lies at half the length.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], Vector3(0, 0, 0));
    EXPECT_NEAR(v[1].x, 1.0f, 1e-5);  // symmetric curve: half the length is its top
    // The curve is drawn towards the middle control point without reaching it: that point has y =
    // 1, the top of the path y = 0.5.
    EXPECT_NEAR(v[1].y, 0.5f, 1e-5);
    // Walked by length: the end is the last point up to float error in the walk.
    EXPECT_NEAR(v[2].x, 2.0f, 1e-6);
    EXPECT_NEAR(v[2].y, 0.0f, 1e-6);
}

TEST_F(vTweenTest, CompletionNameArrivesBeforeTheCallbackInTheFrameOfTheLastUpdate) {
    std::vector<std::string> order;
    // Message names and the callback write to the same vector. Two separate logs could not show
    // which of them came first within one frame.
    rec->shared = &order;
    int callbackFrame = -1;
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "float", "done", false, [&] {
                         order.push_back("callback");
                         callbackFrame = world.frameCount();
                     }));
    // Four frames more than the tween needs, so the exact count below also shows that nothing is
    // sent again after completion.
    Step(20);                      // 16 frames of 1/64 s make 0.25 s
    EXPECT_EQ(order.size(), 19u);  // the first value, 16 steps, the completion, the callback
    EXPECT_EQ(order[order.size() - 3], "float");
    EXPECT_EQ(order[order.size() - 2], "done");
    EXPECT_EQ(order.back(), "callback");
    EXPECT_EQ(rec->log.back().frame, 16);
    EXPECT_EQ(callbackFrame, 16);
    EXPECT_EQ(rec->Values<float>("float").back(), 1.0f);
}

// Durations that are not above 0 drop the tween: nothing is sent, no callback, and
// nothing is left after the frame.
class vTweenDuration : public vTweenTest, public ::testing::WithParamInterface<float> {};

TEST_P(vTweenDuration, NotAboveZeroDropsTheTweenSilently) {
    bool called = false;
    // The drop is reported at debug level, so debug lines have to be on, and on before the tween
    // is added.
    test::LogCapture log{test::LogCapture::DebugLines::On};
    vTween::AddTween(obj,
                     vTweenParams::BuildF(0, 1, GetParam(), E::linear, "float", "done", false, [&] { called = true; }));
    Step(3);
    const std::vector<std::string> logged = log.Texts(LogLevel::Debug);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(TweenCount(), 0);
    // The drop is traced in the debug log.
    int traced = 0;
    for (const auto& line : logged) traced += line.find("Invalid time") != std::string::npos;
    // Exactly one line over three frames: the drop is reported once, not again in later frames.
    EXPECT_EQ(traced, 1);
}

// Zero is the boundary itself, -1 a value below it.
INSTANTIATE_TEST_SUITE_P(Durations, vTweenDuration, ::testing::Values(0.0f, -1.0f));

TEST_F(vTweenTest, UnknownValueTypeDropsTheTween) {
    vTweenParams p = vTweenParams::BuildF(0, 1, 1, E::linear, "float", "done");
    // Only the type of an otherwise valid float tween is changed, so the drop can have no other
    // cause. The copy p is needed because the change comes after building.
    p.pType = static_cast<vTweenParams::ValueType>(9);
    vTween::AddTween(obj, p);
    Step(2);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(vTweenTest, PathOfFewerThanTwoPointsDropsTheTween) {
    bool called = false;
    vTween::AddTween(obj,
                     vTweenParams::Build({{1, 2, 3}}, 5, 1, E::linear, "vec3", "done", false, [&] { called = true; }));
    vTween::AddTween(obj, vTweenParams::Build({}, 5, 1, E::linear, "vec3", "done"));
    // Three points but no samples: the sampled path is one point.
    vTween::AddTween(obj, vTweenParams::Build({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0, 1, E::linear, "vec3"));
    Step(2);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_FALSE(called);
    // All three tweens are gone, for one point, no points and a path sampled down to one point.
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(vTweenTest, ReceiverFailingOnTheFirstValueDropsTheTweenWithoutCompletion) {
    bool called = false;
    // The first value is sent inside AddTween, so the receiver throws during this call. There is
    // no try block here: an exception that got out would fail the test.
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.5f, E::linear, "throw", "done", false, [&] { called = true; }));
    // One second, twice the duration: a tween that had survived the failure would have completed
    // by now.
    Step(64);
    EXPECT_FALSE(called);
    EXPECT_EQ(rec->Count("done"), 0);
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(vTweenTest, ReceiverFailingOnTheFinalStepNeverRepeatsIt) {
    int calls = 0;
    // Here it is the callback that throws, in frame 16, after the last value and the completion
    // name have gone out.
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "float", "done", false, [&] {
                         ++calls;
                         throw std::runtime_error("callback failed");
                     }));
    for (int i = 0; i < 40; ++i) {
        // The exception may come out of Step. It is swallowed so that the remaining frames still
        // run, since a repeated final step would show up only in those.
        try {
            Step();
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec->Count("done"), 1);
    EXPECT_EQ(TweenCount(), 0);
}

TEST_F(vTweenTest, TwoTweensWithTheSameReceiverBothApplyAndTheLastOneWins) {
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1, E::linear, "vtuLocalScale"));
    vTween::AddTween(obj, vTweenParams::BuildF(10, 20, 1, E::linear, "vtuLocalScale"));
    world.Step(0.5f);
    // At half time the first tween gives 0.5 and the second 10 + 10 * 0.5 = 15. The one added
    // later is applied later, so its value stays.
    EXPECT_EQ(obj->transform().localScale(), Vector3(15, 15, 15));
}

TEST_F(vTweenTest, EveryTweenComponentRunsTheNamedBuiltInReceiver) {
    // One tween sends "vtuLocalPositionY"; a second, unrelated tween also has the receiver.
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 100, E::linear, "float"));
    vTween::AddTween(obj, vTweenParams::BuildF(3, 3, 100, E::linear, "vtuLocalPositionY"));
    // SendMessage returns how many receivers ran. Both tween components answer to the name,
    // whatever name they send themselves. Setting the same value twice changes nothing, so y ends
    // as 7.
    EXPECT_EQ(obj->SendMessage("vtuLocalPositionY", 7.0f), 2);
    EXPECT_EQ(obj->transform().localPosition().y, 7.0f);
}

TEST_F(vTweenTest, StopEndsTheTweenWithoutCompletionAndLaterTweensRunNormally) {
    bool called = false;
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.5f, E::linear, "float", "done", false, [&] { called = true; }));
    Step(4);
    vTween::Stop(obj);
    EXPECT_EQ(TweenCount(), 0);  // at once
    Step(64);
    EXPECT_FALSE(called);
    EXPECT_EQ(rec->Count("done"), 0);
    // The first value and the four frames before the stop; the 64 frames after it added none.
    EXPECT_EQ(rec->Count("float"), 5);

    // Stopping leaves no lasting mark on the object: a new tween of 16 frames runs to its
    // completion.
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "float", "done"));
    Step(16);
    EXPECT_EQ(rec->Count("done"), 1);
}

TEST_F(vTweenTest, StopByUpdateNameStopsOnlyThoseTweens) {
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1, E::linear, "float"));
    vTween::AddTween(obj, vTweenParams::BuildI(0, 1, 1, E::linear, "int"));
    vTween::Stop(obj, "float");
    ASSERT_EQ(TweenCount(), 1);
    // The remaining tween is identified by the message name it sends, which is also the name Stop
    // matches against.
    EXPECT_EQ(obj->GetComponent<vTween>()->OnUpdate(), "int");
    vTween::Stop(obj, "flo");  // exact names only
    EXPECT_EQ(TweenCount(), 1);
}

TEST_F(vTweenTest, UpdateReceiverThatStopsTheTweenOnTheFinalStepPreventsCompletion) {
    bool called = false;
    vTween::AddTween(obj,
                     vTweenParams::BuildF(0, 1, 0.25f, E::linear, "stopAtEnd", "done", false, [&] { called = true; }));
    // One frame short of the 16 that make 0.25 s. The last value sent so far is 15/16, so the
    // receiver has not yet stopped anything.
    Step(15);
    EXPECT_EQ(TweenCount(), 1);
    Step();  // the final step sends 1, which stops the tween
    EXPECT_EQ(TweenCount(), 0);
    Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(rec->Count("done"), 0);
}

TEST_F(vTweenTest, TweenOnADeactivatedObjectStandsStillAndResumes) {
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1, E::linear, "vtuLocalScale", "done"));
    world.Step(0.25f);
    obj->SetActive(false);
    // These two frames lie within the inactive time and must not count. The tween stands at 0.25 s
    // before and after them, reaches 0.5 s with the next frame and 1 s with the last one, although
    // 1.5 s have passed in the world.
    world.Step(0.25f);
    world.Step(0.25f);
    obj->SetActive(true);
    EXPECT_EQ(obj->transform().localScale().x, 0.25f);
    world.Step(0.25f);
    EXPECT_EQ(obj->transform().localScale().x, 0.5f);
    world.Step(0.5f);
    EXPECT_EQ(rec->Count("done"), 1);
}

TEST_F(vTweenTest, TweenEndsInTheFirstFrameByWhichItsDurationHasPassed) {
    // 0.3 s in frames of 1/64 s: 19.2 frames, so the end comes in frame 20.
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 0.3f, E::linear, "float", "done"));
    Step(19);
    EXPECT_EQ(rec->Count("done"), 0);
    Step();
    EXPECT_EQ(rec->Count("done"), 1);
    // The first value and 20 frames. Frame 20 is at 0.3125 s, past the duration, and sends the end
    // value.
    EXPECT_EQ(rec->Count("float"), 21);
}

TEST_F(vTweenTest, TweenAddedDuringAFrameStartsCountingInTheNextOne) {
    // A sequence adds the tween during the update phase of frame 1.
    vQueue* q = vQueue::AddQueue(obj);
    q->AddTween(obj, vTweenParams::BuildF(0, 1, 2.0f / 64, E::linear, "float", "done"));
    // Frame 1 sends only the first value, though the tween is added while that frame runs. With a
    // duration of two frames, frame 2 gives 0.5 and frame 3 the end. Counting frame 1 as well
    // would finish the tween one frame early.
    Step();
    EXPECT_EQ(rec->Values<float>("float"), std::vector<float>{0.0f});
    Step();
    EXPECT_EQ(rec->Values<float>("float"), (std::vector<float>{0.0f, 0.5f}));
    Step();
    EXPECT_EQ(rec->Count("done"), 1);
    EXPECT_EQ(rec->log.back().frame, 3);
}

TEST_F(vTweenTest, AnimateIntAsFloatSendsFloats) {
    vTween::AnimateIntAsFloat(obj, "float", 2, 6, 1);
    world.Step(0.5f);
    // Integers go in, but Values<float> would throw if integers had been sent. Halfway from 2 to 6
    // is 4.
    EXPECT_EQ(rec->Values<float>("float"), (std::vector<float>{2.0f, 4.0f}));
}

// --- built-in receivers ---------------------------------------------------------

class vTweenReceivers : public vTweenTest {
protected:
    // Sends one value through a tween's receiver, the way a tween does.
    void Send(const std::string& name, const MessageArg& value) {
        // The built-in receivers belong to the tween component, so the object needs one before the
        // message is sent. The long duration keeps it from ending during the test. Repeated calls
        // leave several tweens, which then all apply the same value.
        vTween::AddTween(obj, vTweenParams::BuildF(0, 0, 1000, E::linear, ""));
        obj->SendMessage(name, value);
    }
};

TEST_F(vTweenReceivers, TransformReceiversKeepTheOtherComponents) {
    obj->transform().SetLocalPosition({1, 2, 3});
    obj->transform().SetLocalScale({4, 5, 6});
    Send("vtuLocalPositionY", 9.0f);
    EXPECT_EQ(obj->transform().localPosition(), Vector3(1, 9, 3));
    Send("vtuLocalScaleX", 7.0f);
    EXPECT_EQ(obj->transform().localScale(), Vector3(7, 5, 6));
    Send("vtuLocalScaleY", 8.0f);
    EXPECT_EQ(obj->transform().localScale(), Vector3(7, 8, 6));
    Send("vtuLocalScale3", Vector3(1, 2, 3));
    EXPECT_EQ(obj->transform().localScale(), Vector3(1, 2, 3));
    // x, y and z are the position; the fourth number is a uniform scale for all three axes.
    Send("vtuLocalPositionScale", Vector4(4, 5, 6, 2));
    EXPECT_EQ(obj->transform().localPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(vTweenReceivers, WorldPositionIsSetThroughTheParent) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    obj->SetParent(parent, false);
    Send("vtuPosition", Vector3(12, 3, 0));
    // The parent sits at x = 10 without rotation or scale, so world x = 12 becomes local x = 2.
    EXPECT_EQ(obj->transform().localPosition(), Vector3(2, 3, 0));
}

TEST_F(vTweenReceivers, RotationZReplacesTheWholeRotation) {
    obj->transform().SetLocalEulerAngles({30, 40, 0});
    Send("vtuLocalRotationZ", 90.0f);
    // The 30 and 40 degrees set before are gone, not kept beside the new z. The tolerance allows
    // for float error in converting angles.
    const Vector3 e = obj->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-4);
    EXPECT_NEAR(e.y, 0, 1e-4);
    EXPECT_NEAR(e.z, 90, 1e-4);
}

TEST_F(vTweenReceivers, MeshColorSetsEveryVertexColour) {
    auto* filter = obj->AddComponent<MeshFilter>();
    filter->mesh().vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    Send("vtuMeshColor", Color(1, 0, 0, 0.5f));
    // The mesh was given no colours, so the receiver also has to size the list to the three
    // vertices. Alpha 0.5 is 127.5 of 255 and becomes 128.
    EXPECT_EQ(filter->mesh().colors32, std::vector<Color32>(3, Color32(255, 0, 0, 128)));
}

TEST_F(vTweenReceivers, HideDeactivatesTheObjectAndEverythingBelow) {
    GameObject* child = world.CreateObject("child", obj);
    Send("vtcHide", {});
    EXPECT_FALSE(obj->activeSelf());
    // The child's own flag is cleared too, so reactivating the parent alone would not bring the
    // child back.
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(vTweenReceivers, StopAllHideStopsSequencesAndTweensThenHides) {
    bool ran = false;
    vQueue* q = vQueue::AddQueue(obj);
    // About 6.4 frames, so the function is still waiting when the tween completes in the first
    // frame and sends "vtcStopAllHide".
    q->AddDelay(0.1f);
    q->AddFunction([&] { ran = true; });
    bool callback = false;
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1.0f / 64, E::linear, "float", "vtcStopAllHide", false,
                                               [&] { callback = true; }));
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 10, E::linear, "vtuLocalScale"));
    Step();
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_TRUE(obj->GetComponents<vQueue>().empty());
    EXPECT_EQ(TweenCount(), 0);
    EXPECT_FALSE(callback);  // the tween itself was stopped by its completion
    // An inactive object stands still, so it must be active again for the next 20 frames to show
    // that the queued function is really gone.
    obj->SetActive(true);
    Step(20);
    EXPECT_FALSE(ran);
}

TEST_F(vTweenReceivers, DestroyAndDestroyParentTakeEffectAtTheEndOfTheFrame) {
    GameObject* parent = world.CreateObject("parent");
    obj->SetParent(parent);
    // A Ref tests false once its object has been destroyed, so it can be checked where a plain
    // pointer would dangle.
    Ref<GameObject> parentRef(parent);
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1.0f / 64, E::linear, "", "vtcDestroyParent"));
    Step();
    EXPECT_FALSE(parentRef);

    // A new object is used because obj was below the parent that has just been destroyed.
    GameObject* other = world.CreateObject("other");
    Ref<GameObject> otherRef(other);
    vTween::AddTween(other, vTweenParams::BuildF(0, 1, 1.0f / 64, E::linear, "", "vtcDestroy"));
    EXPECT_TRUE(otherRef);
    Step();
    EXPECT_FALSE(otherRef);
}

}  // namespace
}  // namespace mz
