/*
 * Converts the team battle record from and to JSON and tells from its end time whether it still
 * runs or may still be shown. Both time tests read the clock on each call, so their answer can
 * change while the record does not. Deserialize and Serialize use the same ten keys, and a new
 * field needs a line in each.
 */
#include "data/TeamBattleData.h"

#include <exception>

#include "data/Constants.h"
#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

// The end second itself still counts: with validTo 1000 this holds at 1000 and fails at 1001.
// validFrom is not looked at.
bool TeamBattleData::IsValid() const {
    return validTo >= Utils::GetUnixTimestamp();
}

bool TeamBattleData::IsValidDisplay() const {
    // In 64 bits: a validTo near the top of the range must not wrap into the past.
    return static_cast<std::int64_t>(validTo) + Constants::TOURNAMENT_EXPIRED_SHOW_DELAY >= Utils::GetUnixTimestamp();
}

TeamBattleData TeamBattleData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    // Each reader gets the field's present value as its fallback, so the defaults stay in the
    // class declaration alone.
    return RecordReader::ReadObjectOrNull<TeamBattleData>(value, "TeamBattleData", [&](TeamBattleData& record) {
        record.date = D::SafeString(value, "date", record.date.value_or(""));
        record.validFrom = D::SafeInt(value, "validFrom", record.validFrom);
        record.validTo = D::SafeInt(value, "validTo", record.validTo);
        record.goalId = D::SafeInt(value, "goalId", record.goalId);
        record.goalParam = D::SafeInt(value, "goalParam", record.goalParam);
        record.rewardCoins = D::SafeInt(value, "rewardCoins", record.rewardCoins);
        record.rewardId = D::SafeInt(value, "rewardId", record.rewardId);
        record.rewardParam = D::SafeInt(value, "rewardParam", record.rewardParam);
        // The totals need the 64-bit reader: 3000000000 is already beyond an int's 2147483647.
        record.red = D::SafeLong(value, "red", record.red);
        record.blue = D::SafeLong(value, "blue", record.blue);
    });
}

std::string TeamBattleData::Serialize() const {
    return JsonObjectWriter()
        .Member("date", date)
        .Member("validFrom", validFrom)
        .Member("validTo", validTo)
        .Member("goalId", goalId)
        .Member("goalParam", goalParam)
        .Member("rewardCoins", rewardCoins)
        .Member("rewardId", rewardId)
        .Member("rewardParam", rewardParam)
        .Member("red", red)
        .Member("blue", blue)
        .Finish();
}

}  // namespace mz
