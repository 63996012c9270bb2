// The window animators: motion times and end positions, the content's squash and its
// reset, the shared shadow's depth and cross-fade, side panels and the fader.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "animation/vEasing.h"
#include "engine/toolkit/Sprite.h"
#include "gui/GUIWindowAlpha.h"
#include "gui/GUIWindowBg.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/SidePanelCustomScript.h"
#include "gui/SidePanelScript.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

// Builds windows and panels by hand around one shared shadow, drives them with Show() and Hide(),
// and samples positions, scales and alpha as the clock is stepped. A window jumps when the
// argument is false and moves over time when it is true; the shadow fades in both cases. Most of
// the risk lies where two motions overlap, so many tests interrupt one call with another and then
// wait past the end of both. Smaller z is nearer the viewer, and a hidden window is parked at
// 10000, 10000 with its z kept.
constexpr float kVw = 1280, kVh = 2272;  // the 720 x 1280 test screen

class WindowAnimators : public test::MenuFixture {
protected:
    // Shared by all windows a test makes, so a window left shown also affects the shadow that the
    // next one sees.
    GUIWindowBg* shadow = nullptr;

    void SetUp() override {
        GameObject* bg = Make("WindowBg");
        GameObject* s1 = Make("Shadow1", bg);
        GameObject* s2 = Make("Shadow2", bg);
        for (GameObject* s : {s1, s2}) s->AddComponent<Sprite>();
        // The sprites are set before the shadow wakes.
        bg->SetActive(false);
        shadow = bg->AddComponent<GUIWindowBg>();
        shadow->bgSprite1 = s1->GetComponent<Sprite>();
        shadow->bgSprite2 = s2->GetComponent<Sprite>();
        bg->SetActive(true);
    }
    template <class W>
    W* MakeWindow(const std::string& name, float z) {
        // The z must be set before the component is added. The object is active, so the window
        // parks itself at once and keeps the z it finds; setting the position later would undo the
        // parking. The content and the shadow are filled in afterwards and must be there before
        // the first Show().
        GameObject* o = Make(name);
        o->transform().SetLocalPosition({0, 0, z});
        GameObject* cont = Make("Cont", o);
        auto* w = o->AddComponent<W>();
        w->windowCont = cont;
        w->windowBg = shadow;
        return w;
    }
    static Vector3 Pos(const Component* c) { return c->transform().localPosition(); }
    static Vector3 ContScale(const GUIWindow* w) { return w->windowCont->transform().localScale(); }
};

TEST_F(WindowAnimators, HorizontalWindowWaitsParkedAndEntersFromTheLeft) {
    auto* w = MakeWindow<GUIWindowHorizontal>("Dialog", -100);
    EXPECT_EQ(Pos(w), Vector3(10000, 10000, -100));
    // The window enters from 1.2 screen widths to the left, x = -1536, and leaves to the right, x
    // = 1536. Show and hide therefore have different outer positions, and neither is the parking
    // place.
    EXPECT_EQ(w->originalPositionShow, Vector3(-1.2f * kVw, 0, -100));
    EXPECT_EQ(w->hidePosition, Vector3(1.2f * kVw, 0, -100));
    w->Show(true);
    EXPECT_EQ(Pos(w), w->originalPositionShow) << "the first value is sent at once";
    // The squash ease starts at a fifth of its change.
    EXPECT_FLOAT_EQ(ContScale(w).x, 1.2f - 0.2f * 0.2f);
    EXPECT_FLOAT_EQ(ContScale(w).y, 0.8f + 0.2f * 0.2f);
}

// animationTime 0.3 s replaces both 0.7 s constants; 0 keeps them.
TEST_F(WindowAnimators, HorizontalMotionTakesAnimationTimeWhenSetElseTheConstants) {
    struct Case {
        float animationTime, expected;
    };
    for (const Case& c : {Case{0.3f, 0.3f}, Case{0.0f, 0.7f}}) {
        // The time in the name gives the two windows different names.
        auto* w = MakeWindow<GUIWindowHorizontal>("Dialog" + std::to_string(c.expected), -100);
        w->animationTime = c.animationTime;
        w->Show(true);
        StepSeconds(c.expected + 0.05f);
        EXPECT_EQ(Pos(w), w->finalPosition);
        w->Hide(true);
        // The two checks bracket the end of the hide: still moving 0.05 s before it and parked
        // 0.05 s after it. A window that ignored animationTime = 0.3 would still be on its way at
        // 0.35 s.
        StepSeconds(c.expected - 0.05f);
        EXPECT_NE(Pos(w), Vector3(10000, 10000, -100));
        StepSeconds(0.1f);
        EXPECT_EQ(Pos(w), Vector3(10000, 10000, -100)) << "parked at the end of the hide";
    }
}

TEST_F(WindowAnimators, HorizontalShowEndsWithTheContentAtExactlyUnitScale) {
    auto* w = MakeWindow<GUIWindowHorizontal>("Dialog", -100);
    w->Show(true);
    StepSeconds(0.8f);
    // The squash ease ends at 1.05 and not at 1, which alone would leave x at 1.2 - 0.2 * 1.05 =
    // 0.99. Exact equality therefore needs the reset that follows the motion.
    EXPECT_EQ(ContScale(w), Vector3(1, 1, 1));
}

TEST_F(WindowAnimators, VerticalShowKeepsTheScaleEasesOvershoot) {
    auto* w = MakeWindow<GUIWindowVertical>("Drop", -100);
    EXPECT_EQ(w->originalPositionShow, Vector3(0, 2272, -100)) << "just above the design canvas";
    w->Show(true);
    StepSeconds(0.8f);
    EXPECT_EQ(Pos(w), w->finalPosition);
    // 0.8 + 0.2 * 1.05 = 1.01: unlike the horizontal window, this one is not reset to 1 after its
    // show.
    EXPECT_NEAR(ContScale(w).y, 1.01f, 1e-4f);
}

TEST_F(WindowAnimators, VerticalWindowWithAnotherEaseGetsNoSquash) {
    auto* w = MakeWindow<GUIWindowVertical>("Drop", -100);
    // The choice of easeIn also governs the hide, which would otherwise stretch x, so both
    // directions are sampled in mid-motion.
    w->easeIn = vEasing::EaseType::easeOutSine;
    w->Show(true);
    StepSeconds(0.3f);
    EXPECT_EQ(ContScale(w), Vector3(1, 1, 1));
    StepSeconds(0.5f);
    w->Hide(true);
    StepSeconds(0.3f);
    EXPECT_EQ(ContScale(w), Vector3(1, 1, 1));
}

TEST_F(WindowAnimators, VerticalWindowFromBelowStartsUnderTheScreen) {
    GameObject* o = Make("Rise");
    o->transform().SetLocalPosition({0, 0, -50});
    // The start position is worked out when the component wakes, so moveFromTop has to be changed
    // while the object is inactive. From below the window starts 1.1 screen heights down, y =
    // -2499.2; from above it starts exactly one height up.
    o->SetActive(false);
    auto* w = o->AddComponent<GUIWindowVertical>();
    w->moveFromTop = false;
    o->SetActive(true);
    EXPECT_EQ(w->originalPositionShow, Vector3(0, -1.1f * kVh, -50));
}

// After an animated hide the content must not keep its 1.1 stretch into the next show.
TEST_F(WindowAnimators, ContentStartsUnstretchedAfterAnAnimatedHide) {
    auto* h = MakeWindow<GUIWindowHorizontal>("Dialog", -100);
    auto* v = MakeWindow<GUIWindowVertical>("Drop", -120);
    for (GUIWindow* w : std::initializer_list<GUIWindow*>{h, v}) {
        w->Show(true);
        StepSeconds(0.8f);
        w->Hide(true);
        StepSeconds(0.8f);
        // Checked twice: once parked, so the hide itself must clean up, and once after a jump,
        // which runs no ease that could hide a leftover stretch.
        EXPECT_EQ(ContScale(w).x, 1.0f) << w->gameObject().name() << " parked";
        w->Show(false);
        EXPECT_EQ(ContScale(w).x, 1.0f) << w->gameObject().name() << " shown without animation";
        // Closes this window before the loop opens the next one.
        w->Hide(false);
    }
}

// A show that starts while the animated hide is still stretching the content opens it
// unstretched, with or without animation.
TEST_F(WindowAnimators, ShowDuringAnAnimatedHideOpensTheContentUnstretched) {
    struct Case {
        bool vertical, animateShow;
        float hideFor;  // s of hide before the show
    };
    // clang-format off
    const Case cases[] = {
        {true, true, 0.3f}, {true, false, 0.3f}, {true, false, 0.65f},
        {false, true, 0.3f}, {false, false, 0.3f},
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Window" + std::to_string(n++);
        GUIWindow* w = c.vertical ? static_cast<GUIWindow*>(MakeWindow<GUIWindowVertical>(name, -100))
                                  : static_cast<GUIWindow*>(MakeWindow<GUIWindowHorizontal>(name, -100));
        w->Show(true);
        StepSeconds(0.8f);
        w->Hide(true);
        StepSeconds(c.hideFor);
        // Guards the test itself: without a visible stretch the later check would pass for
        // nothing. After 0.3 s of the hide, x is about 1.02.
        ASSERT_GT(ContScale(w).x, 1.01f) << name << ": the hide is stretching the content";
        w->Show(c.animateShow);
        StepSeconds(0.8f);
        // Only x is compared, because a vertical window's y properly rests at 1.01 after an
        // animated show.
        EXPECT_FLOAT_EQ(ContScale(w).x, 1.0f)
            << name << (c.vertical ? " vertical" : " horizontal") << (c.animateShow ? ", animated" : ", jump");
        // The old hide would have ended within the 0.8 s, so this also shows that it did not park
        // the window.
        EXPECT_EQ(Pos(w), Vector3(0, 0, -100)) << name << ": shown in place";
    }
}

// Frame by frame through a show and a hide: the window's position, its content's scale
// and the shadow's depth and alpha. The sine and quad eases are written out here; the two
// bounce curves are the easing's own (tested with the easing).
TEST_F(WindowAnimators, ShowAndHideFrameByFrame) {
    constexpr float kPi = 3.14159265f, kT = 0.7f;
    const auto inSine = [&](float u) { return 1 - std::cos(u * kPi / 2); };
    const auto outSine = [&](float u) { return std::sin(u * kPi / 2); };
    const auto bounce = [](float u) { return vEasing::GetEasedValue(u, vEasing::EaseType::easeOutBounceGUI); };
    const auto squash = [](float u) { return vEasing::GetEasedValue(u, vEasing::EaseType::easeOutBounceGUIScale); };
    // What one frame should look like; shadowZ is a world position, while position and scale are
    // local ones.
    struct Expect {
        Vector3 position, scale;
        bool shadowOn;
        float shadowZ, shadowAlpha;
    };
    struct Case {
        bool vertical;
        std::function<Expect(float)> show, hide;  // at u = t / 0.7 in [0, 1]
    };
    // The shadow's alpha follows the sine eases in both window kinds, even where the window itself
    // moves on a bounce or a quadratic curve.
    const Case cases[] = {
        {false,
         [&](float u) {
             return Expect{{-1.2f * kVw * (1 - bounce(u)), 0, -100},
                           {1.2f - 0.2f * squash(u), 0.8f + 0.2f * squash(u), 1},
                           true,
                           -10,
                           0.6f * outSine(u)};
         },
         [&](float u) {
             return Expect{
                 {1.2f * kVw * inSine(u), 0, -100}, {1 + 0.1f * inSine(u), 1, 1}, true, -10, 0.6f * (1 - outSine(u))};
         }},
        {true,
         [&](float u) {
             return Expect{
                 {0, kVh * (1 - bounce(u)), -100}, {1, 0.8f + 0.2f * squash(u), 1}, true, -10, 0.6f * outSine(u)};
         },
         [&](float u) {
             // Halfway through, at frame 22, u = 22 / 64 / 0.7 = 0.491, so y = 2272 * 0.241 = 548
             // and the content's x scale is 1.028. The y scale stays at the 1.01 the show left
             // behind.
             return Expect{{0, kVh * u * u, -100},
                           {1 + 0.1f * inSine(u), 0.8f + 0.2f * squash(1), 1},
                           true,
                           -10,
                           0.6f * (1 - outSine(u))};
         }},
    };
    // Frame 0 is compared before any step, so the first values must be in place when Show() or
    // Hide() returns. Frame 44 is the last one before the end.
    const int frames[] = {0, 1, 7, 16, 22, 29, 38, 44};  // of 1/64 s; the motion ends at 44.8
    for (const Case& c : cases) {
        const char* kind = c.vertical ? "vertical" : "horizontal";
        GUIWindow* w = c.vertical ? static_cast<GUIWindow*>(MakeWindow<GUIWindowVertical>(kind, -100))
                                  : static_cast<GUIWindow*>(MakeWindow<GUIWindowHorizontal>(kind, -100));
        // The hide runs on the window that the show has just opened and starts from the state it
        // left. By the end of the second phase the window is parked and the shadow off, which
        // gives the next kind a clean start.
        for (int phase = 0; phase < 2; ++phase) {
            const auto& expect = phase == 0 ? c.show : c.hide;
            if (phase == 0)
                w->Show(true);
            else
                w->Hide(true);
            int at = 0;
            for (int f : frames) {
                // The frame numbers count from the start of the phase, so only the difference to
                // the last sample is stepped.
                Step(f - at);
                at = f;
                const float u = static_cast<float>(f) * test::kFrame / kT;
                const Expect e = expect(u);
                const std::string where =
                    std::string(kind) + (phase ? " hide" : " show") + " frame " + std::to_string(f);
                const Vector3 p = Pos(w), sc = ContScale(w);
                EXPECT_NEAR(p.x, e.position.x, 0.05f) << where;
                EXPECT_NEAR(p.y, e.position.y, 0.05f) << where;
                // The depth must not change at all during a motion, hence no tolerance.
                EXPECT_EQ(p.z, e.position.z) << where;
                EXPECT_NEAR(sc.x, e.scale.x, 1e-4f) << where;
                EXPECT_NEAR(sc.y, e.scale.y, 1e-4f) << where;
                SpriteBase* s = shadow->FirstSprite();
                EXPECT_EQ(s->Enabled(), e.shadowOn) << where;
                EXPECT_EQ(s->transform().position().z, e.shadowZ) << where;
                EXPECT_NEAR(s->Alpha(), e.shadowAlpha, 1e-4f) << where;
            }
            Step(2);  // past the end, and the show's one-step scale reset
            if (phase == 0) {
                EXPECT_EQ(Pos(w), Vector3(0, 0, -100)) << kind;
                EXPECT_NEAR(ContScale(w).y, c.vertical ? 0.8f + 0.2f * squash(1) : 1.0f, 1e-6f) << kind;
                EXPECT_NEAR(shadow->FirstSprite()->Alpha(), 0.6f, 1e-6f) << kind;
            } else {
                EXPECT_EQ(Pos(w), Vector3(10000, 10000, -100)) << kind << " parked";
                EXPECT_EQ(ContScale(w).x, 1.0f) << kind;
                EXPECT_FALSE(shadow->FirstSprite()->Enabled()) << kind << ": the shadow is off";
            }
        }
    }
}

// A jump without animation stops the motion running the other way.
TEST_F(WindowAnimators, JumpWithoutAnimationIsNotUndoneByTheRunningMotion) {
    auto* w = MakeWindow<GUIWindowHorizontal>("Dialog", -100);
    w->Show(true);
    StepSeconds(0.2f);
    w->Hide(false);
    // Longer than the 0.7 s motion, so a show that was still running would have brought the window
    // back by now.
    StepSeconds(1.0f);
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(Pos(w), Vector3(10000, 10000, -100));
    // A hide of a window that is already hidden must be harmless. After it, a show and a hide are
    // both cut short, and the final jump has to win over the two of them.
    w->Hide(false);
    w->Show(true);
    StepSeconds(0.1f);
    w->Hide(true);
    StepSeconds(0.1f);
    w->Show(false);
    StepSeconds(1.0f);
    EXPECT_EQ(Pos(w), w->finalPosition);
    EXPECT_EQ(ContScale(w), Vector3(1, 1, 1));
}

TEST_F(WindowAnimators, ShadowSitsBehindTheFrontmostWindowAndCrossFades) {
    auto* back = MakeWindow<GUIWindowHorizontal>("Back", -100);
    auto* front = MakeWindow<GUIWindowHorizontal>("Front", -200);
    back->Show(false);
    EXPECT_EQ(shadow->windowZs(), std::vector<float>{-100});
    SpriteBase* first = shadow->FirstSprite();
    // The shadow lies 90 behind the window it belongs to: -100 + 90 = -10, and below -200 + 90 =
    // -110.
    EXPECT_EQ(first->transform().position().z, -10);
    EXPECT_TRUE(first->Enabled());
    // The window jumped into place, but its shadow still fades in from 0.
    EXPECT_EQ(first->Alpha(), 0.0f);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(first->Alpha(), 0.6f);

    front->Show(false);
    // The list is ordered with the frontmost window first, whatever the order of the shows.
    EXPECT_EQ(shadow->windowZs(), (std::vector<float>{-200, -100}));
    SpriteBase* nowFirst = shadow->FirstSprite();
    ASSERT_NE(nowFirst, first) << "the other copy takes the front";
    EXPECT_EQ(nowFirst->transform().position().z, -110);
    EXPECT_TRUE(first->Enabled());
    // Frame by frame the two together stay as dark as one at 0.6.
    for (int f = 0; f < 40; ++f) {
        Step();
        const float a1 = nowFirst->Alpha(), a2 = first->Alpha();
        // Two layers let through (1 - a1) * (1 - a2) of the light, and that product must stay 0.4.
        // With a1 = 0.2 the old copy needs a2 = 0.5, since 0.8 * 0.5 = 0.4; two plain linear fades
        // would visibly change the darkness on the way.
        EXPECT_NEAR(1 - (1 - a1) * (1 - a2), 0.6f, 1e-4f) << "frame " << f;
    }
    // The 40 frames above cover 0.625 s, inside the fade; this carries it past its end.
    StepSeconds(0.2f);
    EXPECT_FALSE(first->Enabled()) << "the old copy goes at the end";

    front->Hide(false);
    EXPECT_EQ(shadow->windowZs(), std::vector<float>{-100});
    // The front sprite moves to the remaining window at once, while the fade takes its time.
    EXPECT_EQ(shadow->FirstSprite()->transform().position().z, -10);
    StepSeconds(0.8f);
    back->Hide(false);
    // The list is empty immediately, but the sprite is switched off only when the fade-out is
    // done.
    EXPECT_TRUE(shadow->windowZs().empty());
    StepSeconds(0.8f);
    EXPECT_FALSE(shadow->FirstSprite()->Enabled());
    EXPECT_EQ(shadow->FirstSprite()->Alpha(), 0.0f);
}

TEST_F(WindowAnimators, TwoWindowsAtOneDepthAreTwoEntriesOfTheShadowList) {
    auto* a = MakeWindow<GUIWindowHorizontal>("A", -100);
    auto* b = MakeWindow<GUIWindowHorizontal>("B", -100);
    a->Show(false);
    b->Show(false);
    EXPECT_EQ(shadow->windowZs(), (std::vector<float>{-100, -100}));
    a->Hide(false);
    // Hiding one window removes a single entry, not every entry of that depth; otherwise B would
    // lose its shadow while still shown.
    EXPECT_EQ(shadow->windowZs(), std::vector<float>{-100});
}

// A scene may set the shadow's strength to 1: the cross-fade must not divide by zero.
TEST_F(WindowAnimators, CrossFadeAtFullStrengthStaysDefined) {
    // Holding the combined darkness means a2 = 1 - (1 - strength) / (1 - a1). At strength 1 that
    // becomes 0 / 0 once a1 reaches 1, so the last value of the loop is the critical one.
    shadow->enabledAlphaShadow = 1;
    for (float v : {0.0f, 0.5f, 0.999f, 1.0f}) {
        shadow->vtuShadowAlpha(v);
        const float a2 = shadow->SecondSprite()->Alpha();
        EXPECT_FALSE(std::isnan(a2)) << v;
        EXPECT_GE(a2, 0.0f);
        EXPECT_LE(a2, 1.0f);
    }
    shadow->vtuShadowAlpha(1.0f);
    // At the end of the fade the old copy has to be gone completely, not just within range.
    EXPECT_EQ(shadow->SecondSprite()->Alpha(), 0.0f);
}

// A side panel whose motion is a subclass's: it records what reaches its hooks.
class RecordingPanel : public ComponentOf<RecordingPanel, SidePanelCustomScript> {
public:
    // Holds the hook calls in the order they arrived; a test clears it between steps.
    std::vector<std::string> calls;

protected:
    void onHandleEvent(const WindowEvent& e) override {
        // Notes isShown at the moment of the call, which reveals whether the verb had already
        // taken effect when the hook ran.
        calls.push_back("event " + e.name + "/" + e.action + (isShown ? " (shown)" : " (hidden)"));
    }
    void onShow(bool animate) override { calls.push_back(animate ? "show animated" : "show"); }
    void onHide(bool animate) override { calls.push_back(animate ? "hide animated" : "hide"); }
};

class SidePanels : public test::MenuFixture {
protected:
    SidePanelScript* MakePanel(ScreenPosition at, float height) {
        GameObject* o = Make("Bar");
        // The panel places itself when it wakes, from its position and height, so both are set
        // while the object is inactive.
        o->SetActive(false);
        auto* p = o->AddComponent<SidePanelScript>();
        p->position = at;
        p->height = height;
        o->SetActive(true);
        return p;
    }
};

TEST_F(SidePanels, StartShownAtTheAnchorAndHideBeyondTheEdge) {
    // clang-format off
    struct Case { ScreenPosition at; Vector3 shown, hidden; };
    // x is half of 1280. A hidden panel lies its own height beyond the edge: 0 + 300 at the top,
    // -2272 - 300 = -2572 at the bottom.
    const Case cases[] = {
        {ScreenPosition::TopHalf, {640, 0, 0}, {640, 300, 0}},
        {ScreenPosition::BottomHalf, {640, -2272, 0}, {640, -2572, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* p = MakePanel(c.at, 300);
        EXPECT_TRUE(p->IsShown());
        EXPECT_EQ(p->transform().localPosition(), c.shown);
        // originalPositionShow is where a show starts, which is the hidden place.
        EXPECT_EQ(p->originalPositionShow, c.hidden);
    }
}

TEST_F(SidePanels, HiddenWithoutAnimationThenShownSlidesInFromHidden) {
    auto* p = MakePanel(ScreenPosition::BottomHalf, 300);
    p->Hide(false);
    EXPECT_EQ(p->transform().localPosition(), p->originalPositionShow);
    p->Show(true);
    // An animated show must not jump: right after the call the panel is still at its hidden place.
    EXPECT_EQ(p->transform().localPosition(), p->originalPositionShow);
    StepSeconds(0.25f);
    EXPECT_GT(p->transform().localPosition().y, -2572.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(p->transform().localPosition(), p->finalPosition);
}

// The panel ends where its flag says, whichever way the last slide ran.
TEST_F(SidePanels, SnapStopsTheSlideRunningTheOtherWay) {
    auto* p = MakePanel(ScreenPosition::TopHalf, 300);
    p->Hide(true);
    StepSeconds(0.1f);
    p->Show(false);
    // Long enough for the interrupted slide to have finished, so a slide still alive would show up
    // in the position.
    StepSeconds(0.6f);
    EXPECT_TRUE(p->IsShown());
    EXPECT_EQ(p->transform().localPosition(), p->finalPosition);
    // Two opposite slides start in the same frame. The panel is then snapped to hidden twice,
    // first over a running hide and later over a running show.
    p->Show(true);
    p->Hide(true);
    StepSeconds(0.1f);
    p->Hide(false);
    p->Show(true);
    StepSeconds(0.1f);
    p->Hide(false);
    StepSeconds(0.6f);
    EXPECT_EQ(p->transform().localPosition(), p->originalPositionShow);
}

TEST_F(SidePanels, FaderShowsAtFourTenthsAndSwitchesOffAfterItsFade) {
    GameObject* o = Make("Fader");
    o->SetActive(false);
    auto* sprite = o->AddComponent<Sprite>();
    auto* f = o->AddComponent<GUIWindowAlpha>();
    o->SetActive(true);
    // The fader switches its sprite off on waking, so nothing is dimmed before the first show.
    EXPECT_FALSE(sprite->Enabled());
    f->Show(true);
    EXPECT_TRUE(sprite->Enabled());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.4f);
    f->Hide(true);
    StepSeconds(0.2f);
    f->Show(false);
    StepSeconds(0.6f);
    EXPECT_TRUE(sprite->Enabled()) << "the hide's fade must not switch it off afterwards";
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.4f);
}

// The custom panel's contract: animated calls that change nothing stay away from the hooks,
// calls without animation always reach them, and every event it hears, whoever it is for,
// reaches onHandleEvent after the verb has been handled.
TEST_F(SidePanels, CustomPanelHandsShowsHidesAndEveryEventToItsHooks) {
    GameObject* o = Make("Custom");
    o->SetActive(false);
    auto* panel = o->AddComponent<RecordingPanel>();
    panel->position = ScreenPosition::BottomHalf;
    o->SetActive(true);
    EXPECT_EQ(o->transform().localPosition(), Vector3(640, -2272, 0)) << "placed at its anchor";
    EXPECT_FALSE(panel->IsShown()) << "a custom panel starts hidden";

    // Inside this test the name hides the fixture's Step() method. No frames are needed here,
    // because Trigger() has the event handled before it returns.
    struct Step {
        const char* name;
        const char* verb;
        bool animate;
        std::vector<std::string> calls;
        bool shown;
    };
    // clang-format off
    const Step steps[] = {
        {"Custom", "Hide", true, {"event Custom/Hide (hidden)"}, false},
        {"Custom", "Show", true, {"show animated", "event Custom/Show (shown)"}, true},
        {"Custom", "Show", true, {"event Custom/Show (shown)"}, true},
        {"Custom", "Show", false, {"show", "event Custom/Show (shown)"}, true},
        {"Custom", "Hide", false, {"hide", "event Custom/Hide (hidden)"}, false},
        {"Custom", "Hide", false, {"hide", "event Custom/Hide (hidden)"}, false},
        {"Other", "Show", true, {"event Other/Show (hidden)"}, false},
        {"Custom", "Refresh", true, {"event Custom/Refresh (hidden)"}, false},
        {"Custom", "Show", true, {"show animated", "event Custom/Show (shown)"}, true},
        {"Custom", "Hide", true, {"hide animated", "event Custom/Hide (hidden)"}, false},
    };
    // clang-format on
    int n = 0;
    // The panel's state carries over from row to row, so the order of the rows matters: the same
    // animated Show reaches onShow in the second row and not in the third, where the panel is
    // already shown.
    for (const Step& st : steps) {
        panel->calls.clear();
        Trigger(WindowEvent(st.name, st.verb, st.animate));
        EXPECT_EQ(panel->calls, st.calls) << "step " << n;
        EXPECT_EQ(panel->IsShown(), st.shown) << "step " << n;
        ++n;
    }
    // Starts as true so that a question nobody answers fails the check; the last row left the
    // panel hidden, so the answer must be false.
    bool answer = true;
    Trigger(WindowEvent("Custom", "IsShown", [&](std::any v) { answer = std::any_cast<bool>(v); }));
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace mz
