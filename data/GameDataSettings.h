#pragma once
// The player's settings: sound and music on/off with their volumes, and the two
// notification switches.

#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameDataSettings : public JSerializable {
public:
    bool sounds = true;
    int soundsValue = 100;  // volume 0..100
    bool music = true;
    int musicValue = 100;  // volume 0..100
    bool notifications = true;
    bool notificationsChallenges = true;

    GameDataSettings() = default;

    // Never fails; null or absent gives the defaults, a non-object the record read
    // so far (logged).
    static GameDataSettings Deserialize(const JsonValue& value);
    // Keys: sounds, soundsValue, music, musicValue, notificationsChallenges,
    // notifications (the last two in this order, unlike the fields).
    std::string Serialize() const override;

    void CopyFrom(const GameDataSettings& other);
    GameDataSettings Copy() const;
    // All six fields equal. The settings dialog stores its edit only when this is false.
    bool IsEqual(const GameDataSettings& other) const;
};

}  // namespace mz
