/*
 * Reads and writes the prize of a finished daily tournament as a JSON object with nine keys.
 * Reading starts from a default record, in which nothing is pending, and overwrites it key by key.
 */
#include "data/GameDataDailyTournamentRewards.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

GameDataDailyTournamentRewards GameDataDailyTournamentRewards::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    // The OrNull variant accepts null and gives the default record, whereas the plain ReadObject
    // used for the whole profile treats null as a failure.
    return RecordReader::ReadObjectOrNull<GameDataDailyTournamentRewards>(
        value, "GameDataDailyTournamentRewards", [&](GameDataDailyTournamentRewards& record) {
            record.isDone = D::SafeBool(value, "isDone", record.isDone);
            // The fallback must be a plain string, hence value_or. The assignment always engages
            // the optional, so once this line has run the id is written back as a string and not
            // as null, even if the key was absent.
            record.tournamentId = D::SafeString(value, "tournamentId", record.tournamentId.value_or(""));
            record.pos = D::SafeInt(value, "pos", record.pos);
            record.max = D::SafeInt(value, "max", record.max);
            record.index = D::SafeInt(value, "index", record.index);
            record.rewardCoins =
                RecordReader::ReadCount(value, "GameDataDailyTournamentRewards", "rewardCoins", record.rewardCoins);
            record.rewardGems =
                RecordReader::ReadCount(value, "GameDataDailyTournamentRewards", "rewardGems", record.rewardGems);
            record.rewardPowerupId = D::SafeInt(value, "rewardPowerupId", record.rewardPowerupId);
            record.rewardPowerupAmount = RecordReader::ReadCount(value, "GameDataDailyTournamentRewards",
                                                                 "rewardPowerupAmount", record.rewardPowerupAmount);
        });
}

// The key strings must match those in Deserialize; nothing else ties the two lists together.
std::string GameDataDailyTournamentRewards::Serialize() const {
    return JsonObjectWriter()
        .Member("isDone", isDone)
        .Member("tournamentId", tournamentId)
        .Member("pos", pos)
        .Member("max", max)
        .Member("index", index)
        .Member("rewardCoins", rewardCoins)
        .Member("rewardGems", rewardGems)
        .Member("rewardPowerupId", rewardPowerupId)
        .Member("rewardPowerupAmount", rewardPowerupAmount)
        .Finish();
}

}  // namespace mz
