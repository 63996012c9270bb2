#pragma once
// The player's stock of one power-up.

#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class PowerupData : public JSerializable {
public:
    int id = 0;  // Constants::POWERUP_ id
    int amount = 0;

    PowerupData() = default;
    PowerupData(int powerupId, int powerupAmount) : id(powerupId), amount(powerupAmount) {}

    // Never fails: a value that is not an object gives the record read so far (logged).
    static PowerupData Deserialize(const JsonValue& value);
    // {"id":..,"amount":..}
    std::string Serialize() const override;

    void CopyFrom(const PowerupData& other);
    PowerupData Copy() const;
};

}  // namespace mz
