/*
 * Reads and writes the four tournament parts as one JSON object and shifts their time windows from
 * relative to absolute. Each part's own class parses its contents, while this code decides only
 * whether the part exists. Deserialize leaves times as they stand, so whoever reads a server reply
 * must call ToAbsolute afterwards.
 */
#include "data/AllTournamentsData.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

int AllTournamentsData::RelativeToAbsolute(int relative) {
    return Utils::TsToAbsolute(relative);
}

// Changes the parts in place, so everyone sharing them sees the new times. With now at 1000000, a
// validTo of 3600 becomes 1003600; a second call would add now again and give 2003600.
void AllTournamentsData::ToAbsolute() {
    if (dailyTournament) {
        dailyTournament->validFrom = RelativeToAbsolute(dailyTournament->validFrom);
        dailyTournament->validTo = RelativeToAbsolute(dailyTournament->validTo);
    }
    if (teamBattle) {
        teamBattle->validFrom = RelativeToAbsolute(teamBattle->validFrom);
        teamBattle->validTo = RelativeToAbsolute(teamBattle->validTo);
    }
    // Of the two reward parts, just the team one has a time converted here.
    if (teamRewards) teamRewards->validTo = RelativeToAbsolute(teamRewards->validTo);
}

AllTournamentsData AllTournamentsData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObject<AllTournamentsData>(value, "AllTournamentsData", [&](AllTournamentsData& record) {
        // The test is for the key, not its value, so a part left out of the reply stays a null
        // pointer instead of becoming an empty record.
        if (value.Contains("dailyTournament"))
            record.dailyTournament = std::make_shared<DailyTournamentData>(
                DailyTournamentData::Deserialize(D::SafeObject(value, "dailyTournament")));
        if (value.Contains("teamBattle"))
            record.teamBattle =
                std::make_shared<TeamBattleData>(TeamBattleData::Deserialize(D::SafeObject(value, "teamBattle")));
        if (value.Contains("dailyRewards"))
            record.dailyRewards = std::make_shared<GameDataDailyTournamentRewards>(
                GameDataDailyTournamentRewards::Deserialize(D::SafeObject(value, "dailyRewards")));
        if (value.Contains("teamRewards"))
            record.teamRewards = std::make_shared<GameDataTeamBattleRewards>(
                GameDataTeamBattleRewards::Deserialize(D::SafeObject(value, "teamRewards")));
    });
}

std::string AllTournamentsData::Serialize() const {
    return JsonObjectWriter()
        .Member("dailyTournament", dailyTournament)
        .Member("teamBattle", teamBattle)
        .Member("dailyRewards", dailyRewards)
        .Member("teamRewards", teamRewards)
        .Finish();
}

}  // namespace mz
