/*
 * Runs the menu scene with a live tutorial service behind the board's and the menus' hooks and
 * plays it on until a condition holds. Construction swaps the hooks and destruction puts the
 * earlier ones back, while SetUp fills the game manager before it loads the scene. PlayUntil then
 * moves time frame by frame: a running game goes to a ScriptedPlayer, with probe tapping forbidden
 * groups between its moves, and the menu gets a click once a second, for which pressHighlighted
 * and HoleOnScreen turn the overlay's hole into a button to tap.
 */
#include "tests/tutorials/TutorialSandbox.h"

#include <functional>

#include "board/BoardHooks.h"
#include "board/NormalBoardInit.h"
#include "data/GameManager.h"
#include "data/ServiceHooks.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/UIBinding.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/support/board/ScriptedPlayer.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/TutorialHighlight.h"
#include "windows/LevelUpWindow.h"
#include "windows/SceneSlots.h"
#include "windows/WindowsComponents.h"

namespace mz::test {

// The service has its initializer in the class, so it exists before this body runs and hands it to
// both hooks.
TutorialSandbox::TutorialSandbox() {
    GUITutorials::Reset();
    previousBoard_ = BoardHooks::SetTutorials(tutorials);
    previousGui_ = GuiHooks::SetTutorials(tutorials);
}

TutorialSandbox::~TutorialSandbox() {
    BoardHooks::SetTutorials(previousBoard_);
    GuiHooks::SetTutorials(previousGui_);
    GUITutorials::Reset();
}

void TutorialSandbox::SetUp() {
    GameData profile = GameData::Default();
    profile.isValid = true;
    // Works on the local profile because Init below takes it by move: what a derived fixture
    // changes must be in place before then.
    Prepare(profile);
    // The board hears the windows' board events itself (the final splash, more time).
    GuiHooks::SetBoard(nullptr);
    Gm().Init(std::move(profile), AllTournamentsData());
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_TUTORIAL;
    NormalBoardInit::LEVEL = 1;
    ASSERT_TRUE(world().LoadScene("menu", LoadSceneMode::Single)) << world().lastError();
    Step();
    log.Listen();
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    // As the start-up does once the menu has loaded for a player before the first game.
    Queue(WindowEvent("TournamentsStarter", "Hide", false));
    if (firstStart) Queue(WindowEvent("StartGame", "Call"));
    Step(2);
}

bool TutorialSandbox::GameRunning() {
    return world().Find("/NormalGame") != nullptr && sandbox.root() && sandbox.root()->gameBoard();
}

std::vector<int> TutorialSandbox::DoneList() {
    std::vector<int> out;
    // Ids are asked in rising order, so the result is sorted by id and not by when each was
    // finished: 5 done before 2 still gives {2, 5}. Ids 3 and 14 are not asked and cannot appear.
    for (int id : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        if (Gm().IsTutorialDone(id)) out.push_back(id);
    return out;
}

Vector2 TutorialSandbox::OnScreen(const GameObject& o) {
    Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    const Vector3 at = cam->WorldToScreenPoint(o.transform().position());
    return {at.x, at.y};
}

bool TutorialSandbox::Shown(const std::string& name) {
    GameObject* o = world().Find(name);
    const GUIWindow* w = o ? o->GetComponent<GUIWindow>() : nullptr;
    return w && w->IsShown();
}

// Empties the hooks, runs both installers, then puts back the three it kept, so the sandbox's
// window count, parameters and pictures outlast the installation. The board's former window calls
// are dropped, since replacing them is the point of the method.
void TutorialSandbox::InstallGameWindowCalls() {
    const auto count = ServiceHooks::SetWindows(nullptr);
    const auto params = GuiHooks::SetParams(nullptr);
    const auto pictures = GuiHooks::SetPictures(nullptr);
    BoardHooks::SetWindows(nullptr);
    InstallGuiServices();
    InstallWindowsServices();
    ServiceHooks::SetWindows(count);
    GuiHooks::SetParams(params);
    GuiHooks::SetPictures(pictures);
    GuiHooks::SetBoard(nullptr);
}

// On false both corners are left as they were, so a caller must look at the result first. A
// highlight with fewer than four blockers, or with one of them gone, has no hole here.
bool TutorialSandbox::HoleOnScreen(Vector2& low, Vector2& high) {
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    TutorialHighlight* h = overlay ? overlay->tutorialHighlight() : nullptr;
    if (!h || h->colliders.size() < 4) return false;
    for (const Ref<GameObject>& c : h->colliders)
        if (!c) return false;
    // The blockers sit on the hole's left, right, top and bottom edges.
    const Vector2 left = OnScreen(*h->colliders[0]), right = OnScreen(*h->colliders[1]);
    const Vector2 top = OnScreen(*h->colliders[2]), bottom = OnScreen(*h->colliders[3]);
    // With blockers at left x 100, right x 300, bottom y 400 and top y 500 the hole runs from
    // (100, 400) to (300, 500).
    low = {left.x, bottom.y};
    high = {right.x, top.y};
    return true;
}

bool TutorialSandbox::pressHighlighted() {
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    if (!overlay || overlay->CreaturePending()) return false;
    Vector2 low, high;
    if (!HoleOnScreen(low, high)) return false;
    const Vector2 centre = (low + high) * 0.5f;
    GameObject* windows = world().Find("/GUIContainer/GUIWindowContainer");
    if (!windows) return false;
    // What a step points at and waits for: a slot, a play button or a challenge's accept.
    UIItem* best = nullptr;
    float nearest = 0;
    for (UIItem* item : windows->GetComponentsInChildren<UIItem>()) {
        const std::string& name = item->gameObject().name();
        if (!item->isActiveAndEnabled() || (name != "Button" && name != "Play" && name != "Accept")) continue;
        const Vector2 at = OnScreen(item->gameObject());
        // The button's position decides, not its area, and the edges count as inside: in a hole
        // from x 100 to 300 a button at 300 stays and one at 301 is dropped.
        if (at.x < low.x || at.x > high.x || at.y < low.y || at.y > high.y) continue;
        const float d = glm::length(at - centre);
        if (!best || d < nearest) {
            best = item;
            nearest = d;
        }
    }
    if (!best) return false;
    const GameObject* parent = best->gameObject().parent();
    highlightPresses.push_back((parent ? parent->name() + "/" : std::string()) + best->gameObject().name());
    sandbox.TapScreen(OnScreen(best->gameObject()));
    return true;
}

void TutorialSandbox::probe() {
    const GameBoard& board = sandbox.board();
    const bool prevented = tutorials->TutorialsPreventMatching();
    // A fingerprint of the current restriction: the first entry is non-null while taps are
    // ignored, the rest are the highlighted records. Two lit cells a and b give {null, a, b}; a
    // lone null means that nothing is restricted.
    std::vector<const void*> restriction{prevented ? this : nullptr};
    if (board.HighlightedTiles())
        for (const auto& h : *board.HighlightedTiles()) restriction.push_back(h.get());
    if (restriction.size() == 1 && !prevented) {
        lastRestriction_.clear();
        return;
    }
    if (restriction == lastRestriction_) return;
    // Stored before the search, so a restriction that offers no group to probe is not searched
    // again on each frame.
    lastRestriction_ = restriction;
    auto allowed = [&](const std::shared_ptr<MainTile>& record) {
        if (prevented || !board.HighlightedTiles()) return !prevented;
        for (const auto& h : *board.HighlightedTiles())
            if (h == record) return true;
        return false;
    };
    for (const auto& record : board.Grid().Records()) {
        if (!record || allowed(record) || !BoardGrid::canTileBeMatched(record.get())) continue;
        // A group below the minimum is no match even without a tutorial, so tapping it would show
        // nothing about the restriction.
        if (static_cast<int>(board.Grid().getMatchedGroup(record).size()) < kBoardTuning.MIN_MATCH_TILES) continue;
        const int score = board.Score().Points();
        const MainObject* piece = record->Object().get();
        const int x = record->X(), y = record->Y();
        ++probes;
        sandbox.TapCell(x, y);
        StepSeconds(0.3f);
        if (board.Score().Points() != score || record->Object().get() != piece)
            probesTaken.push_back(Sprintf::s("(%d, %d) %s", x, y, prevented ? "while taps were ignored" : "unlit"));
        // One probe per restriction; leaving here also keeps the loop off a grid that the steps
        // may have changed.
        return;
    }
}

// The condition is tested before each frame and once after the last, so one met in the final frame
// still counts. Each new player takes the next seed: starting from 3, the first game is played
// with 3 and the second with 4.
bool TutorialSandbox::PlayUntil(const std::function<bool()>& done, float seconds, std::uint32_t seed) {
    std::unique_ptr<ScriptedPlayer> player;
    const GameBoard* playing = nullptr;
    float waited = 0;
    for (float t = 0; t < seconds; t += BoardSandbox::kFrame) {
        if (done()) return true;
        // A finished board stays behind the level-up window until its results: the menu's
        // buttons lead on from there.
        GameObject* window = Find("LevelUp");
        const LevelUpWindow* levelUp = window ? window->GetComponent<LevelUpWindow>() : nullptr;
        if (GameRunning() && !(levelUp && levelUp->IsShown())) {
            if (!player || playing != &sandbox.board()) {
                player = std::make_unique<ScriptedPlayer>(sandbox, seed++);
                player->options().wrongTapChance = 0;
                playing = &sandbox.board();
                // The list holds bare addresses: a new board's records could land on the old ones
                // and look already probed.
                lastRestriction_.clear();
            }
            // Needs an idle player and a board in play, or a score change from the player's own
            // tap could be put down to the probe.
            if (probeTaps && player->Idle() && sandbox.board().CurrentState() == GameBoard::GameState::Play) probe();
            player->BeforeFrame();
        } else {
            player.reset();
            playing = nullptr;
            // In the menu: a bubble's Continue, or a window's way on, clicked with the mouse
            // once a second (the windows' buttons scale in).
            waited += BoardSandbox::kFrame;
            // The count is kept across games: 0.6 s left over from one menu visit brings the next
            // visit's first click after 0.4 s.
            if (waited >= 1) {
                waited = 0;
                GUITutorialCont* overlay = GUITutorialCont::Instance();
                const bool stepUp = overlay && (overlay->tutorialCreature() || overlay->tutorialHighlight() ||
                                                overlay->CreaturePending());
                bool pressed = false;
                if (GameObject* layer = world().Find("GUITutorialCont/WindowCont")) {
                    for (const auto& c : layer->children()) {
                        GameObject* button = UIBinding::ResolvePath(*c, "Bubble/Button/Continue");
                        if (c->name() == "TutorialCreature" && button && button->activeInHierarchy()) {
                            Click("/GUIContainer/GUITutorialCont/WindowCont/TutorialCreature/Bubble/Button/Continue");
                            ++continuePresses;
                            pressed = true;
                            // The click may change the children being walked, so the loop has to
                            // end here.
                            break;
                        }
                    }
                }
                if (!pressed) pressed = pressHighlighted();
                if (!pressed && !stepUp) {
                    for (const auto& [name, path] : wayOn)
                        if (IsWindowShown(name) && Active(path)) {
                            Click(path);
                            break;
                        }
                }
            }
        }
        Step();
        if (everyFrame) everyFrame();
    }
    return done();
}

}  // namespace mz::test
