/*
 * Passes game, window and button hooks to the tutorial scripts and puts the steps they ask for on
 * screen. OnGameInit records the board and its tutorial in a process-wide route, which the later
 * board hooks read; the other hooks go round the active scripts. A script's step arrives at
 * initHighlight, which clears the previous step, stores the request and creates its pieces. From
 * then on Update compares the stored request with its game or window, and removes or recreates the
 * pieces.
 */
#include "tutorials/GUITutorialCont.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIWindow.h"
#include "gui/SidePanelScript.h"
#include "tutorials/GUITutorialBase.h"
#include "tutorials/GUITutorials.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialHighlight.h"
#include "windows/StartGameWindow.h"

namespace mz {
namespace {

Ref<GUITutorialCont>& cached() {
    static Ref<GUITutorialCont> instance;
    return instance;
}

// The running game's board and the tutorial its board steps belong to.
struct GameRoute {
    BoardRef board;
    int tutorial = Constants::TUTORIAL_NONE;
};
// The route is not cleared when a game ends. Its readers test the board instead, which reads null
// once the scene is gone, so a stale tutorial id has no effect.
GameRoute& route() {
    static GameRoute r;
    return r;
}

// The routed tutorial's script while it is active, for a hook of this board.
GUITutorialBase* boardScript(const GameBoard* board) {
    const GameRoute& r = route();
    if (r.tutorial == Constants::TUTORIAL_NONE || !r.board) return nullptr;
    // A null argument means whichever board is routed, for the question about taps, which names no
    // board. A hook from any other board gets no script.
    if (board && !r.board.Is(*board)) return nullptr;
    GUITutorials& table = GUITutorials::Instance();
    if (!table.IsTutorialActive(r.tutorial)) return nullptr;
    const GUITutorialData* row = table.GetTutorial(r.tutorial);
    return row ? row->tutorial.get() : nullptr;
}

// A window animator of that name is shown now.
bool windowShown(const std::string& name) {
    for (const Ref<GUIWindow>& w : GUIWindow::openWindows())
        if (w->gameObject().name() == name) return true;
    return false;
}

template <class F>
void dispatch(F&& call) {
    // A snapshot: a tutorial opened by this dispatch hears first of the next hook.
    for (const GUITutorialData* row : GUITutorials::Instance().GetActiveTutorials()) call(*row->tutorial);
}

}  // namespace

GUITutorialCont* GUITutorialCont::Instance() {
    Ref<GUITutorialCont>& instance = cached();
    if (instance) return instance.Get();
    if (!World::HasCurrent()) return nullptr;
    GameObject* object = World::Current().Find("GUITutorialCont");
    // A failed search leaves the cache empty, so the next call looks again.
    instance = object ? Ref<GUITutorialCont>(object->GetComponent<GUITutorialCont>()) : Ref<GUITutorialCont>();
    return instance.Get();
}

void GUITutorialCont::OnGameInit(GameBoard& board) {
    GameRoute& r = route();
    // The route must be filled before boardScript is asked, since it compares the board with the
    // one stored here.
    r.board = BoardRef(board);
    r.tutorial = StartGameWindow::RoutedTutorial();
    if (GUITutorialBase* script = boardScript(&board)) script->OnGameInit(board);
}

void GUITutorialCont::OnGameMatch(GameBoard& board) {
    if (GUITutorialBase* script = boardScript(&board)) script->OnGameMatch(board);
}

bool GUITutorialCont::TutorialsPreventMatching() {
    GUITutorialBase* script = boardScript(nullptr);
    return script && script->PreventMatching();
}

int GUITutorialCont::GameTutorial() {
    const GameRoute& r = route();
    return r.board ? r.tutorial : Constants::TUTORIAL_NONE;
}

// Unlike the board hooks, the end of a game goes to the active tutorials whether or not the game
// was routed to them.
void GUITutorialCont::OnGameEnded(const GameBoard::GameResult& res) {
    dispatch([&](GUITutorialBase& s) { s.OnGameEnded(res); });
}

void GUITutorialCont::OnWindowOpen(const std::string& name, int param) {
    // The start window's steps belong to the game it starts: its show reaches only the
    // tutorial that game is routed to, so two tutorials open together take one start each.
    const bool startWindow = name == "StartGame";
    // Read once, so a script that changes the routing during the round does not change who hears
    // this show. With tutorials 3 and 5 active and 5 routed, only 5 hears of "StartGame", while
    // both hear of another window.
    const int routed = StartGameWindow::RoutedTutorial();
    dispatch([&](GUITutorialBase& s) {
        if (!startWindow || s.tutorialId == routed) s.OnWindowOpen(name, param);
    });
}

void GUITutorialCont::OnButtonClick(const std::string& name, int param) {
    dispatch([&](GUITutorialBase& s) { s.OnButtonClick(name, param); });
}

// --- overlay -----------------------------------------------------------------------------

void GUITutorialCont::Load(const ComponentParams& params) {
    paths_.Read(params, {"windowCont", "topBarCont"});
}

void GUITutorialCont::Awake() {
    paths_.Bind(gameObject(), "windowCont", windowContTutorialCont);
    paths_.Bind(gameObject(), "topBarCont", topBarTutorialCont);
    // A panel script that is already set is kept; the lookup only fills a gap.
    if (topBarTutorialCont && !topBarTutorialContScript)
        topBarTutorialContScript = Ref<SidePanelScript>(topBarTutorialCont->GetComponent<SidePanelScript>());
    cached() = Ref<GUITutorialCont>(this);
}

void GUITutorialCont::Start() {
    if (topBarTutorialContScript) topBarTutorialContScript->Show(false);
}

// A window step goes through three states. Until its window has been seen, its pieces stay up, so
// a step may be asked for before the window opens. Once seen, a hidden window suspends the step
// and removes the pieces. When the window shows again the pieces are made anew, with the
// character's delay starting over.
void GUITutorialCont::Update() {
    if (!step_) return;
    StepRequest& step = *step_;
    if (step.inGame) {
        // Its game's scene is gone (quit, or over): nothing of the step may stay behind.
        if (!step.board) CloseHighlight();
        // After CloseHighlight this return is also what keeps `step` from being read: the request
        // it refers to is destroyed.
        return;
    }
    // With neither a game nor a window to follow, the step stays until it is replaced or closed.
    if (step.window.empty()) return;
    const bool shown = windowShown(step.window);
    if (shown && step.suspended) {
        step.suspended = false;
        CloseWindows();
        showPieces(step);
    } else if (shown) {
        step.windowSeen = true;
    } else if (step.windowSeen && !step.suspended) {
        step.suspended = true;
        // Only the pieces go. CloseHighlight would also drop the request, and there would be
        // nothing to show again.
        removePieces();
    }
}

GUITutorialCont::StepRequest GUITutorialCont::request(const TutorialHighlightData& highlight,
                                                      const TutorialCreatureData& creature, const std::string& text,
                                                      Callback callback, float delay) {
    StepRequest r;
    r.highlight = highlight;
    r.creature = creature;
    r.text = text;
    r.callback = std::move(callback);
    r.delay = delay;
    return r;
}

void GUITutorialCont::InitGameContHighlight(const TutorialHighlightData& highlight,
                                            const TutorialCreatureData& creature, const std::string& text,
                                            Callback callback, float delay) {
    StepRequest r = request(highlight, creature, text, std::move(callback), delay);
    // The points are world coordinates, and the window name stays empty, so initHighlight can tie
    // the step to the running game.
    r.isGlobal = true;
    initHighlight(std::move(r));
}

void GUITutorialCont::InitWindowContHighlight(const TutorialHighlightData& highlight,
                                              const TutorialCreatureData& creature, const std::string& text,
                                              Callback callback, float delay, const std::string& window) {
    StepRequest r = request(highlight, creature, text, std::move(callback), delay);
    r.window = window;
    initHighlight(std::move(r));
}

void GUITutorialCont::InitTopBarHighlight(const TutorialHighlightData& highlight, const TutorialCreatureData& creature,
                                          const std::string& text, Callback callback, float delay,
                                          const std::string& window) {
    StepRequest r = request(highlight, creature, text, std::move(callback), delay);
    r.topBar = true;
    r.window = window;
    initHighlight(std::move(r));
}

void GUITutorialCont::CloseWindows() {
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    for (const char* name : {"TournamentRewards", "TeamBattleRewards", "OfferFacebookConnectWindow",
                             "EnableNotificationsWindow", "ModalRateDialog"})
        bus->TriggerEvent(WindowEvent(name, "Hide", false));
}

// Global positions are world x and y, but z is in both cases local to the parent layer. Canvas
// positions count y downwards and are flipped: (100, 50) becomes local (100, -50).
void GUITutorialCont::place(GameObject& object, const Vector2& position, float z, bool isGlobal) {
    Transform& t = object.transform();
    if (isGlobal) {
        const Vector3 world = t.position();
        t.SetPosition(Vector3(position.x, position.y, world.z));
        // Read after SetPosition, so the new x and y are kept and only the depth is replaced.
        Vector3 local = t.localPosition();
        local.z = z;
        t.SetLocalPosition(local);
    } else {
        t.SetLocalPosition(Vector3(position.x, -position.y, z));
    }
}

// Takes the request by value because CloseHighlight destroys the stored step before the new one
// moves in. A step that names a window is not tied to the game, even while one runs.
void GUITutorialCont::initHighlight(StepRequest request) {
    CloseHighlight();
    CloseWindows();
    // A step named after no window goes with the routed game while one runs.
    if (request.window.empty() && route().board) {
        request.inGame = true;
        // The step keeps its own copy of the reference, so it still follows its own board if
        // another game is routed later.
        request.board = route().board;
    }
    step_ = std::move(request);
    showPieces(*step_);
}

// The highlight comes at once, the character only after the step's delay. They are created
// independently: if the highlight's template or layer is missing, the character still comes.
void GUITutorialCont::showPieces(const StepRequest& step) {
    if (step.delay <= 0) {
        showCreature(step.creature, step.text, step.callback, step.isGlobal);
    } else {
        // The token stands for this one wait. After this block pendingCreature_ is its only owner,
        // so resetting or replacing that member cancels the wait. If step A waits 2 seconds and
        // step B replaces it after 1, A's timer still fires but finds its token expired and shows
        // nothing.
        auto token = std::make_shared<int>(0);
        pendingCreature_ = token;
        std::weak_ptr<int> pending = token;
        // The lambda carries copies of the step's data, since the stored request may be gone by
        // the time the timer fires.
        ThreadsafeTimer::Instance()->Later(
            step.delay, ThreadsafeTimer::Callback::Of(this, [this, pending, creature = step.creature, text = step.text,
                                                             callback = step.callback, isGlobal = step.isGlobal] {
                // A later step, CloseHighlight or the step's window hiding dropped this one.
                if (pending.expired() || pendingCreature_ != pending.lock()) return;
                // Cleared before the character is made, so CreaturePending no longer reports a
                // wait once it is there.
                pendingCreature_.reset();
                showCreature(creature, text, callback, isGlobal);
            }));
    }
    const TutorialHighlightData& highlight = step.highlight;
    const char* name = highlight.shape == TutorialHighlightData::Shape::Circle      ? "TutorialHighlightCircle"
                       : highlight.shape == TutorialHighlightData::Shape::Rectangle ? "TutorialHighlightRectangle"
                                                                                    : "TutorialHighlightNone";
    GameObject* parent = step.topBar ? topBarTutorialCont.Get() : windowContTutorialCont.Get();
    std::shared_ptr<const Template> tmpl = Template::Load(name);
    if (!tmpl || !parent) return;
    GameObject* made = World::Current().Instantiate(*tmpl, parent);
    if (!made) return;
    Utils::DebugLog("highlight pos: %f,%f", highlight.position.x, highlight.position.y);
    place(*made, highlight.position, 0, step.isGlobal);
    TutorialHighlight* h = made->GetComponent<TutorialHighlight>();
    if (!h) return;
    h->Scale(highlight.scale.x, highlight.scale.y);
    h->Appear();
    tutorialHighlight_ = Ref<TutorialHighlight>(h);
}

void GUITutorialCont::showCreature(const TutorialCreatureData& creature, const std::string& text, Callback callback,
                                   bool isGlobal) {
    std::shared_ptr<const Template> tmpl = Template::Load("TutorialCreature");
    if (!tmpl || !windowContTutorialCont) return;
    // The windows' layer is the parent even for a top-bar step, so without that layer no character
    // is shown.
    GameObject* made = World::Current().Instantiate(*tmpl, windowContTutorialCont.Get());
    if (!made) return;
    Utils::DebugLog("creature pos: %f,%f", creature.position.x, creature.position.y);
    place(*made, creature.position, -100, isGlobal);
    TutorialCreature* c = made->GetComponent<TutorialCreature>();
    if (!c) return;
    c->Init(creature, text, std::move(callback));
    c->Appear();
    tutorialCreature_ = Ref<TutorialCreature>(c);
}

// Null while the character waits for its delay and while the step is suspended.
TutorialCreature* GUITutorialCont::tutorialCreature() const {
    return tutorialCreature_.Get();
}

TutorialHighlight* GUITutorialCont::tutorialHighlight() const {
    return tutorialHighlight_.Get();
}

// Ends the step for good: with the request gone, Update has nothing to bring back. The callback is
// dropped without being called here.
void GUITutorialCont::CloseHighlight() {
    step_.reset();
    removePieces();
}

// Used both to end a step and to suspend it, so it leaves step_ alone. Dropping the token also
// stops a character that is still waiting from appearing later.
void GUITutorialCont::removePieces() {
    pendingCreature_.reset();
    if (tutorialCreature_) tutorialCreature_->Remove();
    // Emptied right after Remove, so a second call does not remove the same piece twice.
    tutorialCreature_ = Ref<TutorialCreature>();
    if (tutorialHighlight_) tutorialHighlight_->Remove();
    tutorialHighlight_ = Ref<TutorialHighlight>();
}

}  // namespace mz
