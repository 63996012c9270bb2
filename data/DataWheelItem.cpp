#include "data/DataWheelItem.h"

#include <exception>

#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

DataWheelItem DataWheelItem::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    DataWheelItem record;
    try {
        RecordReader::RequireObjectOrNull(value, "DataWheelItem");
        record.type = D::SafeInt(value, "type", record.type);
        record.param = D::SafeInt(value, "param", record.param);
        record.typeEndGame = D::SafeInt(value, "typeEndGame", record.typeEndGame);
        record.paramEndGame = D::SafeInt(value, "paramEndGame", record.paramEndGame);
    } catch (const std::exception& e) {
        Utils::DebugException(e);
    }
    return record;
}

}  // namespace mz
