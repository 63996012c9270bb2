// The road a player takes, in a real window on a virtual X display, every press a click
// through the window system (xdotool): a new player's menu, the starter window's play, a
// game whose pieces are seen by pixels where the board is and whose groups go with
// clicks, the time-out, the results above their shadow with nothing of the HUD, and back
// to the menu; then, for a player who has the hub, the hub's play, a challenge's accept
// and the wheel's button with a spin and its cool-down, and the button while the wheel is off. Skipped, saying why,
// only when Xvfb or xdotool is missing. Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/BoardHooks.h"
#include "board/GameBoard.h"
#include "board/MainTile.h"
#include "board/NormalBoardInit.h"
#include "data/AllTournamentsData.h"
#include "data/BuildInfo.h"
#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameDataWheel.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/ConnectionStateEvent.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "gui/SidePanelScript.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/MenuWindow.h"
#include "tests/support/Pixels.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/GameWindow.h"
#include "tests/support/board/Groups.h"
#include "tests/support/board/X11Window.h"
#include "windows/ChallengeItem.h"
#include "windows/GameWindows.h"
#include "windows/ResultLedger.h"
#include "windows/SceneSlots.h"
#include "windows/TournamentsStarterWindow.h"
#include "windows/TournamentsWindow.h"
#include "windows/WheelWindow.h"
#include "windows/WindowsComponents.h"

namespace mz::test {
namespace {

class RoadWindow : public MenuWindowTest {
protected:
    // Loads the menu for this profile, as the start-up leaves it.
    void OpenMenu(GameData profile, const std::function<void()>& before = {}) {
        // The starter's play draws its level: the same one every run.
        Random::InitState(7);
        profile.isValid = true;
        GameManager::Instance().Init(std::move(profile), AllTournamentsData());
        if (before) before();
        log_.Listen();
        ASSERT_TRUE(world().LoadScene("menu", LoadSceneMode::Single)) << world().lastError();
        Frames(2);
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        GUIUtils::ShowTournaments(true, false);
        Frames(2);
    }

    // Frames for `seconds` of real time, however long a frame takes (the badge's own
    // timeline runs on real time).
    void SettleFor(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        Pump([&] { return std::chrono::steady_clock::now() >= until; }, seconds * 10 + 1);
    }

    GameObject* Find(const std::string& path) {
        return world().Find(path.starts_with("/") ? path : "/GUIContainer/GUIWindowContainer/" + path);
    }
    // A click through the window system on the object's centre, as the GUI camera sees it.
    void ClickOn(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ClickOn(o);
    }
    void ClickOn(GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->HierarchyPath();
        Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
        const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
        ClickPixel({s.x, s.y});
    }
    // The last frame presented; written to $MZ_SHOT_DIR/road_<tag>.png when that is set.
    std::vector<std::uint8_t> Picture(const std::string& tag) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> px = backend_->ReadScreenPixels(w, h);
        width_ = w;
        height_ = h;
        if (const char* dir = std::getenv("MZ_SHOT_DIR"))
            WritePng(std::string(dir) + "/road_" + tag + ".png", px, w, h);
        return px;
    }
    Color32 At(const std::vector<std::uint8_t>& px, Vector2 s) const { return FrameView{px, width_, height_}.At(s); }
    Vector2 OnScreen(const std::string& path) {
        GameObject* o = Find(path);
        if (!o) return {-1, -1};
        const Vector3 s = world()
                              .Find("/GUIContainer/GUICamera")
                              ->GetComponent<Camera>()
                              ->WorldToScreenPoint(o->transform().position());
        return {s.x, s.y};
    }

    // The share of the frame's pixels within `radius` pixels of `centre` that `keep` picks.
    double Share(const std::vector<std::uint8_t>& px, Vector2 centre, float radius,
                 const std::function<bool(Color32)>& keep) const {
        int all = 0, kept = 0;
        for (float dy = -radius; dy <= radius; dy += 2)
            for (float dx = -radius; dx <= radius; dx += 2) {
                if (dx * dx + dy * dy > radius * radius) continue;
                ++all;
                kept += keep(At(px, {centre.x + dx, centre.y + dy}));
            }
        return all ? static_cast<double>(kept) / all : 0.0;
    }
    static bool Colourful(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 70; }
    static bool Grey(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30; }
    static bool Red(Color32 c) { return c.r > 170 && c.g < 110 && c.b < 110; }

    using MenuWindowTest::ClickUntil;
    bool ClickUntil(const std::string& path, const std::function<bool()>& answered, double seconds = 3) {
        return ClickUntil([&] { ClickOn(path); }, answered, seconds);
    }
    static bool Starting() { return GameUtils::GameActive() || IsWindowShown("StartGame"); }

    // After a press that starts a game: the start window's play when it asks for one.
    void PlayThroughTheStartWindow() {
        if (!GameUtils::GameActive()) {
            Settle(0.8);  // slid in
            ASSERT_TRUE(ClickUntil("StartGame/Cont/Play", [] { return GameUtils::GameActive(); }))
                << "the start window's play started nothing";
        }
        ASSERT_TRUE(Pump([&] { return InPlay(); }, 15)) << "no game after the play button";
        Settle(1.5);  // the "go" has faded from over the pieces
    }
    // The share of the board's pieces that show their colour in the frame.
    double PiecesSeen(const std::vector<std::uint8_t>& px) {
        GameBoard& b = sandbox().board();
        int pieces = 0, seen = 0;
        for (const auto& record : b.Grid().Records()) {
            if (!BoardGrid::canTileBeMatched(record.get())) continue;
            const Vector2 s = sandbox().CellOnScreen(static_cast<float>(record->X()), static_cast<float>(record->Y()));
            ++pieces;
            seen += LooksLikePiece(record->Param(), At(px, s));
        }
        EXPECT_GT(pieces, 20);
        return pieces ? static_cast<double>(seen) / pieces : 0.0;
    }
    // Removes a group with a click on one of its pieces.
    void ClickAGroup() {
        GameBoard& board = sandbox().board();
        ASSERT_TRUE(Pump([&] { return InPlay() && !AGroup(board).empty(); }, 10));
        const auto group = AGroup(board);
        const int before = board.Score().Points();
        ClickPixel(sandbox().CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y())));
        ASSERT_TRUE(Pump([&] { return Gone(board, group); }, 10)) << "the click took nothing";
        EXPECT_GT(board.Score().Points(), before);
    }
    // The pause button, then the pause window's quit: back to the menu.
    void QuitThroughThePauseWindow() {
        ASSERT_TRUE(Pump([&] { return InPlay(); }, 5));
        GameObject* pause = world().Find("/NormalGame/HUD/BoardTopBar/Pause");
        ASSERT_NE(pause, nullptr);
        const Vector3 s = sandbox().camera()->WorldToScreenPoint(pause->transform().position());
        ASSERT_TRUE(ClickUntil(
            [&] {
                ClickPixel({s.x, s.y});
            },
            [] { return IsWindowShown("GamePaused"); }))
            << "the pause button opened nothing: " << LastVerbs();
        Settle(0.8);
        ASSERT_TRUE(ClickUntil("GamePaused/Cont/Quit", [&] { return !GameUtils::GameActive() && !sandbox().root(); }))
            << "quit left the game";
        ASSERT_TRUE(Pump([] { return IsWindowShown("Tournaments"); }, 5)) << "quit did not lead to the hub";
        Settle(0.8);
    }

    std::string TextOf(const std::string& path) {
        GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<SpriteText>() : nullptr;
        return t ? t->Text() : std::string("<no text>");
    }
    // A wrapped text on one line.
    static std::string Flat(std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
    void WheelTurnsAndCoolsDown();

    // The last window events, for failure messages.
    std::string LastVerbs() const {
        const auto all = log_.Verbs();
        std::string out;
        for (size_t i = all.size() > 16 ? all.size() - 16 : 0; i < all.size(); ++i) out += all[i] + " ";
        return out;
    }

    int width_ = 0, height_ = 0;
    WindowLog log_;
};

TEST_F(RoadWindow, ANewPlayerPlaysFromTheStarterWindowToTheResultsAndBack) {
    GameData profile = GameData::Default();  // a first start: level 1, nothing done
    OpenMenu(std::move(profile));
    ASSERT_TRUE(Pump([] { return IsWindowShown("TournamentsStarter") || IsWindowShown("Tournaments"); }, 5));
    ASSERT_TRUE(IsWindowShown("TournamentsStarter")) << "a new player meets the starter window";
    Settle(1.0);
    Picture("starter");
    auto* starter = Find("TournamentsStarter")->GetComponent<TournamentsStarterWindow>();
    ASSERT_TRUE(Pump([&] { return starter->isShown; }, 5)) << LastVerbs();
    Settle(1.0);
    ASSERT_TRUE(ClickUntil("TournamentsStarter/Cont/Play", Starting))
        << "the starter's play started nothing; shown " << starter->isShown << ": " << LastVerbs();
    PlayThroughTheStartWindow();

    const auto game = Picture("game");
    EXPECT_GT(PiecesSeen(game), 0.9) << "the pieces show their colours where the board is";
    ClickAGroup();
    ClickAGroup();

    // The time-out: the out-of-time offer (given up with a click) or the results at once.
    sandbox().board().SetTimeLeft(0.5f);
    // The boosters left fire first (the final splash): some seconds of game time.
    ASSERT_TRUE(
        Pump([] { return IsWindowShown("OutOfTurns") || IsWindowShown("GameEnded") || IsWindowShown("LevelUp"); }, 60))
        << "nothing after the time-out; the board in state "
        << (sandbox().root() && sandbox().root()->gameBoard() ? static_cast<int>(sandbox().board().CurrentState()) : -1)
        << " with " << (sandbox().root() && sandbox().root()->gameBoard() ? sandbox().board().Clock().TimeLeft() : -1)
        << " s left; " << LastVerbs();
    if (IsWindowShown("OutOfTurns")) {
        for (const char* bar : {"/NormalGame/HUD/BoardTopBar", "/NormalGame/HUD/BoardBottomBar"}) {
            GameObject* o = world().Find(bar);
            ASSERT_NE(o, nullptr) << bar;
            EXPECT_FALSE(o->GetComponent<SidePanelScript>()->IsShown()) << bar << " over the offer";
        }
        Settle(1.0);
        Picture("out_of_time");
        ASSERT_TRUE(ClickUntil("OutOfTurns/Cont/Screen/GiveUp/Button", [] { return !IsWindowShown("OutOfTurns"); }));
    }
    ASSERT_TRUE(Pump([] { return IsWindowShown("GameEnded") || IsWindowShown("LevelUp"); }, 20)) << "no results";
    const std::string results = IsWindowShown("GameEnded") ? "GameEnded" : "LevelUp";
    const std::string ok = results == "GameEnded" ? "GameEnded/Cont/Body/OK" : "LevelUp/Cont/OK";
    // The OK button comes once the numbers have counted up.
    ASSERT_TRUE(Pump([&] { return Find(ok) && Find(ok)->activeInHierarchy(); }, 10)) << "no OK on the results";
    Settle(1.0);
    const auto shown = Picture("results");
    EXPECT_EQ(sandbox().root(), nullptr) << "the game's scene, HUD and all, is gone under the results";
    // The window above its shadow: its panel bright, the screen beside it dimmed.
    const Vector2 panel = OnScreen(results + "/Cont");
    const Color32 inside = At(shown, panel);
    const Color32 beside = At(shown, {4, panel.y});
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 170) << "the window's panel";
    EXPECT_LT(beside.r + beside.g + beside.b, inside.r + inside.g + inside.b - 150) << "the shadow beside the window";

    ASSERT_TRUE(ClickUntil(ok, [&] { return !IsWindowShown(results); }));
    if (results == "LevelUp") {
        ASSERT_TRUE(Pump(
            [&] { return IsWindowShown("GameEnded") && Find("GameEnded/Cont/Body/OK")->activeInHierarchy(); }, 10));
        Settle(1.0);
        ASSERT_TRUE(ClickUntil("GameEnded/Cont/Body/OK", [] { return !IsWindowShown("GameEnded"); }));
    }
    ASSERT_TRUE(Pump([] { return IsWindowShown("Tournaments") || IsWindowShown("TournamentsStarter"); }, 10))
        << "the results did not lead back to the menu";
    Settle(1.0);
    Picture("menu_again");
    EXPECT_FALSE(GameUtils::GameActive());
}

TEST_F(RoadWindow, APlayerWithTheHubPlaysFromItAcceptsAChallengeAndOpensTheWheel) {
    GameData profile = GameData::Default();
    profile.level = 8;
    profile.coins = 1000;
    profile.lives = 5;
    profile.maxLives = 5;
    for (int id : {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
                   Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
                   Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE})
        profile.tutorialsDone.push_back(id);
    auto wheel = std::make_shared<GameDataWheel>();
    wheel->isDone = false;  // the server offers the wheel: eight gem sectors, 5 gems the outcome
    for (int i = 0; i < 8; ++i) {
        DataWheelItem item;
        item.type = item.typeEndGame = Constants::REWARD_GEMS;
        item.param = item.paramEndGame = 1 + i;
        wheel->items.push_back(item);
    }
    wheel->rewardType = wheel->endGameRewardType = Constants::REWARD_GEMS;
    wheel->rewardParam = wheel->endGameRewardParam = 5;
    profile.wheel = wheel;
    OpenMenu(std::move(profile), [] {
        GameManager::Instance().Challenges().push_back(std::make_shared<ChallengeData>(
            "N", 73, "", "Rival", 5, Constants::CHALLENGE_TYPE_NORMAL, 0, 20001, Utils::GetUnixTimestamp() + 3600));
    });
    ASSERT_TRUE(Pump([] { return IsWindowShown("Tournaments"); }, 5)) << "the hub opens";
    Settle(1.0);
    Picture("hub");

    auto* hubWindow = Find("Tournaments")->GetComponent<TournamentsWindow>();
    // Its buttons answer once its showing has settled (a value update may show it again).
    ASSERT_TRUE(Pump([&] { return hubWindow->isShown; }, 5)) << LastVerbs();
    Settle(1.0);
    ASSERT_TRUE(ClickUntil("Tournaments/Cont/Play", Starting))
        << "the hub's play started nothing; shown " << hubWindow->isShown << ": " << LastVerbs();
    PlayThroughTheStartWindow();
    EXPECT_GT(PiecesSeen(Picture("hub_game")), 0.9);
    ClickAGroup();
    QuitThroughThePauseWindow();

    auto* hub = Find("Tournaments")->GetComponent<TournamentsWindow>();
    ASSERT_TRUE(ClickUntil("Tournaments/Cont/Tabs/Tab1/Button", [&] { return !hub->ChallengeRows().empty(); }));
    Settle(0.5);
    GameObject* accept = nullptr;
    for (const auto& row : hub->ChallengeRows())
        if (auto* item = row ? row->GetComponent<ChallengeItem>() : nullptr;
            item && item->challenge && item->challenge->challengeId == "N")
            if (Transform* t = row->transform().Find("AcceptReject/Accept")) accept = &t->gameObject();
    std::string rows;
    for (const auto& row : hub->ChallengeRows())
        if (auto* item = row ? row->GetComponent<ChallengeItem>() : nullptr; item && item->challenge)
            rows += item->challenge->challengeId.value_or("?") + " ";
    ASSERT_NE(accept, nullptr) << "a row for the challenge; rows: " << rows << " shown tab "
                               << NormalBoardInit::GAME_TYPE << LastVerbs();
    Picture("challenges");
    ASSERT_TRUE(ClickUntil([&] { ClickOn(accept); }, Starting)) << "the accept started nothing";
    PlayThroughTheStartWindow();
    EXPECT_EQ(NormalBoardInit::GAME_TYPE, Constants::GAME_TYPE_CHALLENGE);
    EXPECT_GT(PiecesSeen(Picture("challenge_game")), 0.9);
    QuitThroughThePauseWindow();

    WheelTurnsAndCoolsDown();
}

// The wheel's button of the hub shows its wheel with the mark of a spin that is ready and
// opens the wheel; the spin starts the cool-down, which the wheel counts down and the
// button shows by its mark gone.
void RoadWindow::WheelTurnsAndCoolsDown() {
    const std::string button = "Tournaments/Cont/WheelButton";
    Settle(1.0);
    const auto ready = Picture("hub_wheel_ready");
    const Vector2 icon = OnScreen(button), mark = OnScreen(button + "/Wheel/Main/Mark");
    EXPECT_GT(Share(ready, icon, 10, Colourful), 0.8) << "the button's wheel in its colours";
    EXPECT_GT(Share(ready, mark, 4, Red), 0.5) << "the mark of a spin that is ready";

    ASSERT_TRUE(ClickUntil(button, [] { return IsWindowShown("WheelWindow"); })) << "the wheel's button opened nothing";
    Settle(1.0);
    const auto shown = Picture("wheel");
    const Vector2 disc = OnScreen("WheelWindow/Cont/WheelCont/Wheel");
    for (float dx : {-80.0f, 80.0f})
        EXPECT_GT(Share(shown, {disc.x + dx, disc.y}, 20, Colourful), 0.8) << "the wheel's sectors at " << dx;
    EXPECT_EQ(Flat(TextOf("WheelWindow/Cont/Bubble/Text")), "Hey there! Watch an ad and get a spin!");

    const int gems = GameManager::Instance().Gems();
    auto* wheel = Find("WheelWindow")->GetComponent<WheelWindow>();
    // A release build's spin waits for a video; a debug build's turns on the press.
    ASSERT_TRUE(ClickUntil("WheelWindow/Cont/Spin/Scale", [&] {
        return BuildInfo::IS_DEBUG ? wheel->isSpinning : !gui_->ads->pending.empty();
    })) << "the spin button started nothing";
    ASSERT_TRUE(gui_->ads->WatchSpinVideo());
    ASSERT_TRUE(Pump([&] { return wheel->isSpinning; }, 2));
    ASSERT_TRUE(Pump([&] { return !wheel->isSpinning; }, 12)) << "the wheel never stopped";
    Settle(1.0);
    const auto cooling = Picture("wheel_cool_down");
    EXPECT_EQ(GameManager::Instance().Gems(), gems + 5) << "the outcome paid";
    const std::string left = TextOf("WheelWindow/Cont/WheelCont/TimeLeft");
    const int seconds =
        left.size() == 5 && left[2] == ':' ? std::stoi(left.substr(0, 2)) * 60 + std::stoi(left.substr(3)) : -1;
    EXPECT_TRUE(seconds > 240 && seconds <= 300) << "the five minutes' cool-down counts: " << left;
    const Vector2 inner = OnScreen("WheelWindow/Cont/WheelCont/Inner");
    EXPECT_GT(Share(cooling, {inner.x, inner.y - 25}, 6, Grey), 0.8) << "the wheel's disc grey while it cools down";
    EXPECT_EQ(Flat(TextOf("WheelWindow/Cont/Bubble/Text")), "Come back soon and spin my incredible wheel again!");

    ASSERT_TRUE(ClickUntil("WheelWindow/Cont/Close", [] { return !IsWindowShown("WheelWindow"); }));
    Settle(1.5);
    const auto after = Picture("hub_wheel_cooling");
    EXPECT_GT(Share(after, icon, 10, Colourful), 0.8) << "the button keeps its wheel";
    EXPECT_LT(Share(after, mark, 4, Red), 0.1) << "no mark while the wheel cools down";
}

TEST_F(RoadWindow, TheWheelsButtonIsAGreyWheelThatOpensNothingWhileTheWheelIsOff) {
    GameData profile = GameData::Default();
    profile.level = 8;
    for (int id : {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
                   Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
                   Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE})
        profile.tutorialsDone.push_back(id);
    OpenMenu(std::move(profile));  // no wheel record: the server offers no wheel
    ASSERT_TRUE(Pump([] { return IsWindowShown("Tournaments"); }, 5));
    Settle(1.5);
    const auto off = Picture("hub_wheel_off");
    const Vector2 icon = OnScreen("Tournaments/Cont/WheelButton");
    EXPECT_GT(Share(off, icon, 24, Grey), 0.95) << "a grey button";
    EXPECT_GT(Share(off, icon, 24, [](Color32 c) { return c.r > 205 && c.g > 205; }), 0.15)
        << "its wheel's light sectors";
    EXPECT_GT(Share(off, icon, 24, [](Color32 c) { return c.r < 140 && c.g < 150; }), 0.05) << "and its dark rim";
    ClickOn("Tournaments/Cont/WheelButton");
    Settle(1.5);
    EXPECT_FALSE(IsWindowShown("WheelWindow")) << "the wheel is off";
}

// The hearts' button of the top bar opens the lives window over the home window that is
// shown: the lives ribbon covers the home window's ribbon whole (no strip of it above),
// and once the lives window is closed the home window's ribbon is whole and lit again.
TEST_F(RoadWindow, TheLivesWindowOverAHomeWindowCoversItsRibbonAndGivesItBack) {
    struct Case {
        const char* home;
        bool hub;
    };
    for (const Case& c : {Case{"TournamentsStarter", false}, Case{"Tournaments", true}}) {
        SCOPED_TRACE(c.home);
        GameData profile = GameData::Default();
        profile.lives = 2;
        profile.lastLifeTime = Utils::GetUnixTimestamp() - 100;
        if (c.hub) {
            profile.level = 8;
            for (int id :
                 {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
                  Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
                  Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE})
                profile.tutorialsDone.push_back(id);
        }
        OpenMenu(std::move(profile));
        ASSERT_TRUE(Pump([&] { return IsWindowShown(c.home); }, 5));
        Settle(1.5);
        ASSERT_TRUE(ClickUntil("/GUIContainer/LivesCoinsBar/Bar/AddLives", [] { return IsWindowShown("LivesWindow"); }))
            << "the hearts' button opened nothing";
        Settle(1.5);
        const auto over = Picture(std::string("lives_over_") + c.home);
        EXPECT_EQ(Flat(TextOf("LivesWindow/Cont/Ribbon/Title")), "Lives");
        // Up from the lives ribbon's middle to its top edge, then the strip above it.
        // Beside its title, whose letters are white.
        Vector2 ribbon = OnScreen("LivesWindow/Cont/Ribbon");
        ribbon.x -= 100;
        auto bright = [](Color32 p) { return p.r > 190 && p.r > p.g + 60; };
        auto dimRed = [](Color32 p) { return p.r < 170 && p.r > p.g + 35 && p.r > p.b + 30; };
        ASSERT_TRUE(bright(At(over, ribbon))) << "the lives ribbon in front";
        float top = ribbon.y;
        while (top < static_cast<float>(height_) && bright(At(over, {ribbon.x, top + 1}))) ++top;
        // (Past the ribbon's own dark rim: the strip the starter's ribbon left was 16 px high.)
        for (float dy = 6; dy <= 14; dy += 2)
            for (float dx : {-20.0f, 100.0f, 220.0f})
                EXPECT_FALSE(dimRed(At(over, {ribbon.x + dx, top + dy})))
                    << "a strip of the ribbon below at " << dx << ", " << dy << " px above the lives ribbon";

        ASSERT_TRUE(ClickUntil("LivesWindow/Cont/Close", [] { return !IsWindowShown("LivesWindow"); }));
        Settle(1.5);
        const auto back = Picture(std::string("lives_closed_") + c.home);
        EXPECT_TRUE(IsWindowShown(c.home));
        const Vector2 lives = OnScreen("LivesWindow/Cont/Ribbon");
        EXPECT_TRUE(lives.x < 0 || lives.x > static_cast<float>(width_)) << "the lives window has left the screen";
        if (!c.hub) {
            Vector2 own = OnScreen("TournamentsStarter/Cont/Ribbon");
            own.x -= 88;  // beside the title's letters
            EXPECT_TRUE(bright(At(back, own))) << "its own ribbon lit again";
        } else {
            EXPECT_GT(Share(back, OnScreen("Tournaments/Cont/Tabs/Tab0/Button"), 20,
                            [](Color32 p) { return p.r + p.g + p.b > 3 * 190; }),
                      0.5)
                << "the hub's tab lit again";
        }
    }
}

// The sync badge as the sync client's announcements drive it: connecting pops it up in its
// corner with the connecting cloud and a turning spinner; connected shows the cloud's tick
// and then hides it.
TEST_F(RoadWindow, TheSyncBadgeShowsConnectingWithATurningSpinnerThenConnectedAndHides) {
    GameData profile = GameData::Default();
    profile.level = 8;
    for (int id : {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
                   Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
                   Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE})
        profile.tutorialsDone.push_back(id);
    OpenMenu(std::move(profile));
    ASSERT_TRUE(Pump([] { return IsWindowShown("Tournaments"); }, 5));
    Settle(1.0);
    auto announce = [](int state) { EventManager::Instance()->QueueEvent(ConnectionStateEvent(state)); };
    auto blue = [](Color32 c) { return c.b > 190 && c.r < 110 && c.g > 90; };
    auto green = [](Color32 c) { return c.g > 150 && c.r < 130 && c.b < 130; };
    auto white = [](Color32 c) { return c.r > 225 && c.g > 225 && c.b > 225; };

    announce(ConnectionStateEvent::STATE_CONNECTING);
    Settle(1.0);
    const Vector2 cloud = OnScreen("/GUIContainer/ConnectionState/Cont/State");
    const Vector2 spinner = OnScreen("/GUIContainer/ConnectionState/Cont/Icon/Spinner");
    const auto connecting = Picture("badge_connecting");
    ASSERT_TRUE(cloud.x > 0 && cloud.x < static_cast<float>(width_) && cloud.y > 0 &&
                cloud.y < static_cast<float>(height_))
        << "the badge in its corner";
    EXPECT_GT(Share(connecting, cloud, 14, white), 0.3) << "the cloud";
    EXPECT_GT(Share(connecting, cloud, 8, blue), 0.1) << "its turning arrows";
    EXPECT_LT(Share(connecting, cloud, 8, green), 0.02);
    SettleFor(0.3);  // a sixth of a turn
    const auto later = Picture("badge_connecting_later");
    int moved = 0;
    for (float dy = -14; dy <= 14; dy += 1)
        for (float dx = -14; dx <= 14; dx += 1) {
            const Color32 a = At(connecting, {spinner.x + dx, spinner.y + dy});
            const Color32 b = At(later, {spinner.x + dx, spinner.y + dy});
            moved += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    EXPECT_GT(moved, 10) << "the spinner turns";

    announce(ConnectionStateEvent::STATE_CONNECTED);
    SettleFor(0.4);  // it hides 1.5 s after
    const auto connected = Picture("badge_connected");
    EXPECT_GT(Share(connected, cloud, 14, white), 0.3) << "the cloud stays a moment";
    EXPECT_GT(Share(connected, cloud, 8, green), 0.1) << "with its tick";
    EXPECT_LT(Share(connected, cloud, 8, blue), 0.02) << "the arrows gone";
    Settle(2.0);
    const auto hidden = Picture("badge_hidden");
    EXPECT_LT(Share(hidden, cloud, 14, white), 0.05) << "the badge has hidden";
}

}  // namespace
}  // namespace mz::test
