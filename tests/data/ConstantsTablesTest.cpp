#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "engine/Resources.h"
#include "foundation/Json.h"
#include "tests/data/PlayerStateFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using C = Constants;
using test::TableSandbox;

std::vector<int> ListIds(const C::RecordList<C::Level>& list) {
    std::vector<int> ids;
    for (const auto& level : list) ids.push_back(level->id);
    return ids;
}

// A level member with the given id and one colour, so that the table keeps it.
std::string LevelJson(int id) {
    return "{\"id\":" + std::to_string(id) + ",\"width\":1,\"height\":1,\"matchables\":[1],\"tiles\":[]}";
}

TEST(ConstantsTables, DictionaryIsKeyedByMemberNameAndListIsSortedByIdWhateverTheOrder) {
    TableSandbox tables;
    tables.Write("LEVELS", "{\"20001\":" + LevelJson(20001) + ",\"10001\":" + LevelJson(10001) + "}");
    const auto& levels = C::getLEVELS();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels.at(10001)->id, 10001);
    EXPECT_EQ(levels.at(20001)->id, 20001);
    EXPECT_EQ(ListIds(C::getLEVELSList()), (std::vector<int>{10001, 20001}));
    // The list holds the dictionary's own records.
    EXPECT_EQ(C::getLEVELSList()[0].get(), levels.at(10001).get());
}

TEST(ConstantsTables, MemberNamesAreReadLenientlyAndALaterEqualKeyWins) {
    TableSandbox tables;
    tables.Write("LEVELS", "{\"a12\":" + LevelJson(12) + ",\"7\":" + LevelJson(70) + ",\"07\":" + LevelJson(71) + "}");
    const auto& levels = C::getLEVELS();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels.at(12)->id, 12);
    EXPECT_EQ(levels.at(7)->id, 71);
}

TEST(ConstantsTables, ListOrderFollowsTheRecordsOwnIdNotTheKey) {
    TableSandbox tables;
    tables.Write("LEVELS", "{\"6\":" + LevelJson(5) + ",\"4\":" + LevelJson(6) + "}");
    EXPECT_EQ(C::getLEVELS().at(6)->id, 5);
    EXPECT_EQ(ListIds(C::getLEVELSList()), (std::vector<int>{5, 6}));
}

TEST(ConstantsTables, LevelWithoutColoursIsLeftOutOfTheTable) {
    TableSandbox tables;
    tables.Write("LEVELS", "{\"1\":{\"id\":1,\"width\":2,\"height\":2,\"tiles\":[]},\"2\":" + LevelJson(2) + "}");
    EXPECT_FALSE(C::getLEVELS().contains(1));
    EXPECT_TRUE(C::getLEVELS().contains(2));
    EXPECT_EQ(ListIds(C::getLEVELSList()), (std::vector<int>{2}));
}

TEST(ConstantsTables, MissingResourceGivesAnEmptyTableThatIsNotReadAgain) {
    TableSandbox tables;
    EXPECT_TRUE(C::getPOWERUPS().empty());
    EXPECT_TRUE(C::getPOWERUPSList().empty());
    tables.Write("POWERUPS", R"({"1":{"id":1,"cost":5}})");
    EXPECT_TRUE(C::getPOWERUPS().empty()) << "a table is loaded once, even when empty";
    EXPECT_TRUE(C::getLEVEL_REWARDS().empty());
}

TEST(ConstantsTables, TableIsReadOnceAndTheSameObjectsAreReturned) {
    TableSandbox tables;
    tables.Write("LEVEL_REWARDS", R"([{"levelFrom":1,"levelTo":2,"currency":1,"amount":3}])");
    const auto* first = &C::getLEVEL_REWARDS();
    tables.Write("LEVEL_REWARDS", R"([])");
    EXPECT_EQ(&C::getLEVEL_REWARDS(), first);
    ASSERT_EQ(C::getLEVEL_REWARDS().size(), 1u);
    EXPECT_EQ(C::getLEVEL_REWARDS()[0]->amount, 3);
}

struct WrongShape {
    const char* table;
    const char* text;
};

class ConstantsTablesWrongShape : public testing::TestWithParam<WrongShape> {};

TEST_P(ConstantsTablesWrongShape, GivesAnEmptyTable) {
    TableSandbox tables;
    tables.Write(GetParam().table, GetParam().text);
    EXPECT_TRUE(C::getLEVELS().empty());
    EXPECT_TRUE(C::getLEVEL_REWARDS().empty());
    EXPECT_TRUE(C::getLEVELSList().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ConstantsTablesWrongShape,
                         testing::Values(WrongShape{"LEVELS", "[1,2]"}, WrongShape{"LEVELS", "12"},
                                         WrongShape{"LEVELS", "{\"1\":"}, WrongShape{"LEVEL_REWARDS", "{\"1\":{}}"},
                                         WrongShape{"LEVEL_REWARDS", "\"text\""}));
// clang-format on

// A missing or damaged table: the game goes on with an empty table, and a release build
// still says which file was wrong, once.
struct BrokenTable {
    const char* name;
    const char* text;  // null: no file at all
    const char* warning;
};

class ConstantsTablesBroken : public testing::TestWithParam<BrokenTable> {};

TEST_P(ConstantsTablesBroken, WriteOneWarningInAReleaseBuildAndGiveAnEmptyTable) {
    TableSandbox tables;
    if (GetParam().text) tables.Write("LEVELS", GetParam().text);
    test::LogCapture log{test::LogCapture::DebugLines::Off};
    EXPECT_TRUE(C::getLEVELS().empty());
    EXPECT_TRUE(C::getLEVELSList().empty());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Constants_LEVELS")) << log.Lines().front().text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning)) << log.Lines().front().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, ConstantsTablesBroken, testing::Values(
    BrokenTable{"Missing", nullptr, "no resource"},
    BrokenTable{"MalformedJson", "{\"1\":", "not valid JSON"},
    BrokenTable{"ArrayForADictionary", "[1,2]", "not an object"}),
    [](const testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ConstantsTables, ListTablesKeepFileOrderAndAMalformedRowKeepsTheRest) {
    TableSandbox tables;
    tables.Write("SCORE_BONUSES",
                 R"([{"levelFrom":10,"levelTo":19,"amount":10},7,{"levelFrom":1,"levelTo":9,"amount":5}])");
    const auto& rows = C::getSCORE_BONUSES();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->levelFrom, 10);
    EXPECT_EQ(rows[1]->levelFrom, 0) << "a row that is not an object reads as defaults";
    EXPECT_EQ(rows[2]->amount, 5);
}

TEST(ConstantsTables, EveryTableReadsItsOwnResource) {
    TableSandbox tables;
    tables.Write("MAIN_TILE_OBJECTS", R"({"100":{"id":100,"objectType":1,"tileType":1,"otherTiles":[]}})");
    tables.Write("GAME_XP_COIN_REWARDS", R"([{"scoreFrom":0,"scoreTo":9,"coins":2,"xp":3}])");
    tables.Write("FIXED_LEVEL_XP_COINS_PER_GAME", R"({"1":{"id":1,"coins":4,"xp":5}})");
    tables.Write("LEVEL_XP_MAP", R"({"2":{"id":2,"val":600}})");
    tables.Write("TRANSLATIONS", R"({"1":{"id":1,"codeAndroid":"en","translations":[]}})");
    tables.Write("LEVEL_XP", R"([{"levelFrom":1,"levelTo":1,"amount":7}])");
    tables.Write("FIXED_LEVEL_XP_COINS", R"({"3":{"id":3,"coins":8,"xp":9}})");
    EXPECT_EQ(C::getMAIN_TILE_OBJECTSList().at(0)->tileType, 1);
    EXPECT_EQ(C::getGAME_XP_COIN_REWARDS().at(0)->xp, 3);
    EXPECT_EQ(C::getFIXED_LEVEL_XP_COINS_PER_GAMEList().at(0)->coins, 4);
    EXPECT_EQ(C::getLEVEL_XP_MAPList().at(0)->val, 600);
    EXPECT_EQ(C::getTRANSLATIONSList().at(0)->codeAndroid, "en");
    EXPECT_EQ(C::getLEVEL_XP().at(0)->amount, 7);
    EXPECT_EQ(C::getFIXED_LEVEL_XP_COINSList().at(0)->xp, 9);
    EXPECT_TRUE(C::getFIXED_LEVEL_XP_COINS().contains(3));
}

// --- records ---

C::Level ReadLevel(const std::string& text) {
    return C::Level::Deserialize(Json::Deserialize(text));
}

TEST(ConstantsLevel, MatchablesAreReadLenientlyAsWholeNumbers) {
    const C::Level level = ReadLevel(R"({"matchables":[1,"2",1.5],"tiles":[]})");
    EXPECT_EQ(level.matchables, (std::vector<int>{1, 2, 15}));
}

TEST(ConstantsLevel, MissingTilesKeepsScalarsAndColours) {
    const C::Level level =
        ReadLevel(R"({"id":3,"name":"n","width":4,"height":5,"fishFrenzy":"True","matchables":[2,3]})");
    EXPECT_EQ(level.id, 3);
    EXPECT_EQ(level.name, "n");
    EXPECT_EQ(level.width, 4);
    EXPECT_EQ(level.height, 5);
    EXPECT_TRUE(level.fishFrenzy);
    EXPECT_EQ(level.matchables, (std::vector<int>{2, 3}));
    EXPECT_TRUE(level.tiles.empty());
}

TEST(ConstantsLevel, MissingMatchablesStopsTheReadBeforeTheLayout) {
    const C::Level level = ReadLevel(R"({"id":3,"width":1,"tiles":[{"id":100,"param":2}]})");
    EXPECT_EQ(level.id, 3);
    EXPECT_TRUE(level.matchables.empty());
    EXPECT_TRUE(level.tiles.empty());
}

TEST(ConstantsLevel, NonObjectReadsDefaults) {
    const C::Level level = ReadLevel("[1]");
    EXPECT_EQ(level.Serialize(), C::Level().Serialize());
}

TEST(ConstantsLevel, WrittenLevelReadsBackTheSame) {
    const C::Level level(20003, "Ponds \"two\"", "c", 2, 1, 12345, true, false, true, {1, 4},
                         {C::TileObject(100, 3), C::TileObject(0, 0)});
    const std::string text = level.Serialize();
    EXPECT_EQ(text.rfind(R"({"id":20003,"name":"Ponds \"two\"","comment":"c","width":2,"height":1,)", 0), 0u) << text;
    const C::Level back = ReadLevel(text);
    EXPECT_EQ(back.Serialize(), text);
    EXPECT_EQ(back.name, "Ponds \"two\"");
    EXPECT_EQ(back.maxGeneratedScore, 12345);
    ASSERT_EQ(back.tiles.size(), 2u);
    EXPECT_EQ(back.tiles[0].param, 3);
}

TEST(ConstantsLevel, DuplicateHasListsOfItsOwn) {
    C::Level level(1, "", "", 1, 1, 0, false, false, false, {1}, {C::TileObject(100, 2)});
    C::Level copy = level.Duplicate();
    copy.tiles[0].param = 5;
    copy.matchables.push_back(2);
    EXPECT_EQ(level.tiles[0].param, 2);
    EXPECT_EQ(level.matchables.size(), 1u);
    C::Level target;
    target.CopyFrom(copy);
    EXPECT_EQ(target.Serialize(), copy.Serialize());
}

TEST(ConstantsRecords, WriteTheirFieldsInDeclarationOrder) {
    EXPECT_EQ(C::TileObject(100, 3).Serialize(), R"({"id":100,"param":3})");
    EXPECT_EQ(C::PowerupItem(2, "hourglass", 2, 3, 5, 6, 9).Serialize(),
              R"({"id":2,"nameInternal":"hourglass","currency":2,"cost":3,"param":5,"unlockLevel":6,"tutorialId":9})");
    EXPECT_EQ(C::LevelRewardItem(1, 5, 1, 50).Serialize(), R"({"levelFrom":1,"levelTo":5,"currency":1,"amount":50})");
    EXPECT_EQ(C::GameRewardItem(0, 9, 2, 3).Serialize(), R"({"scoreFrom":0,"scoreTo":9,"coins":2,"xp":3})");
    EXPECT_EQ(C::IdIntItem(4, 1600).Serialize(), R"({"id":4,"val":1600})");
    EXPECT_EQ(
        C::MainTileObject(121, "r", 1, 2, false, {C::MainTileObjectTile({0, 3})}).Serialize(),
        R"({"id":121,"name":"r","objectType":1,"tileType":2,"isStatic":false,"otherTiles":[{"direction":[0,3]}]})");
    EXPECT_EQ(
        C::ExportTranslation(1, "English", "en", "en", "en_US", {C::ExportTranslationItem("You", "You")}).Serialize(),
        R"({"id":1,"name":"English","codeIos":"en","codeAndroid":"en","codeFacebook":"en_US",)"
        R"("translations":[{"original":"You","translated":"You"}]})");
}

TEST(ConstantsRecords, MissingRequiredListIsLoggedAndTheFieldsBeforeItStay) {
    const auto object = C::MainTileObject::Deserialize(Json::Deserialize(R"({"id":120,"tileType":2,"otherTiles":5})"));
    EXPECT_EQ(object.id, 120);
    EXPECT_EQ(object.tileType, 2);
    EXPECT_TRUE(object.otherTiles.empty());
    const auto language = C::ExportTranslation::Deserialize(Json::Deserialize(R"({"id":2,"codeAndroid":"de"})"));
    EXPECT_EQ(language.codeAndroid, "de");
    EXPECT_TRUE(language.translations.empty());
}

TEST(ConstantsRecords, DeserializeListAndDictionaryRefuseTheOtherShape) {
    EXPECT_TRUE(C::TileObject::DeserializeList(Json::Deserialize(R"({"1":{}})")).empty());
    EXPECT_TRUE(C::TileObject::DeserializeDictionary(Json::Deserialize("[{}]")).empty());
    const auto list = C::TileObject::DeserializeList(Json::Deserialize(R"([{"id":1},{"id":"7x","param":2}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, 7);
    EXPECT_EQ(list[1].param, 2);
}

// Start-up loads every table first: a packaged table is written whole, so one that
// reads only in part is a damaged installation, named with its first reason.
TEST(ConstantsTablesLoadAll, ThePackagedTablesLoadWhole) {
    test::TablesReset reset;
    const auto fault = C::LoadAll();
    EXPECT_FALSE(fault) << fault->file << ": " << fault->problem;
}

TEST(ConstantsTablesLoadAll, NamesTheFirstTableThatDidNotLoadCompletely) {
    const std::string packagedRoot = Resources::AssetRoot().string();
    const auto packaged = [&packagedRoot](const std::string& table) {
        return test::ReadBytes(std::filesystem::path(packagedRoot) / ("text/Constants_" + table + ".json"));
    };
    const char* const tables[] = {"LEVELS",
                                  "MAIN_TILE_OBJECTS",
                                  "POWERUPS",
                                  "LEVEL_REWARDS",
                                  "SCORE_BONUSES",
                                  "GAME_XP_COIN_REWARDS",
                                  "FIXED_LEVEL_XP_COINS_PER_GAME",
                                  "LEVEL_XP_MAP",
                                  "TRANSLATIONS",
                                  "LEVEL_XP",
                                  "FIXED_LEVEL_XP_COINS"};
    const std::string powerup =
        R"({"id": 1, "nameInternal": "bomb", "currency": 1, "cost": 120, "param": 0, "unlockLevel": 5, "tutorialId": 5})";
    struct Case {
        const char* name;
        const char* table;
        std::string text;  // empty: the file is removed
        const char* problem;
    };
    // clang-format off
    const Case cases[] = {
        {"another table's records", "POWERUPS", packaged("TRANSLATIONS"), "nameInternal: missing"},
        {"member names that are words", "POWERUPS", "{\"bomb\": " + powerup + "}", "is not a number"},
        {"a number written with a leading zero", "POWERUPS", "{\"01\": " + powerup + "}", "member name \"01\" is not a number"},
        {"a record that is not an object", "POWERUPS", "{\"1\": 5}", "PowerupItem: not an object"},
        {"a member of the wrong kind", "POWERUPS", "{\"1\": " + std::string(R"({"id": 1, "nameInternal": "bomb", "currency": 1, "cost": "free", "param": 0, "unlockLevel": 5, "tutorialId": 5})") + "}", "cost: a text"},
        {"a list where an object belongs", "POWERUPS", "[1, 2]", "not an object"},
        {"an object where a list belongs", "LEVEL_XP", "{}", "not an array"},
        {"a list row without a member", "LEVEL_XP", R"([{"levelFrom": 1, "levelTo": 1}])", "amount: missing"},
        {"cut short", "LEVELS", packaged("LEVELS").substr(0, 500), "not valid JSON"},
        {"a stray word after the table", "LEVELS", packaged("LEVELS") + " x", "not valid JSON"},
        {"a level without its layout", "LEVELS", R"({"1": {"id": 1, "name": "a", "comment": "", "width": 1, "height": 1, "maxGeneratedScore": 5, "fishFrenzy": false, "boosters": false, "outOfTurns": false, "matchables": [1]}})", "tiles: not an array"},
        {"missing", "LEVEL_XP_MAP", "", "missing"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableSandbox sandbox;
        for (const char* table : tables) {
            if (std::string(table) == c.table) {
                if (!c.text.empty()) sandbox.Write(table, c.text);
            } else {
                sandbox.Write(table, packaged(table));
            }
        }
        test::LogCapture log;
        const auto fault = C::LoadAll();
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->file, std::string("text/Constants_") + c.table + ".json");
        EXPECT_NE(fault->problem.find(c.problem), std::string::npos) << fault->problem;
    }
}

}  // namespace
}  // namespace mz
