#pragma once
// The team battle, red against blue, as the server sends it. Times are absolute once
// the reply has been made absolute; the team totals keep all 64 bits.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class TeamBattleData : public JSerializable {
public:
    std::optional<std::string> date;
    int validFrom = 0;  // Unix s
    int validTo = 0;    // Unix s
    int goalId = 0;     // Constants::TEAM_BATTLE_GOAL_
    int goalParam = 0;  // which power-up, booster or tile kind counts
    int rewardCoins = 0;
    int rewardId = 0;  // Constants::TEAM_BATTLE_REWARD_
    int rewardParam = 0;
    std::int64_t red = 0;   // running total of the red team
    std::int64_t blue = 0;  // and of the blue team

    TeamBattleData() = default;

    // validTo >= now.
    bool IsValid() const;
    // validTo + TOURNAMENT_EXPIRED_SHOW_DELAY >= now.
    bool IsValidDisplay() const;

    // Never fails; a non-object gives the record read so far (logged).
    static TeamBattleData Deserialize(const JsonValue& value);
    // Keys in declaration order; absent texts as null, the totals as all their digits.
    std::string Serialize() const override;
};

}  // namespace mz
