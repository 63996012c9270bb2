#pragma once
// The reward wheel as the server sends it (in the profile and in the reply of the
// wheel action). There is no writer: the wheel is never stored or sent.

#include <vector>

#include "data/DataWheelItem.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameDataWheel {
public:
    bool isDone = true;                // used up; the wheel is offered only while this is false
    int validTo = 0;                   // kept, read by nothing
    std::vector<DataWheelItem> items;  // display order; the wheel window shows the first eight
    int rewardType = 0;                // outcome of a menu spin (Constants::REWARD_ kind)
    int rewardParam = 0;
    int endGameRewardType = 0;  // outcome of a spin offered when a game ran out of time
    int endGameRewardParam = 0;

    GameDataWheel() = default;

    // Never fails: a non-object (null included) or an "items" that is not an array is
    // logged and answered with the record read so far.
    static GameDataWheel Deserialize(const JsonValue& value);
};

}  // namespace mz
