/*
 * Exercises the native dialogs and the quit question built on them, without opening a window. The
 * fixture replaces the function that shows a box by one that records the box and returns a chosen
 * button, so a test sets the button, triggers a dialog and reads the record. Answers to the quit
 * question travel back to a manager component in the world and take effect when the world steps.
 * The last test swaps in a fake native service to cover a dialog that cannot be shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/T.h"
#include "services/AndroidNativeManager.h"
#include "services/DesktopNativeUtils.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// The desktop dialogs with a recorded window and a player who presses `press` (-1: no
// box could be shown).
class NativeDialogs : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    std::vector<DesktopNativeUtils::MessageBox> shown;
    // The index of the pressed button: for the quit question 0 is Yes and 1 is No.
    int press = 0;
    DesktopNativeUtils native;
    DesktopNativeUtils::ShowBox previous;
    AndroidNativeManager* manager = nullptr;

    NativeDialogs() {
        // The replacement captures this fixture, so the destructor must put the previous function
        // back before the fixture is gone.
        previous = DesktopNativeUtils::SetShowBox([this](SDL_Window*, const DesktopNativeUtils::MessageBox& box) {
            shown.push_back(box);
            return press;
        });
        // Any non-null pointer will do as the window, because the replacement ignores it; null
        // would mean headless.
        DesktopNativeUtils::SetWindow(reinterpret_cast<SDL_Window*>(this));
        // The answer is delivered to an object of this name, so the manager has to sit on it.
        GameObject* go = world.CreateObject(DesktopNativeUtils::kAnswerObject);
        manager = go->AddComponent<AndroidNativeManager>();
        world.Step(test::kFrame);
    }
    ~NativeDialogs() override {
        DesktopNativeUtils::SetWindow(nullptr);
        DesktopNativeUtils::SetShowBox(previous);
    }
};

TEST_F(NativeDialogs, LanguageAndReferrerNeedNoPlugIn) {
    EXPECT_EQ(native.GetLanguage(), T::DesktopLanguageCode());
    EXPECT_EQ(native.GetReferrer(), "{}");
}

TEST_F(NativeDialogs, TheOkNoticeShowsItsTextAndButton) {
    EXPECT_TRUE(native.OkDialog("No video", "OK"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "No video");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"OK"});
    press = -1;
    EXPECT_FALSE(native.OkDialog("No video", "OK")) << "a box that could not be shown";
    DesktopNativeUtils::SetWindow(nullptr);
    EXPECT_FALSE(native.OkDialog("No video", "OK")) << "headless";
    // The refused box was still recorded, the headless call never reached the recorder, so the
    // count is 2.
    EXPECT_EQ(shown.size(), 2u);
}

// The answer reaches the manager at the next frame; only "yes" quits, and only while a
// dialog is open.
TEST_F(NativeDialogs, TheQuitDialogAnswersAtTheNextFrame) {
    test::FakeServices services;
    // The deleter does nothing because the fixture owns this object. The call follows the fake
    // services so that it replaces the native service they installed.
    ServiceHooks::SetNative(std::shared_ptr<INativeUtils>(&native, [](INativeUtils*) {}));
    struct Case {
        int press;
        bool quits;
    };
    // Both rounds share one world, and the Yes comes last so that its quit cannot spill into the
    // other round.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        press = c.press;
        shown.clear();
        AndroidNativeManager::OpenQuitDialog();
        AndroidNativeManager::OpenQuitDialog();
        ASSERT_EQ(shown.size(), 1u) << "one dialog until it is answered";
        EXPECT_EQ(shown[0].message, "Are you sure you want to quit?");
        EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_TRUE(AndroidNativeManager::isShowingDialog);
        EXPECT_FALSE(world.isQuitting()) << "nothing before the next frame";
        world.Step(test::kFrame);
        EXPECT_FALSE(AndroidNativeManager::isShowingDialog);
        EXPECT_EQ(world.isQuitting(), c.quits) << c.press;
    }
}

// The faults of the design: the flag stuck when no dialog could be shown, and a "yes"
// quit with none open.
TEST_F(NativeDialogs, NoDialogShownLeavesNoFlagAndAStrayYesQuitsNothing) {
    test::FakeServices services;
    services.native->canShow = false;
    AndroidNativeManager::OpenQuitDialog();
    EXPECT_FALSE(AndroidNativeManager::isShowingDialog);
    services.native->canShow = true;
    AndroidNativeManager::OpenQuitDialog();
    EXPECT_EQ(services.native->dialogs.size(), 1u) << "the next request shows one";
    // The no closes the open dialog, which makes the yes after it a stray answer.
    manager->YesNoDialogResult("no");
    manager->YesNoDialogResult("yes");
    EXPECT_FALSE(world.isQuitting()) << "the answer came with no dialog open";
}

}  // namespace
}  // namespace mz
