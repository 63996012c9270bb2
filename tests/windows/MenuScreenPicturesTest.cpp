// The menu as a player sees it, drawn headless: one settings button whatever home window
// shows, the sea floor down to the bottom bar, and on a tall screen a hidden rate bar out
// of sight. Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/windows/WindowsSandbox.h"
#include "windows/SceneSlots.h"

namespace mz::test {
namespace {

class MenuScreen : public WindowsSandbox {
protected:
    // How many pixels inside `box` differ between two frames.
    int Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, const ScreenBox& box) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(box.y0)); y < std::min(kH, static_cast<int>(box.y1) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(box.x0)); x < std::min(kW, static_cast<int>(box.x1) + 1); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(kW) + x) * 4;
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 12) ++n;
            }
        return n;
    }
    // Whether the object at `path` shows: the frame differs inside its box when it is off
    // (an object switched off is not found).
    bool Shows(const std::string& path, const std::string& tag) {
        GameObject* o = Find(path);
        if (!o || !o->activeInHierarchy()) return false;
        const ScreenBox box = BoxOf(path);
        const auto with = Draw(tag);
        o->SetActive(false);
        const auto without = Draw(tag + "_without");
        o->SetActive(true);
        return Differing(with, without, box) > 20;
    }
    void FloorMeetsTheBar();
};

constexpr const char* kBarGear = "/GUIContainer/MainBottomBar/Bar/Settings";
constexpr const char* kHubGear = "Tournaments/Cont/Settings/Icon";

// With the hub shown only its own settings button shows; once the hub is gone the bottom
// bar's gear is back, and each opens the settings.
TEST_F(MenuScreen, OneSettingsButtonWhateverHomeWindowShows) {
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(IsWindowShown("Tournaments"));
    EXPECT_TRUE(Shows(kHubGear, "hub_gear"));
    EXPECT_FALSE(Shows(kBarGear, "hub_bar_gear")) << "two settings buttons over the hub";
    ASSERT_TRUE(Press("Tournaments/Cont/Settings"));
    StepSeconds(1.0f);
    EXPECT_TRUE(IsWindowShown("SettingsWindow"));
    Queue(WindowEvent("SettingsWindow", "Hide"));
    Queue(WindowEvent("Tournaments", "Hide"));
    StepSeconds(1.0f);
    ASSERT_FALSE(IsWindowShown("Tournaments"));
    EXPECT_TRUE(Shows(kBarGear, "no_hub_bar_gear")) << "no settings button without the hub";
    ASSERT_TRUE(Press(kBarGear));
    StepSeconds(1.0f);
    EXPECT_TRUE(IsWindowShown("SettingsWindow"));
}

// A phone taller than the design canvas (9:19.5): the bars at the screen's ends, the
// scenery between them.
class TallMenuScreen : public MenuScreen {
protected:
    static void SetUpTestSuite() { kW = 720, kH = 1560; }
    static void TearDownTestSuite() { kW = 720, kH = 1280; }
};

// Without the hub, the sea floor reaches down to the bottom bar: the rows just above the
// bar's top show the floor (they change when it is switched off).
void MenuScreen::FloorMeetsTheBar() {
    Queue(WindowEvent("Tournaments", "Hide"));
    StepSeconds(1.0f);
    GameObject* floor = Find("/GUIContainer/Background/Floor");
    ASSERT_NE(floor, nullptr);
    const ScreenBox bar = BoxOf("/GUIContainer/MainBottomBar/Bar/Back");
    ASSERT_FALSE(bar.Empty());
    const auto with = Draw("floor");
    floor->SetActive(false);
    const auto without = Draw("without_floor");
    floor->SetActive(true);
    for (int y = static_cast<int>(bar.y0) - 24; y < static_cast<int>(bar.y0) - 4; ++y) {
        const ScreenBox row{0, static_cast<float>(y), static_cast<float>(kW - 1), static_cast<float>(y)};
        EXPECT_GT(Differing(with, without, row), kW / 2)
            << "no sea floor in row " << y << ", the bar's top at " << bar.y0;
    }
}

TEST_F(MenuScreen, TheSeaFloorReachesTheBottomBar) {
    FloorMeetsTheBar();
}

TEST_F(TallMenuScreen, TheSeaFloorReachesTheBottomBar) {
    FloorMeetsTheBar();
}

// The rate bar waits out of sight until it is asked for, then rises into view.
TEST_F(TallMenuScreen, TheRateBarShowsOnlyWhenAskedFor) {
    const std::string back = "/GUIContainer/BottomRateBar/Back";
    EXPECT_FALSE(Shows(back, "rate_hidden")) << "the hidden rate bar shows at " << BoxOf(back).Describe();
    Queue(WindowEvent("BottomRateBar", "Show"));
    StepSeconds(1.0f);
    EXPECT_TRUE(Shows(back, "rate_shown"));
}

}  // namespace
}  // namespace mz::test
