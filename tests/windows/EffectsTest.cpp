// The small window effects: the decaying shake and the rays' turn.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/board/BoardSandbox.h"
#include "windows/ObjectShake.h"
#include "windows/RaysRotationScript.h"

namespace mz::test {
namespace {

TEST(Shake, EndsAfterItsDurationBackWhereItWas) {
    BoardSandbox sandbox;
    GameObject* o = sandbox.world().CreateObject("Shaken");
    o->transform().SetLocalPosition(Vector3(5, 6, 7));
    ObjectShake::AddShake(o, 20, 0.5f);
    sandbox.Step(3);
    EXPECT_NE(o->transform().localPosition(), Vector3(5, 6, 7));
    // A second shake meanwhile restarts from the recorded position, not the shaken one.
    ObjectShake::AddShake(o, 20, 0.5f);
    EXPECT_EQ(o->GetComponent<ObjectShake>()->originPosition, Vector3(5, 6, 7));
    sandbox.StepSeconds(0.5f);
    sandbox.Step(2);
    EXPECT_EQ(o->GetComponent<ObjectShake>(), nullptr);
    EXPECT_EQ(o->transform().localPosition(), Vector3(5, 6, 7));
}

TEST(Shake, NoTimeOrNoIntensityMovesNothing) {
    BoardSandbox sandbox;
    GameObject* o = sandbox.world().CreateObject("Still");
    o->transform().SetLocalPosition(Vector3(1, 2, 3));
    for (auto [intensity, duration] : {std::pair{20.0f, 0.0f}, {20.0f, -1.0f}, {0.0f, 1.0f}, {-3.0f, 1.0f}}) {
        ObjectShake::AddShake(o, intensity, duration);
        sandbox.Step(2);
        EXPECT_EQ(o->GetComponent<ObjectShake>(), nullptr) << intensity << " " << duration;
        EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
    }
    ObjectShake::AddShakeForever(o, 5);
    sandbox.StepSeconds(3);
    ASSERT_NE(o->GetComponent<ObjectShake>(), nullptr);
    ObjectShake::Stop(o);
    EXPECT_EQ(o->GetComponent<ObjectShake>(), nullptr);
    EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
}

TEST(Rays, TurnByTheTweenedDegrees) {
    BoardSandbox sandbox;
    GameObject* o = sandbox.world().CreateObject("Rays");
    o->AddComponent<RaysRotationScript>();
    o->SendMessage("raysRotationZ", 90.0f);
    const Vector3 turned = o->transform().localRotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3);
}

}  // namespace
}  // namespace mz::test
