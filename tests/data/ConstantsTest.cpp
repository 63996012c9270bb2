/*
 * Checks how the shared constants relate to one another; apart from the direction indices, it pins
 * no exact values. Type requirements are static assertions, so breaking one stops the build, while
 * the relations between values are checked when the tests run. Two parameterised suites carry most
 * of the rules: one takes named lists of codes and rejects a repeated value within a list, the
 * other takes named pairs of bounds and rejects a reversed pair. The lists and pairs are written
 * out by hand, so a new constant is covered only once it is added to the matching entry. The
 * remaining tests cover message bits, grid directions, generated player ids and the level id
 * lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Constants.h"

namespace mz {
namespace {

using C = Constants;

// The kinds the server protocol and the stored records rely on.
static_assert(std::is_same_v<decltype(C::TOURNAMENT_GENERATE_USER_ID_FROM), const std::int64_t>);
static_assert(std::is_same_v<decltype(C::TOURNAMENT_GENERATE_USER_ID_TO), const std::int64_t>);
// decltype of a constant's name yields its declared type including const, hence the comparison
// with const float. Changing such a constant to double fails here even if its value stays the
// same.
static_assert(std::is_same_v<decltype(C::FINAL_SPLASH_FROM_BOOSTER_BAR), const float>);
static_assert(std::is_same_v<decltype(C::FINAL_SPLASH_BOOSTER_BAR_PER_TILE), const float>);
static_assert(std::is_same_v<decltype(C::TOURNAMENT_RANK_COEF), const float>);
static_assert(std::is_same_v<decltype(C::TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_FROM), const float>);
static_assert(std::is_same_v<decltype(C::TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_TO), const float>);
static_assert(std::is_same_v<decltype(C::TOURNAMENT_GENERATE_SCORE_SIGMA), const float>);
// The second half pins int to 4 bytes, so the first half also means that the code is 32 bits wide
// on each platform that compiles this test.
static_assert(std::is_same_v<decltype(C::ACTION_GAME_COMPLETED), const int> && sizeof(int) == 4);

// The flags can be joined with | and told apart again only if each owns one bit that no other flag
// uses. The loop gathers the bits seen so far in `combined`: after 1 and 2 it holds 3, so a later
// 2 would give 3 & 2 = 2 and fail.
TEST(Constants, MessageTypesAreDistinctSingleBits) {
    const std::vector<int> bits = {C::MESSAGE_TYPE_LIFE_SEND, C::MESSAGE_TYPE_LIFE_ASK,
                                   C::MESSAGE_TYPE_LIFE_SEND_ASKED};
    int combined = 0;
    for (const int bit : bits) {
        // Zero has to be ruled out separately, because 0 & -1 is 0 and would pass the single-bit
        // check below.
        EXPECT_GT(bit, 0);
        // Subtracting 1 flips the lowest set bit and those under it, so the AND clears that bit. 4
        // & 3 leaves 0, while 6 & 5 leaves 4 and fails.
        EXPECT_EQ(bit & (bit - 1), 0) << bit << " is not a single bit";
        EXPECT_EQ(combined & bit, 0) << bit << " overlaps another message bit";
        combined |= bit;
    }
}

// Every server action code, in the order they are declared.
std::vector<std::int64_t> AllActionCodes() {
    // The return type widens each code to 64 bits to match CodeGroup::codes, so no value can be
    // cut short before it is compared. A new action code has to be added here to take part in the
    // duplicate check.
    return {C::ACTION_NONE,
            C::ACTION_GAME_STARTED,
            C::ACTION_GAME_COMPLETED,
            C::ACTION_LIVES_BOUGHT,
            C::ACTION_POWERUP_USED,
            C::ACTION_POWERUP_BOUGHT,
            C::ACTION_REFRESH_MESSAGES,
            C::ACTION_REFRESH_TOURNAMENTS,
            C::ACTION_TUTORIAL_DONE,
            C::ACTION_ADD_PUSH_TOKEN_IOS,
            C::ACTION_ADD_PUSH_TOKEN_ANDROID,
            C::ACTION_UPDATE_STATS,
            C::ACTION_REWARD_ACKNOWLEDGED,
            C::ACTION_GET_WHEEL,
            C::ACTION_SEND_CHALLENGE,
            C::ACTION_REJECT_CHALLENGE,
            C::ACTION_ACCEPT_CHALLENGE_RESULT,
            C::ACTION_OUT_OF_TIME,
            C::ACTION_SELECT_TEAM_BATTLE_TEAM,
            C::ACTION_ADD_PUSH_TOKEN_AMAZON,
            C::ACTION_ANALYTICS_EVENT,
            C::ACTION_GAMECENTER_UPDATE,
            C::ACTION_FACEBOOK_UPDATE,
            C::ACTION_SETTINGS_UPDATE,
            C::ACTION_FACEBOOK_LOG_OUT,
            C::ACTION_FRIENDS_UPDATE,
            C::ACTION_DEBUG_TEXT};
}

// One parameter of the duplicate check. The name is used three times: as the printed form of the
// parameter, in the failure message and, after cleaning, as the suffix of the test's name.
struct CodeGroup {
    std::string name;
    std::vector<std::int64_t> codes;
};

// googletest finds this operator through the namespace of CodeGroup and prints the group's name
// instead of its raw contents. It must therefore stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const CodeGroup& g) {
    return out << g.name;
}

class ConstantsCodeGroup : public testing::TestWithParam<CodeGroup> {};

// A copy-and-paste slip in a code table gives two names one value; the server and the
// stored records could then no longer tell them apart.
TEST_P(ConstantsCodeGroup, HasNoDuplicateValues) {
    const CodeGroup& group = GetParam();
    // A fresh set for each group means values are compared only within that group; two groups may
    // both use 1. insert returns false in `second` for a value already present, so {1, 2, 2}
    // reports "repeats 2". EXPECT rather than ASSERT lets one run list every repeat.
    std::set<std::int64_t> seen;
    for (const std::int64_t code : group.codes) {
        EXPECT_TRUE(seen.insert(code).second) << group.name << " repeats " << code;
    }
}

// Each CodeGroup becomes a test of its own, so a slip in one table doesn't hide a slip in another.
// Constants belong in one group when they are values of the same kind and must be distinguishable
// from each other.
INSTANTIATE_TEST_SUITE_P(
    Groups, ConstantsCodeGroup,
    testing::Values(
        CodeGroup{"actions", AllActionCodes()},
        CodeGroup{"results",
                  {C::RESULT_OK, C::RESULT_ERROR, C::RESULT_RESYNCHRONIZE, C::RESULT_NOT_REGISTERED,
                   C::RESULT_UPDATE_USER, C::RESULT_DUPLICATE_ACTION}},
        // TUTORIAL_STARTER_END is an alias and checked on its own.
        CodeGroup{"tutorials",
                  {C::TUTORIAL_NONE, C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW,
                   C::TUTORIAL_POWERUP_BOMB, C::TUTORIAL_OUT_OF_LIVES, C::TUTORIAL_BOOSTERS, C::TUTORIAL_TEAM_BATTLE,
                   C::TUTORIAL_POWERUP_HOURGLASS, C::TUTORIAL_POWERUP_POTION, C::TUTORIAL_POWERUP_LIGHTNING,
                   C::TUTORIAL_POWERUP_PUZZLE, C::TUTORIAL_CHALLENGES, C::TUTORIAL_BOOSTERS2, C::TUTORIAL_BOOSTERS3}},
        CodeGroup{
            "tutorial levels",
            {C::TUTORIAL_FIRST_GAME_LEVEL_ID, C::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID, C::TUTORIAL_POWERUP_BOMB_LEVEL_ID,
             C::TUTORIAL_BOOSTERS_LEVEL_ID, C::TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID, C::TUTORIAL_POWERUP_POTION_LEVEL_ID,
             C::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID, C::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID, C::STARTER_TUTORIAL_LEVEL_ID,
             C::TUTORIAL_BOOSTERS2_LEVEL_ID, C::TUTORIAL_CHALLENGES_LEVEL_ID}},
        CodeGroup{"users",
                  {C::USER_NONE, C::USER_UNKNOWN, C::USER_RANDOM1, C::USER_RANDOM2, C::USER_RANDOM3,
                   C::USER_TUTORIAL_CHARACTER}},
        CodeGroup{"power-ups",
                  {C::POWERUP_NONE, C::POWERUP_BOMB, C::POWERUP_HOURGLASS, C::POWERUP_POTION, C::POWERUP_LIGHTNING,
                   C::POWERUP_PUZZLE}},
        CodeGroup{"boosters", {C::BOOSTER_BOMB, C::BOOSTER_ROCKETS, C::BOOSTER_VROCKETS}},
        CodeGroup{
            "rewards",
            {C::REWARD_NONE, C::REWARD_LIVES, C::REWARD_POWERUPS, C::REWARD_COINS, C::REWARD_GEMS, C::REWARD_TIME}},
        CodeGroup{"currencies", {C::CURRENCY_COINS, C::CURRENCY_GEMS}},
        CodeGroup{"game types", {C::GAME_TYPE_TUTORIAL, C::GAME_TYPE_DAILY, C::GAME_TYPE_CHALLENGE, C::GAME_TYPE_TEAM}},
        CodeGroup{
            "challenge types",
            {C::CHALLENGE_TYPE_RESULT, C::CHALLENGE_TYPE_NORMAL, C::CHALLENGE_TYPE_REMATCH, C::CHALLENGE_TYPE_SENT}},
        CodeGroup{"team goals",
                  {C::TEAM_BATTLE_GOAL_POWERUP, C::TEAM_BATTLE_GOAL_BOOSTER, C::TEAM_BATTLE_GOAL_SCORE,
                   C::TEAM_BATTLE_GOAL_TILES}},
        CodeGroup{"team rewards", {C::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS, C::TEAM_BATTLE_REWARD_SCORE_BONUS}},
        CodeGroup{"teams", {C::TEAM_BATTLE_TEAM_RED, C::TEAM_BATTLE_TEAM_BLUE}},
        CodeGroup{"languages",
                  {C::LANGUAGE_ENGLISH, C::LANGUAGE_GERMAN, C::LANGUAGE_RUSSIAN, C::LANGUAGE_FRENCH,
                   C::LANGUAGE_SPANISH, C::LANGUAGE_ITALIAN, C::LANGUAGE_CZECH}},
        CodeGroup{"tile types", {C::TILE_TYPE_EMPTY, C::TILE_TYPE_MATCHABLE, C::TILE_TYPE_BOOSTER}},
        CodeGroup{"tile object kinds", {C::TILE_OBJECT_TYPE_EMPTY, C::TILE_OBJECT_TYPE_SINGLE}},
        CodeGroup{"layout entries",
                  {C::MAIN_TILE_OBJECT_EMPTY, C::MAIN_TILE_OBJECT_NONE, C::MAIN_TILE_OBJECT_MATCHABLE,
                   C::MAIN_TILE_OBJECT_BOOSTER_BOMB, C::MAIN_TILE_OBJECT_BOOSTER_ROCKET,
                   C::MAIN_TILE_OBJECT_BOOSTER_VROCKET}},
        CodeGroup{"store variants", {C::ANDROID_VERSION_GOOGLE, C::ANDROID_VERSION_AMAZON}}),
    [](const testing::TestParamInfo<CodeGroup>& info) {
        // googletest accepts only letters, digits and underscores in a generated name, and the
        // names must be unique within the suite. "team goals" becomes "team_goals" and "power-ups"
        // becomes "power_ups". Only spaces and hyphens are replaced, so a group name with other
        // punctuation would be refused.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
        return name;
    });

TEST(Constants, DirectionsAreTheSixGridIndices) {
    // The grid indexes its neighbour tables with these, so they must be exactly 0..5.
    const std::vector<int> directions = {C::DIRECTION_TOP, C::DIRECTION_TOP_LEFT, C::DIRECTION_TOP_RIGHT,
                                         C::DIRECTION_BOT, C::DIRECTION_BOT_LEFT, C::DIRECTION_BOT_RIGHT};
    // The order of the vector is part of the check, since each element must equal its own
    // position: DIRECTION_TOP is 0, DIRECTION_BOT is 3 and DIRECTION_BOT_RIGHT is 5. Sorting or
    // regrouping the list above would break the test without any constant having changed.
    for (int i = 0; i < static_cast<int>(directions.size()); ++i) EXPECT_EQ(directions[i], i);
}

TEST(Constants, GeneratedPlayerIdsStartAboveTheTutorialCharacterAndFitIn32Bits) {
    // A generated id travels in JSON as a plain number, which keeps only 32-bit values.
    EXPECT_LT(C::TOURNAMENT_GENERATE_USER_ID_FROM, C::TOURNAMENT_GENERATE_USER_ID_TO);
    // The limit is widened to 64 bits so both sides are compared as std::int64_t. With the lower
    // end already below the upper one, an upper end of at most 2147483647 keeps the whole range
    // within 32 bits.
    EXPECT_LE(C::TOURNAMENT_GENERATE_USER_ID_TO, std::int64_t{std::numeric_limits<std::int32_t>::max()});
    EXPECT_GT(C::TOURNAMENT_GENERATE_USER_ID_FROM, C::USER_TUTORIAL_CHARACTER);
}

// Both bounds are doubles so that integer and float constants can share one suite. Brace
// initialisation accepts an integer here only if it is a compile-time constant that a double holds
// exactly; a runtime integer would not compile.
struct Range {
    const char* name;
    double from;
    double to;
};

std::ostream& operator<<(std::ostream& out, const Range& r) {
    return out << r.name;
}

class ConstantsRange : public testing::TestWithParam<Range> {};

// Equal bounds pass, so a range may consist of a single value. This suite has no name generator
// and its cases are merely numbered, which is why the message adds the range's name.
TEST_P(ConstantsRange, LowerBoundDoesNotExceedUpperBound) {
    EXPECT_LE(GetParam().from, GetParam().to) << GetParam().name;
}

// Not every entry is a plain FROM/TO pair. "STARTER_TOURNAMENT_SCORE below HIGH" compares the end
// of the low range with the start of the high one, so the two may touch but not cross. The last
// two entries together hold FINAL_SPLASH_FROM_BOOSTER_BAR between 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ConstantsRange,
    testing::Values(
        Range{"SETTINGS_AUDIO", C::SETTINGS_AUDIO_MIN, C::SETTINGS_AUDIO_MAX},
        Range{"MAX_FUTURE", C::MAX_FUTURE, C::MAX_FUTURE_SAFE},
        Range{"CHALLENGE_REWARD_COINS", C::CHALLENGE_REWARD_COINS_FROM, C::CHALLENGE_REWARD_COINS_TO},
        Range{"CHALLENGE_GENERATED_VERY_SHORT", C::CHALLENGE_GENERATED_VERY_SHORT_FROM,
              C::CHALLENGE_GENERATED_VERY_SHORT_TO},
        Range{"CHALLENGE_GENERATED_SHORT", C::CHALLENGE_GENERATED_SHORT_FROM, C::CHALLENGE_GENERATED_SHORT_TO},
        Range{"CHALLENGE_GENERATED_LONG", C::CHALLENGE_GENERATED_LONG_FROM, C::CHALLENGE_GENERATED_LONG_TO},
        Range{"TEAM_BATTLE_NOTIF_TEAM_BATTLE_TIME_LEFT", C::TEAM_BATTLE_NOTIF_TEAM_BATTLE_TIME_LEFT_FROM,
              C::TEAM_BATTLE_NOTIF_TEAM_BATTLE_TIME_LEFT_TO},
        Range{"TOURNAMENT_GENERATE_TEAM_BATTLE_COEF", C::TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_FROM,
              C::TOURNAMENT_GENERATE_TEAM_BATTLE_COEF_TO},
        Range{"TOURNAMENT_GENERATE_USERS", C::TOURNAMENT_GENERATE_USERS_FROM, C::TOURNAMENT_GENERATE_USERS_TO},
        Range{"TOURNAMENT_GENERATE_SCORE", C::TOURNAMENT_GENERATE_SCORE_FROM, C::TOURNAMENT_GENERATE_SCORE_TO},
        Range{"TOURNAMENT_GENERATE_COINS", C::TOURNAMENT_GENERATE_COINS_FROM, C::TOURNAMENT_GENERATE_COINS_TO},
        Range{"TOURNAMENT_GENERATE_LEVEL", C::TOURNAMENT_GENERATE_LEVEL_FROM, C::TOURNAMENT_GENERATE_LEVEL_TO},
        Range{"STARTER_TOURNAMENT_SCORE", C::STARTER_TOURNAMENT_SCORE_FROM, C::STARTER_TOURNAMENT_SCORE_TO},
        Range{"STARTER_TOURNAMENT_SCORE_HIGH", C::STARTER_TOURNAMENT_SCORE_HIGH_FROM,
              C::STARTER_TOURNAMENT_SCORE_HIGH_TO},
        Range{"STARTER_TOURNAMENT_SCORE below HIGH", C::STARTER_TOURNAMENT_SCORE_TO,
              C::STARTER_TOURNAMENT_SCORE_HIGH_FROM},
        Range{"TEAM_BATTLE_REWARD_COINS", C::TEAM_BATTLE_REWARD_COINS_FROM, C::TEAM_BATTLE_REWARD_COINS_TO},
        Range{"FINAL_SPLASH fractions", 0.0, C::FINAL_SPLASH_FROM_BOOSTER_BAR},
        Range{"FINAL_SPLASH_FROM_BOOSTER_BAR", C::FINAL_SPLASH_FROM_BOOSTER_BAR, 1.0}));

TEST(Constants, IdListsAreTheSameObjectOnEveryCall) {
    // Comparing addresses rather than contents shows that the getter hands out one lasting list.
    // Callers can then keep a reference, or take begin() and end() from separate calls; a list
    // rebuilt on each call would break both.
    EXPECT_EQ(&C::getDAILY_TOURNAMENT_LEVELS(), &C::getDAILY_TOURNAMENT_LEVELS());
    EXPECT_EQ(&C::getDEFAULT_GAME_MATCHABLES(), &C::getDEFAULT_GAME_MATCHABLES());
}

TEST(Constants, TutorialLevelsAreNotInTheDailyTournamentPool) {
    // A random tournament level must never start a tutorial's scripted board.
    const std::vector<int>& daily = C::getDAILY_TOURNAMENT_LEVELS();
    // These are the same ids as in the "tutorial levels" group above, so a new tutorial level has
    // to be added in both places.
    for (const int id :
         {C::TUTORIAL_FIRST_GAME_LEVEL_ID, C::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID, C::TUTORIAL_POWERUP_BOMB_LEVEL_ID,
          C::TUTORIAL_BOOSTERS_LEVEL_ID, C::TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID, C::TUTORIAL_POWERUP_POTION_LEVEL_ID,
          C::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID, C::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID, C::STARTER_TUTORIAL_LEVEL_ID,
          C::TUTORIAL_BOOSTERS2_LEVEL_ID, C::TUTORIAL_CHALLENGES_LEVEL_ID}) {
        EXPECT_EQ(std::count(daily.begin(), daily.end(), id), 0) << id;
    }
}

}  // namespace
}  // namespace mz
