/*
 * Reads one stock record from JSON, null giving id 0 and amount 0, and writes it back under the
 * same two keys.
 */
#include "data/PowerupData.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

PowerupData PowerupData::Deserialize(const JsonValue& value) {
    return RecordReader::ReadObjectOrNull<PowerupData>(value, "PowerupData", [&](PowerupData& record) {
        record.id = Json::Deserializer::SafeInt(value, "id", record.id);
        // Only the range of int bounds the amount: 3.7 reads as 3, the text "12" as 12, and -5
        // stays -5.
        record.amount = RecordReader::ReadCount(value, "PowerupData", "amount", record.amount);
    });
}

std::string PowerupData::Serialize() const {
    return JsonObjectWriter().Member("id", id).Member("amount", amount).Finish();
}

void PowerupData::CopyFrom(const PowerupData& other) {
    id = other.id;
    amount = other.amount;
}

PowerupData PowerupData::Copy() const {
    PowerupData copy;
    copy.CopyFrom(*this);
    return copy;
}

}  // namespace mz
