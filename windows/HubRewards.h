#pragma once
// Prizes of the hub's challenges and of the reward wheel: the one grant of a reward of
// any kind, and the widget that shows one (an item from the "RewardItem..." templates
// under a parent, with an amount text).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class HubRewards {
public:
    HubRewards() = delete;
    // Coins, gems, lives (one at a time up to the maximum), one power-up of a known id.
    // Time and unknown kinds grant nothing. Reports nothing to the server.
    static void AddReward(int rewardType, int rewardParam);
    // The item template and the amount text of a reward ("" when it has none); an
    // unknown kind gives an empty template name.
    struct Look {
        std::string templateName;
        std::string amount;
        bool hasAmount = false;
    };
    static Look LookOf(int rewardType, int rewardParam);
};

class HubRewardCont : public ComponentOf<HubRewardCont, SafeEventListener> {
public:
    Ref<GameObject> rewardCont;
    Ref<GameObject> rewardParent;
    Ref<GameObject> rewardAmountCont;
    Ref<SpriteText> rewardAmountText;

    // Shows without granting.
    void InitReward(int rewardType, int rewardParam, float finalScale);
    // Shows and grants: popping in, pulsing once and vanishing within 2 s when
    // `oneTimeAnimate`, else popping in and pulsing until Hide.
    void ShowReward(int rewardType, int rewardParam, bool oneTimeAnimate);
    void Hide();

    // Parameters: "rewardCont", "rewardParent", "rewardAmountCont", "rewardAmountText" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::string contPath_, parentPath_, amountContPath_, amountTextPath_;
};

}  // namespace mz
