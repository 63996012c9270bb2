#pragma once
// The game's named numbers and texts: server protocol codes, ids shared with the
// records, tables and server, economy and timing parameters, and two built-in id
// lists. Everything is fixed at compile time; nothing writes to it.
//
// The packaged configuration tables and their record types (Constants::Level and
// the rest) come in through the ConstantsTables base, so callers reach every member
// as Constants::NAME whichever file declares it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/ConstantsTables.h"

namespace mz {

class Constants : public ConstantsTables {
public:
    Constants() = delete;

    // Version texts ("v%s" in the settings window).
    static constexpr std::string_view VERSION = "1.0.4";
    static constexpr std::string_view VERSION_RC = "01";

    // Server action codes: the action field of each action record. Gaps are undefined.
    static constexpr int ACTION_NONE = 0;
    static constexpr int ACTION_GAME_STARTED = 1;
    static constexpr int ACTION_GAME_COMPLETED = 2;
    static constexpr int ACTION_LIVES_BOUGHT = 100;
    static constexpr int ACTION_POWERUP_USED = 101;
    static constexpr int ACTION_POWERUP_BOUGHT = 102;
    static constexpr int ACTION_REFRESH_MESSAGES = 105;
    static constexpr int ACTION_REFRESH_TOURNAMENTS = 106;
    static constexpr int ACTION_TUTORIAL_DONE = 107;
    static constexpr int ACTION_ADD_PUSH_TOKEN_IOS = 108;
    static constexpr int ACTION_ADD_PUSH_TOKEN_ANDROID = 109;
    static constexpr int ACTION_UPDATE_STATS = 110;
    static constexpr int ACTION_REWARD_ACKNOWLEDGED = 111;
    static constexpr int ACTION_GET_WHEEL = 112;
    static constexpr int ACTION_SEND_CHALLENGE = 113;
    static constexpr int ACTION_REJECT_CHALLENGE = 114;
    static constexpr int ACTION_ACCEPT_CHALLENGE_RESULT = 115;
    static constexpr int ACTION_OUT_OF_TIME = 116;
    static constexpr int ACTION_SELECT_TEAM_BATTLE_TEAM = 117;
    static constexpr int ACTION_ADD_PUSH_TOKEN_AMAZON = 118;
    static constexpr int ACTION_ANALYTICS_EVENT = 201;
    static constexpr int ACTION_GAMECENTER_UPDATE = 202;
    static constexpr int ACTION_FACEBOOK_UPDATE = 203;
    static constexpr int ACTION_SETTINGS_UPDATE = 204;
    static constexpr int ACTION_FACEBOOK_LOG_OUT = 205;
    static constexpr int ACTION_FRIENDS_UPDATE = 206;
    static constexpr int ACTION_DEBUG_TEXT = 400;

    // Server result codes. For a synchronisation or an action batch anything but
    // RESULT_OK (and RESULT_NOT_REGISTERED, which re-registers) is a failure.
    static constexpr int RESULT_OK = 1;
    static constexpr int RESULT_ERROR = 2;
    static constexpr int RESULT_RESYNCHRONIZE = 3;
    static constexpr int RESULT_NOT_REGISTERED = 4;
    static constexpr int RESULT_UPDATE_USER = 5;
    static constexpr int RESULT_DUPLICATE_ACTION = 6;

    // Bits of a friend's message field; combined with |.
    static constexpr int MESSAGE_TYPE_LIFE_SEND = 1;
    static constexpr int MESSAGE_TYPE_LIFE_ASK = 2;
    static constexpr int MESSAGE_TYPE_LIFE_SEND_ASKED = 4;

    // Platform codes sent to the server, and the store variants of the build flag
    // BuildInfo::ANDROID_VERSION.
    static constexpr std::string_view PLATFORM_IOS = "ios";
    static constexpr std::string_view PLATFORM_GOOGLE = "android";
    static constexpr std::string_view PLATFORM_AMAZON = "amazon";
    static constexpr std::string_view PLATFORM_FACEBOOK = "facebook";
    static constexpr int ANDROID_VERSION_GOOGLE = 0;
    static constexpr int ANDROID_VERSION_AMAZON = 1;

    // Special user ids and the tutorial character (its name goes through T::_ where shown).
    static constexpr int USER_NONE = 0;
    static constexpr int USER_UNKNOWN = 1;
    static constexpr int USER_RANDOM1 = 2;
    static constexpr int USER_RANDOM2 = 3;
    static constexpr int USER_RANDOM3 = 4;
    static constexpr int USER_TUTORIAL_CHARACTER = 10;
    static constexpr std::string_view TUTORIAL_CHARACTER_NAME = "Marlop Tim";

    // Player ids are 64-bit: ids below FROM are issued by the server, locally generated
    // ones lie in [FROM, TO]. TO is 2^30 - 4, not 2^30.
    static constexpr std::int64_t TOURNAMENT_GENERATE_USER_ID_FROM = 1000000000;
    static constexpr std::int64_t TOURNAMENT_GENERATE_USER_ID_TO = 1073741820;

    // Economy, lives and limits. Times in seconds, prices in gems unless noted.
    static constexpr int MAX_LIVES = 5;
    static constexpr int LIVES_UPDATE_TIME = 480;  // s per regenerated life
    static constexpr int FULL_LIVES_COST = 9;
    static constexpr int OUT_OF_TIME_COST = 7;
    static constexpr int ADDITIONAL_GAME_TIME = 15;  // s on the game clock after buying time
    static constexpr int FACEBOOK_CONNECT_GEMS = 20;
    static constexpr int STARTING_COINS = 200;
    static constexpr int STARTING_GEMS = 9;
    static constexpr int POWERUPS_INITIAL_AMOUNT = 5;
    static constexpr int MAX_ACTIONS_QUEUE = 10;              // queued actions that trigger an immediate send
    static constexpr int ANALYTICS_SESSION_MAX_TIME = 900;    // s of silence that start a new session
    static constexpr int TOURNAMENT_EXPIRED_SHOW_DELAY = 60;  // s a finished tournament stays shown
    static constexpr int CHALLENGE_DURATION = 86400;          // s a sent challenge stays valid
    static constexpr int SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES_DIRECT = 10;
    static constexpr int MAX_AGE = 2100000000;  // Unix time of "never expires"
    static constexpr int LEVEL_XP_REST = 2500;  // XP of a player level the XP table lacks
    static constexpr int SETTINGS_AUDIO_MIN = 0;
    static constexpr int SETTINGS_AUDIO_MAX = 100;                 // volumes are applied as setting / 100
    static constexpr int STARTER_TUTORIAL_DURATION_INITIAL = 900;  // s of the offline starter tournament
    static constexpr std::string_view STARTER_TOURNAMENT_ID = "STARTER";

    // Currencies (what prices and level rewards are in) and reward kinds.
    static constexpr int CURRENCY_COINS = 1;
    static constexpr int CURRENCY_GEMS = 2;
    static constexpr int REWARD_NONE = 0;
    static constexpr int REWARD_LIVES = 1;
    static constexpr int REWARD_POWERUPS = 2;
    static constexpr int REWARD_COINS = 3;
    static constexpr int REWARD_GEMS = 4;
    static constexpr int REWARD_TIME = 5;  // extra game time from the end-of-game wheel

    // Game types (what a result feeds) and challenge types.
    static constexpr int GAME_TYPE_TUTORIAL = 0;
    static constexpr int GAME_TYPE_DAILY = 1;
    static constexpr int GAME_TYPE_CHALLENGE = 2;
    static constexpr int GAME_TYPE_TEAM = 3;
    static constexpr int CHALLENGE_TYPE_RESULT = 1;
    static constexpr int CHALLENGE_TYPE_NORMAL = 2;
    static constexpr int CHALLENGE_TYPE_REMATCH = 3;
    static constexpr int CHALLENGE_TYPE_SENT = 4;

    // Power-ups (keys of the POWERUPS table; NONE marks a piece without one) and the
    // booster kinds of the booster bar.
    static constexpr int POWERUP_NONE = 0;
    static constexpr int POWERUP_BOMB = 1;
    static constexpr int POWERUP_HOURGLASS = 2;
    static constexpr int POWERUP_POTION = 3;
    static constexpr int POWERUP_LIGHTNING = 4;
    static constexpr int POWERUP_PUZZLE = 5;
    static constexpr int BOOSTER_BOMB = 11;
    static constexpr int BOOSTER_ROCKETS = 12;
    static constexpr int BOOSTER_VROCKETS = 13;

    // Tutorial ids. No tutorial uses 3 or 14; STARTER_END deliberately shares 4 with
    // TOURNAMENTS_WINDOW: the starter tournament ends with that tutorial.
    static constexpr int TUTORIAL_NONE = 0;
    static constexpr int TUTORIAL_FIRST_GAME = 1;
    static constexpr int TUTORIAL_FISH_FRENZY = 2;
    static constexpr int TUTORIAL_TOURNAMENTS_WINDOW = 4;
    static constexpr int TUTORIAL_POWERUP_BOMB = 5;
    static constexpr int TUTORIAL_OUT_OF_LIVES = 6;
    static constexpr int TUTORIAL_BOOSTERS = 7;
    static constexpr int TUTORIAL_TEAM_BATTLE = 8;
    static constexpr int TUTORIAL_POWERUP_HOURGLASS = 9;
    static constexpr int TUTORIAL_POWERUP_POTION = 10;
    static constexpr int TUTORIAL_POWERUP_LIGHTNING = 11;
    static constexpr int TUTORIAL_POWERUP_PUZZLE = 12;
    static constexpr int TUTORIAL_CHALLENGES = 13;
    static constexpr int TUTORIAL_STARTER_END = 4;
    static constexpr int TUTORIAL_BOOSTERS2 = 15;
    static constexpr int TUTORIAL_BOOSTERS3 = 16;

    // Level ids (LEVELS table) of the tutorials and the starter tournament.
    static constexpr int TUTORIAL_FIRST_GAME_LEVEL_ID = 10001;
    static constexpr int TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID = 10003;
    static constexpr int TUTORIAL_POWERUP_BOMB_LEVEL_ID = 10004;
    static constexpr int TUTORIAL_BOOSTERS_LEVEL_ID = 10005;
    static constexpr int TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID = 10006;
    static constexpr int TUTORIAL_POWERUP_POTION_LEVEL_ID = 10007;
    static constexpr int TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID = 10008;
    static constexpr int TUTORIAL_POWERUP_PUZZLE_LEVEL_ID = 10009;
    static constexpr int STARTER_TUTORIAL_LEVEL_ID = 10010;
    static constexpr int TUTORIAL_BOOSTERS2_LEVEL_ID = 10011;
    static constexpr int TUTORIAL_CHALLENGES_LEVEL_ID = 10012;

    // Player levels that unlock features (power-ups unlock by their table row instead).
    static constexpr int BUY_TIME_WINDOW_FROM_LEVEL = 3;
    static constexpr int CHALLENGES_FROM_LEVEL = 3;
    static constexpr int TEAM_BATTLE_FROM_LEVEL = 4;

    // Team battle goals, rewards and teams.
    static constexpr int TEAM_BATTLE_GOAL_POWERUP = 1;
    static constexpr int TEAM_BATTLE_GOAL_BOOSTER = 2;
    static constexpr int TEAM_BATTLE_GOAL_SCORE = 3;
    static constexpr int TEAM_BATTLE_GOAL_TILES = 4;
    static constexpr int TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS = 1;
    static constexpr int TEAM_BATTLE_REWARD_SCORE_BONUS = 2;
    static constexpr int TEAM_BATTLE_TEAM_RED = 1;
    static constexpr int TEAM_BATTLE_TEAM_BLUE = 2;

    // Language ids of the TRANSLATIONS table; English is the fallback.
    static constexpr int LANGUAGE_ENGLISH = 1;
    static constexpr int LANGUAGE_GERMAN = 2;
    static constexpr int LANGUAGE_RUSSIAN = 3;
    static constexpr int LANGUAGE_FRENCH = 4;
    static constexpr int LANGUAGE_SPANISH = 5;
    static constexpr int LANGUAGE_ITALIAN = 6;
    static constexpr int LANGUAGE_CZECH = 7;

    // Board. Sizes in cells; the booster-bar values are fractions of a full bar.
    static constexpr int MAX_BOARD_WIDTH = 9;
    static constexpr int MAX_BOARD_HEIGHT = 9;
    static constexpr int MAX_MATCHABLES_COUNT = 6;  // highest piece colour
    static constexpr float FINAL_SPLASH_FROM_BOOSTER_BAR = 0.05f;
    static constexpr float FINAL_SPLASH_BOOSTER_BAR_PER_TILE = 0.02f;
    // Hexagonal directions; equal to the grid's direction values.
    static constexpr int DIRECTION_TOP = 0;
    static constexpr int DIRECTION_TOP_LEFT = 1;
    static constexpr int DIRECTION_TOP_RIGHT = 2;
    static constexpr int DIRECTION_BOT = 3;
    static constexpr int DIRECTION_BOT_LEFT = 4;
    static constexpr int DIRECTION_BOT_RIGHT = 5;
    static constexpr int TILE_OBJECT_TYPE_EMPTY = 0;
    static constexpr int TILE_OBJECT_TYPE_SINGLE = 1;
    static constexpr int TILE_TYPE_EMPTY = 0;
    static constexpr int TILE_TYPE_MATCHABLE = 1;
    static constexpr int TILE_TYPE_BOOSTER = 2;
    // Layout entry ids: the keys of MAIN_TILE_OBJECTS, plus EMPTY and NONE.
    static constexpr int DEFAULT_MAIN_TILE_OBJECT = 100;
    static constexpr int MAIN_TILE_OBJECT_EMPTY = 0;        // a cell that never holds a piece
    static constexpr int MAIN_TILE_OBJECT_NONE = 1;         // no cell at all
    static constexpr int MAIN_TILE_OBJECT_MATCHABLE = 100;  // param: colour 1..6, 0 = random
    static constexpr int MAIN_TILE_OBJECT_BOOSTER_BOMB = 120;
    static constexpr int MAIN_TILE_OBJECT_BOOSTER_ROCKET = 121;
    static constexpr int MAIN_TILE_OBJECT_BOOSTER_VROCKET = 122;

    // Shared with the server side, which applies these ranges (generated challenges and
    // opponents, notification timing, activity windows). Times in seconds.
    static constexpr int MAX_FUTURE = 10800;
    static constexpr int MAX_FUTURE_SAFE = 14400;
    static constexpr int WHEEL_DURATION = 86400;
    static constexpr int MAX_REGISTRATION_POWERUPS = 6;
    static constexpr int LEVEL_NONE = 0;
    static constexpr float TOURNAMENT_RANK_COEF = 0.2f;
    static constexpr int SEND_CHALLENGE_ACTIVITY_TIME = 259200;
    static constexpr int CHALLENGE_REMOVE_AFTER = 21600;
    static constexpr int SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES = 5;
    static constexpr int CHALLENGE_TIMEOUT_DELAY = 3600;
    static constexpr int CHALLENGE_TIMEOUT_REWARD_COINS = 10;
    static constexpr int CHALLENGE_NOTIFICATION_SECOND_DELAY = 7200;
    static constexpr int CHALLENGE_NOTIFICATION_THIRD_DELAY = 28800;
    static constexpr int CHALLENGE_GENERATED_VERY_SHORT_TILL_LEVEL = 6;
    static constexpr int CHALLENGE_GENERATED_VERY_SHORT_FROM = 60;
    static constexpr int CHALLENGE_GENERATED_VERY_SHORT_TO = 180;
    static constexpr int CHALLENGE_GENERATED_SHORT_FROM = 480;
    static constexpr int CHALLENGE_GENERATED_SHORT_TO = 1500;
    static constexpr int CHALLENGE_GENERATED_LONG_FROM = 7200;
    static constexpr int CHALLENGE_GENERATED_LONG_TO = 21600;
    static constexpr int GENERATE_PLAYER_CHALLENGE_MIN_INACTIVITY_TIME = 172800;
    static constexpr int GENERATE_PLAYER_CHALLENGE_MIN_TIME_FROM_LAST_CHALLENGE_NOTIFICATION = 86400;
    static constexpr int TEAM_BATTLE_NOTIF_LAST_ACTION_FROM = 172800;
    static constexpr int TEAM_BATTLE_NOTIF_TEAM_BATTLE_TIME_LEFT_FROM = 7200;
    static constexpr int TEAM_BATTLE_NOTIF_TEAM_BATTLE_TIME_LEFT_TO = 28800;
    static constexpr int TEAM_BATTLE_NOTIF_MIN_TIME_FROM_LAST_NOTIF = 7200;
    static constexpr int SERVER_PROCESSING_PLAYER_ACTIVITY_TIME = 432000;
    static constexpr int CHALLENGE_REWARD_COINS_FROM = 40;
    static constexpr int CHALLENGE_REWARD_COINS_TO = 80;
    static constexpr int POWERUPS_FROM_LEVEL = 2;
    static constexpr int STARTER_TUTORIAL_DURATION_SECOND = 780;
    static constexpr float TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_FROM = 1.3f;
    static constexpr float TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_TO = 1.7f;
    static constexpr int TOURNAMENT_GENERATE_DELAY = 60;
    static constexpr int TOURNAMENT_GENERATE_USERS_FROM = 600;
    static constexpr int TOURNAMENT_GENERATE_USERS_TO = 1100;
    static constexpr int TOURNAMENT_GENERATE_SCORE_FROM = 40000;
    static constexpr int TOURNAMENT_GENERATE_SCORE_TO = 150000;
    static constexpr int TOURNAMENT_GENERATE_COINS_FROM = 20;
    // Also read by the client: the most coins the tournaments-window tutorial promises.
    static constexpr int TOURNAMENT_GENERATE_COINS_TO = 500;
    static constexpr int TOURNAMENT_GENERATE_LEVEL_FROM = 4;
    static constexpr int TOURNAMENT_GENERATE_LEVEL_TO = 12;
    static constexpr float TOURNAMENT_GENERATE_SCORE_SIGMA = 3.0f;
    static constexpr int STARTER_TOURNAMENT_SCORE_FROM = 43548;
    static constexpr int STARTER_TOURNAMENT_SCORE_TO = 128765;
    static constexpr int STARTER_TOURNAMENT_SCORE_HIGH_FROM = 325786;
    static constexpr int STARTER_TOURNAMENT_SCORE_HIGH_TO = 465432;
    static constexpr int TEAM_BATTLE_REWARD_COINS_FROM = 100;
    static constexpr int TEAM_BATTLE_REWARD_COINS_TO = 800;
    static constexpr int TEXT_COLOR_NORMAL = 0;
    static constexpr int TEXT_COLOR_HIGHLIGHT = 1;
    static constexpr int MAP_TUTORIAL_TOURNAMENTS = 1;
    static constexpr int MAP_DAILY_TOURNAMENTS = 2;

    // Built-in id lists, built on the first call and shared for the process: every call
    // returns the same list, which callers must not change.
    // The daily-tournament level ids 20001..20021, ascending: the pool for random levels.
    static const std::vector<int>& getDAILY_TOURNAMENT_LEVELS();
    // The piece colours 1..6.
    static const std::vector<int>& getDEFAULT_GAME_MATCHABLES();
};

}  // namespace mz
