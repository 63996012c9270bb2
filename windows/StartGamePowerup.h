#pragma once
// One power-up slot of the start window: its picture, name, price, stock and check mark;
// locked below its level or tutorial, free during a won team battle's unlimited-power-up
// reward, and bought with coins or gems on demand (the store when they are short). Its
// buttons act only while the start window lets them (SetInteractive).

#include <string>

#include "data/Constants.h"
#include "engine/Ref.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/SafeEventListener.h"
#include "gui/PlaceBadgeScript.h"

namespace mz {

class StartGamePowerup : public ComponentOf<StartGamePowerup, SafeEventListener> {
public:
    Ref<GameObject> unlockedCont, lockedCont, buyCont, teamBattleCont;
    Ref<UIItem> buttonItem;
    Ref<SpriteText> amountText, powerupName, costText, unlockText, teamBattleText;
    Ref<SpriteBase> powerupSprite;
    Ref<GameObject> currencyCoins, currencyGems, checkSprite, buyButton;
    Ref<PlaceBadgeScript> placeBadge;  // behind the stock, coloured as first place
    int powerupId = 0;

    void Init(bool isChecked);
    // The check box and the buy button; each press then tells the tutorials the slot's
    // checked state ("PowerupChecked" or "PowerupUnchecked" with the power-up id).
    void SwitchCheckbox();
    void Buy();
    // Buys one (the store when short; it tries again once the store reports back with
    // enough); `check` also checks the slot. False when nothing was bought now.
    bool buyPowerup(bool check);
    // Three coins (or gems) fly from the bar's counter to the power-up's picture.
    void animateBuyCoins();
    void AnimateBuyCoins();
    void SetAmount(int amount);
    void DisablePlusButton();
    void updateChecked();
    void DisableCheck();
    bool GetCheck() const { return isChecked; }
    void reportCheck() const;
    void SetCheck(bool check) { isChecked = check; }
    bool IsFree() const { return isFree; }
    bool IsUnlocked() const { return unlocked_; }
    const Constants::PowerupItem* Item() const { return item_.get(); }
    // The start window's gate: taps act only while it is shown and no start is under way.
    void SetInteractive(bool interactive) { interactive_ = interactive; }

    const MessageTable* GetMessageTable() const override;
    // Parameters: "powerupId" and the paths "unlockedCont", "lockedCont", "buyCont",
    // "teamBattleCont", "buttonItem", "amountText", "powerupSprite", "powerupName",
    // "costText", "currencyCoins", "currencyGems", "checkSprite", "unlockText",
    // "teamBattleText", "buyButton", "placeBadge".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const Constants::PowerupItem> item_;
    bool isChecked = false;
    bool isFree = false;
    bool unlocked_ = false;
    bool interactive_ = false;
    std::string paths_[16];
};

}  // namespace mz
