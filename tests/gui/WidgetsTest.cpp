// The small menu widgets: counting texts, the shake-driven bubbles, the gift icon and
// arrow loops, and word wrapping of texts.

#include <gtest/gtest.h>

#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteText.h"
#include "gui/AnimateTextNumber.h"
#include "gui/GUIArrowScript.h"
#include "gui/GiftIconAnimator.h"
#include "gui/SideBubbles.h"
#include "gui/TextWrap.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

// Puts each widget on a bare object, steps the clock and compares its text, scale, angle or
// emission rate at chosen times. The expected values fix the widgets' timing and rounding as much
// as their end states. Word wrapping is a pure function and is tested without the fixture.
class Widgets : public test::MenuFixture {};

TEST_F(Widgets, TextNumberCountsToTheTargetAndDoesNothingWhenThere) {
    GameObject* o = Make("Score");
    auto* text = o->AddComponent<SpriteText>();
    text->SetText("1,200");
    AnimateTextNumber::Start(text, 1200, 1);
    EXPECT_EQ(o->GetComponent<AnimateTextNumber>(), nullptr) << "already shows the value";
    // The count starts from the number already in the text, so the separator in "1,200" has to be
    // understood. Half of the 1 s gives 1200 + 0.5 * 1000 = 1700.
    AnimateTextNumber::Start(text, 2200, 1);
    ASSERT_NE(o->GetComponent<AnimateTextNumber>(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(text->Text(), "1,700");
    // Now 1.1 s have passed: the count must stop at its target and not run on.
    StepSeconds(0.6f);
    EXPECT_EQ(text->Text(), "2,200");
    // Halves go to the even neighbour.
    o->GetComponent<AnimateTextNumber>()->updateText(2.5f);
    EXPECT_EQ(text->Text(), "2");
    o->GetComponent<AnimateTextNumber>()->updateText(3.5f);
    EXPECT_EQ(text->Text(), "4");
}

TEST_F(Widgets, BubblesFollowTheShake) {
    // clang-format off
    struct Case { float g; float rate; };
    // The rate grows linearly from 0 at 0.3 to 250 at 5 and is held at both ends: (2.65 - 0.3) /
    // 4.7 * 250 = 125.
    const Case cases[] = {{2.65f, 125}, {0.29f, 0}, {0.3f, 0}, {5, 250}, {9, 250}};
    // clang-format on
    for (const Case& c : cases) EXPECT_NEAR(SideBubbles::RateFor(c.g), c.rate, 1e-3f) << c.g;

    GameObject* o = Make("SideBubbles");
    // Kept inactive until ps is set, so that the component does not wake without it.
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    auto* bubbles = o->AddComponent<SideBubbles>();
    bubbles->ps = ps;
    o->SetActive(true);
    Step(2);
    EXPECT_EQ(ps->emissionRate, 0.0f) << "no sensors on the desktop";
    gui.motion->user = {0, 2.65f, 0};
    Step();
    EXPECT_NEAR(ps->emissionRate, 125, 1e-3f);
    gui.motion->user = {0, 0, 0};
    // With no user acceleration the raw reading is used, less 1 for gravity: 3.65 - 1 = 2.65, the
    // same rate as before.
    gui.motion->raw = {0, 0, 3.65f};  // gravity still in it
    Step();
    EXPECT_NEAR(ps->emissionRate, 125, 1e-3f);
}

TEST_F(Widgets, GiftIconPulsesAndWigglesUntilStopped) {
    GameObject* gift = Make("Gift");
    GiftIconAnimator::Animate(gift);
    Step();
    EXPECT_NEAR(gift->transform().localScale().x, 0.97f, 1e-3f);
    StepSeconds(1.0f);
    EXPECT_NEAR(gift->transform().localScale().x, 1.03f, 1e-2f);
    StepSeconds(2.05f);  // the wiggle starts after 3 s
    EXPECT_GT(std::fabs(gift->transform().localEulerAngles().z), 0.1f);
    GiftIconAnimator::Stop(gift);
    const Vector3 kept = gift->transform().localScale();
    StepSeconds(1.0f);
    // Exact equality: stopping freezes the scale where it is and does not return it to 1.
    EXPECT_EQ(gift->transform().localScale(), kept);
}

TEST_F(Widgets, ArrowBreathesBetweenWideAndTall) {
    GameObject* arrow = Make("Arrow");
    arrow->AddComponent<GUIArrowScript>();
    Step();
    EXPECT_NEAR(arrow->transform().localScale().x, 1.05f, 1e-3f);
    StepSeconds(1.0f);
    EXPECT_NEAR(arrow->transform().localScale().x, 0.95f, 1e-2f);
    EXPECT_NEAR(arrow->transform().localScale().y, 1.05f, 1e-2f);
    // A swing of 1 s each way would be narrow again at 3 s; the arrow has to be wide, so its loop
    // is not that simple.
    StepSeconds(2.0f);
    EXPECT_NEAR(arrow->transform().localScale().x, 1.05f, 1e-2f);
}

TEST(TextWrap, BreaksAtSpacesWithinTheLimit) {
    // clang-format off
    struct Case { const char* text; int max; const char* wrapped; };
    // The limit counts the spaces: "Would you" has 9 characters and " mind" would make 14, so the
    // line breaks at 12. A word longer than the limit stays whole, 0 means no limit, and runs of
    // spaces shrink to one.
    const Case cases[] = {
        {"Would you mind taking a moment to rate", 12, "Would you\nmind taking\na moment to\nrate"},
        {"short", 12, "short"},
        {"averyveryverylongword fits", 8, "averyveryverylongword\nfits"},
        {"keeps\nits breaks", 20, "keeps\nits breaks"},
        {"no limit at all", 0, "no limit at all"},
        {"  spaces   collapse ", 30, "spaces collapse"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(TextWrap::Wrap(c.text, c.max), c.wrapped) << c.text;
}

}  // namespace
}  // namespace mz
