#pragma once
// The player's lifetime statistics. Ten of them are counters whose setters report
// achievement progress (three achievements each); the game-end window sets them once
// per game to the old value plus the game's count.
//
// Naming: the public fields keep their lower-case names (powerupsUsed); each counter
// property is the getter PowerupsUsed() and the setter SetPowerupsUsed(v). Readers
// write the fields directly, so reading a profile reports nothing.

#include <string>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameDataStats : public JSerializable {
public:
    int sessions = 0;  // visits counted by the analytics manager
    int gamesPlayed = 0;
    int coinsBought = 0;
    int gemsBought = 0;
    int powerupsUsed = 0;
    int bombBoostersUsed = 0;
    int rocketBoostersUsed = 0;
    int tripleRocketBoostersUsed = 0;
    int tile1Collected = 0;  // pieces of colour 1 collected, and so on
    int tile2Collected = 0;
    int tile3Collected = 0;
    int tile4Collected = 0;
    int tile5Collected = 0;
    int tile6Collected = 0;

    GameDataStats() = default;

    // Never fails; null or absent gives zeros, a non-object the record read so far.
    static GameDataStats Deserialize(const JsonValue& value);
    // The fourteen fields in declaration order.
    std::string Serialize() const override;

    void CopyFrom(const GameDataStats& other);
    GameDataStats Copy() const;
    // Adds to each field what `now` counts above `before`, writing the fields as the
    // readers do (nothing reported): a copy the server made from `before` lacks what
    // this device counted since. A field that did not rise keeps this record's value.
    void AddRisesSince(const GameDataStats& before, const GameDataStats& now);

    // Counter properties. Each setter stores the value, then reports it against its
    // three achievement keys (AchievementsMgr through ServiceHooks), in target order.
    int PowerupsUsed() const { return powerupsUsed; }
    void SetPowerupsUsed(int value);
    int BombBoostersUsed() const { return bombBoostersUsed; }
    void SetBombBoostersUsed(int value);
    int RocketBoostersUsed() const { return rocketBoostersUsed; }
    void SetRocketBoostersUsed(int value);
    int TripleRocketBoostersUsed() const { return tripleRocketBoostersUsed; }
    void SetTripleRocketBoostersUsed(int value);
    int Tile1Collected() const { return tile1Collected; }
    void SetTile1Collected(int value);
    int Tile2Collected() const { return tile2Collected; }
    void SetTile2Collected(int value);
    int Tile3Collected() const { return tile3Collected; }
    void SetTile3Collected(int value);
    int Tile4Collected() const { return tile4Collected; }
    void SetTile4Collected(int value);
    int Tile5Collected() const { return tile5Collected; }
    void SetTile5Collected(int value);
    int Tile6Collected() const { return tile6Collected; }
    void SetTile6Collected(int value);
};

}  // namespace mz
