/*
 * Answers questions about the game's fixed tables and turns ids into names, sprites and rewards,
 * with a fallback for ids the tables do not know. Level lookups join the built-in table with
 * levels kept in MobilePrefs, and the built-in one wins. The life calculations work from the
 * counts and times the player state holds; CatchUpLives only computes and leaves storing to its
 * caller. The state kept here is the pair gameActive and activeGameId, and everything else is read
 * from Constants, MobilePrefs, GameManager or the platform.
 */
#include "data/GameUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/AllTournamentsData.h"
#include "data/BuildInfo.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/Log.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {
namespace {

void queueValueUpdate(int type) {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(type, true));
}

// Works on A to Z only and independently of the locale, so other bytes, such as those of UTF-8
// letters, pass unchanged.
std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Both ends belong to the range. Table rows that touch should therefore not share a border value,
// or the earlier row takes it.
bool covers(int from, int to, int value) {
    return from <= value && value <= to;
}

}  // namespace

void GameUtils::SetGameActive(bool value) {
    gameActive = value;
    // The id is cleared on starting as well as on ending a game, so a caller that wants an id must
    // set it after this call.
    activeGameId = 0;
    queueValueUpdate(ValueUpdateEvent::LIVES);
}

void GameUtils::ResetForTesting() {
    gameActive = false;
    activeGameId = 0;
}

// --- levels ---

std::shared_ptr<const Constants::Level> GameUtils::GetLevel(int levelId) {
    const auto& levels = Constants::getLEVELS();
    // A built-in level hides a stored one with the same id.
    if (const auto found = levels.find(levelId); found != levels.end()) return found->second;
    for (const Constants::Level& stored : MobilePrefs::Instance().UpdatedLevels()) {
        // Stored levels come from outside; one without colours could not be dealt.
        if (stored.id == levelId && !stored.matchables.empty()) return std::make_shared<const Constants::Level>(stored);
    }
    // An id found in neither place gives null, and so does a stored level without colours, so
    // callers have to check.
    return nullptr;
}

std::vector<std::shared_ptr<const Constants::Level>> GameUtils::GetLevelsList() {
    std::vector<std::shared_ptr<const Constants::Level>> list;
    // Only built-in ids are walked, so stored extra levels are not in this list.
    for (const auto& level : Constants::getLEVELSList()) list.push_back(GetLevel(level->id));
    return list;
}

void GameUtils::AddUpdatedLevel(const Constants::Level& newLevel) {
    // A level whose id is built in would never be returned by GetLevel, so it is not stored.
    if (Constants::getLEVELS().contains(newLevel.id)) return;
    MobilePrefs& prefs = MobilePrefs::Instance();
    std::vector<Constants::Level> levels = prefs.UpdatedLevels();
    levels.push_back(newLevel);
    prefs.SetUpdatedLevels(std::move(levels));
}

void GameUtils::CheckUpdatedLevels() {
    MobilePrefs& prefs = MobilePrefs::Instance();
    std::vector<Constants::Level> levels = prefs.UpdatedLevels();
    // Clears out stored levels whose ids the built-in table now has. GetLevel already preferred
    // the built-in ones, so its answers do not change.
    std::erase_if(levels, [](const Constants::Level& l) { return Constants::getLEVELS().contains(l.id); });
    prefs.SetUpdatedLevels(std::move(levels));
}

std::vector<int> GameUtils::GetAllMatchableIds(const Constants::Level& level) {
    return level.matchables;
}

int GameUtils::GetRandomMatchableId(const Constants::Level& level) {
    std::vector<int> colours = level.matchables;
    // A level without colours falls back to the default set, so the random pick below has a list
    // to choose from.
    if (colours.empty()) {
        Log::Warning("GameUtils.GetRandomMatchableId: level " + std::to_string(level.id) + " deals no colour");
        colours = Constants::getDEFAULT_GAME_MATCHABLES();
    }
    return Utils::GetRandomItem(colours);
}

int GameUtils::GetMapRescueMatchableByLevel(int levelId) {
    static constexpr std::array<int, 4> kColours = {2, 3, 5, 6};
    // In C++ the remainder of a negative number is negative, so 4 is added before the second
    // remainder to keep the index within 0 to 3. Level 5 gives index 1 and colour 3; level -1
    // gives index 3 and colour 6.
    return kColours[static_cast<std::size_t>((levelId % 4 + 4) % 4)];
}

// --- XP, rewards and power-ups ---

int GameUtils::GetLevelXp(int level) {
    const auto& map = Constants::getLEVEL_XP_MAP();
    // Levels outside the table share one flat need, so AddXp can go on past its last entry.
    if (const auto found = map.find(level); found != map.end()) return found->second->val;
    return Constants::LEVEL_XP_REST;
}

std::shared_ptr<const Constants::LevelRewardItem> GameUtils::GetLevelReward(int level) {
    for (const auto& row : Constants::getLEVEL_REWARDS())
        if (covers(row->levelFrom, row->levelTo, level)) return row;
    // No matching row yields a reward of 0 coins instead of null, so callers need no null check
    // for an unlisted level.
    return std::make_shared<const Constants::LevelRewardItem>(level, level, Constants::CURRENCY_COINS, 0);
}

int GameUtils::GetLevelScoreBonus(int level) {
    // The first row that covers the level decides; bonuses of overlapping rows are not added up.
    for (const auto& row : Constants::getSCORE_BONUSES())
        if (covers(row->levelFrom, row->levelTo, level)) return row->amount;
    return 0;
}

std::shared_ptr<const Constants::FixedLevelItem> GameUtils::GetGameXpCoins(int playerLevel, int score) {
    const auto& fixed = Constants::getFIXED_LEVEL_XP_COINS_PER_GAME();
    // A player level with a fixed entry gets that entry whatever the score was. The score bands
    // count only for the other levels.
    if (const auto found = fixed.find(playerLevel); found != fixed.end()) return found->second;
    for (const auto& row : Constants::getGAME_XP_COIN_REWARDS())
        if (covers(row->scoreFrom, row->scoreTo, score))
            return std::make_shared<const Constants::FixedLevelItem>(score, row->coins, row->xp);
    // A score outside the bands still earns 1 coin and 1 XP.
    return std::make_shared<const Constants::FixedLevelItem>(score, 1, 1);
}

std::shared_ptr<const Constants::PowerupItem> GameUtils::GetPowerup(int powerupId) {
    const auto& powerups = Constants::getPOWERUPS();
    if (const auto found = powerups.find(powerupId); found != powerups.end()) return found->second;
    return nullptr;
}

std::string GameUtils::GetPowerupName(int powerupId) {
    switch (powerupId) {
        case Constants::POWERUP_BOMB:
            // The bomb power-up is shown as "Mine". The booster title further down uses "Bomb" for
            // BOOSTER_BOMB, which is a separate id.
            return T::_("Mine");
        case Constants::POWERUP_HOURGLASS:
            return T::_("Hourglass");
        case Constants::POWERUP_POTION:
            return T::_("Potion");
        case Constants::POWERUP_LIGHTNING:
            return T::_("Lightning");
        case Constants::POWERUP_PUZZLE:
            return T::_("Puzzle");
        default:
            return "";
    }
}

// --- lives ---

int GameUtils::GetTimeToFullLives() {
    const GameManager& gm = GameManager::Instance();
    if (gm.Lives() >= gm.MaxLives()) return 0;
    // 64-bit so that odd stored values cannot overflow; the result is a span of seconds.
    const std::int64_t missingAfterNext = std::max<std::int64_t>(std::int64_t{gm.MaxLives()} - gm.Lives() - 1, 0);
    // The next life is due one interval after LastLifeTime, and each further missing life adds
    // another. With 2 of 5 lives and 10 seconds gone, that is three intervals less 10 seconds. The
    // result is negative when the time has passed but the lives have not been caught up yet.
    const std::int64_t full = std::int64_t{gm.LastLifeTime()} + Constants::LIVES_UPDATE_TIME +
                              missingAfterNext * Constants::LIVES_UPDATE_TIME - Utils::GetUnixTimestamp();
    return static_cast<int>(std::clamp<std::int64_t>(full, INT32_MIN, INT32_MAX));
}

GameUtils::Lives GameUtils::CatchUpLives(Lives at, int maxLives, int now) {
    // 64-bit: a stored time far in the past must not overflow the span.
    while (at.lives<maxLives&& static_cast<std::int64_t>(now) - at.lastLifeTime> std::int64_t{
        Constants::LIVES_UPDATE_TIME}) {
        ++at.lives;
        // The time moves on by one interval and is not set to now, so the part of an interval
        // already waited counts towards the next life.
        at.lastLifeTime += Constants::LIVES_UPDATE_TIME;
    }
    return at;
}

// --- A/B variant ---

int GameUtils::GetVariant() {
    // The lowest bit of the user id splits registered players into even (0) and odd (1). Before
    // registration the device decides, so a player's variant can differ once registered.
    if (MobilePrefs::Instance().IsUserRegistered()) return static_cast<int>(GameManager::Instance().UserId() & 1);
    return GetVariantDevice();
}

int GameUtils::GetVariantDevice() {
    const std::u16string units = utf16::FromUtf8(MobilePrefs::Instance().DeviceHash());
    // The sum below reads four units, so a shorter or empty hash settles on variant 0.
    if (units.size() < 4) return 0;
    int sum = 0;
    for (std::size_t i = 0; i < 4; ++i) sum += static_cast<int>(units[i]);
    // Only the parity of the sum matters. A hash starting "a1b2" gives 97 + 49 + 98 + 50 = 294, so
    // 0; one starting "a1b3" gives 295, so 1.
    return sum & 1;
}

int GameUtils::GetVariantOutput() {
    return GetVariant() != 0 ? 2 : 1;
}

// --- platform and language ---

std::string GameUtils::GetPlatform() {
    return std::string(BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON ? Constants::PLATFORM_AMAZON
                                                                                       : Constants::PLATFORM_GOOGLE);
}

int GameUtils::GetPlatformInt() {
    // Uses the same test as GetPlatform, and the two must stay in step so that text and number
    // name the same platform.
    return BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON ? 4 : 2;
}

int GameUtils::GetLanguage() {
    const std::string code = ServiceHooks::Native().GetLanguage();
    Utils::DebugLog("LanguageCode: %s", code);
    const std::string lower = asciiLower(code);
    // A prefix match lets a code with a region fit a plain language entry: "pt-BR" becomes "pt-br"
    // and matches "pt". The table codes must be in lower case to match, and the first fitting
    // entry wins, so a longer code has to come before its own prefix.
    for (const auto& language : Constants::getTRANSLATIONSList())
        if (lower.starts_with(language->codeAndroid)) return language->id;
    return Constants::LANGUAGE_ENGLISH;
}

// --- player texts ---

std::string GameUtils::GetPlayerName(std::int64_t userId, const std::string& name) {
    // The player's own id is tested first, so "You" replaces even a proper name.
    if (userId == GameManager::Instance().UserId()) return T::_("You");
    // An empty or one-character name counts as missing, so user 42 then appears as "Player 42".
    if (utf16::Length(name) > 1) return name;
    return "Player " + std::to_string(userId);
}

std::optional<std::string> GameUtils::GetPlayerIcon(std::int64_t /*userId*/, const std::string& url) {
    // Text under seven UTF-16 units is not taken as an address, so an empty string gives no icon.
    if (utf16::Length(url) >= 7) return url;
    return std::nullopt;
}

FriendData GameUtils::GetFakeFriend(int friendId) {
    static constexpr std::string_view kNames[3][2] = {{"Tomas", "Daniel"}, {"Klara", "Nina"}, {"Petra", "Ilona"}};
    FriendData fake;
    fake.userId = friendId;
    // The id selects a row of names, which relies on the three USER_RANDOM ids being consecutive.
    // Any other id leaves the name empty. The name is drawn anew on each call, so keep the
    // returned record if it has to stay the same.
    std::string name;
    if (friendId >= Constants::USER_RANDOM1 && friendId <= Constants::USER_RANDOM3)
        name = kNames[friendId - Constants::USER_RANDOM1][Utils::GetRandomInt(0, 2)];
    fake.firstName = name;
    fake.fullName = name;
    return fake;
}

// --- tournament and team-battle texts ---

std::string GameUtils::GetDailyTournamentNameFromIndex(int index) {
    static constexpr std::string_view kSlots[6] = {"Night Tournament",   "Early Morning Tournament",
                                                   "Morning Tournament", "Afternoon Tournament",
                                                   "Evening Tournament", "Midnight Tournament"};
    // An index outside the six slots is shown as the first, "Night Tournament", and cannot read
    // past the table.
    if (index < 0 || index > 5) index = 0;
    return T::_(kSlots[index]);
}

std::string GameUtils::GetTeamName(int team) {
    // Any value other than red counts as blue, here and in GetTeamEmoji.
    return T::_(team == Constants::TEAM_BATTLE_TEAM_RED ? "Team Red" : "Team Blue");
}

std::string GameUtils::GetTeamEmoji(int team) {
    return team == Constants::TEAM_BATTLE_TEAM_RED ? "\xF0\x9F\x94\xB4" : "\xF0\x9F\x94\xB5";  // red / blue circle
}

std::string GameUtils::GetTeamBattleGoalSprite(int goalId, int goalParam) {
    switch (goalId) {
        case Constants::TEAM_BATTLE_GOAL_POWERUP:
            return "powerup" + std::to_string(goalParam);
        case Constants::TEAM_BATTLE_GOAL_BOOSTER:
            return goalParam == Constants::BOOSTER_BOMB ? "game_top_booster_bomb" : "game_top_booster_rocket";
        case Constants::TEAM_BATTLE_GOAL_SCORE:
            return "top_bar_xp";
        case Constants::TEAM_BATTLE_GOAL_TILES:
            // The parameter becomes part of the sprite name, so 3 gives "square3". It is not
            // checked, and a sprite of that name has to exist.
            return "square" + std::to_string(goalParam);
        default:
            return "";
    }
}

float GameUtils::GetTeamBattleGoalSpriteSize(int goalId, int /*goalParam*/) {
    switch (goalId) {
        case Constants::TEAM_BATTLE_GOAL_BOOSTER:
            return 0.8f;
        case Constants::TEAM_BATTLE_GOAL_TILES:
            return 0.45f;
        default:
            return 1.0f;
    }
}

std::string GameUtils::GetTeamBattleGoalTitle(int goalId, int goalParam) {
    switch (goalId) {
        case Constants::TEAM_BATTLE_GOAL_POWERUP:
            // The pattern is translated first and filled in afterwards, so every translation has
            // to keep its %s.
            return Sprintf::s(T::_("Trigger %s power-ups"), GetPowerupName(goalParam));
        case Constants::TEAM_BATTLE_GOAL_BOOSTER:
            return Sprintf::s(T::_("Explode %s boosters"),
                              T::_(goalParam == Constants::BOOSTER_BOMB ? "Bomb" : "Rocket"));
        case Constants::TEAM_BATTLE_GOAL_SCORE:
            return T::_("Collect score points");
        case Constants::TEAM_BATTLE_GOAL_TILES: {
            static constexpr std::string_view kColours[6] = {"Collect blue gems",   "Collect pink gems",
                                                             "Collect yellow gems", "Collect red gems",
                                                             "Collect green gems",  "Collect silver gems"};
            // Parameters count from 1 and the array from 0, so 1 gives blue and 6 gives silver.
            // Values such as 0 or 7 get the general text.
            if (goalParam >= 1 && goalParam <= 6) return T::_(kColours[goalParam - 1]);
            return T::_("Collect these gems");
        }
        default:
            return "";
    }
}

std::string GameUtils::GetTeamBattleRewardSprite(int rewardId, int rewardParam) {
    Utils::DebugLog("GetTeamBattleRewardSprite: %d", rewardId);
    // The reward ids handled here are the same two as in both title functions. A new reward has to
    // be added to all three, or it shows an empty sprite or title.
    switch (rewardId) {
        case Constants::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS:
            return "powerup" + std::to_string(rewardParam);
        case Constants::TEAM_BATTLE_REWARD_SCORE_BONUS:
            return "top_bar_xp";
        default:
            return "";
    }
}

std::string GameUtils::GetTeamBattleRewardTitle(int rewardId, int rewardParam) {
    switch (rewardId) {
        case Constants::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS:
            return Sprintf::s(T::_("Unlimited %s power-ups for 24 hours"), GetPowerupName(rewardParam));
        case Constants::TEAM_BATTLE_REWARD_SCORE_BONUS:
            // The doubled percent sign prints as a single one: a parameter of 20 reads "+20% score
            // bonus for 24 hours".
            return Sprintf::s(T::_("+%d%% score bonus for 24 hours"), rewardParam);
        default:
            return "";
    }
}

std::string GameUtils::GetTeamBattleRewardTitleShort(int rewardId, int rewardParam) {
    switch (rewardId) {
        case Constants::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS:
            return Sprintf::s(T::_("Unlimited %s power-ups"), GetPowerupName(rewardParam));
        case Constants::TEAM_BATTLE_REWARD_SCORE_BONUS:
            return Sprintf::s(T::_("+%d%% score bonus"), rewardParam);
        default:
            return "";
    }
}

// --- tournament state ---

void GameUtils::UpdateAllTournaments(const AllTournamentsData* tournaments) {
    // Null means there is nothing to update and is ignored. Otherwise only the parts present
    // replace the player's.
    if (tournaments) GameManager::Instance().UpdateTournaments(*tournaments);
}

}  // namespace mz
