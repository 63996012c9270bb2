/*
 * Reads, writes, copies and compares the player's six settings. Each method lists the fields by
 * hand, except Copy(), which relies on CopyFrom(), so a new setting has to be added to
 * Deserialize, Serialize, CopyFrom and IsEqual.
 */
#include "data/GameDataSettings.h"

#include <exception>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"

namespace mz {

GameDataSettings GameDataSettings::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<GameDataSettings>(value, "GameDataSettings", [&](GameDataSettings& record) {
        record.sounds = D::SafeBool(value, "sounds", record.sounds);
        record.soundsValue = D::SafeInt(value, "soundsValue", record.soundsValue);
        record.music = D::SafeBool(value, "music", record.music);
        record.musicValue = D::SafeInt(value, "musicValue", record.musicValue);
        record.notifications = D::SafeBool(value, "notifications", record.notifications);
        record.notificationsChallenges = D::SafeBool(value, "notificationsChallenges", record.notificationsChallenges);
    });
}

// Deserialize looks values up by key, so the order of the members here does not affect reading
// them back.
std::string GameDataSettings::Serialize() const {
    return JsonObjectWriter()
        .Member("sounds", sounds)
        .Member("soundsValue", soundsValue)
        .Member("music", music)
        .Member("musicValue", musicValue)
        .Member("notificationsChallenges", notificationsChallenges)
        .Member("notifications", notifications)
        .Finish();
}

// Overwrites the existing object in place, so references to it stay valid and see the new values.
void GameDataSettings::CopyFrom(const GameDataSettings& other) {
    sounds = other.sounds;
    soundsValue = other.soundsValue;
    music = other.music;
    musicValue = other.musicValue;
    notifications = other.notifications;
    notificationsChallenges = other.notificationsChallenges;
}

GameDataSettings GameDataSettings::Copy() const {
    GameDataSettings copy;
    copy.CopyFrom(*this);
    return copy;
}

// A field left out here would make an edit of that field alone look like no change. Moving
// soundsValue from 100 to 80 is enough to return false.
bool GameDataSettings::IsEqual(const GameDataSettings& other) const {
    return sounds == other.sounds && soundsValue == other.soundsValue && music == other.music &&
           musicValue == other.musicValue && notifications == other.notifications &&
           notificationsChallenges == other.notificationsChallenges;
}

}  // namespace mz
