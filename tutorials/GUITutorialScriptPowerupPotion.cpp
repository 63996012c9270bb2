/*
 * Teaches buying and using a potion, first on the start window and then on the board. onWindowOpen
 * empties the potion stock and gives coins, showStep2 points at the slot, and onButtonClick
 * follows the purchase and the press of play. onGameInit places a potion, the next match brings
 * the closing bubble, and onStep6 starts the clock and marks the tutorial done.
 */
#include "tutorials/GUITutorialScriptPowerupPotion.h"

#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ValueUpdateEvent.h"
#include "windows/WindowKit.h"

namespace mz {

int GUITutorialScriptPowerupPotion::GiftCoins() {
    const auto potion = GameUtils::GetPowerup(Constants::POWERUP_POTION);
    // A potion missing from the table gives 0 coins. With a price of 100 and an initial amount of
    // 5, the gift would be 500.
    return (potion ? potion->cost : 0) * Constants::POWERUPS_INITIAL_AMOUNT;
}

void GUITutorialScriptPowerupPotion::onWindowOpen(const std::string& name, int /*param*/) {
    if (name != "StartGame" || isShown || state != 0) return;
    GameManager& gm = GameManager::Instance();
    PowerupData potion = gm.GetPowerup(Constants::POWERUP_POTION);
    // The stock is emptied so that the player has to buy; the event queued below makes the open
    // window show the same zero.
    potion.amount = 0;
    gm.UpdatePowerup(potion);
    WindowEvent disable("StartGame", "DisableAll", std::string());
    disable.param = Constants::POWERUP_POTION;
    WindowKit::Queue(std::move(disable));
    WindowKit::Queue(WindowEvent("StartGame", "SetPowerupAmount", false, Constants::POWERUP_POTION, 0));
    const int n = GiftCoins();
    // The gift is added to the coins the player already has, and the bubble names just the gift.
    gm.SetCoins(gm.Coins() + n);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::COINS, true);
    topBarStep(
        Shape::Rectangle, {-415, 0}, {650, 400}, {300, 800}, true,
        Sprintf::s(T::_("Buy power-ups with coins you get by playing! Here's %d free coins to get you started!"), n),
        bind(&GUITutorialScriptPowerupPotion::showStep2), 0.3f);
    state = 1;
    isShown = true;
}

void GUITutorialScriptPowerupPotion::showStep2() {
    if (state != 1) return;
    windowStep(Shape::Rectangle, {640, 1150}, {1280, 300}, {300, 630}, false,
               T::_("Let's buy a Potion Power-up right now!"), nullptr, 0.3f);
    state = 2;
    // Clearing isShown lets onButtonClick accept the potion check, which requires state 2 with
    // isShown false. A check made during the first bubble is ignored.
    isShown = false;
}

void GUITutorialScriptPowerupPotion::onButtonClick(const std::string& name, int param) {
    if (name == "PowerupChecked" && param == Constants::POWERUP_POTION && !isShown && state == 2) {
        windowStep(Shape::Rectangle, {640, 1700}, {700, 300}, {300, 1300}, false, T::_("Well done! Let's try it out!"),
                   nullptr, 0.5f);
        state = 3;
        isShown = true;
    } else if (name == "StartGame" && isShown && state == 3) {
        state = 4;
        closeHighlight();
        isShown = false;
    }
}

void GUITutorialScriptPowerupPotion::onGameInit(GameBoard& b) {
    board = BoardRef(b);
    b.DisableInitialTexts();
    b.SetTimeActive(false);
    // The potion sits in the middle of the five highlighted cells, so a tap on that group uses it.
    b.InitPowerup(Constants::POWERUP_POTION, 4, 6);
    b.SetHighlightedTiles({Point(2, 6), Point(3, 6), Point(4, 6), Point(5, 6), Point(6, 6)});
    gameStep(Shape::Circle, cellPoint(b, 4, 6.2f), {1.6f, 0.8f}, {300, -800}, false,
             T::_("Tap a group with the Potion Power-up to recolor all gems around!"), nullptr, 0);
    // Set whatever the menu steps reached, so the board part also works when a game begins without
    // them.
    state = 5;
}

void GUITutorialScriptPowerupPotion::onGameMatch(GameBoard& b) {
    if (state != 5) return;
    closeHighlight();
    gameStep(Shape::Circle, cellPoint(b, 3.5f, 3.5f), {3, 3}, {300, -600}, true,
             T::_("More potions will appear as you play. Good luck!"), bind(&GUITutorialScriptPowerupPotion::onStep6),
             0.3f);
    // State 6 blocks matching through preventMatching until Continue, and the clock stays stopped
    // meanwhile.
    state = 6;
}

void GUITutorialScriptPowerupPotion::onStep6() {
    if (state != 6) return;
    closeHighlight();
    GameBoard* b = board.Get();
    // Its game was quit meanwhile: the tutorial plays again in the next one.
    if (!b) return;
    b->SetTimeActive(true);
    setDone();
    state = 7;
}

}  // namespace mz
