// The packaged menu scene as a player sees it: drawn through the software renderer and
// checked at the pixels of what it shows (background, fish, rays, the bars, a window over
// the shadow, the blurred backdrop), and driven through its buttons and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/GameComponents.h"
#include "data/BuildInfo.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/BlurCameraScript.h"
#include "gui/GUIWindowHorizontal.h"
#include "gui/GUIWindowVertical.h"
#include "gui/GamePausedWindow.h"
#include "gui/LivesCoinsBar.h"
#include "gui/SettingsWindow.h"
#include "gui/VictoryConditionsWindowScript.h"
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
    // The world x range an object's drawn mesh covers.
    std::pair<float, float> WorldXRange(const std::string& path) { return WorldXRange(Find(path), path); }
    static std::pair<float, float> WorldXRange(GameObject* o, const std::string& what) {
        const MeshFilter* f = o ? o->GetComponent<MeshFilter>() : nullptr;
        if (!f || !f->sharedMesh() || f->sharedMesh()->vertices.empty()) {
            ADD_FAILURE() << what << " draws nothing";
            return {0, 0};
        }
        float lo = 1e9f, hi = -1e9f;
        for (const Vector3& v : f->sharedMesh()->vertices) {
            const float x = o->transform().TransformPoint(v).x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return {lo, hi};
    }
    // The text lies within the window's inner panel, with `margin` world units to spare.
    void ExpectInsidePanel(const std::string& window, const std::string& text, float margin = 20) {
        const auto [panelLo, panelHi] = WorldXRange(window + "/Cont/Inner");
        const auto [lo, hi] = WorldXRange(window + "/Cont/" + text);
        EXPECT_GE(lo, panelLo + margin) << text << " starts outside its window";
        EXPECT_LE(hi, panelHi - margin) << text << " runs past its window";
    }
    static std::string OneLine(std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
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
    // The first row's pieces stand side by side on the screen, the hearts in their slot.
    const std::string bar = "/GUIContainer/LivesCoinsBar/Bar/";
    const auto [slotLo, slotHi] = WorldXRange(bar + "LivesBack");
    float lastHeart = slotLo;
    const auto& hearts = Find("/GUIContainer/LivesCoinsBar")->GetComponent<LivesCoinsBar>()->lives;
    ASSERT_GE(hearts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto [lo, hi] = WorldXRange(&hearts[i]->fgSprite->gameObject(), "heart " + std::to_string(i));
        EXPECT_GE(lo, lastHeart) << "heart " << i << " over the one before";
        EXPECT_LE(hi, slotHi) << "heart " << i;
        lastHeart = hi;
    }
    struct Piece {
        const char* name;
        std::vector<std::string> parts;
    };
    float lastPiece = 0;  // the screen's left edge
    for (const Piece& piece :
         {Piece{"coins", {"Coins/Icon", "Coins/Back", "Coins/Plus"}},
          Piece{"gems", {"Gems/Icon", "Gems/Back", "Gems/Plus"}}, Piece{"lives", {"LivesBack", "AddLives"}}}) {
        float lo = 1e9f, hi = -1e9f;
        for (const std::string& part : piece.parts) {
            const auto [a, b] = WorldXRange(bar + part);
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        }
        EXPECT_GT(lo, lastPiece) << piece.name << " over what stands left of it";
        lastPiece = hi;
    }
    EXPECT_LT(lastPiece, 1280) << "the lives run off the screen";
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
    // The scenery between the bars (the bars draw in front of the backdrop, for the
    // windows over a game that bring them back): sharp outlines before, soft after;
    // colours stay about the same.
    constexpr int kTop = 200, kBottom = 1050;  // below the top bar, above the bottom bar
    EXPECT_LT(Sharpness(soft, 0, kTop, 720, kBottom), Sharpness(sharp, 0, kTop, 720, kBottom) / 2);
    const Color32 a = At(sharp, 360, 700), b = At(soft, 360, 700);
    EXPECT_NEAR(a.b, b.b, 40);
    // Frozen: the scenery moving on behind it, a change of the menu, none reaches the
    // backdrop.
    Gm().SetCoins(999);
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::COINS, false));
    StepSeconds(1.0f);
    const auto later = Draw();
    const auto rows = [](const std::vector<std::uint8_t>& px) {
        return std::vector<std::uint8_t>(px.begin() + kTop * 720 * 4, px.begin() + kBottom * 720 * 4);
    };
    EXPECT_EQ(rows(later), rows(soft));
    EXPECT_NE(later, soft) << "the top bar in front shows the new coins";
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
    windows.Clear();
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

// The pause window closes like any other: the back key resumes the game through its
// resume button, once, and never sends the board a second pause (which replays its sound).
TEST_F(MenuScene, InAPausedGameTheBackKeyResumes) {
    Load();
    GameUtils::SetGameActive(true);
    const auto press = [&] {
        StepSeconds(0.6f);
        world.input().QueueKeyDown(KeyCode::Escape);
        world.input().QueueKeyUp(KeyCode::Escape);
        Step(2);
    };
    auto* pause = Find("/GUIContainer/GUIWindowContainer/GamePaused")->GetComponent<GUIWindowVertical>();
    for (int round = 0; round < 2; ++round) {
        gui.board->sent.clear();
        press();
        ASSERT_EQ(gui.board->sent, (std::vector<test::FakeBoard::Sent>{{"GamePaused", 0, true}})) << round;
        Queue(WindowEvent("GamePaused", "Show", false));  // the board's answer
        Step();
        ASSERT_TRUE(pause->IsShown());

        press();
        EXPECT_EQ(gui.board->sent,
                  (std::vector<test::FakeBoard::Sent>{{"GamePaused", 0, true}, {"GameResumed", 0, true}}))
            << round << ": resumed, not paused again";
        EXPECT_FALSE(pause->IsShown()) << round;
        EXPECT_TRUE(GameUtils::GameActive()) << round;
        EXPECT_EQ(gui.ads->videoAds, 0) << round;
    }
}

// The notification prompt explains what it will tell, by kind, in lines that fit its window;
// an unknown kind keeps what the window said; its button closes it.
TEST_F(MenuScene, NotificationPromptSaysWhatItWillTellInsideItsWindow) {
    const std::string window = "/GUIContainer/GUIWindowContainer/EnableNotificationsWindow";
    struct Case {
        int type;
        const char* text;  // as one line
    };
    // clang-format off
    const Case cases[] = {
        {1, "Should we let you know when your lives have recharged?"},
        {2, "Should we let you know how much you've won when the tournament ends?"},
        {3, "Should we let you know when players respond to your challenges or challenge you back?"},
        {0, "Should we let you know when players respond to your challenges or challenge you back?"},
        {7, "Should we let you know when players respond to your challenges or challenge you back?"},
        {2, "Should we let you know how much you've won when the tournament ends?"},
    };
    // clang-format on
    Load();
    auto* animator = Find(window)->GetComponent<GUIWindowHorizontal>();
    for (const Case& c : cases) {
        Queue(WindowEvent("EnableNotificationsWindow", "Show", c.type));
        StepSeconds(0.8f);
        ASSERT_TRUE(animator->IsShown());
        EXPECT_EQ(OneLine(TextOf(window + "/Cont/Main")), c.text) << c.type;
        ExpectInsidePanel(window, "Main");
        Find(window + "/Cont/Enable")->GetComponent<UIItem>()->SimulateClick();
        StepSeconds(0.8f);
        EXPECT_FALSE(animator->IsShown()) << "the button closes the prompt";
    }
}

// The lost-connection window, never opened by the game, still reads right when shown: its
// title, its explanation and its button label, all inside the window.
TEST_F(MenuScene, OutOfSyncWindowReadsRightWhenShown) {
    const std::string window = "/GUIContainer/GUIWindowContainer/OutOfSyncWindow";
    Load();
    EXPECT_EQ(TextOf(window + "/Cont/Ribbon/Title"), "Out Of Sync");
    const std::string description = TextOf(window + "/Cont/Main");
    EXPECT_EQ(OneLine(description), "Oops, Marlop Zennik lost contact with the server! Please reload the game.");
    EXPECT_NE(description.find("server!\nPlease"), std::string::npos) << "its own line break stays";
    EXPECT_EQ(TextOf(window + "/Cont/Reload/Label"), "Reload");
    EXPECT_FALSE(Find(window)->GetComponent<GUIWindowHorizontal>()->IsShown()) << "nothing opens it";
    Queue(WindowEvent("OutOfSyncWindow", "Show"));
    StepSeconds(0.8f);
    ExpectInsidePanel(window, "Main");
    const auto px = Draw();
    EXPECT_GT(Brightness(AtObject(px, window + "/Cont/Reload")), 200) << "the light blue button";
}

// The goals window is titled and takes the level it is told about; another window's
// "Init" or an unknown level leaves it without one.
TEST_F(MenuScene, GoalsWindowTakesTheLevelOfItsOwnInit) {
    const std::string window = "/GUIContainer/GUIWindowContainer/VictoryConditionsWindow";
    Load();
    EXPECT_EQ(TextOf(window + "/Cont/Ribbon/Title"), "Goals");
    auto* goals = Find(window)->GetComponent<VictoryConditionsWindowScript>();
    const int known = Constants::getLEVELSList().front()->id;
    struct Case {
        const char* name;
        int levelId;
        bool hasLevel;
        int storedId;
    };
    const Case cases[] = {
        {"VictoryConditionsWindow", known, true, known},
        {"SettingsWindow", known + 1, true, known},  // not for it: unchanged
        {"VictoryConditionsWindow", 987654, false, 987654},
        {"VictoryConditionsWindow", known, true, known},
    };
    for (const Case& c : cases) {
        Trigger(WindowEvent(c.name, "Init", c.levelId));
        EXPECT_EQ(goals->levelId, c.storedId) << c.name << " " << c.levelId;
        ASSERT_EQ(goals->level() != nullptr, c.hasLevel) << c.name << " " << c.levelId;
        if (c.hasLevel) {
            EXPECT_EQ(goals->level()->id, c.storedId);
        }
    }
}

// The overlay swallows presses while shown: a button under it does nothing until it hides.
TEST_F(MenuScene, UnclickableOverlayBlocksPressesOnlyWhileShown) {
    Load();
    GameObject* overlay = Find("/GUIContainer/UnclickableOverlay");
    const float z = overlay->transform().localPosition().z;
    EXPECT_LT(z, Find("/GUIContainer/GUIWindowContainer/GamePaused")->transform().position().z)
        << "in front of every window";
    EXPECT_EQ(overlay->transform().localPosition(), Vector3(-10000, -10000, z)) << "parked off screen";
    Camera* cam = Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    const Vector3 onScreen =
        cam->WorldToScreenPoint(Find("/GUIContainer/MainBottomBar/Bar/Settings")->transform().position());
    const Vector2 at{onScreen.x, onScreen.y};
    auto* settings = Find("/GUIContainer/GUIWindowContainer/SettingsWindow")->GetComponent<GUIWindowHorizontal>();
    const auto tap = [&] {
        world.input().QueuePointerDown(0, at);
        Step();
        world.input().QueuePointerUp(0, at);
        Step(2);
    };
    struct Case {
        const char* verb;
        bool opens;
    };
    for (const Case& c : {Case{"Show", false}, Case{"Show", false}, Case{"Hide", true}, Case{"Hide", true}}) {
        Trigger(WindowEvent("UnclickableOverlay", c.verb));
        EXPECT_EQ(overlay->transform().localPosition(),
                  std::string(c.verb) == "Show" ? Vector3(640, -1136, z) : Vector3(-10000, -10000, z))
            << c.verb;
        tap();
        EXPECT_EQ(settings->IsShown(), c.opens) << "tap with the overlay after " << c.verb;
        if (settings->IsShown()) {
            settings->Hide(false);
            Step();
        }
    }
}

TEST_F(MenuScene, TheWindowsPixelsChooseTheTextureQualityOfTheSharedMaterials) {
    struct Case {
        int width, height;
        const char* folder;  // of the atlases the materials end with
    };
    // clang-format off
    const Case cases[] = {
        {720, 1280, "sprites/half/"},  // smaller side below 1000
        {1280, 720, "sprites/half/"},  // the same on its side
        {1000, 1600, "sprites/"},      // exactly the limit: full size
        {1536, 2048, "sprites/"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Material::ClearCache();
        Texture::ClearCache();
        SpriteCollection::ClearCache();
        {
            World sized(WorldOptions{.steppedClock = true, .screenWidth = c.width, .screenHeight = c.height});
            GUIManager::Clear();
            ASSERT_TRUE(sized.LoadScene("menu", LoadSceneMode::Single)) << sized.lastError();
            sized.Step(test::kFrame);
            for (const char* atlas : {"ui", "scenery", "menus"})
                EXPECT_EQ(Material::Load(atlas)->mainTexture()->name(), std::string(c.folder) + atlas + ".png")
                    << c.width << "x" << c.height;
            sized.Quit();
        }
        GUIManager::Clear();
    }
}

}  // namespace
}  // namespace mz
