// The window protocol: open-window bookkeeping, the back key, the verbs of the dialog
// animators and their hide callbacks.

#include <gtest/gtest.h>

#include "data/GameUtils.h"
#include "engine/toolkit/UIItem.h"
#include "gui/GUIContainer.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

// Opens and closes hand-built windows, both by direct calls and by WindowEvents on the bus, then
// checks which stay shown and how many count as open. Each test picks a window's depth and whether
// its close button is bound, the two things the topmost-window search depends on. Tests that press
// the back key add the root first, since it turns the key into a close or a pause; others call the
// static close themselves. Key presses and queued events take effect only when a frame is stepped.
class GUIWindowTest : public test::MenuFixture {
protected:
    // A Horizontal window at local z with a close button bound to its WindowClose.
    GUIWindowHorizontal* MakeWindow(const std::string& name, float z, bool bindClose = true) {
        GameObject* o = Make(name);
        o->transform().SetLocalPosition({0, 0, z});
        auto* w = o->AddComponent<GUIWindowHorizontal>();
        GameObject* button = Make("CloseButton", o);
        auto* item = button->AddComponent<UIItem>();
        // Left unbound, the button still exists but has nothing to call, which is the case the
        // back key has to pass over.
        if (bindClose) item->SetMethod(UIItemEvent::Click, "WindowClose", o);
        w->closeButton = item;
        return w;
    }
    GUIContainer* MakeRoot() {
        GameObject* o = Make("GUIContainer");
        return o->AddComponent<GUIContainer>();
    }
    // Down in the next frame, up in the one after.
    void PressBack() {
        world.input().QueueKeyDown(KeyCode::Escape);
        world.input().QueueKeyUp(KeyCode::Escape);
    }
};

TEST_F(GUIWindowTest, BackKeyClosesTheNearerOfTwoWindowsFirst) {
    MakeRoot();
    auto* far = MakeWindow("Far", -100);
    // Lower z is nearer, so -200 goes before -100.
    auto* near = MakeWindow("Near", -200);
    Trigger(WindowEvent("Far", "Show", false));
    Trigger(WindowEvent("Near", "Show", false));
    StepSeconds(0.6f);  // the root ignores the key for its first half second
    PressBack();
    Step();
    EXPECT_FALSE(near->IsShown());
    EXPECT_TRUE(far->IsShown());
    // Closes are at least half a second apart; without this wait the second press would be
    // ignored.
    StepSeconds(0.6f);
    PressBack();
    Step();
    EXPECT_FALSE(far->IsShown());
}

TEST_F(GUIWindowTest, WindowAtZeroOrBehindIsNeverClosedByTheBackKey) {
    for (float z : {0.0f, 50.0f}) {
        // The open-window set is static and the previous round's window is still shown, so it is
        // dropped before the next depth is tried.
        GUIWindow::ResetForTesting();
        auto* w = MakeWindow("Behind" + std::to_string(static_cast<int>(z)), z);
        w->Show(false);
        EXPECT_FALSE(GUIWindow::CloseTopmostWindow()) << "z " << z;
        EXPECT_TRUE(w->IsShown());
    }
}

TEST_F(GUIWindowTest, BackKeyHeldEveryFrameClosesAtMostOneWindowPerHalfSecond) {
    MakeRoot();
    std::vector<GUIWindowHorizontal*> ws;
    for (int i = 0; i < 4; ++i) {
        // Depths run -100, -110, -120, -130, so there is one nearest window at each close.
        ws.push_back(MakeWindow("W" + std::to_string(i), -100.0f - 10.0f * static_cast<float>(i)));
        ws.back()->Show(false);
    }
    StepSeconds(0.6f);
    auto shown = [&] {
        int n = 0;
        for (auto* w : ws) n += w->IsShown() ? 1 : 0;
        return n;
    };
    // One second of presses in every frame: at most 0.5 s plus a frame between closes.
    for (int f = 0; f < 64; ++f) {
        PressBack();
        Step();
    }
    // The first press closes a window at once, as the 0.6 s wait is over, and another follows
    // about half a second later. A third would need more than the one second pressed, so two of
    // four remain.
    EXPECT_EQ(shown(), 2);
}

TEST_F(GUIWindowTest, BackKeyPausesOnlyARunningGameWithNothingOpen) {
    MakeRoot();
    StepSeconds(0.6f);
    PressBack();
    Step();
    EXPECT_TRUE(gui.board->sent.empty()) << "in the menu the key does nothing";

    GameUtils::SetGameActive(true);
    // Waits again so that the half-second limit cannot swallow this press.
    StepSeconds(0.6f);
    PressBack();
    Step();
    ASSERT_EQ(gui.board->sent.size(), 1u);
    EXPECT_EQ(gui.board->sent[0], (test::FakeBoard::Sent{"GamePaused", 0, true}));

    // With a window open the window closes instead.
    auto* w = MakeWindow("Open", -100);
    w->Show(false);
    StepSeconds(0.6f);
    PressBack();
    Step();
    EXPECT_FALSE(w->IsShown());
    // The game is still active here, so an unchanged count shows that closing a window uses up the
    // press.
    EXPECT_EQ(gui.board->sent.size(), 1u);
}

TEST_F(GUIWindowTest, WindowWithoutAUsableCloseButtonFallsThroughToThePause) {
    auto* w = MakeWindow("NoBinding", -100, false);
    w->Show(false);
    // The depth of -100 would qualify; only the missing binding makes this false, which tells the
    // caller that the key is still unused.
    EXPECT_FALSE(GUIWindow::CloseTopmostWindow());
    EXPECT_TRUE(w->IsShown());
}

TEST_F(GUIWindowTest, HidingANeverShownWindowLeavesTheCountAtZero) {
    auto* w = MakeWindow("Never", -100);
    Trigger(WindowEvent("Never", "Hide", false));
    // A null window must be tolerated and, like the stray Hide above, must not push the count
    // below zero.
    GUIWindow::OnWindowClose(nullptr);
    EXPECT_EQ(GUIWindow::WINDOWS_OPEN, 0);
    w->Show(false);
    EXPECT_EQ(GUIWindow::WINDOWS_OPEN, 1);
    GUIWindow::ClearWindowsOpen();
    EXPECT_EQ(GUIWindow::WINDOWS_OPEN, 0);
    // The count and the set are separate state: clearing the first leaves the shown window in the
    // second.
    EXPECT_EQ(GUIWindow::openWindows().size(), 1u) << "the set itself is kept";
}

TEST_F(GUIWindowTest, SecondShowCallbackReplacesTheFirstAndRunsOnceOnHide) {
    MakeWindow("Dialog", -100);
    int first = 0, second = 0;
    WindowEvent a("Dialog", "Show", [&](const std::any&) { ++first; });
    WindowEvent b("Dialog", "Show", [&](const std::any&) { ++second; });
    Trigger(a);
    // The window is already shown, yet this Show still swaps the callback, so the first is dropped
    // without being called.
    Trigger(b);
    Trigger(WindowEvent("Dialog", "Hide", false));
    Trigger(WindowEvent("Dialog", "Show", false));
    // A second round of show and hide proves that the callback was used up by the first hide: the
    // total stays at 1.
    Trigger(WindowEvent("Dialog", "Hide", false));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GUIWindowTest, SetCallbackWithNoneMakesTheHideCallNothing) {
    MakeWindow("Dialog", -100);
    int calls = 0;
    Trigger(WindowEvent("Dialog", "Show", [&](const std::any&) { ++calls; }));
    // An empty callback is a value to store, not a missing argument, so it overwrites the counter
    // set by Show.
    Trigger(WindowEvent("Dialog", "SetCallback", WindowEvent::Callback()));
    Trigger(WindowEvent("Dialog", "Hide", false));
    EXPECT_EQ(calls, 0);
}

TEST_F(GUIWindowTest, IsShownAnswersAtOnceWhenTriggeredAndAtTheDrainWhenQueued) {
    MakeWindow("Dialog", -100);
    std::vector<bool> answers;
    // any_cast throws on another type, so this also pins the answer to a plain bool.
    auto record = [&](const std::any& a) { answers.push_back(std::any_cast<bool>(a)); };
    Trigger(WindowEvent("Dialog", "Show", false));
    Trigger(WindowEvent("Dialog", "IsShown", record));
    EXPECT_EQ(answers, std::vector<bool>{true});
    Queue(WindowEvent("Dialog", "IsShown", record));
    // The queued question has not been delivered yet; only the triggered one has answered.
    EXPECT_EQ(answers.size(), 1u);
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(GUIWindowTest, CloseButtonOfAHorizontalWindowHidesThroughTheBus) {
    auto* w = MakeWindow("Dialog", -100);
    w->Show(false);
    w->closeButton->SimulateClick();
    EXPECT_FALSE(w->IsShown());
    ASSERT_FALSE(windows.Of().empty());
    EXPECT_EQ(windows.Verbs().back(), "Dialog/Hide") << "the content script hears the hide";
}

TEST_F(GUIWindowTest, CloseButtonOfAVerticalWindowHidesWithoutAnEvent) {
    GameObject* o = Make("Drop");
    o->transform().SetLocalPosition({0, 0, -100});
    auto* w = o->AddComponent<GUIWindowVertical>();
    w->Show(false);
    // Forgets what was recorded so far, so that the list can hold only what closing sends.
    windows.Clear();
    w->WindowClose();
    EXPECT_FALSE(w->IsShown());
    EXPECT_TRUE(windows.Of().empty());
}

}  // namespace
}  // namespace mz
