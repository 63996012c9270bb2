#pragma once
// A challenge another player, a generated opponent or the tutorial character has set
// for the player, or that the player has sent. Lives in the profile's challenge list.
//
// Texts the constructor leaves absent are nullopt and are written as null; reading
// gives every text (a missing one as ""). `validUntil` is absolute in memory and in the
// stored profile; whether a reply's value is converted is up to the reply's reader.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class ChallengeData : public JSerializable {
public:
    std::optional<std::string> challengeId;  // 32 hex digits when made on the device
    std::int64_t senderId = 0;               // user id of the other player
    std::optional<std::string> senderFbUid;  // "" when none
    std::optional<std::string> senderName;
    int senderLevel = 0;
    int type = 0;  // Constants::CHALLENGE_TYPE_
    int score = 0;
    int levelId = 0;
    int validUntil = 0;  // Unix s; current while now < validUntil
    int rewardType = 0;  // Constants::REWARD_NONE
    int rewardParam = 0;

    ChallengeData() = default;
    // The reward stays REWARD_NONE, 0.
    ChallengeData(std::string challengeId, std::int64_t senderId, std::string senderFbUid, std::string senderName,
                  int senderLevel, int type, int score, int levelId, int validUntil);

    // Never fails; a non-object gives the record read so far (logged).
    static ChallengeData Deserialize(const JsonValue& value);
    // The eleven keys in declaration order; absent texts as null.
    std::string Serialize() const override;
};

}  // namespace mz
