#pragma once
// The base of every tutorial script. The dispatcher calls the upper-case hooks; each
// asks the tutorial table again and runs the script's own step (the lower-case
// operation) only while its tutorial is active. Scripts live for the process; their
// steps are memory only.

#include <functional>
#include <memory>
#include <string>

#include "board/GameBoard.h"
#include "tutorials/TutorialHighlightData.h"

namespace mz {

class GUITutorialCont;

class GUITutorialBase : public std::enable_shared_from_this<GUITutorialBase> {
public:
    explicit GUITutorialBase(int tutorialId) : tutorialId(tutorialId) {}
    virtual ~GUITutorialBase() = default;
    GUITutorialBase(const GUITutorialBase&) = delete;
    GUITutorialBase& operator=(const GUITutorialBase&) = delete;

    const int tutorialId;

    void OnGameInit(GameBoard& board);
    void OnGameMatch(GameBoard& board);
    bool PreventMatching();
    void OnGameEnded(const GameBoard::GameResult& res);
    void OnWindowOpen(const std::string& name, int param);
    void OnButtonClick(const std::string& name, int param);

protected:
    virtual void onGameInit(GameBoard& /*board*/) {}
    virtual void onGameMatch(GameBoard& /*board*/) {}
    virtual bool preventMatching() { return false; }
    virtual void onGameEnded(const GameBoard::GameResult& /*res*/) {}
    virtual void onWindowOpen(const std::string& /*name*/, int /*param*/) {}
    virtual void onButtonClick(const std::string& /*name*/, int /*param*/) {}

    bool isTutorialEnabled() const;
    // Marks the tutorial done (GameManager::SetTutorialDone: once, then never again).
    void setDone() const;

    using Shape = TutorialHighlightData::Shape;
    using Step = std::function<void()>;
    // The overlay, or null when the menu scene has none.
    static GUITutorialCont* overlay();
    // The world point of a cell centre (fractional cells allowed).
    static Vector2 cellPoint(const GameBoard& board, float x, float y);
    // A board step: highlight and character at world points.
    static void gameStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                         const std::string& text, Step callback, float delay);
    // A window or top-bar step: everything in canvas units, y downwards. It belongs to
    // the script's stepWindow(), or to the running game when the script names none.
    void windowStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                    const std::string& text, Step callback, float delay) const;
    void topBarStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                    const std::string& text, Step callback, float delay) const;
    // The window (object name) this script's window steps point at: their overlay is
    // taken down while it is hidden and shows again with it. Empty: none.
    virtual const char* stepWindow() const { return ""; }
    static void closeHighlight();
    // A callback to a method of this script that does nothing once the script is gone.
    template <class S>
    Step bind(void (S::*method)()) {
        std::weak_ptr<GUITutorialBase> self = weak_from_this();
        return [self, method] {
            if (std::shared_ptr<GUITutorialBase> s = self.lock()) (static_cast<S*>(s.get())->*method)();
        };
    }
};

}  // namespace mz
