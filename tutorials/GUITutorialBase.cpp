/*
 * Stands between the hook dispatcher and the overlay. Incoming hooks reach the script's overrides
 * only while the table calls its tutorial active; outgoing steps are packed into highlight and
 * creature data and handed to the overlay. With no overlay a step is dropped, and its callback
 * with it.
 */
#include "tutorials/GUITutorialBase.h"

#include "data/GameManager.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"

namespace mz {

bool GUITutorialBase::isTutorialEnabled() const {
    return GUITutorials::Instance().IsTutorialActive(tutorialId);
}

void GUITutorialBase::setDone() const {
    GameManager::Instance().SetTutorialDone(tutorialId);
}

GUITutorialCont* GUITutorialBase::overlay() {
    return GUITutorialCont::Instance();
}

Vector2 GUITutorialBase::cellPoint(const GameBoard& board, float x, float y) {
    const Vector3 at = board.GetGlobalTileCoords(x, y);
    return Vector2(at.x, at.y);
}

// Names no window, so the overlay ties the step to the routed game while one runs.
void GUITutorialBase::gameStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                               const std::string& text, Step callback, float delay) {
    if (GUITutorialCont* cont = overlay())
        cont->InitGameContHighlight(TutorialHighlightData(shape, position, scale),
                                    TutorialCreatureData(creature, button), text, std::move(callback), delay);
}

void GUITutorialBase::windowStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                                 const std::string& text, Step callback, float delay) const {
    if (GUITutorialCont* cont = overlay())
        cont->InitWindowContHighlight(TutorialHighlightData(shape, position, scale),
                                      TutorialCreatureData(creature, button), text, std::move(callback), delay,
                                      stepWindow());
}

// Only the highlight moves to the top bar's layer; the character still appears in the windows'
// layer.
void GUITutorialBase::topBarStep(Shape shape, Vector2 position, Vector2 scale, Vector2 creature, bool button,
                                 const std::string& text, Step callback, float delay) const {
    if (GUITutorialCont* cont = overlay())
        cont->InitTopBarHighlight(TutorialHighlightData(shape, position, scale), TutorialCreatureData(creature, button),
                                  text, std::move(callback), delay, stepWindow());
}

void GUITutorialBase::closeHighlight() {
    if (GUITutorialCont* cont = overlay()) cont->CloseHighlight();
}

void GUITutorialBase::OnGameInit(GameBoard& board) {
    if (isTutorialEnabled()) onGameInit(board);
}

void GUITutorialBase::OnGameMatch(GameBoard& board) {
    if (isTutorialEnabled()) onGameMatch(board);
}

// An inactive tutorial cannot block matching, whatever its override would answer.
bool GUITutorialBase::PreventMatching() {
    return isTutorialEnabled() && preventMatching();
}

// The dispatcher walks a list taken before the first call, so a tutorial that an earlier script
// ended in the same round may still be called; the check here stops it.
void GUITutorialBase::OnGameEnded(const GameBoard::GameResult& res) {
    if (isTutorialEnabled()) onGameEnded(res);
}

void GUITutorialBase::OnWindowOpen(const std::string& name, int param) {
    if (isTutorialEnabled()) onWindowOpen(name, param);
}

void GUITutorialBase::OnButtonClick(const std::string& name, int param) {
    if (isTutorialEnabled()) onButtonClick(name, param);
}

}  // namespace mz
