// The hub's panel between the menu's bars, drawn headless on a screen of the design
// canvas's shape and on a taller one (where the bars move to the screen's ends and the
// hub stays centred): in every tab the panel ends above the bottom bar, and under the
// tabs the panel shows its content without an empty band; the play button's light keeps
// off the top bar. Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "tests/support/Pixels.h"
#include "tests/windows/WindowsSandbox.h"

namespace mz::test {
namespace {

struct DesignScreen {
    static constexpr int w = 720, h = 1280;  // 16:9, the 1280 x 2272 canvas
};
struct TallScreen {
    static constexpr int w = 720, h = 1560;  // 13:6, a canvas 2773 units high
};

template <class Screen>
class HubLayout : public WindowsSandbox {
protected:
    static void SetUpTestSuite() { kW = Screen::w, kH = Screen::h; }
    static void TearDownTestSuite() { kW = 720, kH = 1280; }

    // Whether any of a row's pixels differ between two frames.
    static bool RowDiffers(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int y) {
        int differing = 0;
        for (int x = 0; x < kW; ++x) {
            const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[i + c]) > 6) {
                    ++differing;
                    break;
                }
        }
        return differing >= 3;
    }
    // The frame with `path` switched off for the drawing.
    std::vector<std::uint8_t> DrawWithout(const std::string& path, const std::string& tag) {
        GameObject* o = this->Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        o->SetActive(false);
        auto px = this->Draw(tag);
        o->SetActive(true);
        return px;
    }
    float PixelsPerUnit() const { return static_cast<float>(kW) / 1280.0f; }  // the canvas is 1280 wide
};

using Screens = ::testing::Types<DesignScreen, TallScreen>;
TYPED_TEST_SUITE(HubLayout, Screens);

// In each tab the hub's lowest pixel lies above the bottom bar's highest: what the hub
// draws and what the bar draws are told apart by drawing each frame without the other.
TYPED_TEST(HubLayout, ThePanelEndsAboveTheBottomBarInEveryTab) {
    this->Queue(WindowEvent("Tournaments", "Show"));
    this->StepSeconds(1.0f);
    for (const char* tab : {"Tab0", "Tab1", "Tab2"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(this->Press(std::string("Tournaments/Cont/Tabs/") + tab + "/Button"));
        this->Step(2);
        const std::string name = std::to_string(this->kH) + "_" + tab;
        const auto with = this->Draw(name);
        const auto noHub = this->DrawWithout("Tournaments/Cont", name + "_no_hub");
        GameObject* hub = this->Find("Tournaments/Cont");
        ASSERT_NE(hub, nullptr);
        hub->SetActive(false);
        const auto neither = this->DrawWithout("/GUIContainer/MainBottomBar", name + "_neither");
        hub->SetActive(true);
        int hubLowest = -1, barHighest = this->kH;
        for (int y = 0; y < this->kH; ++y) {
            if (this->RowDiffers(with, noHub, y)) hubLowest = y;
            if (barHighest == this->kH && this->RowDiffers(noHub, neither, y)) barHighest = y;
        }
        ASSERT_GT(hubLowest, this->kH / 2) << "the hub draws down to the lower half";
        ASSERT_LT(barHighest, this->kH) << "the bottom bar draws";
        EXPECT_LT(hubLowest, barHighest) << "the hub's panel reaches " << hubLowest - barHighest + 1
                                         << " px over the bottom bar (its top at y " << barHighest << ")";
    }
}

// The daily tab from the tabs down to the ladder: no band of the panel's plain colour
// taller than 80 canvas units, so the play bar, the grand prize and the rows follow one
// another without an empty strip (the ladder may end short of the panel).
TYPED_TEST(HubLayout, NoEmptyBandUnderTheTabs) {
    this->Queue(WindowEvent("Tournaments", "Show"));
    this->StepSeconds(1.0f);
    const auto px = this->Draw(std::to_string(this->kH) + "_daily");
    const auto tab = this->BoxOf("Tournaments/Cont/Tabs/Tab0/Button");
    const auto inner = this->BoxOf("Tournaments/Cont/Inner");
    ASSERT_FALSE(tab.Empty());
    ASSERT_FALSE(inner.Empty());
    // The first ladder row on screen.
    GameObject* ladder = this->Find("Tournaments/Cont/Daily/Ready/Ladder/Content");
    ASSERT_NE(ladder, nullptr);
    const Camera& camera = *this->world().Find("/GUIContainer/GUICamera")->template GetComponent<Camera>();
    float rowTop = 1e9f;
    for (const auto& row : ladder->children()) {
        Transform* back = row->transform().Find("Background");
        if (!back) continue;
        const ScreenBox box = ScreenBox::Of(&back->gameObject(), camera, this->kH);
        if (!box.Empty() && box.y0 > tab.y1) rowTop = std::min(rowTop, box.y0);
    }
    ASSERT_LT(rowTop, static_cast<float>(this->kH)) << "the ladder shows rows";
    const int margin = static_cast<int>(40 * this->PixelsPerUnit());
    const auto band = FrameView{px, this->kW, this->kH}.LongestPlainBand(
        static_cast<int>(inner.x0) + margin, static_cast<int>(inner.x1) - margin, static_cast<int>(tab.y1) + 1,
        static_cast<int>(rowTop) - 1);
    EXPECT_LE(band.second - band.first, 80 * this->PixelsPerUnit())
        << "the panel shows nothing from y " << band.first << " to " << band.second << " (the tabs end at " << tab.y1
        << ", the ladder starts at " << rowTop << ")";
}

// The play button's light (the hub tutorial's last step) glitters round the button but
// not over the menu's top bar above it: the top bar looks the same with and without it.
TYPED_TEST(HubLayout, ThePlayButtonsLightLeavesTheTopBarClear) {
    this->Queue(WindowEvent("Tournaments", "Show"));
    this->StepSeconds(1.0f);
    this->Queue(WindowEvent("Tournaments", "HighlightStartGame"));
    this->StepSeconds(1.5f);
    const auto lit = this->Draw(std::to_string(this->kH) + "_play_lit");
    const auto dark = this->DrawWithout("Tournaments/Cont/PlayHighlight", std::to_string(this->kH) + "_play_dark");
    // The top bar down to its lowest row, the level's progress (its back's own lower edge is soft).
    const auto bar = this->BoxOf("/GUIContainer/LivesCoinsBar/Bar/Xp/Track");
    const auto play = this->BoxOf("Tournaments/Cont/Play");
    ASSERT_FALSE(bar.Empty());
    ASSERT_FALSE(play.Empty());
    int aroundPlay = 0, overBar = 0;
    for (int y = 0; y < this->kH; ++y)
        for (int x = 0; x < this->kW; ++x) {
            const size_t i = (static_cast<size_t>(y) * this->kW + static_cast<size_t>(x)) * 4;
            if (std::abs(lit[i] - dark[i]) + std::abs(lit[i + 1] - dark[i + 1]) + std::abs(lit[i + 2] - dark[i + 2]) <
                30)
                continue;
            if (y < bar.y1)
                ++overBar;
            else if (y < play.y1 + 150 * this->PixelsPerUnit())
                ++aroundPlay;
        }
    EXPECT_GT(aroundPlay, 50) << "the light shows round the play button";
    EXPECT_EQ(overBar, 0) << "the light glitters over the top bar";
}

}  // namespace
}  // namespace mz::test
