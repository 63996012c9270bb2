#pragma once
// The top bar: hearts with the time to the next life, coins, gems, level and XP bar.
// Refreshes from ValueUpdateEvents, answers where its icons are ("CoinIconPosition",
// "GemIconPosition", "XpIconPosition"), and turns elapsed time into lives every half
// second while the menu scene runs (also during games).

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIProgressBar.h"
#include "foundation/WindowListener.h"
#include "gui/TopBarLife.h"

namespace mz {

class LivesCoinsBar : public ComponentOf<LivesCoinsBar, WindowListener> {
public:
    std::vector<Ref<TopBarLife>> lives;  // one per heart slot
    Ref<SpriteText> livesText, coinsText, gemsText, levelText, xpText;
    Ref<UIProgressBar> xpBar;
    Ref<GameObject> coinsIcon, gemsIcon, xpIcon;
    int lastCoinsValue = 0, lastGemsValue = 0;

    // Buttons.
    void AddLives();
    void BuyCoins();
    void BuyGems();

    // Lives from elapsed time, then the hearts and the timer text (see the .cpp).
    void CatchUpLives();
    void updateLives(bool animate);
    // value < 0: the player's balance.
    void updateCoins(bool animate, int value = -1);
    void updateGems(bool animate, int value = -1);
    void updateXp(bool animate);
    // Tween receiver of the XP bar.
    void updateXpProgress(float amount);

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "lives" (list of paths), "livesText", "coinsText", "gemsText",
    // "levelText", "xpText", "xpBar", "coinsIcon", "gemsIcon", "xpIcon" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    Vector3 coinIconPosition() const;
    Vector3 gemIconPosition() const;
    Vector3 xpIconPosition() const;
    int heartsToShow() const;
    void updateTimerText();

    std::vector<std::string> livesPaths_;
    std::string livesTextPath_, coinsTextPath_, gemsTextPath_, levelTextPath_, xpTextPath_, xpBarPath_;
    std::string coinsIconPath_, gemsIconPath_, xpIconPath_;
};

}  // namespace mz
