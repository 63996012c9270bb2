#pragma once
// The player's profile: identity, currencies, lives, level and XP, team, settings,
// statistics, the reward wheel, owned power-ups, finished tutorials, push tokens and
// the challenges waiting for the player. The player state holds the live one and is
// its only writer; it is stored as JSON text under "gameData" and exchanged with the
// server in every full synchronisation.
//
// Times are absolute Unix seconds in memory and stored. Ownership: the wheel and the
// challenges are held by shared_ptr, so a C++ copy of a GameData shares them; Copy()
// goes through the JSON text and shares nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ChallengeData.h"
#include "data/GameDataSettings.h"
#include "data/GameDataStats.h"
#include "data/GameDataWheel.h"
#include "data/PowerupData.h"
#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class GameData : public JSerializable {
public:
    std::int64_t userId = 0;
    std::string authHash;  // never written: the token has its own protected key
    std::string fbUid;     // social-network user id
    std::string gameCenterId;
    std::string firstName;
    std::string fullName;  // written, never read
    std::string email;
    int coins = 0;
    int gems = 0;
    int lives = 0;
    int maxLives = 0;
    int lastLifeTime = 0;  // Unix s from which the next life refill is counted
    int level = 0;
    int xp = 0;              // within the current level
    int registeredTime = 0;  // Unix s, never converted
    int teamBattleTeam = 0;  // Constants::TEAM_BATTLE_TEAM_RED or _BLUE
    GameDataSettings settings;
    GameDataStats stats;
    std::shared_ptr<GameDataWheel> wheel = std::make_shared<GameDataWheel>();  // may be null; never written
    std::vector<PowerupData> powerups;
    std::vector<int> tutorialsDone;  // Constants::TUTORIAL_ ids
    std::vector<std::string> pushTokensIos;
    std::vector<std::string> pushTokensAndroid;
    std::vector<std::string> pushTokensAmazon;
    std::vector<std::shared_ptr<ChallengeData>> challenges;  // never null elements
    bool isValid = false;  // set by the reader when the whole read succeeded; never written

    GameData() = default;

    // Never fails. Reads every field but fullName (userId with all 64 bits); settings
    // and stats always, the lists and the wheel only when present. A failure (a value
    // that is not an object, null included; a list that is not an array; a null push
    // token) is logged and answered with the record read so far, isValid false.
    static GameData Deserialize(const JsonValue& value);

    // Keys: userId, fbUid, gameCenterId, firstName, fullName, email, coins, gems,
    // lives, maxLives, lastLifeTime, level, xp, registeredTime, teamBattleTeam,
    // settings, stats, powerups, tutorialsDone, pushTokensIos, pushTokensAndroid,
    // pushTokensAmazon, challenges.
    std::string Serialize() const override;

    // The first-run profile: a generated user id, the starting currencies, full lives,
    // level 1, every power-up of the table at the starting amount and four seed
    // challenges that never expire. isValid stays false.
    static GameData Default();

    // Deserialize(Json::Deserialize(Serialize())): no auth token, no full name, a
    // default wheel, isValid true.
    GameData Copy() const;
};

}  // namespace mz
