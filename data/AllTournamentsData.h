#pragma once
// The player's tournament state: four optional parts, each null until a reply or the
// stored text brings it. Stored as JSON under "allTournamentsData"; the player state
// holds the live one and shares its parts (shared_ptr) with whoever reads them.

#include <memory>
#include <string>

#include "data/DailyTournamentData.h"
#include "data/GameDataDailyTournamentRewards.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/TeamBattleData.h"
#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class AllTournamentsData : public JSerializable {
public:
    std::shared_ptr<DailyTournamentData> dailyTournament;
    std::shared_ptr<TeamBattleData> teamBattle;
    std::shared_ptr<GameDataDailyTournamentRewards> dailyRewards;
    std::shared_ptr<GameDataTeamBattleRewards> teamRewards;

    AllTournamentsData() = default;

    // Server replies carry the windows relative to the server's clock: adds now to the
    // daily tournament's and team battle's validFrom and validTo and to the team
    // reward's validTo, each only when its part is present. Computed in 64 bits and
    // held to the 32-bit range, so a far end stays in the future instead of wrapping.
    // Apply once per server reply, never to the stored text.
    void ToAbsolute();

    // Never fails. Each part is read only when its key is present (a present null
    // gives a record with its defaults). A non-object (null included) gives no parts.
    static AllTournamentsData Deserialize(const JsonValue& value);
    // Keys: dailyTournament, teamBattle, dailyRewards, teamRewards; absent parts as null.
    std::string Serialize() const override;

    // now + relative in 64 bits, held to the int range: the conversion ToAbsolute uses.
    static int RelativeToAbsolute(int relative);
};

}  // namespace mz
