/*
 * Runs one power-up slot from its scene setup to a purchase. Awake binds the scene objects and
 * fills in what stays fixed, such as name and price; Init then puts the slot into one of three
 * states, locked, free or for sale, and can be called again whenever the stock changes. The
 * presses lead to buyPowerup, which pays, raises the stock in GameManager and calls Init to
 * redraw. The mark is only a wish: nothing here takes a power-up out of the stock.
 */
#include "windows/StartGamePowerup.h"

#include "data/Constants.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "gui/GuiHooks.h"
#include "windows/IconFlight.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

// The position of a key is its index in `paths_`, and Awake binds by those same numbers. A key
// added, removed or moved here needs the same change in Awake, in the loop bound of Load and in
// the array size.
constexpr const char* kKeys[16] = {"unlockedCont", "lockedCont",     "buyCont",       "teamBattleCont",
                                   "buttonItem",   "amountText",     "powerupSprite", "powerupName",
                                   "costText",     "currencyCoins",  "currencyGems",  "checkSprite",
                                   "unlockText",   "teamBattleText", "buyButton",     "placeBadge"};

}  // namespace

void StartGamePowerup::Load(const ComponentParams& params) {
    // The present value is the default, so an id set from code survives data that gives none.
    powerupId = params.Int("powerupId", powerupId);
    for (int i = 0; i < 16; ++i) paths_[i] = params.String(kKeys[i]);
}

void StartGamePowerup::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    ScenePaths::BindPath(unlockedCont, self, paths_[0]);
    ScenePaths::BindPath(lockedCont, self, paths_[1]);
    ScenePaths::BindPath(buyCont, self, paths_[2]);
    ScenePaths::BindPath(teamBattleCont, self, paths_[3]);
    ScenePaths::BindPath(buttonItem, self, paths_[4]);
    ScenePaths::BindPath(amountText, self, paths_[5]);
    ScenePaths::BindPath(powerupSprite, self, paths_[6]);
    ScenePaths::BindPath(powerupName, self, paths_[7]);
    ScenePaths::BindPath(costText, self, paths_[8]);
    ScenePaths::BindPath(currencyCoins, self, paths_[9]);
    ScenePaths::BindPath(currencyGems, self, paths_[10]);
    ScenePaths::BindPath(checkSprite, self, paths_[11]);
    ScenePaths::BindPath(unlockText, self, paths_[12]);
    ScenePaths::BindPath(teamBattleText, self, paths_[13]);
    ScenePaths::BindPath(buyButton, self, paths_[14]);
    ScenePaths::BindPath(placeBadge, self, paths_[15]);

    // An id without a table entry leaves `item_` null. Init then shows the slot as locked, and the
    // press handlers return at once.
    item_ = GameUtils::GetPowerup(powerupId);
    if (!item_) {
        Log::Warning(Sprintf::s("power-up slot '%s': no power-up %d in the table", self.name(), powerupId));
        return;
    }
    WindowKit::SetText(powerupName, GameUtils::GetPowerupName(powerupId));
    if (powerupSprite) powerupSprite->SetSprite("powerup" + std::to_string(powerupId));
    WindowKit::SetText(costText, Sprintf::s("%d", item_->cost));
    WindowKit::SetText(unlockText, Sprintf::s(T::_("Unlock at level %d"), item_->unlockLevel));
    WindowKit::SetText(teamBattleText, T::_("Free!"));
    WindowKit::SetActive(currencyCoins, item_->currency == Constants::CURRENCY_COINS);
    WindowKit::SetActive(currencyGems, item_->currency != Constants::CURRENCY_COINS);
}

const MessageTable* StartGamePowerup::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<StartGamePowerup>({
        MessageTable::Entry<StartGamePowerup>("SwitchCheckbox", &StartGamePowerup::SwitchCheckbox),
        MessageTable::Entry<StartGamePowerup>("Buy", &StartGamePowerup::Buy),
    });
    return &table;
}

// Draws the slot afresh from the current stock, level and team reward. Both early returns come
// after the mark and the amount are set, so these are right in every state.
void StartGamePowerup::Init(bool check) {
    GameManager& gm = GameManager::Instance();
    SetAmount(gm.GetPowerup(powerupId).amount);
    isChecked = check;
    isFree = false;
    updateChecked();
    ITutorialService& tutorials = GuiHooks::Tutorials();
    // Level and tutorial must both allow it. With an unlock level of 12, a player at level 11 is
    // locked out, and so is one at level 12 whose tutorial is neither active nor done.
    unlocked_ = item_ && gm.Level() >= item_->unlockLevel &&
                (tutorials.IsTutorialActive(item_->tutorialId) || gm.IsTutorialDone(item_->tutorialId));
    // Off by default: the locked and free branches return with it off, and only the for-sale state
    // at the end turns it on again.
    if (buttonItem) buttonItem->SetEnabled(false);
    if (!unlocked_) {
        WindowKit::SetActive(unlockedCont, false);
        WindowKit::SetActive(lockedCont, true);
        return;
    }
    WindowKit::SetActive(unlockedCont, true);
    WindowKit::SetActive(lockedCont, false);
    if (placeBadge) placeBadge->Init(0, 10);
    const auto& reward = gm.TeamRewards();
    if (reward && reward->IsValid() && reward->rewardId == Constants::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS &&
        reward->rewardParam == item_->id) {
        WindowKit::SetActive(buyCont, false);
        WindowKit::SetActive(teamBattleCont, true);
        isFree = true;
        updateChecked();
        return;
    }
    WindowKit::SetActive(buyCont, true);
    WindowKit::SetActive(teamBattleCont, false);
    if (buttonItem) buttonItem->SetEnabled(true);
    WindowKit::SetActive(buyButton, true);
}

// Unchecking costs nothing. Checking needs at least one in stock; with none, the press becomes a
// purchase.
void StartGamePowerup::SwitchCheckbox() {
    if (!interactive_ || !unlocked_ || isFree || !item_) return;
    if (isChecked) {
        isChecked = false;
        updateChecked();
    } else if (GameManager::Instance().GetPowerup(powerupId).amount >= 1) {
        isChecked = true;
        updateChecked();
    } else {
        buyPowerup(true);
    }
    reportCheck();
}

// Unlike the check box, this buys even when some are still in stock.
void StartGamePowerup::Buy() {
    if (!interactive_ || !unlocked_ || isFree || !item_) return;
    buyPowerup(false);
    reportCheck();
}

void StartGamePowerup::reportCheck() const {
    GuiHooks::Tutorials().OnButtonClick(isChecked ? "PowerupChecked" : "PowerupUnchecked", powerupId);
}

bool StartGamePowerup::buyPowerup(bool check) {
    if (!item_) return false;
    GameManager& gm = GameManager::Instance();
    // Copied to locals so that the store callback can hold them by value.
    const int cost = item_->cost, currency = item_->currency;
    if (!gm.Buy(cost, currency)) {
        // The store may answer after the slot is gone; the Ref lets the callback notice that
        // before it touches a member.
        Ref<StartGamePowerup> self(this);
        GuiHooks::Store().OpenStore(currency, [self, check, cost, currency] {
            // Only while the slot can still be used: a start under way has charged it.
            if (self && self->interactive_ && GameManager::Instance().CanBuy(cost, currency)) self->buyPowerup(check);
        });
        return false;
    }
    // The stock is a copy, so the raised count must be written back. This has to come before Init,
    // which reads the amount again: with 0 in stock, the slot then shows 1.
    PowerupData stock = gm.GetPowerup(powerupId);
    ++stock.amount;
    gm.UpdatePowerup(stock);
    WindowKit::QueueAction(Constants::ACTION_POWERUP_BOUGHT, powerupId);
    IAnalyticsService& analytics = ServiceHooks::Analytics();
    analytics.PowerupBought(item_->nameInternal);
    if (currency == Constants::CURRENCY_COINS)
        analytics.CoinsSpent("Powerup", cost);
    else
        analytics.GemsSpent("Powerup", cost);
    animateBuyCoins();
    Init(true);
    if (check) {
        isChecked = true;
        updateChecked();
    }
    return true;
}

void StartGamePowerup::animateBuyCoins() {
    if (!item_) return;
    const bool coins = item_->currency == Constants::CURRENCY_COINS;
    const Vector3 from = WindowKit::AskPosition("LivesCoinsBar", coins ? "CoinIconPosition" : "GemIconPosition");
    const std::string name = coins ? "CoinIcon" : "GemIcon";
    Ref<SpriteBase> picture = powerupSprite;
    for (int i = 0; i < 3; ++i) {
        // The three icons leave at 0, 0.2 and 0.4 s. Each callback holds copies and no pointer to
        // the slot.
        ThreadsafeTimer::Instance()->Later(0.2f * static_cast<float>(i), [from, name, picture] {
            // Still flies when the window has closed meanwhile: it only needs the picture.
            std::shared_ptr<const Template> tmpl = Template::Load(name);
            if (!tmpl || !picture) return;
            World& world = picture->gameObject().world();
            GameObject* icon = world.Instantiate(*tmpl, world.Find("/GUIContainer"));
            if (!icon) return;
            icon->transform().SetPosition(from);
            Vector3 target = picture->gameObject().transform().position();
            target.z -= 500;
            // The start takes the target's depth, so the two ends of the flight differ only in x
            // and y.
            icon->transform().SetPosition(Vector3(from.x, from.y, target.z));
            IconFlight::Fly(icon, target, 0.77f, 1);
        });
    }
}

void StartGamePowerup::AnimateBuyCoins() {
    animateBuyCoins();
}

// Changes the shown number only; the stock itself is kept by GameManager.
void StartGamePowerup::SetAmount(int amount) {
    WindowKit::SetText(amountText, Sprintf::s("%d", amount));
}

void StartGamePowerup::DisablePlusButton() {
    WindowKit::SetActive(buyButton, false);
}

void StartGamePowerup::updateChecked() {
    WindowKit::SetActive(checkSprite, isChecked);
}

// Clears the mark and redraws it, where SetCheck changes the flag alone.
void StartGamePowerup::DisableCheck() {
    isChecked = false;
    updateChecked();
}

}  // namespace mz
