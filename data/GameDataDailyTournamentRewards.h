#pragma once
// The pending prize of a finished daily tournament; isDone once acknowledged.

#include <optional>
#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameDataDailyTournamentRewards : public JSerializable {
public:
    bool isDone = true;  // nothing pending
    std::optional<std::string> tournamentId;
    int pos = 0;    // final place
    int max = 0;    // number of places
    int index = 0;  // name slot, as DailyTournamentData::index
    int rewardCoins = 0;
    int rewardGems = 0;
    int rewardPowerupId = 0;
    int rewardPowerupAmount = 0;

    GameDataDailyTournamentRewards() = default;

    // Never fails; a non-object gives the record read so far (logged).
    static GameDataDailyTournamentRewards Deserialize(const JsonValue& value);
    // Keys in declaration order; an absent id as null.
    std::string Serialize() const override;
};

}  // namespace mz
