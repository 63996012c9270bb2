// The road a player takes from the menu into a game, drawn headless with the software
// renderer: whichever button starts the game (the starter window's play, the hub's play
// and the start window's, a challenge's accept), the frame a moment into the game shows
// every piece in its colour where the board is, above the menu's blurred backdrop.
// Frames are written as PNGs when MZ_SHOT_DIR names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "board/GameBoard.h"
#include "board/MainTile.h"
#include "board/NormalBoardInit.h"
#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/UIItem.h"
#include "gui/BlurCameraScript.h"
#include "gui/GUIWindow.h"
#include "gui/GuiHooks.h"
#include "gui/PlayerIconScript.h"
#include "gui/SidePanelScript.h"
#include "tests/support/Pixels.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/ChallengeItem.h"
#include "windows/SceneSlots.h"
#include "windows/TournamentsWindow.h"

namespace mz::test {
namespace {

struct Start {
    const char* name;
    std::function<void(WindowsSandbox&)> press;
};
void PrintTo(const Start& s, std::ostream* os) {
    *os << s.name;
}

class Road : public WindowsSandbox, public ::testing::WithParamInterface<Start> {
public:
    using WindowsSandbox::Find;
    using WindowsSandbox::Press;
    using WindowsSandbox::Queue;
    using WindowsSandbox::StepSeconds;
    GameManager& Manager() { return Gm(); }

protected:
    void SetUp() override {
        WindowsSandbox::SetUp();
        GuiHooks::SetBoard(nullptr);  // the board hears the windows' board events itself
    }

    // A frame of the game: the share of the board's pieces that show their own colour.
    double PiecesSeen(const std::vector<std::uint8_t>& px) {
        GameBoard& b = sandbox.board();
        Camera* cam = sandbox.camera();
        int pieces = 0, seen = 0;
        for (const auto& record : b.Grid().Records()) {
            if (!BoardGrid::canTileBeMatched(record.get())) continue;
            const Vector3 s = cam->WorldToScreenPoint(
                b.GetGlobalTileCoords(static_cast<float>(record->X()), static_cast<float>(record->Y())));
            if (s.x < 0 || s.y < 0 || s.x >= kW || s.y >= kH) continue;
            ++pieces;
            seen += LooksLikePiece(record->Param(), FrameView{px, kW, kH}.At({s.x, s.y}));
        }
        EXPECT_GT(pieces, 20) << "the board's pieces lie on the screen";
        return pieces ? static_cast<double>(seen) / pieces : 0.0;
    }
};

void PressHubPlay(WindowsSandbox& s) {
    auto& r = static_cast<Road&>(s);
    r.Queue(WindowEvent("Tournaments", "Show"));
    r.StepSeconds(1.0f);
    ASSERT_TRUE(r.Press("Tournaments/Cont/Play"));
    r.StepSeconds(1.0f);
    ASSERT_TRUE(r.Press("StartGame/Cont/Play"));
}

constexpr int kScreenW = 720, kScreenH = 1280;  // the sandbox's screen

Color32 Average(const std::vector<std::uint8_t>& px, Vector2 at, int half = 4) {
    return FrameView{px, kScreenW, kScreenH}.Average(at, half);
}

class RoadEnd : public Road {};

TEST_P(Road, TheBoardIsSeenInAGameStartedFromTheMenu) {
    GetParam().press(*this);
    StepSeconds(4.0f);  // the windows slide away, the board deals and says "ready", "go"
    ASSERT_TRUE(GameUtils::GameActive()) << "the press started a game; window events: "
                                         << ::testing::PrintToString(log.Verbs());
    ASSERT_NE(sandbox.root(), nullptr);
    ASSERT_NE(sandbox.root()->gameBoard(), nullptr);
    const auto px = Draw(std::string(GetParam().name) + "_game");
    EXPECT_GT(PiecesSeen(px), 0.9) << "the pieces show their colours, not the menu's backdrop";
}

// From the hub's play to the time-out: the out-of-time offer and the results each draw
// over the game, and nothing of the game's HUD (score plate, pause button, time bar)
// shows over them: the HUD's bars slide away with the offer (the results window then
// takes the game's scene away).
TEST_F(RoadEnd, NothingOfTheHudShowsOverTheOutOfTimeOfferOrTheResults) {
    PressHubPlay(*this);
    StepSeconds(4.0f);
    ASSERT_TRUE(GameUtils::GameActive());
    const auto game = Draw("game");
    // Where the HUD draws in the game: the pause button, the score plate, the time bar.
    const std::vector<std::string> hud = {"/NormalGame/HUD/BoardTopBar/Pause", "/NormalGame/HUD/BoardTopBar/ScorePlate",
                                          "/NormalGame/HUD/BoardBottomBar/Frame"};
    std::vector<Vector2> spots;
    for (const std::string& path : hud) {
        GameObject* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vector3 s = sandbox.camera()->WorldToScreenPoint(o->transform().position());
        spots.push_back({s.x, s.y});
    }
    auto sameAsInTheGame = [&](const std::vector<std::uint8_t>& px, size_t k) {
        return Distance(Average(game, spots[k]), Average(px, spots[k])) < 30;
    };

    sandbox.board().SetTimeLeft(0.05f);
    StepSeconds(2.5f);
    ASSERT_TRUE(IsWindowShown("OutOfTurns")) << ::testing::PrintToString(log.Verbs());
    const auto offer = Draw("out_of_time");
    for (size_t k = 0; k < spots.size(); ++k) EXPECT_FALSE(sameAsInTheGame(offer, k)) << hud[k] << " over the offer";
    // The offer asks for gems and brings the menu's bars back: the gems, coins and hearts
    // show over the game (drawn without the top bar, their places look otherwise).
    GameObject* topBar = world().Find("/GUIContainer/LivesCoinsBar");
    ASSERT_NE(topBar, nullptr);
    std::vector<Vector2> counters;
    for (const char* path : {"/GUIContainer/LivesCoinsBar/Bar/Gems/Icon", "/GUIContainer/LivesCoinsBar/Bar/Coins/Icon",
                             "/GUIContainer/LivesCoinsBar/Bar/Life0"}) {
        GameObject* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vector3 s = sandbox.camera()->WorldToScreenPoint(o->transform().position());
        counters.push_back({s.x, s.y});
    }
    topBar->SetActive(false);
    const auto withoutBar = Draw("out_of_time_without_bar");
    topBar->SetActive(true);
    for (const Vector2& at : counters)
        EXPECT_GT(Distance(Average(offer, at), Average(withoutBar, at)), 40)
            << "the top bar shows at " << at.x << ", " << at.y;

    for (const char* bar : {"/NormalGame/HUD/BoardTopBar", "/NormalGame/HUD/BoardBottomBar"}) {
        GameObject* o = world().Find(bar);
        ASSERT_NE(o, nullptr) << bar;
        ASSERT_NE(o->GetComponent<SidePanelScript>(), nullptr) << bar << " hears \"Show\" and \"Hide\"";
        EXPECT_FALSE(o->GetComponent<SidePanelScript>()->IsShown()) << bar;
    }

    ASSERT_TRUE(Press("OutOfTurns/Cont/Screen/GiveUp/Button"));
    StepSeconds(4.0f);
    ASSERT_TRUE(IsWindowShown("GameEnded") || IsWindowShown("LevelUp")) << ::testing::PrintToString(log.Verbs());
    const auto results = Draw("results");
    for (size_t k = 0; k < spots.size(); ++k)
        EXPECT_FALSE(sameAsInTheGame(results, k)) << hud[k] << " over the results";
}

// The blurred backdrop behind a game started from the hub shows the menu's scenery, not
// its bars (they slide out as the game starts): where the coins, gems, hearts, level and
// the bottom bar's back were, the backdrop has the colour of the menu drawn without
// its bars (tinted as the backdrop is), and not that of the bars themselves.
TEST_F(RoadEnd, TheBackdropBehindAGameShowsTheMenusSceneryWithoutItsBars) {
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    const auto menu = Draw("menu");  // also the renderer the backdrop's snapshot draws with
    const std::vector<std::string> barSpots = {
        "/GUIContainer/LivesCoinsBar/Bar/Coins/Icon", "/GUIContainer/LivesCoinsBar/Bar/Gems/Icon",
        "/GUIContainer/LivesCoinsBar/Bar/Life1",      "/GUIContainer/LivesCoinsBar/Bar/Xp/LevelBadge",
        "/GUIContainer/LivesCoinsBar/Bar/Xp/Track",   "/GUIContainer/MainBottomBar/Bar/Back"};
    std::vector<Vector2> spots;
    Camera* gui = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    for (const std::string& path : barSpots) {
        GameObject* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vector3 s = gui->WorldToScreenPoint(o->transform().position());
        spots.push_back({s.x, s.y});
    }
    std::vector<GameObject*> bars = {world().Find("/GUIContainer/LivesCoinsBar"),
                                     world().Find("/GUIContainer/MainBottomBar")};
    for (GameObject* bar : bars) bar->SetActive(false);
    const auto scenery = Draw("menu_without_bars");
    for (GameObject* bar : bars) bar->SetActive(true);
    const auto* blur = world().Find("/GUIContainer/BlurCamera")->GetComponent<BlurCameraScript>();
    ASSERT_NE(blur, nullptr);
    auto tinted = [&](Color32 c) {
        return Color32(static_cast<std::uint8_t>(c.r * blur->color.r), static_cast<std::uint8_t>(c.g * blur->color.g),
                       static_cast<std::uint8_t>(c.b * blur->color.b));
    };

    PressHubPlay(*this);
    StepSeconds(4.0f);
    ASSERT_TRUE(GameUtils::GameActive());
    ASSERT_TRUE(blur->IsShown());
    Draw("game");
    // The backdrop alone: the game's scene switched off for one picture.
    GameObject* game = world().Find("/NormalGame");
    ASSERT_NE(game, nullptr);
    game->SetActive(false);
    const auto backdrop = Draw("backdrop");
    game->SetActive(true);
    for (size_t k = 0; k < spots.size(); ++k) {
        SCOPED_TRACE(barSpots[k]);
        const Color32 bar = Average(menu, spots[k], 10), behind = tinted(Average(scenery, spots[k], 10));
        ASSERT_GT(Distance(tinted(bar), behind), 100) << "the bar draws here in the menu";
        // The scenery's light rays sway a little between the two pictures.
        EXPECT_LT(Distance(Average(backdrop, spots[k], 10), behind), 50) << "the backdrop shows the bar";
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenu, Road,
    ::testing::Values(Start{"starter",
                            [](WindowsSandbox& s) {
                                auto& r = static_cast<Road&>(s);
                                r.Queue(WindowEvent("TournamentsStarter", "Show"));
                                r.StepSeconds(1.0f);
                                ASSERT_TRUE(r.Press("TournamentsStarter/Cont/Play"));
                                r.StepSeconds(1.0f);
                                if (r.Find("StartGame/Cont/Play")->activeInHierarchy()) r.Press("StartGame/Cont/Play");
                            }},
                      Start{"hub", PressHubPlay},
                      Start{"challenge",
                            [](WindowsSandbox& s) {
                                auto& r = static_cast<Road&>(s);
                                r.Manager().Challenges().push_back(std::make_shared<ChallengeData>(
                                    "N", 73, "", "Rival", 5, Constants::CHALLENGE_TYPE_NORMAL, 0, 20001,
                                    1700000000 + 3600));
                                r.Queue(WindowEvent("Tournaments", "Show"));
                                r.StepSeconds(1.0f);
                                r.Queue(WindowEvent("Tournaments", "SwitchChallenges"));
                                r.StepSeconds(0.5f);
                                auto* hub = r.Find("Tournaments")->GetComponent<TournamentsWindow>();
                                GameObject* accept = nullptr;
                                for (const auto& row : hub->ChallengeRows())
                                    if (auto* item = row->GetComponent<ChallengeItem>();
                                        item && item->challenge && item->challenge->challengeId == "N")
                                        if (Transform* t = row->transform().Find("AcceptReject/Accept"))
                                            accept = &t->gameObject();
                                ASSERT_NE(accept, nullptr);
                                ASSERT_TRUE(accept->activeInHierarchy()) << "the row's accept button is on screen";
                                accept->GetComponent<UIItem>()->SimulateClick();
                                r.StepSeconds(1.0f);
                                ASSERT_TRUE(r.Press("StartGame/Cont/Play"));
                            }}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mz::test

namespace mz::test {
namespace {

// The player's own ladder row and every generated opponent show a picture on their
// round badge: the own picture, or a creature on its two-colour background, not the
// badge's plain blue.
TEST_F(RoadEnd, LadderRowsShowThePlayersPictures) {
    Queue(WindowEvent("Tournaments", "Show"));
    StepSeconds(1.0f);
    const auto px = Draw("hub");
    const Color32 badge(158, 204, 247);  // the badge's own colour
    int icons = 0, plain = 0;
    bool own = false;
    Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    for (PlayerIconScript* icon : Find("Tournaments")->GetComponentsInChildren<PlayerIconScript>()) {
        if (!icon->gameObject().activeInHierarchy()) continue;
        const Vector3 s = cam->WorldToScreenPoint(icon->transform().position());
        if (s.y < 100 || s.y > kScreenH - 100) continue;  // scrolled out of the list
        ++icons;
        own = own || icon->UserId() == Manager().UserId();
        if (Distance(Average(px, {s.x, s.y}, 6), badge) < 40) ++plain;
    }
    EXPECT_GE(icons, 5);
    EXPECT_TRUE(own) << "the player's own row is on screen";
    EXPECT_EQ(plain, 0) << "of " << icons << " pictures, these show only the empty badge";
}

}  // namespace
}  // namespace mz::test
