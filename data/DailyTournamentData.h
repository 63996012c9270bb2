#pragma once
// The daily tournament with its ladder, as the server sends it (or as the tournaments
// window builds the offline starter tournament). Times are absolute Unix seconds once
// the reply has been made absolute (AllTournamentsData::ToAbsolute).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DailyTournamentPlayer.h"
#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class DailyTournamentData : public JSerializable {
public:
    std::optional<std::string> tournamentId;  // Constants::STARTER_TOURNAMENT_ID for the starter
    std::optional<std::string> date;          // as the server names it
    int index = 0;                            // slot of the display name, 0..5
    int validFrom = 0;                        // Unix s
    int validTo = 0;                          // Unix s, the end
    int levelId = 0;
    int rewardCoins = 0;
    int rewardGems = 0;
    int rewardPowerupId = 0;
    int rewardPowerupAmount = 0;
    int numPlayers = 0;
    bool isStarterOffline = false;
    std::vector<DailyTournamentPlayer> players;  // ladder in the order sent

    DailyTournamentData() = default;

    // The first row with that player id, else null. The pointer is into `players`.
    DailyTournamentPlayer* GetPlayerById(std::int64_t playerId);
    const DailyTournamentPlayer* GetPlayerById(std::int64_t playerId) const;
    // validTo >= now.
    bool IsValid() const;
    // validTo + TOURNAMENT_EXPIRED_SHOW_DELAY >= now: shown for a minute after the end.
    bool IsValidDisplay() const;

    // Never fails: a non-object (null included) or a "players" that is not an array is
    // logged and answered with the record read so far (an empty ladder).
    static DailyTournamentData Deserialize(const JsonValue& value);
    // Keys: tournamentId, date, index, validFrom, validTo, levelId, isStarterOffline,
    // rewardCoins, rewardGems, rewardPowerupId, rewardPowerupAmount, numPlayers, players.
    std::string Serialize() const override;
};

}  // namespace mz
