/*
 * Exercises the player profile and its parts: reading from JSON, writing, copying, the first-run
 * defaults, and the counters that report achievement progress. Most checks feed a text through
 * Json::Deserialize into the type's own Deserialize and then compare fields, or compare the whole
 * Serialize text so that a single difference in key order or value shows. The first-run tests
 * share a fixture that writes small tables to temporary assets, fixes the clock and resets the
 * cached Constants tables around each test. The statistics tests put fake services in place before
 * touching a counter, so that what was reported, or that nothing was, can be checked afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/Counts.h"
#include "data/GameData.h"
#include "data/GameDataSettings.h"
#include "data/GameDataStats.h"
#include "data/GameDataWheel.h"
#include "data/PowerupData.h"
#include "engine/Log.h"
#include "foundation/Json.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Parses and reads in one step, so a text that is not a JSON object also goes through
// GameData::Deserialize and shows up as isValid being false rather than as a failure here.
GameData Read(const std::string& text) {
    return GameData::Deserialize(Json::Deserialize(text));
}

// Accepts exactly 32 characters from 0-9 and A-F. Lowercase hex digits are refused, and so are
// dashes, which makes a dashed identifier fail on its length already.
bool IsUpperHex32(const std::string& id) {
    if (id.size() != 32) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// A profile with every written field away from its default.
GameData SampleProfile() {
    GameData data;
    data.userId = 5000000000LL;  // beyond 32 bits
    data.authHash = "secret-token";
    data.fbUid = "fb1";
    data.gameCenterId = "gc1";
    data.firstName = "Ann";
    data.fullName = "Ann Example";
    data.email = "ann@example.org";
    data.coins = 1;
    data.gems = 2;
    data.lives = 3;
    data.maxLives = 4;
    data.lastLifeTime = 1700000000;
    data.level = 5;
    data.xp = 6;
    data.registeredTime = 1600000000;
    data.teamBattleTeam = Constants::TEAM_BATTLE_TEAM_BLUE;
    data.settings.music = false;
    data.settings.soundsValue = 40;
    data.stats.gamesPlayed = 7;
    data.stats.tile6Collected = 8;
    // The wheel is held by pointer and a freshly constructed profile already has one, so it can be
    // changed here without creating it first. Its default is true, which lets the round trip tell
    // a wheel that was lost from one that was kept.
    data.wheel->isDone = false;
    data.powerups = {PowerupData(1, 5), PowerupData(3, 0)};
    data.tutorialsDone = {1, 2};
    data.pushTokensIos = {"ios"};
    data.pushTokensAndroid = {"and1", "and2"};
    data.pushTokensAmazon = {"amz"};
    // The arguments follow the key order of the written challenge: id C1, senderId 11,
    // senderFbUid, senderName Bo, senderLevel 3, type 2, score 100, levelId 20001, validUntil
    // 1900000000. The two reward fields are not passed and are written as 0.
    data.challenges.push_back(std::make_shared<ChallengeData>("C1", 11, "", "Bo", 3, 2, 100, 20001, 1900000000));
    return data;
}

// Counts from a server are read into their range whatever the sender wrote: no wrap of
// a 64-bit number into a negative one, no digits taken from a float's text or a word.
TEST(GameData, ServerCountsAreReadIntoTheirRangeWithAWarningNamingTheField) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // One row is one member sent by a server, the value the field must end up with, and whether a
    // warning is due. A value that is merely written unusually, such as 25e3 or the text "4",
    // reads without one; a value that had to be cut or dropped warns.
    struct Case {
        const char* name;
        const char* member;  // the record's "coins" (or the named field) as sent
        const char* field;
        int expected;
        bool warns;
    };
    // Three outcomes are covered. Numbers outside int stop at the nearer end, so 2147483648 gives
    // 2147483647 and -9000000000 gives the lowest int. A fraction loses its part after the point,
    // so 2.5 gives 2. Text with letters and flags give 0. The last row sits exactly on the upper
    // end and must not warn, which pins the limit as inclusive.
    const Case cases[] = {
        {"2^63 - 1", R"("coins":9223372036854775807)", "coins", kTop, true},
        {"2^31", R"("coins":2147483648)", "coins", kTop, true},
        {"a float past int", R"("coins":3.5e12)", "coins", kTop, true},
        {"an exponent within int", R"("coins":25e3)", "coins", 25000, false},
        {"an exponent past int", R"("coins":1e10)", "coins", kTop, true},
        {"an exponent past any integer", R"("coins":1e20)", "coins", kTop, true},
        {"a word after digits", R"("coins":"12abc")", "coins", 0, true},
        {"below int", R"("gems":-9000000000)", "gems", std::numeric_limits<int>::min(), true},
        {"negative within int", R"("gems":-40)", "gems", -40, false},
        {"digits as text", R"("lives":"4")", "lives", 4, false},
        {"a fraction", R"("xp":2.5)", "xp", 2, true},
        {"a flag", R"("level":true)", "level", 0, true},
        {"a plain count", R"("maxLives":7)", "maxLives", 7, false},
        {"the largest int", R"("coins":2147483647)", "coins", kTop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a warning raised by one row cannot satisfy or spoil the
        // check of the next.
        test::LogCapture log;
        const GameData data = GameData::Deserialize(Json::Deserialize(std::string("{") + c.member + "}"));
        const std::string field = c.field;
        // Picks the member that the row names. Anything not listed falls through to maxLives, so a
        // row for another field needs its own branch here, or it would compare the wrong number.
        const int read = field == "coins"   ? data.coins
                         : field == "gems"  ? data.gems
                         : field == "lives" ? data.lives
                         : field == "xp"    ? data.xp
                         : field == "level" ? data.level
                                            : data.maxLives;
        EXPECT_EQ(read, c.expected);
        // Checked in both directions: a row with warns set to false fails if the log mentions the
        // field at all. The qualified name, such as GameData.coins, is what has to appear.
        EXPECT_EQ(log.Mentions("GameData." + field), c.warns);
    }
}

// Arithmetic on counts saturates at the ends of int.
TEST(Counts, AddAndSubSaturate) {
    // The operands start a few steps from the ends so that the plain sum would leave int, which is
    // undefined behaviour for signed numbers in C++. The results 42 show that ordinary arithmetic
    // is left alone.
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    EXPECT_EQ(Counts::Add(kTop - 5, 1000), kTop);
    EXPECT_EQ(Counts::Add(kBottom + 5, -1000), kBottom);
    EXPECT_EQ(Counts::Add(20, 22), 42);
    EXPECT_EQ(Counts::Sub(kBottom + 1, 5), kBottom);
    // Subtracting a negative number moves upwards, so this case must stop at the top end, not the
    // bottom one.
    EXPECT_EQ(Counts::Sub(kTop, -1), kTop);
    EXPECT_EQ(Counts::Sub(50, 8), 42);
}

// An object without members is still a successful read: isValid becomes true although each field
// holds its default. Only the shape of the text decides here, not how much it contains.
TEST(GameData, EmptyObjectReadsConstructorDefaultsAndIsValid) {
    const GameData data = Read("{}");
    EXPECT_TRUE(data.isValid);
    EXPECT_EQ(data.Serialize(), GameData().Serialize());
    ASSERT_NE(data.wheel, nullptr);
    EXPECT_TRUE(data.wheel->isDone);
}

// Carries no state; it exists to bind the list of texts to the test below, which runs once for
// each of them.
class GameDataNonObject : public testing::TestWithParam<const char*> {};

TEST_P(GameDataNonObject, ReadsDefaultsAndIsNotValid) {
    const GameData data = Read(GetParam());
    EXPECT_FALSE(data.isValid);
    // The validity flag is not part of the written text, so comparing texts shows that the fields
    // are at their defaults even though isValid is checked separately above.
    EXPECT_EQ(data.Serialize(), GameData().Serialize());
}

// "" is what an empty stored text parses to: null.
INSTANTIATE_TEST_SUITE_P(Texts, GameDataNonObject, testing::Values("", "null", "12", "[1,2]", "\"text\"", "true"));

// The value 5 for powerups stops the read at that point. User id, coins, settings and stats were
// taken before it and stay; the lists after it and the wheel keep their defaults, although the
// text holds good values for them. The wheel's false being ignored shows that it is read after the
// lists.
TEST(GameData, ListThatIsNotAnArrayEndsTheReadKeepingEverythingBefore) {
    const GameData data = Read(R"({"userId":42,"coins":17,"settings":{"music":false},"stats":{"sessions":3},
        "powerups":5,"tutorialsDone":[1],"pushTokensIos":["x"],"challenges":[{"challengeId":"A"}],
        "wheel":{"isDone":false}})");
    EXPECT_FALSE(data.isValid);
    EXPECT_EQ(data.userId, 42);
    EXPECT_EQ(data.coins, 17);
    EXPECT_FALSE(data.settings.music);
    EXPECT_EQ(data.stats.sessions, 3);
    EXPECT_TRUE(data.powerups.empty());
    EXPECT_TRUE(data.tutorialsDone.empty());
    EXPECT_TRUE(data.pushTokensIos.empty());
    EXPECT_TRUE(data.challenges.empty());
    EXPECT_TRUE(data.wheel->isDone);
}

// A null inside a token list is an error, unlike a null tutorial id. The token "a" before it is
// kept, while "b" and the whole Android list are not reached.
TEST(GameData, NullPushTokenEndsTheReadAfterTheTokensBeforeIt) {
    const GameData data = Read(R"({"pushTokensIos":["a",null,"b"],"pushTokensAndroid":["c"]})");
    EXPECT_FALSE(data.isValid);
    EXPECT_EQ(data.pushTokensIos, std::vector<std::string>{"a"});
    EXPECT_TRUE(data.pushTokensAndroid.empty());
}

// Ids follow looser rules than counts. Null becomes 0, "x4" gives 4, and 1.5 gives 15, as if only
// the digits of its text were kept, whereas the count 2.5 reads as 2. A bad id neither drops the
// entry nor ends the read, so the list keeps its length of five.
TEST(GameData, TutorialIdsAreReadLeniently) {
    const GameData data = Read(R"({"tutorialsDone":[1,"7",null,"x4",1.5]})");
    EXPECT_TRUE(data.isValid);
    EXPECT_EQ(data.tutorialsDone, (std::vector<int>{1, 7, 0, 4, 15}));
}

// A wrong type in a single member leaves the profile valid; only the lists can end the read early.
// Whole numbers sent as text are accepted with their sign, so "-3" gives -3, and the number 7 sent
// as a name becomes the text "7".
TEST(GameData, NullAndWronglyTypedMembersAreReadLeniently) {
    const GameData data = Read(R"({"coins":null,"gems":"12a","lives":true,"level":"-3","firstName":7,
        "email":null,"settings":null,"stats":"x","wheel":null})");
    EXPECT_EQ(data.coins, 0);
    EXPECT_EQ(data.gems, 0) << "a count that is not a whole number keeps its default";
    EXPECT_EQ(data.lives, 0);
    EXPECT_EQ(data.level, -3);
    EXPECT_EQ(data.firstName, "7");
    EXPECT_EQ(data.email, "");
    EXPECT_TRUE(data.settings.IsEqual(GameDataSettings()));
    EXPECT_EQ(data.stats.Serialize(), GameDataStats().Serialize());
    // A present null wheel is read (and gives the defaults), not left out.
    ASSERT_NE(data.wheel, nullptr);
    EXPECT_TRUE(data.wheel->isDone);
    EXPECT_TRUE(data.isValid);
}

// The two fields are treated in opposite ways: the token is read but not written, and the full
// name is written but not read. Neither therefore survives a trip through Serialize and Read.
TEST(GameData, FullNameIsWrittenButNeverRead) {
    const GameData data = Read(R"({"fullName":"Someone","authHash":"tok"})");
    EXPECT_EQ(data.fullName, "");
    EXPECT_EQ(data.authHash, "tok");
}

// The whole text is compared, so a changed key order, an added space or a new field fails here.
// The token, the wheel and isValid are set or present in the sample, and their absence from the
// expected text is the point.
TEST(GameData, WriterUsesTheProfileKeyOrderAndLeavesOutTokenWheelAndValidity) {
    const std::string expected =
        R"({"userId":5000000000,"fbUid":"fb1","gameCenterId":"gc1","firstName":"Ann","fullName":"Ann Example",)"
        R"("email":"ann@example.org","coins":1,"gems":2,"lives":3,"maxLives":4,"lastLifeTime":1700000000,)"
        R"("level":5,"xp":6,"registeredTime":1600000000,"teamBattleTeam":2,)"
        R"("settings":{"sounds":true,"soundsValue":40,"music":false,"musicValue":100,"notificationsChallenges":true,"notifications":true},)"
        R"("stats":{"sessions":0,"gamesPlayed":7,"coinsBought":0,"gemsBought":0,"powerupsUsed":0,"bombBoostersUsed":0,)"
        R"("rocketBoostersUsed":0,"tripleRocketBoostersUsed":0,"tile1Collected":0,"tile2Collected":0,"tile3Collected":0,)"
        R"("tile4Collected":0,"tile5Collected":0,"tile6Collected":8},)"
        R"("powerups":[{"id":1,"amount":5},{"id":3,"amount":0}],"tutorialsDone":[1,2],"pushTokensIos":["ios"],)"
        R"("pushTokensAndroid":["and1","and2"],"pushTokensAmazon":["amz"],)"
        R"("challenges":[{"challengeId":"C1","senderId":11,"senderFbUid":"","senderName":"Bo","senderLevel":3,"type":2,)"
        R"("score":100,"levelId":20001,"validUntil":1900000000,"rewardType":0,"rewardParam":0}]})";
    EXPECT_EQ(SampleProfile().Serialize(), expected);
}

TEST(GameData, RoundTripLosesOnlyTokenFullNameAndWheelAndKeeps64BitUserId) {
    const GameData original = SampleProfile();
    // The sample's wheel has isDone set to false, yet the value read back is true: the wheel is
    // not in the text, so the reader leaves the default.
    GameData back = Read(original.Serialize());
    EXPECT_TRUE(back.isValid);
    EXPECT_EQ(back.userId, 5000000000LL);
    EXPECT_EQ(back.authHash, "");
    EXPECT_EQ(back.fullName, "");
    EXPECT_TRUE(back.wheel->isDone);
    // Every other field survives: with the full name put back, the texts match.
    back.fullName = original.fullName;
    EXPECT_EQ(back.Serialize(), original.Serialize());
}

// The copy loses the same two texts as a round trip. Challenges and the wheel are reached through
// pointers, so comparing the pointers proves that new objects were made, and the later change of
// score from 100 to 999 must not reach the copy.
TEST(GameData, CopySharesNothingWithTheOriginal) {
    GameData original = SampleProfile();
    const GameData copy = original.Copy();
    EXPECT_TRUE(copy.isValid);
    EXPECT_EQ(copy.authHash, "");
    EXPECT_EQ(copy.fullName, "");
    ASSERT_EQ(copy.challenges.size(), 1u);
    EXPECT_NE(copy.challenges[0], original.challenges[0]);
    EXPECT_NE(copy.wheel, original.wheel);
    original.challenges[0]->score = 999;
    original.wheel->isDone = true;
    EXPECT_EQ(copy.challenges[0]->score, 100);
}

// The first-run profile over small packaged tables: five power-ups listed out of
// order and every daily level with a score scale of 100000.
class GameDataDefault : public testing::Test {
protected:
    // The files must be written before the tables are reset and used, because the tables are kept
    // once loaded. The assets member is constructed before this body runs, so it can already take
    // the files.
    GameDataDefault() {
        assets.Write("text/Constants_POWERUPS.json",
                     R"({"3":{"id":3},"1":{"id":1},"5":{"id":5},"2":{"id":2},"4":{"id":4}})");
        std::string levels = "{";
        // Builds one JSON object with the ids 20001 to 20021 as keys, putting a comma before each
        // entry but the first. All levels get the same scale, so an expected score does not depend
        // on which level is drawn.
        for (int id = 20001; id <= 20021; ++id) {
            if (id > 20001) levels += ',';
            levels += "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) +
                      ",\"maxGeneratedScore\":100000,\"matchables\":[1],\"tiles\":[]}";
        }
        assets.Write("text/Constants_LEVELS.json", levels + "}");
        Constants::ResetTablesForTesting();
    }
    // Drops the tables made from this test's files so that a later test does not see them. The
    // members are destroyed only after this body, so the temporary assets are still there while it
    // runs.
    ~GameDataDefault() override { Constants::ResetTablesForTesting(); }

    test::TempAssets assets;
    // Both the last life time and the registration time of the first-run profile come from this
    // value, which is why the tests can compare them exactly.
    test::FixedClock clock{1700000000};
};

TEST_F(GameDataDefault, StartsWithTheStartingEconomyAndFullLives) {
    const GameData data = GameData::Default();
    EXPECT_EQ(data.coins, 200);
    EXPECT_EQ(data.gems, 9);
    EXPECT_EQ(data.lives, 5);
    EXPECT_EQ(data.maxLives, 5);
    EXPECT_EQ(data.level, 1);
    EXPECT_EQ(data.xp, 0);
    EXPECT_EQ(data.teamBattleTeam, Constants::TEAM_BATTLE_TEAM_RED);
    EXPECT_EQ(data.lastLifeTime, 1700000000);
    EXPECT_EQ(data.registeredTime, 1700000000);
    // A profile made on the device is not marked valid; among the cases here the flag becomes true
    // only after a complete read of a JSON object.
    EXPECT_FALSE(data.isValid);
    // The user id is drawn from a range, so only its two ends can be checked, and both are
    // allowed.
    EXPECT_GE(data.userId, Constants::TOURNAMENT_GENERATE_USER_ID_FROM);
    EXPECT_LE(data.userId, Constants::TOURNAMENT_GENERATE_USER_ID_TO);
    EXPECT_TRUE(data.authHash.empty() && data.fbUid.empty() && data.email.empty());
    EXPECT_TRUE(data.tutorialsDone.empty());
    EXPECT_TRUE(data.settings.IsEqual(GameDataSettings()));
    ASSERT_NE(data.wheel, nullptr);
    EXPECT_TRUE(data.wheel->isDone);
}

// Debug logging tells that a profile was made and how big it is, never what is in it.
TEST_F(GameDataDefault, DebugLogGivesTheProfilesSizeAndValidityNotItsContents) {
    const bool wasDebug = Log::DebugEnabled();
    Log::SetDebugEnabled(true);
    std::string logged;
    // Collects each logged line in a local string that the sink refers to. The previous sink has
    // to be put back before that string goes away, otherwise later logging would write into a dead
    // object.
    auto previous = Log::SetSink([&](LogLevel, std::string_view text) { (logged += text) += '\n'; });
    const GameData data = GameData::Default();
    Log::SetSink(previous);
    Log::SetDebugEnabled(wasDebug);

    // Serialized only after the sink and the debug flag are restored, so nothing logged by this
    // call can end up in the collected text. Its length must equal the number of bytes that the
    // log line names.
    const std::string json = data.Serialize();
    EXPECT_NE(
        logged.find("GameData.Default: new profile of " + std::to_string(json.size()) + " bytes of JSON, valid: false"),
        std::string::npos)
        << logged;
    // clang-format off
    const std::string secrets[] = {
        std::to_string(data.userId),
        *data.challenges.front()->challengeId,
        "\"coins\"",
        "{",
    };
    // clang-format on
    for (const std::string& secret : secrets) EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

// The packaged table lists the power-ups as 3, 1, 5, 2, 4, so finding the ids 1 to 5 at positions
// 0 to 4 shows that they are sorted rather than taken in file order.
TEST_F(GameDataDefault, OwnsEveryTablePowerupFiveTimesInIdOrder) {
    const GameData data = GameData::Default();
    ASSERT_EQ(data.powerups.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(data.powerups[static_cast<size_t>(i)].id, i + 1);
        EXPECT_EQ(data.powerups[static_cast<size_t>(i)].amount, 5);
    }
}

TEST_F(GameDataDefault, HasFourNeverExpiringSeedChallenges) {
    const GameData data = GameData::Default();
    // An ASSERT rather than an EXPECT, because the elements are indexed below and a shorter list
    // would be read past its end.
    ASSERT_EQ(data.challenges.size(), 4u);
    for (const auto& c : data.challenges) {
        EXPECT_EQ(c->validUntil, 2100000000);
        EXPECT_EQ(c->type, Constants::CHALLENGE_TYPE_NORMAL);
        EXPECT_EQ(c->senderFbUid, "");
        EXPECT_EQ(c->rewardType, Constants::REWARD_NONE);
        // The id is optional, so it is read with a fallback that cannot pass the 32-character
        // check; an absent id then fails with a readable message instead of being dereferenced.
        EXPECT_TRUE(IsUpperHex32(c->challengeId.value_or(""))) << c->challengeId.value_or("(absent)");
    }
    const ChallengeData& tutorial = *data.challenges[0];
    EXPECT_EQ(tutorial.senderId, Constants::USER_TUTORIAL_CHARACTER);
    EXPECT_EQ(tutorial.senderName, "Marlop Tim");
    EXPECT_EQ(tutorial.senderLevel, 99);
    EXPECT_EQ(tutorial.levelId, Constants::TUTORIAL_CHALLENGES_LEVEL_ID);
    EXPECT_EQ(tutorial.score, 10000);
}

TEST_F(GameDataDefault, PresetOpponentsScoreTheirShareOfTheDrawnLevel) {
    const GameData data = GameData::Default();
    ASSERT_EQ(data.challenges.size(), 4u);
    struct Row {
        int senderLevel;
        int score;  // 100000 x the row's factor, to the nearest integer
    };
    // With a scale of 100000 the score shows the factor directly: 35478 stands for a factor of
    // about 0.35478. The rows are in the order in which the challenges are made.
    const Row rows[] = {{6, 35478}, {8, 58757}, {9, 99875}};
    for (int i = 0; i < 3; ++i) {
        // The offset of one skips the tutorial challenge at position 0. The opponents' sender ids
        // count on from the start of the generated range as plus 1, plus 2 and plus 3.
        const ChallengeData& c = *data.challenges[static_cast<size_t>(i) + 1];
        EXPECT_EQ(c.senderId, Constants::TOURNAMENT_GENERATE_USER_ID_FROM + 1 + i);
        EXPECT_EQ(c.senderLevel, rows[i].senderLevel);
        EXPECT_EQ(c.score, rows[i].score);
        EXPECT_FALSE(c.senderName.value_or("").empty());
        EXPECT_GE(c.levelId, 20001);
        EXPECT_LE(c.levelId, 20021);
    }
}

// The replacement table has none of the levels 20001 to 20021, so the three opponents cannot be
// made. The tutorial challenge comes before them and stays, and the failure does not spread to the
// rest of the profile.
TEST_F(GameDataDefault, MissingLevelKeepsTheChallengesBeforeIt) {
    assets.Write("text/Constants_LEVELS.json", R"({"10012":{"id":10012,"matchables":[1],"tiles":[]}})");
    // Needed a second time because the fixture already reset the tables for its own files; this
    // makes the next use read the replaced level file.
    Constants::ResetTablesForTesting();
    const GameData data = GameData::Default();
    ASSERT_EQ(data.challenges.size(), 1u);
    EXPECT_EQ(data.challenges[0]->senderId, Constants::USER_TUTORIAL_CHARACTER);
    // The rest of the profile is complete.
    EXPECT_EQ(data.powerups.size(), 5u);
    EXPECT_EQ(data.registeredTime, 1700000000);
}

// Settings ------------------------------------------------------------------

TEST(GameDataSettings, WriterSwapsTheLastTwoKeys) {
    GameDataSettings s;
    s.notifications = false;
    EXPECT_EQ(
        s.Serialize(),
        R"({"sounds":true,"soundsValue":100,"music":true,"musicValue":100,"notificationsChallenges":true,"notifications":false})");
}

// All six fields are moved off their defaults, so a field that is not written or not read would
// come back as its default and break the equality.
TEST(GameDataSettings, ReadsBackWhatItWrites) {
    GameDataSettings s;
    s.sounds = false;
    s.soundsValue = 0;
    s.music = false;
    s.musicValue = 55;
    s.notifications = false;
    s.notificationsChallenges = false;
    EXPECT_TRUE(GameDataSettings::Deserialize(Json::Deserialize(s.Serialize())).IsEqual(s));
}

// The words "True" and "true" count as true, while "yes" and the number 1 do not. A present but
// unrecognised value gives false, not the default of true.
TEST(GameDataSettings, FlagsAreTrueOnlyForTrueTexts) {
    const GameDataSettings s = GameDataSettings::Deserialize(
        Json::Deserialize(R"({"sounds":"yes","music":"True","notifications":1,"notificationsChallenges":"true"})"));
    EXPECT_FALSE(s.sounds);
    EXPECT_TRUE(s.music);
    EXPECT_FALSE(s.notifications);
    EXPECT_TRUE(s.notificationsChallenges);
}

TEST(GameDataSettings, IsEqualNoticesEachOfTheSixFields) {
    const GameDataSettings base;
    // Six copies of the defaults, each then changed in exactly one field, so a comparison or a
    // CopyFrom that leaves out a field fails at the index of that field.
    std::vector<GameDataSettings> changed(6, base);
    changed[0].sounds = false;
    changed[1].soundsValue = 99;
    changed[2].music = false;
    changed[3].musicValue = 1;
    changed[4].notifications = false;
    changed[5].notificationsChallenges = false;
    EXPECT_TRUE(base.IsEqual(base.Copy()));
    for (size_t i = 0; i < changed.size(); ++i) {
        // Compared from both sides, since IsEqual is a member and could treat its own fields
        // differently from those of its argument.
        EXPECT_FALSE(base.IsEqual(changed[i])) << "field " << i;
        EXPECT_FALSE(changed[i].IsEqual(base)) << "field " << i;
        GameDataSettings copied;
        copied.CopyFrom(changed[i]);
        EXPECT_TRUE(copied.IsEqual(changed[i])) << "field " << i;
    }
}

// Statistics ----------------------------------------------------------------

TEST(GameDataStats, WriterListsTheFourteenFieldsInOrderAndReadsThemBack) {
    GameDataStats s;
    int v = 1;
    for (int* field : {&s.sessions, &s.gamesPlayed, &s.coinsBought, &s.gemsBought, &s.powerupsUsed, &s.bombBoostersUsed,
                       &s.rocketBoostersUsed, &s.tripleRocketBoostersUsed, &s.tile1Collected, &s.tile2Collected,
                       &s.tile3Collected, &s.tile4Collected, &s.tile5Collected, &s.tile6Collected})
        *field = v++;
    EXPECT_EQ(s.Serialize(),
              R"({"sessions":1,"gamesPlayed":2,"coinsBought":3,"gemsBought":4,"powerupsUsed":5,"bombBoostersUsed":6,)"
              R"("rocketBoostersUsed":7,"tripleRocketBoostersUsed":8,"tile1Collected":9,"tile2Collected":10,)"
              R"("tile3Collected":11,"tile4Collected":12,"tile5Collected":13,"tile6Collected":14})");
    EXPECT_EQ(GameDataStats::Deserialize(Json::Deserialize(s.Serialize())).Serialize(), s.Serialize());
    GameDataStats copied;
    copied.CopyFrom(s);
    EXPECT_EQ(copied.Serialize(), s.Serialize());
    EXPECT_EQ(s.Copy().Serialize(), s.Serialize());
}

// Each field of a copy made from `before` gains what `now` counts above `before`; a field
// that stayed or fell keeps the copy's value; nothing is reported; no field wraps.
TEST(GameDataStats, AddRisesSinceAddsWhatWasCountedAfterTheCopy) {
    test::FakeServices services;
    GameDataStats before;
    GameDataStats now;
    GameDataStats copy;
    GameDataStats expected;
    int i = 0;
    for (int GameDataStats::*field :
         {&GameDataStats::sessions, &GameDataStats::gamesPlayed, &GameDataStats::coinsBought,
          &GameDataStats::gemsBought, &GameDataStats::powerupsUsed, &GameDataStats::bombBoostersUsed,
          &GameDataStats::rocketBoostersUsed, &GameDataStats::tripleRocketBoostersUsed, &GameDataStats::tile1Collected,
          &GameDataStats::tile2Collected, &GameDataStats::tile3Collected, &GameDataStats::tile4Collected,
          &GameDataStats::tile5Collected, &GameDataStats::tile6Collected}) {
        ++i;
        // For i = 1, before is 10, now is 11 and the copy goes from 1001 to 1002. For i = 6, now
        // falls to 55 from 60 and the copy stays at 1006.
        before.*field = 10 * i;
        copy.*field = 1000 + i;  // the server's, another device's counts in it
        // Odd fields rose by i, every third one fell, the rest stayed.
        const int change = i % 2 == 1 ? i : (i % 3 == 0 ? -5 : 0);
        now.*field = before.*field + change;
        expected.*field = copy.*field + std::max(change, 0);
    }
    copy.AddRisesSince(before, now);
    EXPECT_EQ(copy.Serialize(), expected.Serialize());
    // Merging counts must write the fields without going through the reporting setters, or the
    // same progress would be reported again.
    EXPECT_TRUE(services.games->reported.empty());

    GameDataStats full;
    full.tile6Collected = std::numeric_limits<int>::max() - 1;
    GameDataStats risen;
    risen.tile6Collected = 5;
    // The rise of 5 would take the field past int from one below the top, so it has to stop at the
    // largest int.
    full.AddRisesSince(GameDataStats(), risen);
    EXPECT_EQ(full.tile6Collected, std::numeric_limits<int>::max());
}

// Reading stored counts is not new progress, so it must bypass the setters that report. The fields
// are still filled, which rules out a silent skip.
TEST(GameDataStats, ReadingReportsNoAchievementProgress) {
    test::FakeServices services;
    const GameDataStats s = GameDataStats::Deserialize(Json::Deserialize(R"({"powerupsUsed":50,"tile3Collected":5})"));
    EXPECT_EQ(s.powerupsUsed, 50);
    EXPECT_EQ(s.tile3Collected, 5);
    EXPECT_TRUE(services.games->reported.empty());
}

// Describes one counter through pointers to members, so a single test body can call its setter and
// read its field. The keys and targets are paired by position.
struct CounterCase {
    const char* name;
    void (GameDataStats::*set)(int);
    int GameDataStats::*field;
    const char* keys[3];
    int targets[3];
};

// Lets the test framework print a case by its name in failure messages instead of as raw bytes. It
// must live in the same namespace as the type to be found.
std::ostream& operator<<(std::ostream& out, const CounterCase& c) {
    return out << c.name;
}

class GameDataStatsCounter : public testing::TestWithParam<CounterCase> {};

TEST_P(GameDataStatsCounter, SetterStoresOnlyItsFieldAndReportsItsThreeAchievements) {
    const CounterCase& c = GetParam();
    // The fake has to exist before the setter runs, because the setter reports at once and the
    // list of reports is read from this object.
    test::FakeServices services;
    GameDataStats s;
    (s.*c.set)(7);
    EXPECT_EQ(s.*c.field, 7);
    // Only this counter changed.
    GameDataStats expected;
    expected.*c.field = 7;
    EXPECT_EQ(s.Serialize(), expected.Serialize());
    using P = test::FakeGames::Progress;
    // The count is passed on as it is, not cut to the target: for a bomb counter of 7 the first
    // report is 7 of 5. Comparing the full list also fixes the order and rules out extra reports.
    const std::vector<P> want = {
        {c.keys[0], 7, c.targets[0]}, {c.keys[1], 7, c.targets[1]}, {c.keys[2], 7, c.targets[2]}};
    EXPECT_EQ(services.games->reported, want);
}

// The function at the end turns each name into part of the test's name, so names must be unique
// and hold only characters that the framework allows there, without spaces.
INSTANTIATE_TEST_SUITE_P(Counters, GameDataStatsCounter,
                         testing::Values(CounterCase{"PowerupsUsed",
                                                     &GameDataStats::SetPowerupsUsed,
                                                     &GameDataStats::powerupsUsed,
                                                     {"powerups_10", "powerups_100", "powerups_1000"},
                                                     {10, 100, 1000}},
                                         CounterCase{"BombBoostersUsed",
                                                     &GameDataStats::SetBombBoostersUsed,
                                                     &GameDataStats::bombBoostersUsed,
                                                     {"bomb_boosters_5", "bomb_boosters_50", "bomb_boosters_500"},
                                                     {5, 50, 500}},
                                         CounterCase{"RocketBoostersUsed",
                                                     &GameDataStats::SetRocketBoostersUsed,
                                                     &GameDataStats::rocketBoostersUsed,
                                                     {"rocket_boosters_5", "rocket_boosters_50", "rocket_boosters_500"},
                                                     {5, 50, 500}},
                                         CounterCase{"TripleRocketBoostersUsed",
                                                     &GameDataStats::SetTripleRocketBoostersUsed,
                                                     &GameDataStats::tripleRocketBoostersUsed,
                                                     {"triple_rocket_boosters_5", "triple_rocket_boosters_50",
                                                      "triple_rocket_boosters_500"},
                                                     {5, 50, 500}},
                                         CounterCase{"Tile1Collected",
                                                     &GameDataStats::SetTile1Collected,
                                                     &GameDataStats::tile1Collected,
                                                     {"tile1_100", "tile1_1000", "tile1_10000"},
                                                     {100, 1000, 10000}},
                                         CounterCase{"Tile2Collected",
                                                     &GameDataStats::SetTile2Collected,
                                                     &GameDataStats::tile2Collected,
                                                     {"tile2_100", "tile2_1000", "tile2_10000"},
                                                     {100, 1000, 10000}},
                                         CounterCase{"Tile3Collected",
                                                     &GameDataStats::SetTile3Collected,
                                                     &GameDataStats::tile3Collected,
                                                     {"tile3_100", "tile3_1000", "tile3_10000"},
                                                     {100, 1000, 10000}},
                                         CounterCase{"Tile4Collected",
                                                     &GameDataStats::SetTile4Collected,
                                                     &GameDataStats::tile4Collected,
                                                     {"tile4_100", "tile4_1000", "tile4_10000"},
                                                     {100, 1000, 10000}},
                                         CounterCase{"Tile5Collected",
                                                     &GameDataStats::SetTile5Collected,
                                                     &GameDataStats::tile5Collected,
                                                     {"tile5_100", "tile5_1000", "tile5_10000"},
                                                     {100, 1000, 10000}},
                                         CounterCase{"Tile6Collected",
                                                     &GameDataStats::SetTile6Collected,
                                                     &GameDataStats::tile6Collected,
                                                     {"tile6_100", "tile6_1000", "tile6_10000"},
                                                     {100, 1000, 10000}}),
                         [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// Wheel and power-ups -------------------------------------------------------

TEST(GameDataWheel, ReadsItemsInOrderAndBothOutcomes) {
    const GameDataWheel w = GameDataWheel::Deserialize(Json::Deserialize(
        R"({"isDone":false,"validTo":99,"items":[{"type":3,"param":50,"typeEndGame":5,"paramEndGame":10},{"type":4}],)"
        R"("rewardType":3,"rewardParam":50,"endGameRewardType":5,"endGameRewardParam":10})"));
    EXPECT_FALSE(w.isDone);
    EXPECT_EQ(w.validTo, 99);
    ASSERT_EQ(w.items.size(), 2u);
    EXPECT_EQ(w.items[0].type, 3);
    EXPECT_EQ(w.items[0].param, 50);
    EXPECT_EQ(w.items[0].typeEndGame, 5);
    EXPECT_EQ(w.items[0].paramEndGame, 10);
    EXPECT_EQ(w.items[1].type, 4);
    EXPECT_EQ(w.items[1].param, 0);
    EXPECT_EQ(w.rewardType, 3);
    EXPECT_EQ(w.rewardParam, 50);
    EXPECT_EQ(w.endGameRewardType, 5);
    EXPECT_EQ(w.endGameRewardParam, 10);
}

// The reader takes isDone first, then the items, then the outcomes. An object in place of the
// array stops it there, so isDone is already false while rewardType keeps 0 despite the 3 in the
// text.
TEST(GameDataWheel, ItemsThatAreNotAnArrayEndTheReadBeforeTheOutcomes) {
    const GameDataWheel w =
        GameDataWheel::Deserialize(Json::Deserialize(R"({"isDone":false,"items":{"type":1},"rewardType":3})"));
    EXPECT_FALSE(w.isDone);
    EXPECT_TRUE(w.items.empty());
    EXPECT_EQ(w.rewardType, 0);
}

// The default wheel counts as done, so a missing or unusable text does not produce an open wheel
// without items.
TEST(GameDataWheel, NullOrAbsentGivesAUsedUpWheel) {
    for (const char* text : {"null", "{}", "7"}) {
        const GameDataWheel w = GameDataWheel::Deserialize(Json::Deserialize(text));
        EXPECT_TRUE(w.isDone) << text;
        EXPECT_TRUE(w.items.empty()) << text;
    }
}

TEST(PowerupData, WritesIdThenAmountAndCopiesAreIndependent) {
    PowerupData p(4, 12);
    EXPECT_EQ(p.Serialize(), R"({"id":4,"amount":12})");
    PowerupData copy = p.Copy();
    copy.amount = 1;
    EXPECT_EQ(p.amount, 12);
    PowerupData target;
    target.CopyFrom(p);
    EXPECT_EQ(target.id, 4);
    EXPECT_EQ(target.amount, 12);
    // Power-up numbers are read leniently too: the text "2" gives the id 2, and a null amount
    // gives 0.
    const PowerupData back = PowerupData::Deserialize(Json::Deserialize(R"({"id":"2","amount":null})"));
    EXPECT_EQ(back.id, 2);
    EXPECT_EQ(back.amount, 0);
}

}  // namespace
}  // namespace mz
