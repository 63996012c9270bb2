/*
 * Converts a tournament and its ladder between JSON and memory, finds a player's row, and judges
 * by the clock whether the tournament still runs or is still on show. Deserialize takes the plain
 * fields first and passes DailyTournamentPlayer::Deserialize for the ladder's elements. The two
 * time checks need validTo in absolute Unix seconds, so a reply must be made absolute before they
 * are asked.
 */
#include "data/DailyTournamentData.h"

#include <exception>

#include "data/Constants.h"
#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

DailyTournamentPlayer* DailyTournamentData::GetPlayerById(std::int64_t playerId) {
    // Iterates by reference so that the address returned is the stored row; if `players`
    // reallocates afterwards, that pointer dangles.
    for (DailyTournamentPlayer& player : players)
        if (player.playerId == playerId) return &player;
    return nullptr;
}

const DailyTournamentPlayer* DailyTournamentData::GetPlayerById(std::int64_t playerId) const {
    return const_cast<DailyTournamentData*>(this)->GetPlayerById(playerId);
}

bool DailyTournamentData::IsValid() const {
    // The end second itself still counts: with validTo 1000 this holds at 1000 and fails at 1001.
    // validFrom plays no part.
    return validTo >= Utils::GetUnixTimestamp();
}

// With validTo 1000 and a delay of 60, this holds through 1060, so from 1001 to 1060 the
// tournament is displayed although IsValid is already false.
bool DailyTournamentData::IsValidDisplay() const {
    // In 64 bits: a validTo near the top of the range must not wrap into the past.
    return static_cast<std::int64_t>(validTo) + Constants::TOURNAMENT_EXPIRED_SHOW_DELAY >= Utils::GetUnixTimestamp();
}

DailyTournamentData DailyTournamentData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObject<DailyTournamentData>(
        value, "DailyTournamentData", [&](DailyTournamentData& record) {
            // The fallback is an empty text, so the field holds a value after reading, whereas a
            // default-constructed record has nullopt.
            record.tournamentId = D::SafeString(value, "tournamentId", record.tournamentId.value_or(""));
            record.date = D::SafeString(value, "date", record.date.value_or(""));
            record.index = D::SafeInt(value, "index", record.index);
            record.validFrom = D::SafeInt(value, "validFrom", record.validFrom);
            record.validTo = D::SafeInt(value, "validTo", record.validTo);
            record.levelId = D::SafeInt(value, "levelId", record.levelId);
            record.isStarterOffline = D::SafeBool(value, "isStarterOffline", record.isStarterOffline);
            record.rewardCoins = D::SafeInt(value, "rewardCoins", record.rewardCoins);
            record.rewardGems = D::SafeInt(value, "rewardGems", record.rewardGems);
            record.rewardPowerupId = D::SafeInt(value, "rewardPowerupId", record.rewardPowerupId);
            record.rewardPowerupAmount = D::SafeInt(value, "rewardPowerupAmount", record.rewardPowerupAmount);
            record.numPlayers = D::SafeInt(value, "numPlayers", record.numPlayers);
            // The ladder comes last, so a "players" of the wrong kind costs none of the fields
            // above.
            record.players.clear();
            RecordReader::AppendListIfPresent(value, "players", record.players, DailyTournamentPlayer::Deserialize);
        });
}

std::string DailyTournamentData::Serialize() const {
    return JsonObjectWriter()
        .Member("tournamentId", tournamentId)
        .Member("date", date)
        .Member("index", index)
        .Member("validFrom", validFrom)
        .Member("validTo", validTo)
        .Member("levelId", levelId)
        .Member("isStarterOffline", isStarterOffline)
        .Member("rewardCoins", rewardCoins)
        .Member("rewardGems", rewardGems)
        .Member("rewardPowerupId", rewardPowerupId)
        .Member("rewardPowerupAmount", rewardPowerupAmount)
        .Member("numPlayers", numPlayers)
        .Member("players", players)
        .Finish();
}

}  // namespace mz
