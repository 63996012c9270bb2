#pragma once
// The tutorial lives window ("LivesWindowTutorial"), shown instead of the ordinary lives
// window the first time the player runs out of lives: the lives go to 0, a gift of the
// diamonds for a full set arrives 1 s later, and Refill Lives fills the lives (charging
// the diamonds when the player has them), ends the out-of-lives tutorial and opens the
// hub. A repeated "Show" changes nothing; Refill acts once per showing.

#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class LivesWindowTutorial : public ComponentOf<LivesWindowTutorial, WindowListener> {
public:
    Ref<SpriteText> titleText, giftText, costText, buttonText, amountText;
    std::vector<Ref<GameObject>> heartSprites;
    Ref<GameObject> gemsIcon;
    bool isShown = false;

    void BuyLives();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names ("heartSprites" a list).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow();
    void answerHide();
    void updateCont();
    void animateNumbers();

    ScenePaths paths_;
    bool refilled_ = false;  // this showing's Refill has acted
};

}  // namespace mz
