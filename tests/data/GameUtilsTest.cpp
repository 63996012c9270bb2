/*
 * Checks the static helpers of GameUtils, which answer from four sources: the Constants tables,
 * the stored preferences, the player state and the native services. GameUtilsTest writes small
 * tables before each test body, so expected values follow from the rows in its constructor. Tests
 * then set the other sources, call a helper and compare the result, often at the edges of a range
 * and for ids that have no row. Helpers that need neither tables nor state are tested without a
 * fixture. The last tests cover calls that change shared state, and there the order of queued
 * events matters too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/AllTournamentsData.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "tests/data/PlayerStateFixture.h"

namespace mz {
namespace {

using C = Constants;
using test::kNow;

// Small tables of our own, so the rules are tested apart from the authored content.
class GameUtilsTest : public test::PlayerStateTest {
protected:
    test::TableSandbox tables;

    GameUtilsTest() {
        // The larger id is written first, so the ascending order expected from GetLevelsList
        // cannot come from the order of the text.
        tables.Write("LEVELS", R"({
            "20001": {"id": 20001, "width": 2, "height": 2, "matchables": [1, 3, 5], "tiles": []},
            "10001": {"id": 10001, "width": 2, "height": 2, "matchables": [2], "tiles": []}})");
        // Only levels 1 and 2 have a row; other levels take the general cost.
        tables.Write("LEVEL_XP_MAP", R"({"1": {"id": 1, "val": 1000}, "2": {"id": 2, "val": 1200}})");
        // The two ranges meet at 5 and 6, which lets the tests check that both ends of a range
        // belong to it.
        tables.Write("LEVEL_REWARDS", R"([
            {"levelFrom": 1, "levelTo": 5, "currency": 1, "amount": 50},
            {"levelFrom": 6, "levelTo": 10, "currency": 2, "amount": 3}])");
        tables.Write(
            "SCORE_BONUSES",
            R"([{"levelFrom": 5, "levelTo": 9, "amount": 5}, {"levelFrom": 10, "levelTo": 19, "amount": 10}])");
        tables.Write("GAME_XP_COIN_REWARDS", R"([
            {"scoreFrom": 0, "scoreTo": 9999, "coins": 5, "xp": 100},
            {"scoreFrom": 10000, "scoreTo": 29999, "coins": 10, "xp": 250}])");
        // Only level 1 has a fixed reward. The other levels fall through to the score table above.
        tables.Write("FIXED_LEVEL_XP_COINS_PER_GAME", R"({"1": {"id": 1, "coins": 20, "xp": 600}})");
        tables.Write("POWERUPS", R"({"2": {"id": 2, "nameInternal": "hourglass", "currency": 2, "cost": 2, "param": 5,
                                           "unlockLevel": 6, "tutorialId": 9}})");
        tables.Write("TRANSLATIONS", R"({
            "3": {"id": 3, "codeAndroid": "ru", "translations": []},
            "2": {"id": 2, "codeAndroid": "de", "translations": []},
            "1": {"id": 1, "codeAndroid": "en", "translations": []}})");
    }
};

// --- levels ---

TEST_F(GameUtilsTest, GetLevelFindsPackagedThenStoredLevels) {
    ASSERT_NE(GameUtils::GetLevel(20001), nullptr);
    // Compares addresses: a packaged level is handed out without copying, so callers share the
    // table's record.
    EXPECT_EQ(GameUtils::GetLevel(20001).get(), C::getLEVELS().at(20001).get()) << "the table's own record";
    EXPECT_EQ(GameUtils::GetLevel(7), nullptr);

    // The list {4} holds the colours. The second level differs in having none, and that alone
    // keeps GetLevel from returning it.
    C::Level stored(7, "extra", "", 1, 1, 0, false, false, false, {4}, {});
    C::Level colourless(8, "", "", 1, 1, 0, false, false, false, {}, {});
    MobilePrefs::Instance().SetUpdatedLevels({stored, colourless});
    ASSERT_NE(GameUtils::GetLevel(7), nullptr);
    EXPECT_EQ(GameUtils::GetLevel(7)->name, "extra");
    EXPECT_EQ(GameUtils::GetLevel(8), nullptr) << "a stored level without colours cannot be dealt";
}

TEST_F(GameUtilsTest, GetLevelsListHoldsOnlyPackagedLevelsInAscendingId) {
    // Level 7 can be found with GetLevel once stored, yet it must not appear in this list.
    MobilePrefs::Instance().SetUpdatedLevels({C::Level(7, "", "", 1, 1, 0, false, false, false, {1}, {})});
    std::vector<int> ids;
    for (const auto& level : GameUtils::GetLevelsList()) ids.push_back(level->id);
    EXPECT_EQ(ids, (std::vector<int>{10001, 20001}));
}

TEST_F(GameUtilsTest, UpdatedLevelsSkipAndDropPackagedIds) {
    // A packaged id is refused quietly and the stored list stays empty, so an update cannot
    // replace a packaged level.
    GameUtils::AddUpdatedLevel(C::Level(20001, "", "", 1, 1, 0, false, false, false, {1}, {}));
    EXPECT_TRUE(MobilePrefs::Instance().UpdatedLevels().empty());
    GameUtils::AddUpdatedLevel(C::Level(30000, "", "", 1, 1, 0, false, false, false, {1}, {}));
    ASSERT_EQ(MobilePrefs::Instance().UpdatedLevels().size(), 1u);

    // Written straight to the preferences, because AddUpdatedLevel would refuse 10001. This is the
    // state in which an id stored earlier has since become packaged; CheckUpdatedLevels removes
    // that entry and keeps 30000.
    MobilePrefs::Instance().SetUpdatedLevels({C::Level(10001, "", "", 1, 1, 0, false, false, false, {1}, {}),
                                              C::Level(30000, "", "", 1, 1, 0, false, false, false, {1}, {})});
    GameUtils::CheckUpdatedLevels();
    ASSERT_EQ(MobilePrefs::Instance().UpdatedLevels().size(), 1u);
    EXPECT_EQ(MobilePrefs::Instance().UpdatedLevels()[0].id, 30000);
}

TEST_F(GameUtilsTest, RandomMatchableDrawsEveryColourOfTheLevelAndNothingElse) {
    const auto level = GameUtils::GetLevel(20001);
    std::set<int> seen;
    // With even draws among three colours, the chance that 300 draws miss one is below one in
    // 10^50, so the exact comparison is stable. It also fails if any other colour is drawn.
    for (int i = 0; i < 300; ++i) seen.insert(GameUtils::GetRandomMatchableId(*level));
    EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));
}

TEST_F(GameUtilsTest, RandomMatchableOfALevelWithoutColoursDrawsADefaultColour) {
    // A default-constructed level has an empty colour list. The draw must then fall back to the
    // range from 1 to MAX_MATCHABLES_COUNT, not index into nothing.
    const C::Level colourless;
    for (int i = 0; i < 50; ++i) {
        const int colour = GameUtils::GetRandomMatchableId(colourless);
        EXPECT_GE(colour, 1);
        EXPECT_LE(colour, C::MAX_MATCHABLES_COUNT);
    }
}

TEST_F(GameUtilsTest, MapRescueColourCyclesThroughFourColours) {
    EXPECT_EQ(GameUtils::GetMapRescueMatchableByLevel(0), 2);
    EXPECT_EQ(GameUtils::GetMapRescueMatchableByLevel(3), 6);
    EXPECT_EQ(GameUtils::GetMapRescueMatchableByLevel(6), 5);
    // Level 6 stands at position 2 of the cycle (6 - 4). A negative level wraps to the end: -1
    // gives the same colour as 3. The C++ remainder of -1 by 4 is -1, so a plain % would not be a
    // usable index.
    EXPECT_EQ(GameUtils::GetMapRescueMatchableByLevel(-1), 6);
}

// --- XP, rewards and power-ups ---

TEST_F(GameUtilsTest, LevelXpComesFromTheMapElseTheRest) {
    EXPECT_EQ(GameUtils::GetLevelXp(2), 1200);
    // Both a level past the last row and level 0 take LEVEL_XP_REST, so the lookup needs no range
    // check by the caller.
    EXPECT_EQ(GameUtils::GetLevelXp(3), C::LEVEL_XP_REST);
    EXPECT_EQ(GameUtils::GetLevelXp(0), C::LEVEL_XP_REST);
}

TEST_F(GameUtilsTest, LevelRewardIsTheCoveringRowItselfElseANewEmptyCoinRow) {
    EXPECT_EQ(GameUtils::GetLevelReward(7).get(), C::getLEVEL_REWARDS()[1].get());
    EXPECT_EQ(GameUtils::GetLevelReward(5).get(), C::getLEVEL_REWARDS()[0].get()) << "both ends included";
    EXPECT_EQ(GameUtils::GetLevelReward(6).get(), C::getLEVEL_REWARDS()[1].get());
    // No row covers level 11, so a new row is made whose range is just that level, with 0 coins.
    // It is not in the table, hence the comparison by content and not by address. Callers get a
    // row in either case and need no null check.
    const auto none = GameUtils::GetLevelReward(11);
    EXPECT_EQ(none->Serialize(), C::LevelRewardItem(11, 11, C::CURRENCY_COINS, 0).Serialize());
}

TEST_F(GameUtilsTest, ScoreBonusOfTheCoveringRowElseZero) {
    // Level 4 lies below the first row and level 20 above the last. Neither takes the nearest row;
    // both give 0.
    EXPECT_EQ(GameUtils::GetLevelScoreBonus(4), 0);
    EXPECT_EQ(GameUtils::GetLevelScoreBonus(5), 5);
    EXPECT_EQ(GameUtils::GetLevelScoreBonus(9), 5);
    EXPECT_EQ(GameUtils::GetLevelScoreBonus(19), 10);
    EXPECT_EQ(GameUtils::GetLevelScoreBonus(20), 0);
}

TEST_F(GameUtilsTest, GameXpCoinsPrefersThePlayerLevelThenTheScoreThenOneAndOne) {
    // Level 1 has a fixed row, so the score of 5000 plays no part and the table's own record is
    // returned.
    const auto fixed = GameUtils::GetGameXpCoins(1, 5000);
    EXPECT_EQ(fixed.get(), C::getFIXED_LEVEL_XP_COINS_PER_GAME().at(1).get());
    // Without a fixed row the score picks the range, and the result is a new item that carries the
    // score as its id: 9999 still earns 5 coins and 100 XP, 10000 earns 10 and 250. Scores outside
    // the ranges, 30000 and -1, earn 1 and 1.
    EXPECT_EQ(GameUtils::GetGameXpCoins(2, 10000)->Serialize(), C::FixedLevelItem(10000, 10, 250).Serialize());
    EXPECT_EQ(GameUtils::GetGameXpCoins(2, 9999)->Serialize(), C::FixedLevelItem(9999, 5, 100).Serialize());
    EXPECT_EQ(GameUtils::GetGameXpCoins(2, 30000)->Serialize(), C::FixedLevelItem(30000, 1, 1).Serialize());
    EXPECT_EQ(GameUtils::GetGameXpCoins(2, -1)->Serialize(), C::FixedLevelItem(-1, 1, 1).Serialize());
}

TEST_F(GameUtilsTest, PowerupRowOrNull) {
    ASSERT_NE(GameUtils::GetPowerup(C::POWERUP_HOURGLASS), nullptr);
    EXPECT_EQ(GameUtils::GetPowerup(C::POWERUP_HOURGLASS)->param, 5);
    // The sandbox table has a row for the hourglass only. An id without a row gives null, so
    // callers have to check before reading the fields.
    EXPECT_EQ(GameUtils::GetPowerup(C::POWERUP_POTION), nullptr);
}

TEST(GameUtilsNames, PowerupNames) {
    // The bomb is shown to players as "Mine", and the reward titles further down build on the same
    // name. Ids without a name, NONE and 6, give an empty string.
    const std::vector<std::pair<int, std::string>> cases = {{C::POWERUP_BOMB, "Mine"},
                                                            {C::POWERUP_HOURGLASS, "Hourglass"},
                                                            {C::POWERUP_POTION, "Potion"},
                                                            {C::POWERUP_LIGHTNING, "Lightning"},
                                                            {C::POWERUP_PUZZLE, "Puzzle"},
                                                            {C::POWERUP_NONE, ""},
                                                            {6, ""}};
    for (const auto& [id, name] : cases) EXPECT_EQ(GameUtils::GetPowerupName(id), name) << id;
}

// --- lives ---

struct LivesCase {
    // Inputs are the current lives, the maximum and the seconds since the last life was counted;
    // expected is in seconds.
    int lives;
    int maxLives;
    int secondsSinceLastLife;
    int expected;
};

class GameUtilsLives : public test::PlayerStateTest, public testing::WithParamInterface<LivesCase> {};

// The cases fit 480 seconds per life: lives still to gain times 480, less the seconds already
// passed. With 3 of 5 lives and 100 seconds passed, 2 * 480 - 100 = 860. At or above the maximum
// the answer is 0 whatever the time. An overdue life gives a negative result, 480 - 600 = -120, so
// callers must be ready for values below zero.
TEST_P(GameUtilsLives, TimeToFullLives) {
    const LivesCase c = GetParam();
    Gm().SetMaxLives(c.maxLives);
    Gm().SetLives(c.lives);
    Gm().SetLastLifeTime(kNow - c.secondsSinceLastLife);
    EXPECT_EQ(GameUtils::GetTimeToFullLives(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, GameUtilsLives,
                         testing::Values(LivesCase{5, 5, 100, 0}, LivesCase{7, 5, 100, 0},
                                         LivesCase{4, 5, 100, 380}, LivesCase{3, 5, 100, 860},
                                         LivesCase{0, 5, 0, 2400}, LivesCase{4, 5, 600, -120}));
// clang-format on

// --- A/B variant ---

class GameUtilsVariant : public test::PlayerStateTest {};

TEST_F(GameUtilsVariant, DeviceVariantIsTheParityOfTheFirstFourCharacters) {
    // 0AB1 and 1AB1 end in the same character yet differ in variant, so the parity is that of the
    // four characters together, not of the last one. Hashes shorter than four characters are
    // accepted too: 1AB and the empty text both give 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"0AB1FFFF", 0}, {"1AB1FFFF", 1}, {"1AB", 0}, {"", 0}, {"0001", 1}};
    for (const auto& [hash, variant] : cases) {
        MobilePrefs::Instance().SetDeviceHash(hash);
        EXPECT_EQ(GameUtils::GetVariantDevice(), variant) << hash;
        EXPECT_EQ(GameUtils::GetVariant(), variant) << "unregistered players use the device";
        // The output form counts from 1: variant 0 is reported as 1 and variant 1 as 2.
        EXPECT_EQ(GameUtils::GetVariantOutput(), variant ? 2 : 1);
    }
}

TEST_F(GameUtilsVariant, RegisteredPlayerUsesTheLowestBitOfTheUserId) {
    // This hash alone gives variant 0, while the odd user id below gives 1, so the result shows
    // which of the two sources was used.
    MobilePrefs::Instance().SetDeviceHash("0AB1");
    MobilePrefs::Instance().SetIsUserRegistered(true);
    GameData profile;
    profile.isValid = true;
    // Too large for a signed 32-bit integer, so the id has to stay 64 bits wide up to the bit
    // test.
    profile.userId = 4000000001LL;
    Gm().Init(profile, {});
    EXPECT_EQ(GameUtils::GetVariant(), 1);
    EXPECT_EQ(GameUtils::GetVariantOutput(), 2);
}

TEST(GameUtilsPlatform, GoogleBuildCodes) {
    // The codes below hold for one build variant only; a build for another stops here at compile
    // time and does not fail later with a puzzling value.
    static_assert(BuildInfo::ANDROID_VERSION == C::ANDROID_VERSION_GOOGLE, "tests build the Google variant");
    EXPECT_EQ(GameUtils::GetPlatform(), "android");
    EXPECT_EQ(GameUtils::GetPlatformInt(), 2);
}

// --- language ---

TEST_F(GameUtilsTest, LanguageIsTheFirstEntryWhoseCodeBeginsTheLowerCasedDeviceCode) {
    // The device code is lower-cased and must begin with a table code, so DE and de_AT both match
    // de, and the separator after it does not matter. With no match, including an empty device
    // code, the result is English.
    const std::vector<std::pair<std::string, int>> cases = {
        {"de_AT", 2}, {"DE", 2}, {"ru-RU", 3}, {"en_GB", 1}, {"fr_FR", C::LANGUAGE_ENGLISH}, {"unknown", 1}, {"", 1}};
    for (const auto& [code, id] : cases) {
        // The language changes on each pass, so GetLanguage must read the device code again on
        // each call and not keep its first answer.
        services.native->language = code;
        EXPECT_EQ(GameUtils::GetLanguage(), id) << code;
    }
}

TEST_F(GameUtilsTest, LanguageEntryWithoutCodeMatchesEveryDevice) {
    test::TableSandbox other;
    // An empty code is a prefix of any text. Entry 5 therefore wins although entry 6 matches fr_FR
    // properly: the first match counts, not the longest.
    other.Write("TRANSLATIONS", R"({"5": {"id": 5, "codeAndroid": "", "translations": []},
                                    "6": {"id": 6, "codeAndroid": "fr", "translations": []}})");
    services.native->language = "fr_FR";
    EXPECT_EQ(GameUtils::GetLanguage(), 5);
}

// --- player texts ---

TEST_F(GameUtilsTest, PlayerNames) {
    GameData profile;
    profile.isValid = true;
    profile.userId = 77;
    Gm().Init(profile, {});
    // The player's own id is checked before the name, so the name passed in is ignored.
    EXPECT_EQ(GameUtils::GetPlayerName(77, "Ann"), "You");
    EXPECT_EQ(GameUtils::GetPlayerName(42, "Al"), "Al");
    // A name needs at least two characters, counted as characters and not bytes: the two-byte
    // letter below is refused like "A". The replacement uses the id, which may exceed 32 bits.
    EXPECT_EQ(GameUtils::GetPlayerName(42, "A"), "Player 42");
    EXPECT_EQ(GameUtils::GetPlayerName(42, ""), "Player 42");
    EXPECT_EQ(GameUtils::GetPlayerName(5000000000LL, "\xC3\xA9"), "Player 5000000000") << "one character, two bytes";
    // One character short of the accepted text below. A refused icon is nullopt and not an empty
    // string, so callers test for presence.
    EXPECT_EQ(GameUtils::GetPlayerIcon(1, "http:/"), std::nullopt);
    EXPECT_EQ(GameUtils::GetPlayerIcon(1, "http://"), "http://");
}

TEST(GameUtilsNames, FakeFriendsHaveANameOnlyForTheThreeInventedIds) {
    for (int id : {C::USER_RANDOM1, C::USER_RANDOM2, C::USER_RANDOM3}) {
        const FriendData f = GameUtils::GetFakeFriend(id);
        EXPECT_EQ(f.userId, id);
        // More than one character, so the name also passes the length rule of GetPlayerName.
        EXPECT_GT(f.firstName.value_or("").size(), 1u);
        EXPECT_EQ(f.firstName, f.fullName);
    }
    // The fallback "x" tells an empty name from an absent one: for another id the name is present
    // but empty.
    EXPECT_EQ(GameUtils::GetFakeFriend(C::USER_NONE).firstName.value_or("x"), "");
}

// --- tournament and team-battle texts ---

TEST(GameUtilsNames, DailyTournamentSlotNamesFallBackToTheFirstSlot) {
    // Indexes 0 to 5 have names of their own. Values just outside on either side, -1 and 6, take
    // the name of slot 0 and do not read past the list.
    const std::vector<std::pair<int, std::string>> cases = {{0, "Night Tournament"},   {1, "Early Morning Tournament"},
                                                            {2, "Morning Tournament"}, {3, "Afternoon Tournament"},
                                                            {4, "Evening Tournament"}, {5, "Midnight Tournament"},
                                                            {-1, "Night Tournament"},  {6, "Night Tournament"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(GameUtils::GetDailyTournamentNameFromIndex(index), name) << index;
}

TEST(GameUtilsNames, Teams) {
    EXPECT_EQ(GameUtils::GetTeamName(C::TEAM_BATTLE_TEAM_RED), "Team Red");
    EXPECT_EQ(GameUtils::GetTeamName(C::TEAM_BATTLE_TEAM_BLUE), "Team Blue");
    // An id of neither team still gets a name, the blue one, so the text is not a check that the
    // id is valid.
    EXPECT_EQ(GameUtils::GetTeamName(0), "Team Blue");
    EXPECT_EQ(GameUtils::GetTeamEmoji(C::TEAM_BATTLE_TEAM_RED), "\xF0\x9F\x94\xB4");
    EXPECT_EQ(GameUtils::GetTeamEmoji(C::TEAM_BATTLE_TEAM_BLUE), "\xF0\x9F\x94\xB5");
}

struct GoalCase {
    // Decides how goalParam is read: as a power-up id, a booster id or a tile colour. For the
    // score goal the parameter is not used.
    int goalId;
    int goalParam;
    const char* sprite;
    float size;
    const char* title;
};

class GameUtilsGoals : public testing::TestWithParam<GoalCase> {};

// Sprite names for power-ups and tiles end in the parameter, as in square6. Tile 7 has no colour
// word, so its title says "these" while its sprite name is still built. An unknown goal, 9, gives
// empty texts and the neutral size 1.0.
TEST_P(GameUtilsGoals, SpriteSizeAndTitle) {
    const GoalCase c = GetParam();
    EXPECT_EQ(GameUtils::GetTeamBattleGoalSprite(c.goalId, c.goalParam), c.sprite);
    EXPECT_FLOAT_EQ(GameUtils::GetTeamBattleGoalSpriteSize(c.goalId, c.goalParam), c.size);
    EXPECT_EQ(GameUtils::GetTeamBattleGoalTitle(c.goalId, c.goalParam), c.title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Goals, GameUtilsGoals,
    testing::Values(GoalCase{C::TEAM_BATTLE_GOAL_POWERUP, C::POWERUP_POTION, "powerup3", 1.0f, "Trigger Potion power-ups"},
                    GoalCase{C::TEAM_BATTLE_GOAL_BOOSTER, C::BOOSTER_BOMB, "game_top_booster_bomb", 0.8f,
                             "Explode Bomb boosters"},
                    GoalCase{C::TEAM_BATTLE_GOAL_BOOSTER, C::BOOSTER_VROCKETS, "game_top_booster_rocket", 0.8f,
                             "Explode Rocket boosters"},
                    GoalCase{C::TEAM_BATTLE_GOAL_SCORE, 0, "top_bar_xp", 1.0f, "Collect score points"},
                    GoalCase{C::TEAM_BATTLE_GOAL_TILES, 1, "square1", 0.45f, "Collect blue gems"},
                    GoalCase{C::TEAM_BATTLE_GOAL_TILES, 6, "square6", 0.45f, "Collect silver gems"},
                    GoalCase{C::TEAM_BATTLE_GOAL_TILES, 7, "square7", 0.45f, "Collect these gems"},
                    GoalCase{9, 1, "", 1.0f, ""}));
// clang-format on

TEST(GameUtilsNames, TeamBattleRewards) {
    using G = GameUtils;
    // The second argument depends on the reward kind: a power-up id here, which ends the sprite
    // name, and a percentage for the score bonus, which the sprite ignores.
    EXPECT_EQ(G::GetTeamBattleRewardSprite(C::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS, 4), "powerup4");
    EXPECT_EQ(G::GetTeamBattleRewardSprite(C::TEAM_BATTLE_REWARD_SCORE_BONUS, 10), "top_bar_xp");
    // A kind that is not known gives an empty string, for the sprite as for the title.
    EXPECT_EQ(G::GetTeamBattleRewardSprite(3, 1), "");
    EXPECT_EQ(G::GetTeamBattleRewardTitle(C::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS, C::POWERUP_LIGHTNING),
              "Unlimited Lightning power-ups for 24 hours");
    EXPECT_EQ(G::GetTeamBattleRewardTitle(C::TEAM_BATTLE_REWARD_SCORE_BONUS, 15), "+15% score bonus for 24 hours");
    EXPECT_EQ(G::GetTeamBattleRewardTitle(0, 15), "");
    // The short form names the same reward without its duration.
    EXPECT_EQ(G::GetTeamBattleRewardTitleShort(C::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS, C::POWERUP_BOMB),
              "Unlimited Mine power-ups");
    EXPECT_EQ(G::GetTeamBattleRewardTitleShort(C::TEAM_BATTLE_REWARD_SCORE_BONUS, 5), "+5% score bonus");
}

// --- game-active flag and tournament state ---

TEST_F(GameUtilsTest, SettingGameActiveQueuesLivesAndResetsTheGameId) {
    // Set first, so that the 0 expected below proves a reset by SetGameActive and not a starting
    // value.
    GameUtils::SetActiveGameId(9);
    GameUtils::SetGameActive(true);
    EXPECT_TRUE(GameUtils::GameActive());
    EXPECT_EQ(GameUtils::ActiveGameId(), 0);
    // The flag already has this value, yet LIVES is queued again: the call does not check for a
    // change.
    GameUtils::SetGameActive(true);
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::LIVES, ValueUpdateEvent::LIVES}));
    EXPECT_TRUE(events.Of<ValueUpdateEvent>()[0].animate);
}

TEST_F(GameUtilsTest, UpdateAllTournamentsReplacesOnlyPresentPartsAndAnnouncesEachKind) {
    auto daily = std::make_shared<DailyTournamentData>();
    daily->levelId = 20005;
    // Put in place before the updates so that there is a part they could wrongly erase. This
    // setter queues no event, which is why the first check sees REWARDS alone.
    Gm().SetDailyTournament(daily);

    AllTournamentsData rewardsOnly;
    rewardsOnly.teamRewards = std::make_shared<GameDataTeamBattleRewards>();
    rewardsOnly.teamRewards->rewardCoins = 40;
    // A null pointer within the struct means "no news" and not "remove", so the daily tournament
    // stays. Only the kind of part that was present is announced.
    GameUtils::UpdateAllTournaments(&rewardsOnly);
    EXPECT_EQ(Gm().DailyTournament(), daily) << "an absent part stays";
    EXPECT_EQ(Gm().TeamRewards(), rewardsOnly.teamRewards);
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::REWARDS}));

    events.Clear();
    AllTournamentsData both;
    both.teamBattle = std::make_shared<TeamBattleData>();
    both.dailyRewards = std::make_shared<GameDataDailyTournamentRewards>();
    GameUtils::UpdateAllTournaments(&both);
    // Tournament parts and reward parts are announced separately, one event for each kind, with
    // TOURNAMENTS first.
    EXPECT_EQ(DeliveredValueTypes(), (std::vector<int>{ValueUpdateEvent::TOURNAMENTS, ValueUpdateEvent::REWARDS}));
    // The stored text must combine three separate calls: the daily tournament from the setter, the
    // team rewards from the first update and the team battle from the second. Storing only the
    // latest argument would lose the first two.
    const auto stored =
        AllTournamentsData::Deserialize(Json::Deserialize(MobilePrefs::Instance().AllTournamentsDataString()));
    ASSERT_NE(stored.dailyTournament, nullptr);
    EXPECT_EQ(stored.dailyTournament->levelId, 20005);
    ASSERT_NE(stored.teamRewards, nullptr);
    EXPECT_EQ(stored.teamRewards->rewardCoins, 40);
    EXPECT_NE(stored.teamBattle, nullptr);

    events.Clear();
    // A null argument is accepted and leads to no event.
    GameUtils::UpdateAllTournaments(nullptr);
    EXPECT_TRUE(DeliveredValueTypes().empty());
}

}  // namespace
}  // namespace mz
