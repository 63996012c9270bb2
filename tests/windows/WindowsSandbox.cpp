/*
 * Runs window tests in the real menu scene with a fixed profile and gives them the means to drive
 * windows and see the outcome. Window events go through the event manager's queue and take effect
 * in a later Step; what the windows then do is read from the recorded verbs, the connection's
 * queued actions, the object tree or the drawn pixels. Much of the state is global, so it is reset
 * on both sides of each test. Paths are taken relative to the windows' root unless they start with
 * a slash.
 */
#include "tests/windows/WindowsSandbox.h"

#include <algorithm>
#include <cstdlib>

#include "board/BoardHooks.h"
#include "board/NormalBoardInit.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/InitScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "windows/GameWindows.h"
#include "windows/ResultLedger.h"

namespace mz::test {

// The resets clear static state that an earlier test in the same process may have left.
// INITIALIZING stays true until the destructor.
WindowsSandbox::WindowsSandbox() {
    GUIWindow::ResetForTesting();
    GUIUtils::ResetForTesting();
    ResultLedger::ResetForTesting();
    InitScript::INITIALIZING = true;
    BoardHooks::SetWindows(std::make_shared<GameWindows>(nullptr));
}

WindowsSandbox::~WindowsSandbox() {
    // The active renderer is a global pointer to an object this fixture owns. It has to be cleared
    // before the members are destroyed, or it would dangle.
    RenderSystem::SetActive(nullptr);
    InitScript::INITIALIZING = false;
    GUIWindow::ResetForTesting();
    GUIUtils::ResetForTesting();
    ResultLedger::ResetForTesting();
}

// Profile, tutorials, power-ups and game type are set before the scene loads, so its objects start
// from these values. A fatal failure in here makes the test framework skip the test body.
void WindowsSandbox::SetUp() {
    GameData profile = GameData::Default();
    profile.isValid = true;
    profile.level = 8;
    profile.coins = 1000;
    profile.gems = 20;
    profile.lives = 3;
    profile.maxLives = 5;
    // Three of five lives and a last life 100 seconds ago put the profile in the middle of a
    // refill.
    profile.lastLifeTime = kNow - 100;
    Gm().Init(std::move(profile), AllTournamentsData());
    for (int id : {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY, Constants::TUTORIAL_POWERUP_BOMB,
                   Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::TUTORIAL_POWERUP_POTION,
                   Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::TUTORIAL_POWERUP_PUZZLE})
        Gm().SetTutorialDone(id);
    for (int id = 1; id <= 5; ++id) Gm().UpdatePowerup(PowerupData(id, 0));
    // As the hub's play button leaves them: a daily game.
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_DAILY;
    NormalBoardInit::LEVEL = 20001;
    ASSERT_TRUE(world().LoadScene("menu", LoadSceneMode::Single)) << world().lastError();
    Step();
    // Listening begins after the first frame, so verbs sent while the scene starts are not
    // counted.
    log.Listen();
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    Step(2);
    // Drops the actions queued during the set-up, so that Actions returns only those the test
    // causes.
    sandbox.services.connection->queued.clear();
}

GameManager& WindowsSandbox::Gm() {
    return GameManager::Instance();
}

GameObject* WindowsSandbox::Find(const std::string& path) {
    return world().Find(path.starts_with("/") ? path : std::string(kWindows) + path);
}

// A missing object or text gives a message with the path instead of an empty string, so a failed
// comparison shows what was not found.
std::string WindowsSandbox::TextOf(const std::string& path) {
    GameObject* o = Find(path);
    SpriteText* t = o ? o->GetComponent<SpriteText>() : nullptr;
    return t ? t->Text() : std::string("<no text at ") + path + ">";
}

// A path that doesn't exist also gives false, so a mistyped one passes a check that something is
// hidden.
bool WindowsSandbox::Active(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

// Calls the item's click directly, without camera or screen position. Click below instead taps the
// screen point where the object is drawn.
bool WindowsSandbox::Press(const std::string& path) {
    GameObject* o = Find(path);
    UIItem* item = o ? o->GetComponent<UIItem>() : nullptr;
    if (!item || !item->isActiveAndEnabled()) return false;
    item->SimulateClick();
    return true;
}

void WindowsSandbox::Click(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
    sandbox.TapScreen({s.x, s.y});
}

void WindowsSandbox::BackKey() {
    world().input().QueueKeyDown(KeyCode::Escape);
    Step();
    // The release is only queued here and takes effect at the caller's next Step.
    world().input().QueueKeyUp(KeyCode::Escape);
}

void WindowsSandbox::Queue(WindowEvent e) {
    EventManager::Instance()->QueueEvent(std::move(e));
}

void WindowsSandbox::ShowWith(const std::string& window, const GameBoard::GameResult& result) {
    WindowEvent show(window, "Show");
    show.obj = result;
    Queue(std::move(show));
}

std::vector<ActionData> WindowsSandbox::Actions(int code) const {
    std::vector<ActionData> out;
    for (const ActionData& a : sandbox.services.connection->queued)
        if (a.action == code) out.push_back(a);
    return out;
}

// Compares whole strings, window name, slash and verb, over everything logged since SetUp began to
// listen.
int WindowsSandbox::CountVerb(const std::string& nameSlashVerb) const {
    int n = 0;
    for (const std::string& v : log.Verbs())
        if (v == nameSlashVerb) ++n;
    return n;
}

// The bonus is a twentieth in whole numbers: a score of 1990 gives 99 and a sum of 2089. The level
// and game type match those chosen in SetUp.
GameBoard::GameResult WindowsSandbox::Result(int score, int coins, int xp) {
    GameBoard::GameResult r;
    r.levelId = 20001;
    r.score = score;
    r.scoreBonus = score / 20;
    r.sumScore = r.score + r.scoreBonus;
    r.gameType = Constants::GAME_TYPE_DAILY;
    r.coins = coins;
    r.xp = xp;
    r.showXp = xp;
    r.stats = std::make_shared<GameBoard::GameStats>();
    return r;
}

std::vector<std::uint8_t> WindowsSandbox::Draw(const std::string& tag) {
    // The backend and renderer are made on the first drawing and kept, so tests that never draw
    // don't pay for them.
    if (!backend_) {
        backend_ = SdlRenderBackend::CreateOffscreen(kW, kH);
        renderer_ = std::make_unique<RenderSystem>(backend_.get());
        RenderSystem::SetActive(renderer_.get());
    }
    renderer_->Render(world());
    int w = 0, h = 0;
    std::vector<std::uint8_t> px = backend_->ReadScreenPixels(w, h);
    if (const char* dir = std::getenv("MZ_SHOT_DIR")) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name
        WritePng(std::string(dir) + "/" + name + "_" + tag + ".png", px, w, h);
    }
    return px;
}

Color32 WindowsSandbox::PixelAt(const std::vector<std::uint8_t>& px, const std::string& path, Vector2 offset) {
    GameObject* o = Find(path);
    if (!o) return {};
    Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    const Vector3 s = cam->WorldToScreenPoint(o->transform().position());
    // Screen y counts up from the bottom while image rows count down from the top, hence the flip.
    // A positive offset.y therefore looks higher in the picture.
    const int x = static_cast<int>(s.x + offset.x), y = kH - static_cast<int>(s.y + offset.y);
    // A point outside the picture gives the default colour, as a missing object does. A point at
    // screen y 0 becomes row kH and counts as outside.
    if (x < 0 || y < 0 || x >= kW || y >= kH) return {};
    // Four bytes per pixel, row after row: column 3 of row 2 starts at (2 * kW + 3) * 4.
    const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

ScreenBox WindowsSandbox::BoxOf(const std::string& path) {
    return ScreenBox::Of(Find(path), *world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>(), kH);
}

}  // namespace mz::test
