#pragma once
// The tutorials' object in the menu scene ("GUITutorialCont"), alive for the whole run:
// the dispatcher of the hooks (the board, the end of a game, windows and buttons tell the
// active tutorial scripts what happened) and the overlay that the scripts show (one
// character with its speech bubble and one highlight at a time; each step replaces the
// last).
//
// Board steps: only the tutorial the start window routed the game to gets a game's board
// hooks (its init, its matches and the question whether taps are ignored), so that two
// board scripts active together never both drive one game. A game no tutorial was routed
// to (the developer board) runs without tutorials. The start window's show goes to that
// tutorial alone too: its steps (a power-up's gift, its slot, the play button) belong to
// the game the window starts.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/GameBoard.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "tutorials/BoardRef.h"
#include "tutorials/TutorialCreatureData.h"
#include "tutorials/TutorialHighlightData.h"

namespace mz {

class SidePanelScript;
class TutorialCreature;
class TutorialHighlight;

class GUITutorialCont : public ComponentOf<GUITutorialCont, Component> {
public:
    using Callback = std::function<void()>;

    // The component on the scene object "GUITutorialCont", or null when there is none.
    static GUITutorialCont* Instance();

    // --- hooks (dispatch to the active scripts in table order) ---
    static void OnGameInit(GameBoard& board);
    static void OnGameMatch(GameBoard& board);
    static bool TutorialsPreventMatching();
    static void OnGameEnded(const GameBoard::GameResult& res);
    static void OnWindowOpen(const std::string& name, int param);
    static void OnButtonClick(const std::string& name, int param);
    // The tutorial whose board steps run in the current game (TUTORIAL_NONE: none).
    static int GameTutorial();

    // --- overlay ---
    Ref<GameObject> windowContTutorialCont;
    Ref<GameObject> topBarTutorialCont;
    Ref<SidePanelScript> topBarTutorialContScript;

    void InitGameContHighlight(const TutorialHighlightData& highlight, const TutorialCreatureData& creature,
                               const std::string& text, Callback callback, float delay);
    // `window`: the object name of the window the step points at; none for a step that
    // goes with the running game.
    void InitWindowContHighlight(const TutorialHighlightData& highlight, const TutorialCreatureData& creature,
                                 const std::string& text, Callback callback, float delay,
                                 const std::string& window = {});
    void InitTopBarHighlight(const TutorialHighlightData& highlight, const TutorialCreatureData& creature,
                             const std::string& text, Callback callback, float delay, const std::string& window = {});
    void CloseHighlight();
    static void CloseWindows();

    TutorialCreature* tutorialCreature() const;
    TutorialHighlight* tutorialHighlight() const;
    // A step's character is waiting for its delay.
    bool CreaturePending() const { return pendingCreature_ != nullptr; }
    // A step as it was asked for, kept so that it can show again with its window.
    struct StepRequest {
        bool topBar = false;  // the highlight's layer: the top bar's, else the windows'
        TutorialHighlightData highlight;
        TutorialCreatureData creature;
        std::string text;
        Callback callback;
        float delay = 0;  // seconds before the character comes
        bool isGlobal = false;
        std::string window;       // the window it points at, or none
        bool inGame = false;      // it goes with `board`'s game
        BoardRef board;           // reads null once that game's scene is gone
        bool windowSeen = false;  // its window has been shown since the step came
        bool suspended = false;   // its window hid: no pieces until it shows again
    };
    // The step shown now (or waiting for its window), or null.
    const StepRequest* ShownStep() const { return step_ ? &*step_ : nullptr; }
    // A step waits while its window is hidden; it shows again with the window.
    bool StepWaitsForWindow() const { return step_ && step_->suspended; }

    // Parameters: "windowCont" and "topBarCont" (paths of the two layers).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    // Takes the step's overlay down, or shows it again, as what it points at comes and goes.
    void Update() override;

private:
    static StepRequest request(const TutorialHighlightData& highlight, const TutorialCreatureData& creature,
                               const std::string& text, Callback callback, float delay);
    void initHighlight(StepRequest request);
    void showPieces(const StepRequest& step);
    void removePieces();
    void showCreature(const TutorialCreatureData& creature, const std::string& text, Callback callback, bool isGlobal);
    static void place(GameObject& object, const Vector2& position, float z, bool isGlobal);

    ScenePaths paths_;
    Ref<TutorialCreature> tutorialCreature_;
    Ref<TutorialHighlight> tutorialHighlight_;
    std::optional<StepRequest> step_;
    // The step whose character waits for its delay; a later step or CloseHighlight drops it.
    std::shared_ptr<int> pendingCreature_;
};

}  // namespace mz
