// The reward widget and the small window effects: the decaying shake and the rays' turn.

#include <gtest/gtest.h>

#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/support/board/BoardSandbox.h"
#include "windows/ObjectShake.h"
#include "windows/RaysRotationScript.h"
#include "windows/RewardContScript.h"

namespace mz::test {
namespace {

// The position is read after three frames to show that the object really moves, then again once
// the shake has run out. Without the first reading, a shake that did nothing would pass too.
TEST(Shake, EndsAfterItsDurationBackWhereItWas) {
    BoardSandbox sandbox;
    GameObject* o = sandbox.world().CreateObject("Shaken");
    o->transform().SetLocalPosition(Vector3(5, 6, 7));
    ObjectShake::AddShake(o, 20, 0.5f);
    sandbox.Step(3);
    EXPECT_NE(o->transform().localPosition(), Vector3(5, 6, 7));
    // A second shake meanwhile restarts from the recorded position, not the shaken one.
    ObjectShake::AddShake(o, 20, 0.5f);
    // Both calls act on one component, which must keep the resting place from the first call. Had
    // the second call recorded the displaced position, the object would end the shake away from
    // (5, 6, 7).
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
    // Zero and negative durations, then zero and negative intensities. Only the first entry names
    // its type: the list's element type is deduced from it, and the bare braces after it convert
    // to that pair of floats.
    for (auto [intensity, duration] : {std::pair{20.0f, 0.0f}, {20.0f, -1.0f}, {0.0f, 1.0f}, {-3.0f, 1.0f}}) {
        ObjectShake::AddShake(o, intensity, duration);
        sandbox.Step(2);
        EXPECT_EQ(o->GetComponent<ObjectShake>(), nullptr) << intensity << " " << duration;
        EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
    }
    // The same object is reused, so this also shows that the refused shakes left nothing behind
    // that blocks a later one.
    ObjectShake::AddShakeForever(o, 5);
    sandbox.StepSeconds(3);
    ASSERT_NE(o->GetComponent<ObjectShake>(), nullptr);
    ObjectShake::Stop(o);
    // No frame runs between Stop and these checks: the component has to be gone and the position
    // restored by the time the call returns.
    EXPECT_EQ(o->GetComponent<ObjectShake>(), nullptr);
    EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
}

TEST(Rays, TurnByTheTweenedDegrees) {
    BoardSandbox sandbox;
    GameObject* o = sandbox.world().CreateObject("Rays");
    o->AddComponent<RaysRotationScript>();
    o->SendMessage("raysRotationZ", 90.0f);
    // Rotating the x axis checks the direction as well as the angle: +90 degrees about z takes (1,
    // 0, 0) to (0, 1, 0), while a turn the other way would give y = -1.
    const Vector3 turned = o->transform().localRotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 1, 1e-5);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3);
}

}  // namespace
}  // namespace mz::test

namespace mz::test {
namespace {

// Builds the widget's hierarchy by hand: Reward holds Cont, which holds Parent for the item and
// Amount for the text. Members initialise in declaration order, so the sandbox must stay first and
// each object must follow the one it is created under.
class RewardWidget : public ::testing::Test {
protected:
    BoardSandbox sandbox;
    GameObject* root = sandbox.world().CreateObject("Reward");
    RewardContScript* widget = root->AddComponent<RewardContScript>();
    GameObject* cont = sandbox.world().CreateObject("Cont", root);
    GameObject* parent = sandbox.world().CreateObject("Parent", cont);
    GameObject* amountCont = sandbox.world().CreateObject("Amount", cont);
    SpriteText* amountText = amountCont->AddComponent<SpriteText>();

    RewardWidget() {
        GameData profile = GameData::Default();
        profile.isValid = true;
        // The starting balance that the granting test adds to.
        profile.coins = 10;
        GameManager::Instance().Init(std::move(profile), AllTournamentsData());
        widget->rewardCont = cont;
        widget->rewardParent = parent;
        widget->rewardAmountCont = amountCont;
        widget->rewardAmountText = amountText;
    }
    // Looks below Parent only, inactive sprites included, and returns the first one's sprite name.
    // The placeholder keeps an empty Parent from reaching front() and makes the failed comparison
    // readable.
    std::string ItemSprite() {
        auto sprites = parent->GetComponentsInChildren<SpriteBase>(true);
        return sprites.empty() ? std::string("<none>")
                               : sprites.front()->GetSpriteNameById(sprites.front()->spriteId());
    }
};

TEST_F(RewardWidget, APowerupHidesTheAmountAndTheNextCoinsShowItAgain) {
    // For a powerup the second argument picks the sprite, 4 giving "powerup4"; for coins and lives
    // it is the amount shown. The third becomes the container's scale, as the 0.5 below shows.
    widget->InitReward(Constants::REWARD_POWERUPS, 4, 1);
    EXPECT_FALSE(amountCont->activeSelf());
    EXPECT_EQ(ItemSprite(), "powerup4");
    widget->Hide();
    sandbox.Step();
    EXPECT_TRUE(parent->children().empty());
    EXPECT_FALSE(cont->activeSelf());
    widget->InitReward(Constants::REWARD_COINS, 50, 0.5f);
    EXPECT_TRUE(amountCont->activeSelf());
    EXPECT_EQ(amountText->Text(), "50");
    EXPECT_EQ(ItemSprite(), "currency_coins");
    EXPECT_FLOAT_EQ(cont->transform().localScale().x, 0.5f);
    widget->Hide();
    sandbox.Step();
    widget->InitReward(Constants::REWARD_LIVES, 2, 1);
    // Lives are written with a plus sign, coins as the bare number.
    EXPECT_EQ(amountText->Text(), "+2");
}

TEST_F(RewardWidget, ShowRewardGrantsEvenWhenHiddenBeforeItsAnimationEnds) {
    widget->ShowReward(Constants::REWARD_COINS, 25, true);
    widget->Hide();
    sandbox.StepSeconds(3);
    // 10 coins at the start plus 25 make 35. A grant lost through the early Hide would leave 10,
    // and one made twice would give 60.
    EXPECT_EQ(GameManager::Instance().Coins(), 35);
    EXPECT_FALSE(cont->activeSelf());
}

}  // namespace
}  // namespace mz::test
