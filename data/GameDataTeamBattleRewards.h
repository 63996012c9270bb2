#pragma once
// The reward of a finished team battle; its effect runs until validTo.

#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameDataTeamBattleRewards : public JSerializable {
public:
    bool isDone = true;  // nothing pending
    int validTo = 0;     // Unix s, end of the reward's effect
    int contributionPercent = 0;
    int rewardCoins = 0;
    int rewardId = 0;     // Constants::TEAM_BATTLE_REWARD_
    int rewardParam = 0;  // power-up id (unlimited power-ups) or percent (score bonus)

    GameDataTeamBattleRewards() = default;

    // validTo >= now: the effect is still running.
    bool IsValid() const;

    // Never fails; a non-object gives the record read so far (logged).
    static GameDataTeamBattleRewards Deserialize(const JsonValue& value);
    // Keys in declaration order.
    std::string Serialize() const override;
};

}  // namespace mz
