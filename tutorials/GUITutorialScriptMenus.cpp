/*
 * Drives the tutorials that explain the menus, reacting to window and button names sent by the
 * windows. The hub and challenge scripts start when the tournaments window opens and chain their
 * bubbles through callbacks, each checking a step number first. The team battle starts from a
 * button, and the out-of-lives script shows no bubble and just waits for its button name.
 * Highlights inside the hub are requested by window events, not set directly.
 */
#include "tutorials/GUITutorialScriptMenus.h"

#include "data/GameManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "windows/WindowKit.h"

namespace mz {

// --- tournaments hub ---------------------------------------------------------------------

void GUITutorialScriptTournamentsWindow::onWindowOpen(const std::string& name, int /*param*/) {
    // The hub sends this again after every rebuild while shown: the steps start once.
    if (name != "Tournaments" || isShown) return;
    windowStep(Shape::Rectangle, {640, 1200}, {1280, 1950}, {300, 800}, true,
               T::_("Compete with friends and other players in 4-hour tournaments!"),
               bind(&GUITutorialScriptTournamentsWindow::onStep2), 0.3f);
    isShown = true;
    step_ = 1;
}

void GUITutorialScriptTournamentsWindow::onStep2() {
    // Each callback accepts just the step before it, so a second Continue on the same bubble can't
    // skip or repeat one.
    if (step_ != 1) return;
    windowStep(Shape::Rectangle, {640, 745}, {1100, 400}, {300, 1550}, true,
               T::_("Win the tournament to claim the grand prize..."),
               bind(&GUITutorialScriptTournamentsWindow::onStep3), 0.3f);
    step_ = 2;
}

void GUITutorialScriptTournamentsWindow::onStep3() {
    if (step_ != 2) return;
    windowStep(
        Shape::Rectangle, {640, 1740}, {1050, 300}, {300, 800}, true,
        Sprintf::s(T::_("...or collect up to %d coins for participating!"), Constants::TOURNAMENT_GENERATE_COINS_TO),
        bind(&GUITutorialScriptTournamentsWindow::onStep4), 0.3f);
    step_ = 3;
}

void GUITutorialScriptTournamentsWindow::onStep4() {
    if (step_ != 3) return;
    closeHighlight();
    // The bubble is gone but the tutorial isn't done yet: the lit play button stays until
    // onButtonClick sees it pressed.
    WindowKit::Queue(WindowEvent("Tournaments", "HighlightStartGame"));
    step_ = 4;
}

void GUITutorialScriptTournamentsWindow::onButtonClick(const std::string& name, int /*param*/) {
    // No step is checked, so pressing play during an earlier bubble also ends the tutorial, and
    // the highlight is removed in either case.
    if (name != "StartGame") return;
    WindowKit::Queue(WindowEvent("Tournaments", "UnhighlightStartGame"));
    closeHighlight();
    setDone();
    isShown = false;
    step_ = 0;
}

// --- challenges --------------------------------------------------------------------------

void GUITutorialScriptChallenges::onWindowOpen(const std::string& name, int /*param*/) {
    if (name != "Tournaments" || isShown || state != 0) return;
    const auto& challenges = GameManager::Instance().Challenges();
    // Only the first challenge in the list counts, and it must come from the tutorial character.
    // Otherwise the state stays 0 and the next opening of the window tries again.
    if (challenges.empty() || !challenges.front() || challenges.front()->senderId != Constants::USER_TUTORIAL_CHARACTER)
        return;
    // The tab is switched before the bubble is requested, so that the text speaks about what is on
    // screen.
    WindowKit::Trigger(WindowEvent("Tournaments", "SwitchChallenges"));
    windowStep(Shape::Rectangle, {640, 1200}, {1280, 1950}, {300, 1650}, true,
               T::_("Now you can challenge your friends and fellow tournament players to private matches and win "
                    "awesome prizes!"),
               bind(&GUITutorialScriptChallenges::showStep2), 0.3f);
    isShown = true;
    state = 1;
}

void GUITutorialScriptChallenges::showStep2() {
    if (state != 1) return;
    windowStep(Shape::Rectangle, {640, 835}, {1050, 300}, {300, 1500}, false, T::_("Let's respond to my challenge!"),
               nullptr, 0.3f);
    // From here on state, not isShown, keeps a reopened window from starting over. The bubble has
    // no Continue and stays until the challenge is accepted.
    state = 2;
    isShown = false;
}

void GUITutorialScriptChallenges::onButtonClick(const std::string& name, int /*param*/) {
    if (name != "ChallengeAccepted" || state != 2) return;
    closeHighlight();
    isShown = false;
}

// Neither the result nor the level matters here: losing the game completes the tutorial as well.
void GUITutorialScriptChallenges::onGameEnded(const GameBoard::GameResult& /*res*/) {
    setDone();
}

// --- team battle -------------------------------------------------------------------------

void GUITutorialScriptTeamBattle::onButtonClick(const std::string& name, int /*param*/) {
    if (name != "TeamSelected") return;
    // Completion is recorded at the choice itself, so it doesn't depend on the player continuing
    // through the two bubbles.
    setDone();
    WindowKit::Queue(WindowEvent("Tournaments", "SwitchTeamBattle"));
    windowStep(Shape::Rectangle, {640, 1040}, {1000, 400}, {300, 1800}, true,
               T::_("Play Tournament or Challenge games to further your team's goal and help them win the Team "
                    "Battle!"),
               bind(&GUITutorialScriptTeamBattle::onStep2), 0.5f);
}

void GUITutorialScriptTeamBattle::onStep2() {
    windowStep(
        Shape::Rectangle, {640, 745}, {1100, 400}, {300, 1600}, true,
        T::_("Every member of the winning team gets an awesome reward!"), [] { closeHighlight(); }, 0.3f);
}

// --- out of lives ------------------------------------------------------------------------

void GUITutorialScriptOutOfLives::onButtonClick(const std::string& name, int /*param*/) {
    if (name == "TutorialLivesRefilled") setDone();
}

}  // namespace mz
