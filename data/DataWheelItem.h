#pragma once
// One segment of the reward wheel: its prize in a menu spin and in an end-of-game
// spin. Read from the server only; there is no writer.

#include "foundation/JsonValue.h"

namespace mz {

class DataWheelItem {
public:
    int type = 0;   // Constants::REWARD_ kind of a menu spin
    int param = 0;  // its amount or id
    int typeEndGame = 0;
    int paramEndGame = 0;

    DataWheelItem() = default;

    // Never fails; a non-object gives the record read so far (logged).
    static DataWheelItem Deserialize(const JsonValue& value);
};

}  // namespace mz
