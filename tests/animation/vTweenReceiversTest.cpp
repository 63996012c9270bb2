// The tween's sprite, text, particle and pool receivers.

#include <gtest/gtest.h>

#include "animation/vTween.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/ObjectPool.h"
#include "foundation/T.h"
#include "tests/animation/AnimationTestSupport.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using E = vEasing::EaseType;

class vTweenSpriteReceivers : public test::WorldFixture {
protected:
    GameObject* obj = test::MakeSprite("sprite", nullptr);
    SpriteBase* sprite = obj->GetComponent<SpriteBase>();

    // A long, idle tween whose built-in receivers answer the message.
    void Send(const std::string& name, const MessageArg& value = {}) {
        // The receivers come with the tween component, so the object needs one before it can
        // answer. A thousand seconds keep it from completing during a test. Every Send adds
        // another tween, so after a second call two of them answer the same message.
        vTween::AddTween(obj, vTweenParams::BuildF(0, 0, 1000, E::linear, ""));
        obj->SendMessage(name, value);
    }
};

TEST_F(vTweenSpriteReceivers, SpriteAlphaKeepsTheColour) {
    sprite->SetColor({1, 0, 0, 1});
    Send("vtuSpriteAlpha", 0.5f);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.5f));
    // This message carries no value and sets the alpha to full. Red has to survive both changes.
    Send("vtcSpriteAlpha1");
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 1));
}

TEST_F(vTweenSpriteReceivers, SpriteColorTweenColoursTheSpriteFrameByFrame) {
    // The start colour is applied inside AddTween, before any frame passes. Half of the 0.5 s then
    // gives 0.5 in each channel.
    vTween::AddTween(obj, vTweenParams::BuildC({0, 0, 0, 1}, {1, 1, 1, 1}, 0.5f, E::linear, "vtuSpriteColor"));
    EXPECT_EQ(sprite->color(), Color(0, 0, 0, 1));
    world.Step(0.25f);
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 0.5f, 1));
    world.Step(0.25f);
    EXPECT_EQ(sprite->color(), Color(1, 1, 1, 1));
}

TEST_F(vTweenSpriteReceivers, SpriteHideSwitchesOffRendererAndCollider) {
    auto* collider = obj->AddComponent<BoxCollider>();
    // The collider is handed to the sprite before the message is sent. Hiding switches off these
    // two components and leaves the object itself active.
    sprite->SetBoxCollider(collider);
    Send("vtcSpriteHide");
    EXPECT_FALSE(obj->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(vTweenSpriteReceivers, SpriteReceiversWithoutASpriteDoNothing) {
    GameObject* bare = world.CreateObject("bare");
    // Covers the update message as well as the completion message on an object without a sprite.
    // The tween still has to complete and remove itself, and no renderer may be created along the
    // way.
    vTween::AddTween(bare, vTweenParams::BuildF(0, 1, 1, E::linear, "vtuSpriteAlpha", "vtcSpriteHide"));
    world.Step(1);
    EXPECT_TRUE(bare->GetComponents<vTween>().empty());
    EXPECT_EQ(bare->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(vTweenSpriteReceivers, SpriteLookupIsRedoneAfterTheSpriteIsDestroyed) {
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1, E::linear, "vtuSpriteAlpha"));
    // The tween sent its start value to this sprite already, so a remembered pointer would now
    // dangle. From here on the fixture's own sprite pointer must not be used either.
    world.DestroyImmediate(sprite);
    auto* second = obj->AddComponent<Sprite>();
    second->SetCollection(test::AnimAtlas());
    world.Step(0.5f);
    EXPECT_EQ(second->Alpha(), 0.5f);
}

// The list of sprites is gathered when the first message arrives, which is during AddTween, and is
// not refreshed. "hidden" is inactive at that moment and "late" does not exist yet, so both keep
// an alpha of 1 while the others reach 0.5.
TEST_F(vTweenSpriteReceivers, ChildrenSpriteAlphaTakesTheActiveSpritesOnceAtTheFirstMessage) {
    GameObject* child = test::MakeSprite("child", obj);
    GameObject* hidden = test::MakeSprite("hidden", obj);
    hidden->SetActive(false);
    vTween::AddTween(obj, vTweenParams::BuildF(0, 1, 1, E::linear, "vtuChildrenSpriteAlpha"));
    GameObject* late = test::MakeSprite("late", obj);  // after the first message: never faded
    world.Step(0.5f);
    EXPECT_EQ(sprite->Alpha(), 0.5f);
    EXPECT_EQ(child->GetComponent<SpriteBase>()->Alpha(), 0.5f);
    EXPECT_EQ(hidden->GetComponent<SpriteBase>()->Alpha(), 1.0f);
    EXPECT_EQ(late->GetComponent<SpriteBase>()->Alpha(), 1.0f);
}

TEST_F(vTweenSpriteReceivers, ClippedSpriteClippingKeepsTheCorner) {
    GameObject* o = world.CreateObject("clipped");
    auto* clipped = o->AddComponent<ClippedSprite>();
    clipped->SetCollection(test::AnimAtlas());
    // A corner other than zero is needed to see that the tween writes only width and height:
    // (0.25, 0.5) stays while the size goes from 1 by 1 to 0.5 by 0.25.
    clipped->SetClipRect({0.25f, 0.5f, 1, 1});
    vTween::AddTween(o, vTweenParams::Build2({0, 0}, {0.5f, 0.25f}, 1, E::linear, "vtuClippedSpriteClipping"));
    world.Step(1);
    EXPECT_EQ(clipped->clipRect(), (Rect{0.25f, 0.5f, 0.5f, 0.25f}));
}

TEST_F(vTweenSpriteReceivers, ParticleSystemAlphaKeepsTheStartColour) {
    GameObject* o = world.CreateObject("particles");
    auto* ps = o->AddComponent<ParticleSystem>();
    // Pure green shows that only the alpha is replaced. After a quarter of the fade from 1 to 0 it
    // is 0.75.
    ps->startColor = {0, 1, 0, 1};
    vTween::AddTween(o, vTweenParams::BuildF(1, 0, 1, E::linear, "vtuParticleSystemAlpha"));
    world.Step(0.25f);
    EXPECT_EQ(ps->startColor, Color(0, 1, 0, 0.75f));
}

// --- text receivers ------------------------------------------------------------------

struct TextCase {
    const char* receiver;
    int value;
    std::string expected;
};

// The world fixture is a test class already, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class vTweenTextReceivers : public test::WorldFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(vTweenTextReceivers, ShowTheNumberInTheReceiversFormat) {
    GameObject* o = world.CreateObject("text");
    auto* text = o->AddComponent<SpriteText>();
    // Two characters are too few for every case, the shortest being "42 %" with four, so the
    // receiver has to raise the limit or the text would not fit.
    text->SetMaxChars(2);
    const TextCase& c = GetParam();
    // The tween runs for exactly one step, so the text is read at the end value and not at a
    // number on the way.
    vTween::AddTween(o, vTweenParams::BuildI(0, c.value, 0.5f, E::linear, c.receiver));
    world.Step(0.5f);
    EXPECT_EQ(text->Text(), c.expected);
    EXPECT_GE(text->maxChars(), static_cast<int>(c.expected.size()));  // the capacity grows
}

// The first two expectations call the formatting functions themselves, so these rows check which
// format a receiver picks and not how it looks. The other two are spelled out; the negative number
// shows that the sign is kept and no separators are added.
INSTANTIATE_TEST_SUITE_P(Formats, vTweenTextReceivers,
                         ::testing::Values(TextCase{"vtuTextMeshText", 1234567, T::FormatNumber(1234567)},
                                           TextCase{"vtuTextMeshTextShort", 1234567, T::FormatNumberShort(1234567)},
                                           TextCase{"vtuTextMeshTextPercent", 42, "42 %"},
                                           TextCase{"vtuTextMeshTextNoFormat", -1234567, "-1234567"}));

TEST(vTweenTextAlpha, FadesTheTextKeepingItsColour) {
    World world{WorldOptions{.steppedClock = true}};
    GameObject* o = world.CreateObject("text");
    auto* text = o->AddComponent<SpriteText>();
    text->SetColor({0, 0, 1, 1});
    vTween::AddTween(o, vTweenParams::BuildF(1, 0, 1, E::linear, "vtuTextAlpha"));
    // Three quarters of the way from 1 to 0 leaves an alpha of 0.25, and the blue has to stay.
    world.Step(0.75f);
    EXPECT_EQ(text->color(), Color(0, 0, 1, 0.25f));
}

// --- the pool ------------------------------------------------------------------------

class vTweenPoolReceiver : public test::WorldFixture {
protected:
    test::TempAssets assets;
    // The template has to exist before the test body asks the pool for it. The name "Effects/Pop"
    // corresponds to the path below "templates", without the extension.
    void SetUp() override { assets.Write("templates/Effects/Pop.json", R"({"name": "Pop"})"); }
};

// Both tweens end in the same step and both ask for the object to be reclaimed. The first one to
// complete returns it and stops the other, whose callback therefore stays uncalled.
TEST_F(vTweenPoolReceiver, ReclaimReturnsTheObjectOnceEvenWithSeveralTweens) {
    GameObject* pop = ObjectPool::Instance()->GetObject("Effects/Pop");
    ASSERT_NE(pop, nullptr);
    int callbacks = 0;
    vTween::AddTween(pop, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "vtuLocalScale", "vtcOPReclaim"));
    vTween::AddTween(pop, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "vtuSpriteAlpha", "vtcOPReclaim", false,
                                               [&] { ++callbacks; }));
    world.Step(0.25f);
    EXPECT_TRUE(pop->GetComponents<vTween>().empty());
    EXPECT_FALSE(pop->activeSelf());
    EXPECT_EQ(callbacks, 0);  // reclaiming stopped the second tween too
    const auto tmpl = Template::Load("Effects/Pop");
    // An idle count of 2 would mean that the same instance was returned twice, and the pool could
    // then hand it to two users at once.
    EXPECT_EQ(ObjectPool::Instance()->IdleCount(*tmpl), 1);
    // The instance comes back as the next one handed out.
    EXPECT_EQ(ObjectPool::Instance()->GetObject("Effects/Pop"), pop);
}

}  // namespace
}  // namespace mz
