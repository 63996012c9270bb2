#pragma once
// The reward widget of the challenge and wheel windows, and the one grant of a reward
// of any kind to the player (lives, a power-up, coins, gems; time is the out-of-time
// window's own).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class RewardContScript : public ComponentOf<RewardContScript, SafeEventListener> {
public:
    Ref<GameObject> rewardCont, rewardParent, rewardAmountCont;
    Ref<SpriteText> rewardAmountText;

    // Grants the reward (Constants::REWARD_ kind and its amount or power-up id). Reports
    // nothing to the server: the callers send their own actions.
    static void AddReward(int rewardType, int rewardParam);
    // Shows the reward without granting it, the widget at `finalScale`.
    void InitReward(int rewardType, int rewardParam, float finalScale);
    // Shows and grants: once popping in and out, or pulsing until Hide.
    void ShowReward(int rewardType, int rewardParam, bool oneTimeAnimate);
    void Hide();

    // Parameters: "rewardCont", "rewardParent", "rewardAmountCont", "rewardAmountText".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::string paths_[4];
};

}  // namespace mz
