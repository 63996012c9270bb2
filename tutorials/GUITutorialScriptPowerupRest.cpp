/*
 * Runs one shared flow for four power-ups that are given as a gift, not bought. The constructors
 * of the derived scripts fill in the texts, cells and bubble places, and the base class methods
 * use them. onWindowOpen stocks the power-up and points at its slot, onButtonClick follows the
 * check and the press of play, and onGameInit places it on the board. The first match after that
 * ends the tutorial.
 */
#include "tutorials/GUITutorialScriptPowerupRest.h"

#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

// Expects a format with a single %d, which receives the gift amount after translation.
std::string gift(const char* format) {
    return Sprintf::s(T::_(format), Constants::POWERUPS_INITIAL_AMOUNT);
}

// Just the middle cell varies: 6 gives a straight row, while 7 puts (4, 7) between neighbours in
// row 6.
std::vector<Point> rowAround(int centreRow) {
    return {Point(2, 6), Point(3, 6), Point(4, centreRow), Point(5, 6), Point(6, 6)};
}

}  // namespace

// The derived constructors run after this one and fill in the remaining fields, so a new power-up
// needs its own derived class that sets them.
GUITutorialScriptPowerupRest::GUITutorialScriptPowerupRest(int tutorialId, int powerupId)
    : GUITutorialBase(tutorialId), powerupId(powerupId) {}

GUITutorialScriptPowerupLightning::GUITutorialScriptPowerupLightning(int tutorialId, int powerupId)
    : GUITutorialScriptPowerupRest(tutorialId, powerupId) {
    text1 = gift("Enjoy these %d FREE Lightning Power-ups!");
    text2 = T::_("Let's see what they can do!");
    text3 = T::_("Tap to remove all of the same colored gems on the board!");
    powerupPosition = Point(4, 5);
    highlightPosition = {4, 5.5f};
    // The cells must include powerupPosition, here (4, 5), or the guided group would leave out the
    // power-up the text tells the player to tap.
    selectedTiles = {Point(2, 6), Point(3, 5), Point(4, 5), Point(5, 5), Point(6, 6)};
    powerupItemPosition = {640, 1335};
}

GUITutorialScriptPowerupPuzzle::GUITutorialScriptPowerupPuzzle(int tutorialId, int powerupId)
    : GUITutorialScriptPowerupRest(tutorialId, powerupId) {
    text1 = gift("Here you go: %d FREE Puzzle Power-ups!");
    text2 = T::_("Let's try it out!");
    text3 = T::_("Tap to reorder all the gems by color!");
    powerupPosition = Point(4, 6);
    highlightPosition = {4, 6.2f};
    selectedTiles = rowAround(6);
    powerupItemPosition = {640, 1515};
}

GUITutorialScriptPowerupBomb::GUITutorialScriptPowerupBomb(int tutorialId, int powerupId)
    : GUITutorialScriptPowerupRest(tutorialId, powerupId) {
    text1 = gift("I'm giving you %d FREE Mine Power-ups!");
    text2 = T::_("Let's give it a try!");
    text3 = T::_("Tap to blow up all the gems around!");
    powerupPosition = Point(4, 6);
    highlightPosition = {4, 6.2f};
    selectedTiles = rowAround(6);
    powerupItemPosition = {640, 790};
    // The one script here that sets its own creature position for the slot bubble; the others keep
    // the base class's value.
    tutorialCreaturePosition = {300, 1500};
}

GUITutorialScriptPowerupHourglass::GUITutorialScriptPowerupHourglass(int tutorialId, int powerupId)
    : GUITutorialScriptPowerupRest(tutorialId, powerupId) {
    const auto row = GameUtils::GetPowerup(powerupId);
    text1 = gift("Here you go: %d FREE Hourglass Power-ups!");
    text2 = T::_("Now let's try it out!");
    // The seconds come from the power-up's own table row, so the text follows the data; a missing
    // row shows 0.
    text3 = Sprintf::s(T::_("Tapping the hourglass gives you %d seconds of extra time!"), row ? row->param : 0);
    powerupPosition = Point(4, 7);
    highlightPosition = {4, 6.5f};
    selectedTiles = rowAround(7);
    powerupItemPosition = {640, 970};
}

void GUITutorialScriptPowerupRest::onWindowOpen(const std::string& name, int /*param*/) {
    if (name != "StartGame" || isShown || state != 0) return;
    GameManager& gm = GameManager::Instance();
    PowerupData stock = gm.GetPowerup(powerupId);
    // The amount is set, not added to, so the player holds exactly the number named in text1
    // whatever the stock was before.
    stock.amount = Constants::POWERUPS_INITIAL_AMOUNT;
    gm.UpdatePowerup(stock);
    WindowEvent disable("StartGame", "DisableAll", std::string());
    disable.param = powerupId;
    WindowKit::Queue(std::move(disable));
    // There is no Continue on this bubble: checking the power-up in its slot is what moves on.
    windowStep(Shape::Rectangle, powerupItemPosition, {1280, 300}, tutorialCreaturePosition, false, text1, nullptr,
               0.3f);
    state = 1;
    isShown = true;
}

void GUITutorialScriptPowerupRest::onButtonClick(const std::string& name, int param) {
    // isShown stays true from the first bubble until play is pressed, so state alone tells the two
    // steps apart. The id test ignores checks of other power-ups.
    if (name == "PowerupChecked" && param == powerupId && isShown && state == 1) {
        windowStep(Shape::Rectangle, {640, 1700}, {700, 300}, {300, 1300}, false, text2, nullptr, 0.2f);
        state = 2;
        isShown = true;
    } else if (name == "StartGame" && isShown && state == 2) {
        state = 3;
        closeHighlight();
        isShown = false;
    }
}

void GUITutorialScriptPowerupRest::onGameInit(GameBoard& b) {
    b.DisableInitialTexts();
    b.SetTimeActive(false);
    b.InitPowerup(powerupId, powerupPosition.x, powerupPosition.y);
    b.SetHighlightedTiles(selectedTiles);
    gameStep(Shape::Circle, cellPoint(b, highlightPosition.x, highlightPosition.y), {1.6f, 0.8f}, {300, -800}, false,
             text3, nullptr, 0);
    // Independent of the menu state, so a game begun again after being left starts the board part
    // afresh.
    state = 4;
}

void GUITutorialScriptPowerupRest::onGameMatch(GameBoard& b) {
    // One match is enough. Later matches find state 5 and return, so the clock start and
    // completion happen once per game.
    if (state != 4) return;
    closeHighlight();
    b.SetTimeActive(true);
    setDone();
    state = 5;
}

}  // namespace mz
