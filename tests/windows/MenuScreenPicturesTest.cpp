// The menu as a player sees it, drawn headless: one settings button whatever home window
// shows, the sea floor down to the bottom bar, and on a tall screen a hidden rate bar out
// of sight. Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/GameUtils.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "tests/support/Pixels.h"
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

// Relative luminance of an sRGB colour (0..255 a channel).
double Luminance(const std::uint8_t* px) {
    auto lin = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(px[0]) + 0.7152 * lin(px[1]) + 0.0722 * lin(px[2]);
}

// The XP percentage over its green fill and over the empty track: the glyphs' light
// strokes stand out of what borders them (a contrast of at least 3, as large text needs).
TEST_F(MenuScreen, TheXpPercentageReadsOverItsFillAndItsTrack) {
    const std::string percent = "/GUIContainer/LivesCoinsBar/Bar/Xp/Percent";
    for (const int share : {0, 60, 95}) {
        SCOPED_TRACE(share);
        Gm().SetXp(GameUtils::GetLevelXp(Gm().Level()) * share / 100);
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        StepSeconds(2.0f);
        ASSERT_EQ(TextOf(percent), std::to_string(share) + " %");
        const ScreenBox box = BoxOf(percent);
        ASSERT_FALSE(box.Empty());
        const auto px = Draw("xp_" + std::to_string(share));
        // The strokes: the white pixels inside the text's box; their border: the pixels
        // two away that are not strokes.
        const int x0 = static_cast<int>(box.x0), x1 = static_cast<int>(box.x1);
        const int y0 = static_cast<int>(box.y0), y1 = static_cast<int>(box.y1);
        auto at = [&](int x, int y) {
            return &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(kW) + x) * 4];
        };
        auto stroke = [&](int x, int y) { return Luminance(at(x, y)) > 0.85; };
        double glyph = 0, border = 0;
        int strokes = 0, borders = 0;
        for (int y = y0 + 2; y <= y1 - 2; ++y)
            for (int x = x0 + 2; x <= x1 - 2; ++x) {
                if (stroke(x, y)) {
                    glyph += Luminance(at(x, y)), ++strokes;
                    continue;
                }
                const bool beside = stroke(x - 2, y) || stroke(x + 2, y) || stroke(x, y - 2) || stroke(x, y + 2);
                if (beside) border += Luminance(at(x, y)), ++borders;
            }
        ASSERT_GT(strokes, 30) << "no white strokes at " << box.Describe();
        ASSERT_GT(borders, 30);
        glyph /= strokes, border /= borders;
        EXPECT_GE((glyph + 0.05) / (border + 0.05), 3.0) << "strokes " << glyph << " beside " << border;
    }
}

// The team tab locked (a player below the team battle's level) fills its panel: from the
// tabs down to the panel's lower edge no band of the panel's plain colour is taller than
// 220 canvas units, and its texts stay inside the panel.
TEST_F(MenuScreen, TheLockedTeamTabFillsItsPanel) {
    Gm().SetLevel(3);
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(Press("Tournaments/Cont/Tabs/Tab2/Button"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Active("Tournaments/Cont/Team/Locked"));
    EXPECT_EQ(TextOf("Tournaments/Cont/Team/Locked/Text"), "Unlocks at Level 4");
    const auto px = Draw("team_locked");
    const ScreenBox tab = BoxOf("Tournaments/Cont/Tabs/Tab0/Button"), inner = BoxOf("Tournaments/Cont/Inner");
    ASSERT_FALSE(tab.Empty());
    ASSERT_FALSE(inner.Empty());
    const float unit = static_cast<float>(kW) / 1280.0f;
    const int x0 = static_cast<int>(inner.x0 + 40 * unit), x1 = static_cast<int>(inner.x1 - 40 * unit);
    const auto band = FrameView{px, kW, kH}.LongestPlainBand(x0, x1, static_cast<int>(tab.y1) + 1,
                                                             static_cast<int>(inner.y1 - 20 * unit) + 1);
    const int longest = band.second - band.first, worst = band.first;
    EXPECT_LE(longest, 220 * unit) << "the panel shows nothing from y " << worst << " to " << worst + longest
                                   << " (the panel from " << tab.y1 << " to " << inner.y1 << ")";
    for (const char* text : {"Text", "Details"}) {
        const ScreenBox box = BoxOf(std::string("Tournaments/Cont/Team/Locked/") + text);
        EXPECT_TRUE(box.Inside(inner, 0)) << text << " " << box.Describe() << " outside " << inner.Describe();
    }
}

// The start window's panel starts with its rows: from the ribbon's lower edge to the
// first power-up row no band of the panel's plain colour is taller than 110 canvas units,
// and the ribbon and close button stay on the panel.
TEST_F(MenuScreen, TheStartWindowHasNoEmptyBandAtItsTop) {
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    ASSERT_TRUE(Press("Tournaments/Cont/Play"));
    StepSeconds(1.0f);
    ASSERT_TRUE(IsWindowShown("StartGame"));
    const auto px = Draw("start_window");
    const ScreenBox ribbon = BoxOf("StartGame/Cont/Ribbon"), panel = BoxOf("StartGame/Cont/Panel");
    const ScreenBox row = BoxOf("StartGame/Cont/Slot1/Row");
    ASSERT_FALSE(ribbon.Empty());
    ASSERT_FALSE(row.Empty());
    const float unit = static_cast<float>(kW) / 1280.0f;
    const int x0 = static_cast<int>(row.x0 + 10 * unit), x1 = static_cast<int>(row.x1 - 10 * unit);
    const auto band =
        FrameView{px, kW, kH}.LongestPlainBand(x0, x1, static_cast<int>(ribbon.y1) + 1, static_cast<int>(row.y0));
    const int longest = band.second - band.first;
    EXPECT_LE(longest, 110 * unit) << "from the ribbon's edge at " << ribbon.y1 << " to the first row at " << row.y0;
    EXPECT_GT(ribbon.y1, panel.y0) << "the ribbon hangs over the panel's top";
    EXPECT_TRUE(BoxOf("StartGame/Cont/Close").Inside(panel, -60 * unit));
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
