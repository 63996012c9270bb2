/*
 * Reads and writes one ladder row as a JSON object; DailyTournamentData uses Deserialize for the
 * elements of its player list. Reading and writing share the same key names, so a renamed key has
 * to change in both methods.
 */
#include "data/DailyTournamentPlayer.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

DailyTournamentPlayer DailyTournamentPlayer::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<DailyTournamentPlayer>(
        value, "DailyTournamentPlayer", [&](DailyTournamentPlayer& record) {
            record.position = D::SafeInt(value, "position", record.position);
            // Read as 64 bits, unlike the other numbers: a player id above 2147483647 does not fit
            // an int.
            record.playerId = D::SafeLong(value, "playerId", record.playerId);
            // Reading replaces nullopt with at least an empty text, so null is written only for a
            // record whose texts were never filled.
            record.playerFbUid = D::SafeString(value, "playerFbUid", record.playerFbUid.value_or(""));
            record.playerName = D::SafeString(value, "playerName", record.playerName.value_or(""));
            record.level = D::SafeInt(value, "level", record.level);
            record.score = D::SafeInt(value, "score", record.score);
            record.rewardCoins = D::SafeInt(value, "rewardCoins", record.rewardCoins);
            record.diffPosition = D::SafeInt(value, "diffPosition", record.diffPosition);
        });
}

std::string DailyTournamentPlayer::Serialize() const {
    return JsonObjectWriter()
        .Member("position", position)
        .Member("playerId", playerId)
        .Member("playerFbUid", playerFbUid)
        .Member("playerName", playerName)
        .Member("level", level)
        .Member("score", score)
        .Member("rewardCoins", rewardCoins)
        .Member("diffPosition", diffPosition)
        .Finish();
}

}  // namespace mz
