// The climb's shake of the ladder frame: it decays to rest where it started, restarts
// from there, and a shake without duration ends at once.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tests/support/TestWorld.h"
#include "windows/ObjectShake.h"

namespace mz {
namespace {

// The resting place differs from zero on all three axes, so a frame that is put back to the origin
// instead of its own place is noticed.
class LadderShake : public test::WorldFixture {
protected:
    GameObject* frame = world.CreateObject("Frame", nullptr);
    const Vector3 rest{12, -40, 3};
    void SetUp() override {
        // A fixed seed gives the same offsets in every run.
        Random::InitState(5);
        frame->transform().SetLocalPosition(rest);
    }
};

TEST_F(LadderShake, DecaysBackToWhereItStarted) {
    ObjectShake::AddShake(frame, 20, 0.5f);
    Step();
    ASSERT_NE(frame->GetComponent<ObjectShake>(), nullptr);
    const Vector3 moved = frame->transform().localPosition();
    EXPECT_GT(glm::length(moved - rest), 0.0f);
    EXPECT_LE(glm::length(moved - rest), 20.0f);
    // The steps up to here use up the duration; the two after it leave time for the component to
    // be removed.
    Step(32);  // 0.5 s
    Step(2);
    EXPECT_EQ(frame->GetComponent<ObjectShake>(), nullptr);
    EXPECT_EQ(frame->transform().localPosition(), rest);
}

TEST_F(LadderShake, ASecondShakeStartsFromTheRestingPlace) {
    ObjectShake::AddShake(frame, 20, 0.5f);
    Step(5);
    ObjectShake::AddShake(frame, 20, 0.5f);
    // The frame is displaced when the second shake begins. Taking that position as the origin
    // would leave the frame shifted for good.
    EXPECT_EQ(frame->GetComponent<ObjectShake>()->originPosition, rest);
    ObjectShake::Stop(frame);
    EXPECT_EQ(frame->transform().localPosition(), rest);
    EXPECT_EQ(frame->GetComponent<ObjectShake>(), nullptr);
}

TEST_F(LadderShake, NoDurationOrNoIntensityEndsAtOnce) {
    struct Case {
        float intensity, duration;
    };
    // Zero and negative values are tried one at a time, with the other value valid.
    for (const Case c : {Case{20, 0}, Case{20, -1}, Case{0, 0.5f}, Case{-3, 0.5f}}) {
        ObjectShake::AddShake(frame, c.intensity, c.duration);
        Step();
        EXPECT_EQ(frame->GetComponent<ObjectShake>(), nullptr) << c.intensity << ", " << c.duration;
        EXPECT_EQ(frame->transform().localPosition(), rest);
    }
}

}  // namespace
}  // namespace mz
