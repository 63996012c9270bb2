#pragma once
// The game's rule questions, answered from the packaged tables, the constants and the
// player state: what a level is made of, what XP a player level needs, what a
// level-up, a game or a score bonus pays, how long until the lives are full, the A/B
// variant, platform and language codes, and the texts and sprite names of
// tournaments, team battles and power-ups. Also the flag that a game is being played.
//
// Rows found in a table are the table's own records (shared, never to be changed);
// fallbacks are new records. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/FriendData.h"

namespace mz {

class AllTournamentsData;

class GameUtils {
public:
    GameUtils() = delete;

    // True while a game is played. Setting it (either way) also resets ActiveGameId
    // and queues ValueUpdateEvent LIVES (animated) so the lives display refreshes.
    static bool GameActive() { return gameActive; }
    static void SetGameActive(bool value);
    static int ActiveGameId() { return activeGameId; }
    static void SetActiveGameId(int value) { activeGameId = value; }

    // --- levels ---

    // The packaged level, else the first stored extra level with that id (one that
    // deals no colour is passed over), else null.
    static std::shared_ptr<const Constants::Level> GetLevel(int levelId);
    // GetLevel of every packaged level, ascending id.
    static std::vector<std::shared_ptr<const Constants::Level>> GetLevelsList();
    // Appends the level to the stored extra levels when the packaged table lacks its id.
    static void AddUpdatedLevel(const Constants::Level& newLevel);
    // Drops the stored extra levels whose id the packaged table now has, and stores.
    static void CheckUpdatedLevels();
    static std::vector<int> GetAllMatchableIds(const Constants::Level& level);
    // A colour drawn uniformly from the level's colours. A level without colours (never
    // one of the tables) draws from the six default colours instead, logged.
    static int GetRandomMatchableId(const Constants::Level& level);
    // [2, 3, 5, 6][levelId mod 4] (the remainder taken as non-negative).
    static int GetMapRescueMatchableByLevel(int levelId);
    static float GetLevelStars(const Constants::Level& /*level*/, int /*score*/) { return 0.0f; }

    // --- XP, rewards and power-ups (ranges include both ends; tables in file order) ---

    // LEVEL_XP_MAP, else Constants::LEVEL_XP_REST.
    static int GetLevelXp(int level);
    // The first covering LEVEL_REWARDS row, else a new {level, level, coins, 0}.
    static std::shared_ptr<const Constants::LevelRewardItem> GetLevelReward(int level);
    // Percent of the first covering SCORE_BONUSES row, else 0.
    static int GetLevelScoreBonus(int level);
    // FIXED_LEVEL_XP_COINS_PER_GAME by player level; else a new {score, coins, xp} of
    // the first GAME_XP_COIN_REWARDS row covering the score; else {score, 1, 1}.
    static std::shared_ptr<const Constants::FixedLevelItem> GetGameXpCoins(int playerLevel, int score);
    // The POWERUPS row, or null. (GameManager::GetPowerup gives the owned stock.)
    static std::shared_ptr<const Constants::PowerupItem> GetPowerup(int powerupId);
    // "Mine", "Hourglass", "Potion", "Lightning", "Puzzle" translated; "" for other ids.
    static std::string GetPowerupName(int powerupId);

    // --- lives ---

    // Seconds until the lives are full: 0 at full lives, else
    // LastLifeTime + 480 + max(MaxLives - Lives - 1, 0) * 480 - now (negative when
    // overdue lives are not yet counted in).
    static int GetTimeToFullLives();

    // --- A/B variant ---

    // Registered player: the lowest bit of the user id; else GetVariantDevice().
    static int GetVariant();
    // The lowest bit of the sum of the UTF-16 units of the device id's first four
    // characters; 0 when it has fewer.
    static int GetVariantDevice();
    // 2 when GetVariant() is non-zero, else 1.
    static int GetVariantOutput();

    // --- platform and language ---

    // "amazon" in the Amazon build, else "android".
    static std::string GetPlatform();
    // 4 in the Amazon build, else 2.
    static int GetPlatformInt();
    // The id of the first TRANSLATIONS entry (ascending id) whose codeAndroid begins the
    // lower-cased device language code; LANGUAGE_ENGLISH when none does.
    static int GetLanguage();

    // --- player texts ---

    // Translated "You" for the player's own id; else the name when longer than one
    // character; else "Player " and the id.
    static std::string GetPlayerName(std::int64_t userId, const std::string& name);
    // The url when it has at least 7 characters, else nullopt.
    static std::optional<std::string> GetPlayerIcon(std::int64_t userId, const std::string& url);
    // An invented friend for USER_RANDOM1..3 with a first name drawn from a fixed pair;
    // other ids get empty names.
    static FriendData GetFakeFriend(int friendId);

    // --- tournament and team-battle texts (translated) and sprite names ---

    // Slot names 0..5; any other index gives slot 0.
    static std::string GetDailyTournamentNameFromIndex(int index);
    static std::string GetTeamName(int team);
    static std::string GetTeamEmoji(int team);
    static std::string GetTeamBattleGoalSprite(int goalId, int goalParam);
    static float GetTeamBattleGoalSpriteSize(int goalId, int goalParam);
    static std::string GetTeamBattleGoalTitle(int goalId, int goalParam);
    static std::string GetTeamBattleRewardSprite(int rewardId, int rewardParam);
    static std::string GetTeamBattleRewardTitle(int rewardId, int rewardParam);
    static std::string GetTeamBattleRewardTitleShort(int rewardId, int rewardParam);

    // --- tournament state ---

    // Each part present in `tournaments` replaces the player's part (stored), in the
    // order daily tournament, team battle, daily rewards, team rewards; then queues
    // TOURNAMENTS when the daily tournament or team battle was present and REWARDS when
    // a reward part was. Null does nothing.
    static void UpdateAllTournaments(const AllTournamentsData* tournaments);

    // Test only: clears the game-active flag and the game id without an event.
    static void ResetForTesting();

private:
    static inline bool gameActive = false;
    static inline int activeGameId = 0;
};

}  // namespace mz
