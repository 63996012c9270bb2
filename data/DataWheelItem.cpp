/*
 * Reads one wheel segment from JSON, filling the menu prize and the end-of-game prize
 * independently.
 */
#include "data/DataWheelItem.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

DataWheelItem DataWheelItem::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<DataWheelItem>(value, "DataWheelItem", [&](DataWheelItem& record) {
        record.type = D::SafeInt(value, "type", record.type);
        record.param = RecordReader::ReadCount(value, "DataWheelItem", "param", record.param);
        // A missing end-of-game kind falls back to the record's own 0, not to the menu kind read
        // above.
        record.typeEndGame = D::SafeInt(value, "typeEndGame", record.typeEndGame);
        record.paramEndGame = RecordReader::ReadCount(value, "DataWheelItem", "paramEndGame", record.paramEndGame);
    });
}

}  // namespace mz
