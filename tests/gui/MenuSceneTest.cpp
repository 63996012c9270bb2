// The packaged menu scene as a player sees it: drawn through the software renderer and
// checked at the pixels of what it shows (background, fish, rays, the bars, a window over
// the shadow, the blurred backdrop), and driven through its buttons and the back key.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/GameComponents.h"
#include "data/BuildInfo.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/BlurCameraScript.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/GamePausedWindow.h"
#include "gui/SettingsWindow.h"
#include "sprites/FishGenerator.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

constexpr int kW = 720, kH = 1280;

class MenuScene : public test::MenuFixture {
protected:
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(kW, kH);
    RenderSystem renderer{backend.get()};

    void SetUp() override {
        RegisterGameComponents(ComponentRegistry::Global());
        RenderSystem::SetActive(&renderer);
    }
    void TearDown() override { RenderSystem::SetActive(nullptr); }

    // As the start-up does: the scene, then every display refreshed once it runs.
    void Load() {
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Single)) << world.lastError();
        Step();
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        Step(2);
        // The menu opens on its home window; these tests look at what lies behind it.
        GUIUtils::HideTournaments(false);
        Step();
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    std::vector<std::uint8_t> Draw() {
        renderer.Render(world);
        int w = 0, h = 0;
        auto px = backend->ReadScreenPixels(w, h);
        EXPECT_EQ(w, kW);
        if (const char* dir = std::getenv("MZ_SHOT_DIR")) {
            const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            WritePng(std::string(dir) + "/" + name + "_" + std::to_string(shots_++) + ".png", px, w, h);
        }
        return px;
    }
    static Color32 At(const std::vector<std::uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // Where an object's origin is on the screen, pixels from the top-left.
    Vector2 ScreenOf(GameObject* o) const {
        Camera* cam = world.Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
        return {s.x, static_cast<float>(kH) - s.y};
    }
    Color32 AtObject(const std::vector<std::uint8_t>& px, const std::string& path, Vector2 offset = {0, 0}) {
        GameObject* o = Find(path);
        if (!o) return {};
        const Vector2 p = ScreenOf(o) + offset;
        return At(px, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }
    // Mean absolute difference of horizontal neighbours in a box: how sharp it is.
    static double Sharpness(const std::vector<std::uint8_t>& px, int x0, int y0, int x1, int y1) {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1 - 1; ++x) {
                sum += std::abs(Brightness(At(px, x, y)) - Brightness(At(px, x + 1, y)));
                ++n;
            }
        return sum / n;
    }
    std::string TextOf(const std::string& path) {
        GameObject* o = Find(path);
        SpriteText* t = o ? o->GetComponent<SpriteText>() : nullptr;
        return t ? t->Text() : std::string("<no text>");
    }
    void GiveTeamBattle(std::int64_t red, std::int64_t blue) {
        auto battle = std::make_shared<TeamBattleData>();
        battle->validTo = kNow + 3600;
        battle->red = red;
        battle->blue = blue;
        Gm().SetTeamBattle(battle);
    }

private:
    int shots_ = 0;
};

TEST_F(MenuScene, MainMenuShowsTheLivingBackgroundAndBothBars) {
    Gm().SetLevel(5);
    Gm().SetCoins(12345);
    Gm().SetGems(42);
    Gm().SetLives(3);
    Gm().SetLastLifeTime(kNow - 100);
    GiveTeamBattle(3000000000LL, 1000000000LL);  // beyond 32 bits
    Load();
    StepSeconds(8);  // the school swims in
    const auto px = Draw();

    const Color32 water = At(px, 360, 700);
    EXPECT_GT(water.b, water.r + 60) << "a blue gradient behind everything";
    const Color32 deep = At(px, 40, 1000), shallow = At(px, 40, 300);
    EXPECT_LT(Brightness(deep), Brightness(shallow)) << "darker towards the bottom";

    // Fish school across the lanes: warm, strongly coloured pixels the water never has.
    auto* school = Find("/GUIContainer/Background/Fish")->GetComponent<FishGenerator>();
    ASSERT_NE(school, nullptr);
    EXPECT_GE(school->allFish().size(), 6u);
    int fishPixels = 0;
    for (int y = 300; y < 1000; y += 2)
        for (int x = 0; x < kW; x += 2) {
            const Color32 c = At(px, x, y);
            if (c.r > 170 && c.r > c.b) ++fishPixels;
        }
    EXPECT_GT(fishPixels, 100) << "fins and bodies";
    // A ray lights the water beside it at the same height (the third is at its brightest
    // near 8 s into its pulse).
    GameObject* ray = world.Find("/GUIContainer/Background/Rays")->GetChild(2);
    const Vector2 r = ScreenOf(ray);
    const int y = 500;
    EXPECT_GT(Brightness(At(px, static_cast<int>(r.x), y)), Brightness(At(px, static_cast<int>(r.x) + 120, y)));

    // Top bar: three full hearts and two empty slots, coins, gems, level and XP.
    for (int i = 0; i < 5; ++i) {
        const Color32 heart = AtObject(px, "/GUIContainer/LivesCoinsBar/Bar/Life" + std::to_string(i));
        if (i < 3) {
            EXPECT_GT(heart.r, 200) << "heart " << i;
        } else {
            EXPECT_LT(heart.r, 150) << "slot " << i << " is empty";
        }
    }
    EXPECT_EQ(TextOf("/GUIContainer/LivesCoinsBar/Bar/LivesTimer"), "+06:20");
    EXPECT_EQ(TextOf("/GUIContainer/LivesCoinsBar/Bar/Coins/Text"), "12k");
    EXPECT_EQ(TextOf("/GUIContainer/LivesCoinsBar/Bar/Gems/Text"), "42");
    EXPECT_EQ(TextOf("/GUIContainer/LivesCoinsBar/Bar/Xp/LevelBadge/Level"), "5");
    EXPECT_EQ(TextOf("/GUIContainer/LivesCoinsBar/Bar/Xp/Percent"), "0 %");
    const Color32 coin = AtObject(px, "/GUIContainer/LivesCoinsBar/Bar/Coins/Icon");
    EXPECT_GT(coin.r, 180);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 100) << "a gold coin";
    const Color32 gem = AtObject(px, "/GUIContainer/LivesCoinsBar/Bar/Gems/Icon");
    EXPECT_GT(gem.r, 150);
    EXPECT_GT(gem.b, 80) << "a pink gem";

    // Bottom bar: red three quarters, blue a quarter, totals in short form.
    EXPECT_EQ(TextOf("/GUIContainer/MainBottomBar/Bar/Main/Battle/RedScore"), "3B");
    EXPECT_EQ(TextOf("/GUIContainer/MainBottomBar/Bar/Main/Battle/BlueScore"), "1B");
    const Color32 red = AtObject(px, "/GUIContainer/MainBottomBar/Bar/Main/Battle/Red", {120, 0});
    const Color32 blue = AtObject(px, "/GUIContainer/MainBottomBar/Bar/Main/Battle/Blue", {-20, 0});
    EXPECT_GT(red.r, red.b + 60);
    EXPECT_GT(blue.b, blue.r + 60);
}

TEST_F(MenuScene, SettingsWindowOpensOverTheShadow) {
    Load();
    const auto before = Draw();
    SettingsWindow::ShowWindow();
    StepSeconds(1.0f);
    const auto after = Draw();
    auto* animator = Find("/GUIContainer/GUIWindowContainer/SettingsWindow")->GetComponent<GUIWindowHorizontal>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsShown());
    // The panel is light at the screen's centre; what lies around it is darkened.
    const Color32 panel = At(after, 360, 930);
    EXPECT_GT(Brightness(panel), Brightness(At(before, 360, 930)) + 80);
    EXPECT_GT(panel.b, 200) << "the light blue panel";
    const Color32 edgeBefore = At(before, 12, 700), edgeAfter = At(after, 12, 700);
    EXPECT_LT(Brightness(edgeAfter), Brightness(edgeBefore) * 6 / 10) << "the shadow at 0.6";
    EXPECT_EQ(TextOf("/GUIContainer/GUIWindowContainer/SettingsWindow/Cont/Ribbon/Title"), "Settings");
    EXPECT_EQ(TextOf("/GUIContainer/GUIWindowContainer/SettingsWindow/Cont/Id"),
              std::string("Not Registered") + (BuildInfo::IS_DEBUG ? " Debug" : ""));
}

TEST_F(MenuScene, BlurredBackdropFreezesASoftPictureOfTheMenu) {
    Load();
    const auto sharp = Draw();
    Queue(WindowEvent("BlurCamera", "Show", false));
    Step();
    auto* blur = Find("/GUIContainer/BlurCamera")->GetComponent<BlurCameraScript>();
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->Enabled());
    EXPECT_EQ(blur->snapshots(), 1);
    EXPECT_EQ(blur->iterations(), 1) << "720 pixels / 500";
    if (const char* dir = std::getenv("MZ_SHOT_DIR"))
        WritePng(std::string(dir) + "/snapshot.png", blur->renderTexture()->pixels(), blur->renderTexture()->width(),
                 blur->renderTexture()->height());
    const auto soft = Draw();
    // The hearts' row: sharp outlines before, soft after; colours stay about the same.
    EXPECT_LT(Sharpness(soft, 20, 20, 240, 80), Sharpness(sharp, 20, 20, 240, 80) / 2);
    const Color32 a = At(sharp, 360, 700), b = At(soft, 360, 700);
    EXPECT_NEAR(a.b, b.b, 40);
    // Frozen: a later change of the menu does not reach the backdrop.
    Gm().SetCoins(999);
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::COINS, false));
    Step();
    EXPECT_EQ(Draw(), soft);
}

TEST_F(MenuScene, BackKeyClosesTheTopmostDialogFirstThenTheNext) {
    Load();
    SettingsWindow::ShowWindow();
    Queue(WindowEvent("ModalRateDialog", "Show"));
    StepSeconds(1.0f);
    auto shown = [&](const std::string& name) {
        auto* w = Find("/GUIContainer/GUIWindowContainer/" + name)->GetComponent<GUIWindowHorizontal>();
        return w && w->IsShown();
    };
    ASSERT_TRUE(shown("SettingsWindow"));
    ASSERT_TRUE(shown("ModalRateDialog"));
    auto press = [&] {
        world.input().QueueKeyDown(KeyCode::Escape);
        world.input().QueueKeyUp(KeyCode::Escape);
        Step(2);
    };
    press();
    EXPECT_FALSE(shown("ModalRateDialog")) << "the rate dialog is nearer (z -220)";
    EXPECT_TRUE(shown("SettingsWindow"));
    press();
    EXPECT_TRUE(shown("SettingsWindow")) << "a second press within half a second is ignored";
    StepSeconds(0.6f);
    press();
    EXPECT_FALSE(shown("SettingsWindow"));
    ASSERT_FALSE(services.connection->queued.empty());
    EXPECT_EQ(services.connection->queued.back().action, Constants::ACTION_SETTINGS_UPDATE);
    StepSeconds(0.6f);
    press();
    EXPECT_TRUE(gui.board->sent.empty()) << "in the menu with nothing open the key does nothing";
}

TEST_F(MenuScene, InAGameTheBackKeyPausesAndThePauseWindowResumesOrQuits) {
    Load();
    GameUtils::SetGameActive(true);
    StepSeconds(0.6f);
    world.input().QueueKeyDown(KeyCode::Escape);
    world.input().QueueKeyUp(KeyCode::Escape);
    Step(2);
    ASSERT_EQ(gui.board->sent.size(), 1u);
    EXPECT_EQ(gui.board->sent[0].action, "GamePaused");

    // The board answers by opening its pause window.
    Queue(WindowEvent("GamePaused", "Show", false));
    Step();
    GameObject* pauseObject = Find("/GUIContainer/GUIWindowContainer/GamePaused");
    auto* pause = pauseObject->GetComponent<GUIWindowVertical>();
    EXPECT_TRUE(pause->IsShown());
    EXPECT_EQ(TextOf("/GUIContainer/GUIWindowContainer/GamePaused/Cont/Ribbon/Title"), "Game Paused");
    Find("/GUIContainer/GUIWindowContainer/GamePaused/Cont/Resume")->GetComponent<UIItem>()->SimulateClick();
    EXPECT_EQ(gui.board->sent.back(), (test::FakeBoard::Sent{"GameResumed", 0, true})) << "at once";
    Step();
    EXPECT_FALSE(pause->IsShown());
    EXPECT_TRUE(GameUtils::GameActive());
    EXPECT_EQ(gui.ads->videoAds, 0) << "resume asks for no ad";

    Queue(WindowEvent("GamePaused", "Show", false));
    Queue(WindowEvent("BlurCamera", "Show", false));
    Step();
    windows.entries.clear();
    Find("/GUIContainer/GUIWindowContainer/GamePaused/Cont/Quit")->GetComponent<UIItem>()->SimulateClick();
    EXPECT_FALSE(GameUtils::GameActive());
    EXPECT_EQ(gui.ads->videoAds, 1);
    Step();
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FALSE(Find("/GUIContainer/BlurCamera")->GetComponent<BlurCameraScript>()->IsShown());
    const auto verbs = windows.Verbs();
    for (const char* expected : {"NormalGame/Destroy", "TournamentsStarter/Show", "LivesCoinsBar/Show",
                                 "MainBottomBar/Show", "BlurCamera/Hide"})
        EXPECT_NE(std::find(verbs.begin(), verbs.end(), expected), verbs.end()) << expected;
    ASSERT_FALSE(services.connection->queued.empty());
    EXPECT_EQ(services.connection->queued.back().action, Constants::ACTION_UPDATE_STATS);
}

}  // namespace
}  // namespace mz
