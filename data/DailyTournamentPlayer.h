#pragma once
// One row of a daily tournament's ladder.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class DailyTournamentPlayer : public JSerializable {
public:
    int position = 0;
    std::int64_t playerId = 0;
    std::optional<std::string> playerFbUid;
    std::optional<std::string> playerName;
    int level = 0;
    int score = 0;
    int rewardCoins = 0;
    int diffPosition = 0;  // places gained (or lost) since the previous ladder

    DailyTournamentPlayer() = default;

    // Never fails; a non-object gives the record read so far (logged).
    static DailyTournamentPlayer Deserialize(const JsonValue& value);
    // Keys in declaration order; absent texts as null.
    std::string Serialize() const override;
};

}  // namespace mz
