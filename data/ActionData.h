#pragma once
// A numbered server action: what the player did that the game server must learn.
// The sync client gives it its id and time when it is queued, keeps history actions
// in the stored preferences until the server acknowledges them and sends them in
// batches. Kept with the records (not with the sync client) because the stored
// preferences hold the history and the player state builds actions.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class ActionData : public JSerializable {
public:
    std::int64_t id = 0;  // given by the queue
    int action = 0;       // Constants::ACTION_ code
    int intParam1 = 0;
    int intParam2 = 0;
    int intParam3 = 0;
    int intParam4 = 0;
    std::vector<int> intList;
    std::vector<std::string> strList;
    std::string stringParam1;
    std::string stringParam2;
    std::string stringParam3;
    std::string stringParam4;
    std::int64_t longParam1 = 0;
    int timeParam1 = 0;  // Unix s when queued; absolute in memory and stored, relative on the wire

    ActionData() = default;

    // A field-by-field copy (the lists are new lists).
    ActionData Clone() const { return *this; }

    // Whether the action enters the stored history. The refresh, social-network and
    // wheel actions do not: they reach the server only in a batch.
    bool IsHistoryAction() const;

    // Reads the form Serialize writes. Never fails: a value that is not an object, a
    // list that is not an array or a list element of the wrong kind ends the reading
    // silently, with the fields read so far.
    static ActionData Deserialize(const JsonValue& value);

    // {"id":..,"action":..,"timeParam1":..} then intParam1..4 when not 0,
    // stringParam1..4 when not empty, longParam1 when not 0, intList and strList when
    // not empty.
    std::string Serialize() const override;
};

}  // namespace mz
