/*
 * Checks how MobilePrefs creates, restores and stores a player's settings. A test seeds the
 * sandbox's store or file, asks for the instance, which reads what is stored when first used,
 * changes it through setters, and ends the frame or restarts to see what was kept. Setters pass
 * their values to the store at once, added or removed history waits for the end of the frame, and
 * the file is written at most once per frame. The auth token goes to the credentials instead of
 * the file. Seeding therefore has to come before the first Prefs().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/GameData.h"
#include "data/MobilePrefs.h"
#include "data/TeamBattleData.h"
#include "engine/StoredFile.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using Info = MobilePrefs::LocalNotificationInfo;

// Accepts just the form of a generated device id. Lower-case digits are refused, although a stored
// id in another form is kept by the preferences if it is long enough.
bool IsUpperHex32(const std::string& id) {
    if (id.size() != 32) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The keys expected in the store after any commit. The auth token is left out on purpose, as it
// belongs in protected storage. A key added to the preferences is covered by the tests here only
// once it is listed.
const char* const kPlainKeys[] = {
    "userRegistered",
    "userId",
    "highestLevelId",
    "gameData",
    "allTournamentsData",
    "lastLocalHistoryId",
    "deviceHash",
    "currentVersion",
    "currentVersionCount",
    "ratePopupEnabled",
    "ratePopupLast",
    "pushPopupEnabled",
    "gpsEnabled",
    "helpOpened",
    "lastSocialPopup",
    "lastPushPopupTournament",
    "lastPushPopupChallenges",
    "lastWheelTime",
    "lastWheelTimeGameEnd",
    "localHistory",
    "localNotifications",
    "updatedLevels",
    "randomFactIds",
    "lastSelectedPowerups",
};

class MobilePrefsTest : public testing::Test {
protected:
    // Declared before the sandbox, so it is in force before the store exists and until after the
    // store is gone. A fresh profile takes its registration time from it.
    test::FixedClock clock{1700000000};
    test::StoreSandbox sandbox;

    // The first call creates the instance from the store, so seed the store before calling this.
    // Ask again after a Restart() instead of keeping an old reference.
    MobilePrefs& Prefs() { return MobilePrefs::Instance(); }

    // The raw bytes on disk, so that text removed only in memory still shows up. Gives an empty
    // string if the file cannot be opened.
    std::string FileText() const {
        std::ifstream in(sandbox.file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(MobilePrefsTest, FreshInstallStoresTheDefaultProfileAndANewDeviceIdInOneSaveAtTheFramesEnd) {
    MobilePrefs& p = Prefs();
    EXPECT_FALSE(p.IsUserRegistered());
    EXPECT_EQ(p.UserId(), 0);
    EXPECT_EQ(p.HighestLevelId(), 0);
    EXPECT_EQ(p.AuthHash(), "");
    EXPECT_EQ(p.LastLocalHistoryId(), 1);
    EXPECT_EQ(p.CurrentVersion(), "");
    EXPECT_EQ(p.CurrentVersionCount(), 0);
    EXPECT_TRUE(p.RatePopupEnabled());
    EXPECT_TRUE(p.PushPopupEnabled());
    EXPECT_FALSE(p.GpsEnabled());
    EXPECT_FALSE(p.HelpOpened());
    EXPECT_EQ(p.RatePopupLast(), 0);
    EXPECT_EQ(p.LastSocialPopup(), 0);
    EXPECT_EQ(p.LastWheelTime(), 0);
    EXPECT_EQ(p.LastWheelTimeGameEnd(), 0);
    EXPECT_TRUE(p.LocalHistory().empty());
    EXPECT_TRUE(p.LocalNotifications().empty());
    EXPECT_TRUE(p.UpdatedLevels().empty());
    EXPECT_TRUE(p.RandomFactIds().empty());
    EXPECT_TRUE(p.LastSelectedPowerups().empty());
    EXPECT_EQ(p.AllTournamentsDataString(), "");
    EXPECT_TRUE(IsUpperHex32(p.DeviceHash())) << p.DeviceHash();

    // Read back from the stored text, so this also shows that the default profile survives being
    // written and parsed.
    const GameData profile = GameData::Deserialize(Json::Deserialize(p.GameDataString()));
    EXPECT_TRUE(profile.isValid);
    EXPECT_EQ(profile.coins, Constants::STARTING_COINS);
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.registeredTime, 1700000000);

    EXPECT_EQ(sandbox.saves(), 0) << "two commits, nothing written yet";
    sandbox.EndFrame();
    EXPECT_EQ(sandbox.saves(), 1);
    sandbox.EndFrame();
    EXPECT_EQ(sandbox.saves(), 1) << "a frame without changes writes nothing";
}

TEST_F(MobilePrefsTest, FreshInstallWritesEveryPlainKeyInItsStoredFormAndNoToken) {
    Prefs();
    PreferenceStore& store = sandbox.store();
    for (const char* key : kPlainKeys) EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_FALSE(store.HasKey("authHash"));
    // The fallback of -1 sets a stored 0 apart from an absent key; the "x" further down does the
    // same for a stored empty text.
    EXPECT_EQ(store.GetInt("userRegistered", -1), 0);
    // The ids are stored as text, while flags and times are stored as ints.
    EXPECT_EQ(store.GetString("userId"), "0");
    EXPECT_EQ(store.GetString("highestLevelId"), "0");
    EXPECT_EQ(store.GetString("lastLocalHistoryId"), "1");
    EXPECT_EQ(store.GetInt("ratePopupEnabled", -1), 1);
    EXPECT_EQ(store.GetInt("pushPopupEnabled", -1), 1);
    EXPECT_EQ(store.GetInt("gpsEnabled", -1), 0);
    EXPECT_EQ(store.GetInt("lastWheelTime", -1), 0);
    EXPECT_EQ(store.GetString("allTournamentsData", "x"), "");
    // An empty list is still written, as "[]", so an absent key is not the sign of an empty list.
    for (const char* key :
         {"localHistory", "localNotifications", "updatedLevels", "randomFactIds", "lastSelectedPowerups"})
        EXPECT_EQ(store.GetString(key), "[]") << key;
}

TEST_F(MobilePrefsTest, ReloadFromTheSameStoreReadsTheSameValuesWithoutSaving) {
    const std::string profile = Prefs().GameDataString();
    const std::string device = Prefs().DeviceHash();
    // Pending changes are written before the instance is created anew, so no EndFrame() is needed
    // to keep the first values.
    sandbox.Restart();
    EXPECT_EQ(Prefs().GameDataString(), profile);
    EXPECT_EQ(Prefs().DeviceHash(), device);
    EXPECT_EQ(Prefs().AllTournamentsDataString(), "");
    for (const char* key : kPlainKeys) EXPECT_TRUE(sandbox.store().HasKey(key)) << key;
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    // The only save counted is the one for the fresh install. A second one would mean that loading
    // had altered a value or filled in a key.
    sandbox.EndFrame();
    EXPECT_EQ(sandbox.saves(), 1) << "reading the stored values back changes nothing to save";
}

// The stored profile, tournament state and counters keep their 64-bit values across a
// restart of the game.
TEST_F(MobilePrefsTest, SixtyFourBitValuesSurviveARestart) {
    // Every number here is too large for 32 bits. Cut to 32 bits, 4294967297 would come back as 1,
    // and 2147483648, which is 2^31, would turn negative.
    GameData profile = GameData::Default();
    profile.userId = 4294967297LL;  // 2^32 + 1
    AllTournamentsData tournaments;
    tournaments.teamBattle = std::make_shared<TeamBattleData>();
    tournaments.teamBattle->red = 3000000000LL;
    tournaments.teamBattle->blue = 9000000000000LL;
    Prefs().SetUserId(4294967297LL);
    Prefs().SetLastLocalHistoryId(2147483648LL);
    Prefs().SetGameDataString(Json::Serialize(profile));
    Prefs().SetAllTournamentsDataString(Json::Serialize(tournaments));

    sandbox.Restart();

    EXPECT_EQ(Prefs().UserId(), 4294967297LL);
    EXPECT_EQ(Prefs().LastLocalHistoryId(), 2147483648LL);
    const GameData profileBack = GameData::Deserialize(Json::Deserialize(Prefs().GameDataString()));
    EXPECT_TRUE(profileBack.isValid);
    EXPECT_EQ(profileBack.userId, 4294967297LL);
    const AllTournamentsData back =
        AllTournamentsData::Deserialize(Json::Deserialize(Prefs().AllTournamentsDataString()));
    // Stops before the pointer is used if the tournament did not come back.
    ASSERT_NE(back.teamBattle, nullptr);
    EXPECT_EQ(back.teamBattle->red, 3000000000LL);
    EXPECT_EQ(back.teamBattle->blue, 9000000000000LL);
}

// A stored number and how it reads as a flag. The rule is "one or more" and not "other than zero":
// 5 is true and -3 is false.
struct FlagCase {
    int stored;
    bool registered;
};

class MobilePrefsRegisteredFlag : public MobilePrefsTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(MobilePrefsRegisteredFlag, IsTrueFromOneUp) {
    // Written before the first Prefs(), because the flag is read when the instance is created.
    sandbox.store().SetInt("userRegistered", GetParam().stored);
    EXPECT_EQ(Prefs().IsUserRegistered(), GetParam().registered);
}

INSTANTIATE_TEST_SUITE_P(Stored, MobilePrefsRegisteredFlag,
                         testing::Values(FlagCase{5, true}, FlagCase{1, true}, FlagCase{0, false},
                                         FlagCase{-3, false}));

TEST_F(MobilePrefsTest, NumbersStoredAsTextAreReadLeniently) {
    PreferenceStore& store = sandbox.store();
    // Characters that are not part of a number are skipped and the rest is joined: "12a3" gives
    // 123 and "x-7" gives -7.
    store.SetString("userId", "12a3");
    store.SetString("highestLevelId", "x-7");
    store.SetInt("ratePopupEnabled", 0);
    store.SetString("gpsEnabled", "1");  // the wrong kind of entry reads as absent
    EXPECT_EQ(Prefs().UserId(), 123);
    EXPECT_EQ(Prefs().HighestLevelId(), -7);
    // Not stored at all here, so this is the default, 1 and not 0.
    EXPECT_EQ(Prefs().LastLocalHistoryId(), 1);
    EXPECT_FALSE(Prefs().RatePopupEnabled());
    EXPECT_FALSE(Prefs().GpsEnabled());
}

// A stored device id and whether it stays; if not, a new one is generated and saved.
struct DeviceHashCase {
    std::string stored;
    bool kept;
};

class MobilePrefsDeviceHash : public MobilePrefsTest, public testing::WithParamInterface<DeviceHashCase> {};

TEST_P(MobilePrefsDeviceHash, ShorterThan32CharactersIsReplacedAtCreation) {
    sandbox.store().SetString("gameData", "{}");  // not a fresh profile: only the id may be saved
    sandbox.store().SetString("deviceHash", GetParam().stored);
    const std::string id = Prefs().DeviceHash();
    // Ended before the checks, so that a replaced id counts as a save and a kept one as none.
    sandbox.EndFrame();
    if (GetParam().kept) {
        EXPECT_EQ(id, GetParam().stored);
        EXPECT_EQ(sandbox.saves(), 0);
    } else {
        EXPECT_TRUE(IsUpperHex32(id)) << id;
        EXPECT_EQ(sandbox.store().GetString("deviceHash"), id);
        EXPECT_EQ(sandbox.saves(), 1);
    }
    EXPECT_EQ(Prefs().GameDataString(), "{}");
}

// 31 and 32 characters lie on either side of the limit. The kept ids include one in lower case and
// one of 40 characters, so the length alone decides and no id is cut to size.
INSTANTIATE_TEST_SUITE_P(Lengths, MobilePrefsDeviceHash,
                         testing::Values(DeviceHashCase{"", false}, DeviceHashCase{std::string(31, 'A'), false},
                                         DeviceHashCase{std::string(32, 'b'), true},
                                         DeviceHashCase{std::string(40, 'C'), true}));

TEST_F(MobilePrefsTest, DamagedListTextsLeaveTheirListEmptyAndTheOthersLoad) {
    PreferenceStore& store = sandbox.store();
    store.SetString("localHistory", R"([{"id":1,"id":2}])");  // the codec rejects a repeated key
    // An object where a list belongs; it is not taken as a list of one.
    store.SetString("localNotifications", R"({"time":5,"body":"b","id":1})");
    store.SetString("updatedLevels", "not json");
    // Entries are read as leniently as single numbers: "2" gives 2, 3.5 loses its point and gives
    // 35, and null gives 0. The list keeps its length.
    store.SetString("randomFactIds", R"([1,"2",3.5,null])");
    store.SetString("lastSelectedPowerups", "[4,1]");
    EXPECT_TRUE(Prefs().LocalHistory().empty());
    EXPECT_TRUE(Prefs().LocalNotifications().empty());
    EXPECT_TRUE(Prefs().UpdatedLevels().empty());
    EXPECT_EQ(Prefs().RandomFactIds(), (std::vector<int>{1, 2, 35, 0}));
    EXPECT_EQ(Prefs().LastSelectedPowerups(), (std::vector<int>{4, 1}));
}

TEST_F(MobilePrefsTest, ListsSurviveARestart) {
    auto action = std::make_shared<ActionData>();
    action->id = 5;
    action->action = Constants::ACTION_TUTORIAL_DONE;
    action->intParam1 = 4;
    action->timeParam1 = 1700000000;
    Prefs().SetLocalHistory({action});
    Prefs().SetLocalNotifications({Info(1700003600, "Lives are full!", 3)});
    Constants::Level level;
    level.id = 30001;
    level.width = 2;
    level.height = 1;
    level.matchables = {1, 2};
    level.tiles = {Constants::TileObject(100, 0), Constants::TileObject(100, 2)};
    Prefs().SetUpdatedLevels({level});
    Prefs().SetRandomFactIds({7, 9});

    sandbox.Restart();

    ASSERT_EQ(Prefs().LocalHistory().size(), 1u);
    // Compared as serialised text, which covers all members that are written and does not depend
    // on the two pointers being different objects.
    EXPECT_EQ(Prefs().LocalHistory()[0]->Serialize(), action->Serialize());
    ASSERT_EQ(Prefs().LocalNotifications().size(), 1u);
    EXPECT_EQ(Prefs().LocalNotifications()[0].Serialize(), Info(1700003600, "Lives are full!", 3).Serialize());
    ASSERT_EQ(Prefs().UpdatedLevels().size(), 1u);
    EXPECT_EQ(Prefs().UpdatedLevels()[0].Serialize(), level.Serialize());
    EXPECT_EQ(Prefs().RandomFactIds(), (std::vector<int>{7, 9}));
}

// Everything the store writes reads back whole: no key of a played profile counts as
// damaged on the next start (a false alarm would copy the file at every start).
TEST_F(MobilePrefsTest, EveryValueTheStoreWroteReadsCompletelyAfterARestart) {
    auto action = std::make_shared<ActionData>();
    action->id = 9;
    action->action = Constants::ACTION_TUTORIAL_DONE;
    action->intParam1 = 4;
    action->stringParam2 = "two";
    action->longParam1 = 5000000000;
    action->intList = {1, 2};
    action->strList = {"a", "b"};
    // The second action has nothing but defaults, and the same goes for the second notification
    // below, whose body is written as null. Such records must count as complete too.
    Prefs().SetLocalHistory({action, std::make_shared<ActionData>()});
    Prefs().SetLocalNotifications({Info(1700003600, "Lives are full!", 3), Info()});
    Constants::Level level;
    level.id = 30001;
    level.matchables = {1, 2};
    level.tiles = {Constants::TileObject(100, 0)};
    Prefs().SetUpdatedLevels({level});
    Prefs().SetRandomFactIds({7, 9});
    Prefs().SetLastSelectedPowerups({1, 3});
    Prefs().SetUserId(5000000000);
    Prefs().SetHighestLevelId(-3);
    Prefs().SetLastLocalHistoryId(77);
    Prefs().SetCurrentVersion("1.2");
    GameData profile = GameData::Default();
    profile.tutorialsDone = {1, 4};
    profile.pushTokensAndroid = {"token"};
    Prefs().SetGameDataString(Json::Serialize(profile));
    AllTournamentsData tournaments;
    tournaments.teamBattle = std::make_shared<TeamBattleData>();
    tournaments.dailyTournament = std::make_shared<DailyTournamentData>();
    tournaments.dailyTournament->players.resize(2);
    Prefs().SetAllTournamentsDataString(Json::Serialize(tournaments));
    Prefs().SetAllTournamentsDataString(Json::Serialize(AllTournamentsData{}));  // the parts absent, as null
    Prefs().SetAllTournamentsDataString(Json::Serialize(tournaments));

    // In place before the restart, so that warnings given while the stored values are read are
    // caught.
    test::LogCapture log;
    sandbox.Restart();
    EXPECT_TRUE(Prefs().GameDataReadCompletely());
    // The text after << is evaluated only if the check fails, which means that something was
    // logged, so front() is not called on an empty list in a passing run.
    EXPECT_FALSE(log.Mentions("did not read completely")) << log.Problems().front();
    EXPECT_TRUE(test::FilesStartingWith(sandbox.file().parent_path(), "preferences.json.damaged-").empty());
}

// A value that did not read completely is kept, with the whole file as it was, before
// anything writes over it; the warning names the key. A profile read in part is held.
TEST_F(MobilePrefsTest, StoredValueThatDoesNotReadCompletelyIsKeptBeforeItIsWrittenOver) {
    // The entry is pasted into the file as raw JSON. A text value therefore carries its own quotes
    // and its inner quotes are escaped, while 12345 and 7 are bare numbers where a text belongs.
    struct Case {
        const char* key;
        const char* entry;  // the stored entry's JSON
        const char* problem;
    };
    // clang-format off
    const Case cases[] = {
        {"gameData", R"("{\"coins\":5,\"lives\":null}")", "lives: null where a 32-bit whole number belongs"},
        {"gameData", R"("{\"coins\":5,\"level\":[3]}")", "level: an array where"},
        {"gameData", R"("{\"coins\":5,\"settings\":7}")", "GameDataSettings: not an object"},
        {"gameData", R"("{\"coins\":5,\"challenges\":[{\"score\":\"x\"}]}")", "score: a text"},
        {"gameData", R"("{\"coins\":5,")", "not valid JSON"},
        {"gameData", R"("{\"coins\":5} x")", "not valid JSON"},
        {"localNotifications", R"("[{\"time\":1,\"body\":\"\\ud83e\\udd80\",\"id\":1},]")", "not valid JSON"},
        {"gameData", R"("[1,2]")", "GameData: not an object"},
        {"allTournamentsData", R"("{\"dailyTournament\":{\"players\":3}}")", "players: not an array"},
        {"allTournamentsData", R"("{\"teamBattle\":{\"red\":null}}")", "red: null"},
        {"localHistory", R"("{\"id\":1}")", "an object where an array belongs"},
        {"localHistory", R"("[{\"id\":1,\"intList\":[\"x\"]}]")", "ActionData.intList: a text"},
        {"localNotifications", R"("[7]")", "LocalNotificationInfo: not an object"},
        {"updatedLevels", R"("[{\"id\":1}]")", "matchables: not an array"},
        {"randomFactIds", R"("[1,")", "not valid JSON"},
        {"userId", "12345", "a number where a text belongs"},
        {"userId", R"("12a3")", "not a whole number"},
        {"lastLocalHistoryId", R"("")", "not a whole number"},
        {"currentVersionCount", R"("3")", "a text where a number belongs"},
        {"helpOpened", R"("1")", "a text where a number belongs"},
        {"deviceHash", "7", "a number where a text belongs"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.entry);
        // The plain "{}" profile keeps the gameData key in order for the cases about other keys,
        // so that the verdict on the profile at the end depends on the case alone. In a gameData
        // case the damaged entry comes second, and it is the one the warning has to name.
        const std::string bytes = std::string(R"({"gameData": "{}", ")") + c.key + "\": " + c.entry + "}";
        sandbox.Restart();  // the last case's pending save goes first, so it cannot overwrite these bytes
        test::WriteBytes(sandbox.file(), bytes);
        // Created after the first restart, so that messages about the previous case's file are not
        // counted for this one.
        test::LogCapture log;
        sandbox.Restart();
        // Creates the instance, which reads the damaged value; the copy of the file is expected
        // right after this, without waiting for the end of the frame.
        Prefs();

        const auto copies = test::FilesStartingWith(sandbox.file().parent_path(), "preferences.json.damaged-");
        ASSERT_EQ(copies.size(), 1u);
        // The copy has to match byte for byte, as it is what remains of the old value after the
        // next save.
        EXPECT_EQ(test::ReadBytes(copies[0]), bytes);
        const std::string expected = std::string("stored value '") + c.key + "' did not read completely";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, expected)) << (log.Problems().empty() ? "" : log.Problems()[0]);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.problem)) << (log.Problems().empty() ? "" : log.Problems()[0]);
        // Only a damaged profile affects this answer; damage to another key leaves the profile
        // usable.
        EXPECT_EQ(Prefs().GameDataReadCompletely(), std::string(c.key) != "gameData");
        // Each case expects exactly one copy in the folder, so this one has to go before the next
        // case starts.
        std::filesystem::remove(copies[0]);
    }
}

TEST_F(MobilePrefsTest, InPlaceListChangeIsStoredByTheNextSetterOfAnyKey) {
    // The getter returns a reference, and changing the list through it does not store anything. It
    // reaches the store only because a setter of any key writes out all keys.
    Prefs().LastSelectedPowerups().push_back(3);
    Prefs().SetHelpOpened(true);
    sandbox.Restart();
    EXPECT_EQ(Prefs().LastSelectedPowerups(), std::vector<int>{3});
    EXPECT_TRUE(Prefs().HelpOpened());
}

// The history under long offline play: a frame that adds and removes many actions
// hands the history to the preferences once, in the save phase, and what it hands over
// is what was built up in place (appends) or rebuilt once (removals).
TEST_F(MobilePrefsTest, AFrameOfManyHistoryChangesWritesTheHistoryOnceAtItsEnd) {
    // Creates and saves the fixture's own instance, so that nothing of it is pending when the
    // cases bring in stores of their own.
    Prefs();
    sandbox.EndFrame();
    const auto action = [](std::int64_t id) {
        auto a = std::make_shared<ActionData>();
        a->id = id;
        a->action = Constants::ACTION_GAME_COMPLETED;
        // The quote has to be escaped each time the text is written, which would show if the text
        // built in place and the one written in one go were escaped differently.
        a->stringParam1 = "q\"uote";
        return a;
    };
    struct Case {
        const char* name;
        std::function<void(MobilePrefs&)> change;
        // Left empty, it stands for the ids 1 to 500, which are filled in below.
        std::vector<std::int64_t> ids;  // stored afterwards
    };
    // clang-format off
    const Case cases[] = {
        {"five hundred appends", [&](MobilePrefs& p) { for (int i = 1; i <= 500; ++i) p.AddHistoryAction(action(i)); }, {}},
        {"appends, then removals of most", [&](MobilePrefs& p) {
            for (int i = 1; i <= 300; ++i) p.AddHistoryAction(action(i));
            std::set<std::int64_t> gone;
            // Keeps 100, 200 and 300 and removes the other 297, so most of the history goes and
            // the text has to be rebuilt.
            for (int i = 1; i <= 300; ++i) if (i % 100 != 0) gone.insert(i);
            EXPECT_EQ(p.RemoveHistoryIds(gone), 297u);
            // An append after the removal in the same frame has to land behind the rebuilt part,
            // hence 301 at the end of the expected ids.
            p.AddHistoryAction(action(301));
        }, {100, 200, 300, 301}},
        {"removing ids that are not stored", [&](MobilePrefs& p) { p.AddHistoryAction(action(1)); EXPECT_EQ(p.RemoveHistoryIds({7, 8}), 0u); }, {1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store for each case, so that neither the history nor the counts of the case before
        // carry over.
        test::StoreSandbox fresh;
        MobilePrefs::Instance();
        // Gets the save of the fresh install out of the way; the counts taken next then measure
        // the case alone.
        fresh.EndFrame();
        const int saves = fresh.saves();
        const int writes = MobilePrefs::Instance().KeyWrites();
        c.change(MobilePrefs::Instance());
        EXPECT_EQ(MobilePrefs::Instance().KeyWrites(), writes) << "nothing is handed over during the frame";
        fresh.EndFrame();
        EXPECT_EQ(MobilePrefs::Instance().KeyWrites(), writes + 1) << "the history alone, once";
        EXPECT_EQ(fresh.saves(), saves + 1);
        std::vector<std::int64_t> expected = c.ids;
        if (expected.empty())
            for (int i = 1; i <= 500; ++i) expected.push_back(i);
        // Taken before the restart, so this is the text put together during the frame and not one
        // written anew after loading.
        const std::string stored = fresh.store().GetString("localHistory");
        fresh.Restart();
        std::vector<std::int64_t> read;
        for (const auto& a : MobilePrefs::Instance().LocalHistory()) {
            read.push_back(a->id);
            EXPECT_EQ(a->stringParam1, "q\"uote");
        }
        EXPECT_EQ(read, expected);
        // Serialising the reloaded list in one go has to give the same characters as the piecewise
        // text, separators and escapes included.
        EXPECT_EQ(stored, Json::Serialize(MobilePrefs::Instance().LocalHistory())) << "built in place as in one go";
    }
}

// A history too long for the preferences reader: the oldest actions go with a warning,
// and the file written reads back whole on the next start, the player with it (the same
// device id, profile and counter). Texts that grow when escaped twice come closest to
// the limit.
TEST_F(MobilePrefsTest, AHistoryPastTheReadLimitKeepsItsNewestActionsAndTheFileReadsBack) {
    GameData profile = GameData::Default();
    profile.coins = 4321;
    Prefs().SetGameDataString(profile.Serialize());
    const std::string device = Prefs().DeviceHash();
    std::string text;
    // Of four characters one is a quote and one a backslash. Each takes two bytes when escaped
    // once, in the history's text, and four when that text is escaped again inside the preferences
    // file.
    for (int i = 0; i < 100000; ++i) text += (i % 4 == 0) ? '"' : (i % 4 == 1 ? '\\' : 'x');
    constexpr int kActions = 140;  // about 24 MiB as stored
    for (int i = 1; i <= kActions; ++i) {
        auto action = std::make_shared<ActionData>();
        action->id = i;
        action->action = Constants::ACTION_GAME_COMPLETED;
        action->stringParam1 = text;
        Prefs().AddHistoryAction(action);
    }
    // The counter is stored under its own key, so it should still read 140 after the oldest
    // actions are dropped.
    Prefs().SetLastLocalHistoryId(kActions);
    test::LogCapture log;
    // Writes the pending history, which is when it is cut down, so the capture has to be in place
    // before this line.
    sandbox.Restart();
    EXPECT_TRUE(log.Mentions("the oldest")) << "the drop is reported";
    // The file must fit what the reader accepts; a larger one could not be read on the next start,
    // and the player would be lost with it.
    EXPECT_LE(std::filesystem::file_size(sandbox.file()), StoredFile::kMaxReadBytes);

    MobilePrefs& p = Prefs();
    EXPECT_EQ(p.DeviceHash(), device) << "the same player, not a new one";
    EXPECT_TRUE(p.GameDataReadCompletely());
    EXPECT_EQ(GameData::Deserialize(Json::Deserialize(p.GameDataString())).coins, 4321);
    EXPECT_EQ(p.LastLocalHistoryId(), kActions);
    const auto& history = p.LocalHistory();
    // The lower bound catches a cut that drops far too much, the upper one shows that something
    // was dropped at all.
    ASSERT_GT(history.size(), 40u) << "kept up to the bound";
    ASSERT_LT(history.size(), static_cast<std::size_t>(kActions));
    for (std::size_t i = 0; i < history.size(); ++i) {
        // The kept ids end at 140 without a gap. If 100 actions were kept, the first would have
        // the id 140 - 100 + 1 = 41.
        EXPECT_EQ(history[i]->id,
                  kActions - static_cast<std::int64_t>(history.size()) + 1 + static_cast<std::int64_t>(i))
            << "the newest, in order";
        EXPECT_EQ(history[i]->stringParam1, text);
    }
    // The folder may hold the preferences file and nothing else, so a copy set aside under any
    // name fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.file().parent_path()))
        EXPECT_EQ(entry.path().filename(), sandbox.file().filename()) << "nothing set aside or kept as damaged";
}

// A damaged or lagging id counter never gives out an id that is still stored.
TEST_F(MobilePrefsTest, TheIdCounterIsNeverBelowTheHighestStoredId) {
    // A stored counter and the value expected after loading, which is the larger of the counter
    // and the highest id in the history. "12abc" would read leniently as 12 and is still raised to
    // 40.
    struct Case {
        const char* name;
        const char* counter;  // stored lastLocalHistoryId, null for none
        std::int64_t expected;
    };
    const Case cases[] = {
        {"unreadable", "12abc", 40},
        {"missing", nullptr, 40},
        {"behind the history", "3", 40},
        {"ahead of the history", "90", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StoreSandbox fresh;
        // A stored profile and a device id of full length, so that neither has to be made anew and
        // the case turns on the counter alone.
        fresh.store().SetString("gameData", GameData::Default().Serialize());
        fresh.store().SetString("deviceHash", std::string(32, 'D'));
        // The highest id, 40, stands in the middle, so taking the first or the last entry for the
        // highest would fail.
        fresh.store().SetString("localHistory",
                                R"([{"id":7,"action":107},{"id":40,"action":107},{"id":12,"action":107}])");
        if (c.counter) fresh.store().SetString("lastLocalHistoryId", c.counter);
        // Puts the seeded values into the file before the instance is created from them.
        ASSERT_TRUE(fresh.store().Save());
        EXPECT_EQ(MobilePrefs::Instance().LastLocalHistoryId(), c.expected);
    }
}

// The setters of one frame reach the file in one write at its end, and only when the
// file's text would change.
TEST_F(MobilePrefsTest, SettersOfOneFrameAreWrittenOnceWhenTheFileWouldChange) {
    // The setters of one frame and the number of file writes expected for it. In the last case the
    // help flag already has the value given, so the one write is due to the list changed in place.
    struct Case {
        const char* name;
        std::function<void(MobilePrefs&)> set;
        int writes;
    };
    // clang-format off
    const Case cases[] = {
        {"three setters", [](MobilePrefs& p) { p.SetLastWheelTime(1); p.SetHelpOpened(true); p.SetUserId(9); }, 1},
        {"one key set a hundred times", [](MobilePrefs& p) { for (int i = 1; i <= 100; ++i) p.SetRatePopupLast(i); }, 1},
        {"a change undone in the same frame", [](MobilePrefs& p) { p.SetGpsEnabled(true); p.SetGpsEnabled(false); }, 0},
        {"the value already stored", [](MobilePrefs& p) { p.SetRatePopupEnabled(true); }, 0},
        {"the auth token, kept in protected storage", [](MobilePrefs& p) { p.SetAuthHash("t0k3n"); }, 0},
        {"a list changed in place, then any setter", [](MobilePrefs& p) { p.LastSelectedPowerups().push_back(4); p.SetHelpOpened(false); }, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::StoreSandbox fresh;
        MobilePrefs::Instance();
        // Writes out the fresh install first, so that it is not counted as a write of the case.
        fresh.EndFrame();
        const int before = fresh.saves();
        c.set(MobilePrefs::Instance());
        EXPECT_EQ(fresh.saves(), before) << "nothing is written during the frame";
        fresh.EndFrame();
        EXPECT_EQ(fresh.saves(), before + c.writes);
        // A second, idle frame: a change left marked as pending after the save would be written
        // again here.
        fresh.EndFrame();
        EXPECT_EQ(fresh.saves(), before + c.writes) << "the next frame has nothing to write";
    }
}

// Each setter stores its value and rewrites and saves every key.
struct SetterCase {
    // One setter to run and the check of its value. The check runs on the instance created after a
    // restart, so it sees the stored value and not one still in memory.
    const char* name;
    std::function<void(MobilePrefs&)> set;
    std::function<void(MobilePrefs&)> expect;  // after a restart
};

// Lets GoogleTest print a parameter by name instead of as raw bytes. It has to be in the same
// namespace as SetterCase to be found.
std::ostream& operator<<(std::ostream& out, const SetterCase& c) {
    return out << c.name;
}

class MobilePrefsSetter : public MobilePrefsTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(MobilePrefsSetter, StoresItsValueAndRewritesEveryKey) {
    Prefs();
    // The save of the fresh install is done before the count is taken, and all plain keys are in
    // the store from here on.
    sandbox.EndFrame();
    const int savesBefore = sandbox.saves();
    // A key dropped behind the store's back comes back with any commit.
    sandbox.store().DeleteKey("lastPushPopupChallenges");
    GetParam().set(Prefs());
    EXPECT_EQ(sandbox.saves(), savesBefore) << "written at the end of the frame";
    sandbox.EndFrame();
    // Once, or not at all when the plain keys read as before (the token, an empty list cleared).
    EXPECT_LE(sandbox.saves(), savesBefore + 1);
    // The key deleted above has to be back whichever setter ran, which shows that a commit writes
    // all keys and not just the changed one.
    for (const char* key : kPlainKeys) EXPECT_TRUE(sandbox.store().HasKey(key)) << key;
    sandbox.Restart();
    GetParam().expect(Prefs());
}

// The name of each case becomes the end of the test's name, so it has to be unique and made up of
// letters, digits or underscores. The setters for the history and the updated levels are tested
// above with full records.
INSTANTIATE_TEST_SUITE_P(
    Properties, MobilePrefsSetter,
    testing::Values(SetterCase{"IsUserRegistered", [](MobilePrefs& p) { p.SetIsUserRegistered(true); },
                               [](MobilePrefs& p) { EXPECT_TRUE(p.IsUserRegistered()); }},
                    SetterCase{"UserId", [](MobilePrefs& p) { p.SetUserId(-42); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.UserId(), -42); }},
                    SetterCase{"HighestLevelId", [](MobilePrefs& p) { p.SetHighestLevelId(20017); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.HighestLevelId(), 20017); }},
                    SetterCase{"AuthHash", [](MobilePrefs& p) { p.SetAuthHash("A1B2"); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.AuthHash(), "A1B2"); }},
                    SetterCase{"GameDataString", [](MobilePrefs& p) { p.SetGameDataString(R"({"coins":3})"); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.GameDataString(), R"({"coins":3})"); }},
                    SetterCase{"AllTournamentsDataString", [](MobilePrefs& p) { p.SetAllTournamentsDataString("{}"); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.AllTournamentsDataString(), "{}"); }},
                    SetterCase{"LastLocalHistoryId", [](MobilePrefs& p) { p.SetLastLocalHistoryId(77); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastLocalHistoryId(), 77); }},
                    SetterCase{"DeviceHash", [](MobilePrefs& p) { p.SetDeviceHash(std::string(32, 'E')); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.DeviceHash(), std::string(32, 'E')); }},
                    SetterCase{"CurrentVersion", [](MobilePrefs& p) { p.SetCurrentVersion("1.0.4"); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.CurrentVersion(), "1.0.4"); }},
                    SetterCase{"CurrentVersionCount", [](MobilePrefs& p) { p.SetCurrentVersionCount(3); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.CurrentVersionCount(), 3); }},
                    SetterCase{"RatePopupEnabled", [](MobilePrefs& p) { p.SetRatePopupEnabled(false); },
                               [](MobilePrefs& p) { EXPECT_FALSE(p.RatePopupEnabled()); }},
                    SetterCase{"RatePopupLast", [](MobilePrefs& p) { p.SetRatePopupLast(11); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.RatePopupLast(), 11); }},
                    SetterCase{"PushPopupEnabled", [](MobilePrefs& p) { p.SetPushPopupEnabled(false); },
                               [](MobilePrefs& p) { EXPECT_FALSE(p.PushPopupEnabled()); }},
                    SetterCase{"GpsEnabled", [](MobilePrefs& p) { p.SetGpsEnabled(true); },
                               [](MobilePrefs& p) { EXPECT_TRUE(p.GpsEnabled()); }},
                    SetterCase{"HelpOpened", [](MobilePrefs& p) { p.SetHelpOpened(true); },
                               [](MobilePrefs& p) { EXPECT_TRUE(p.HelpOpened()); }},
                    SetterCase{"LastSocialPopup", [](MobilePrefs& p) { p.SetLastSocialPopup(12); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastSocialPopup(), 12); }},
                    SetterCase{"LastPushPopupTournament", [](MobilePrefs& p) { p.SetLastPushPopupTournament(13); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastPushPopupTournament(), 13); }},
                    SetterCase{"LastPushPopupChallenges", [](MobilePrefs& p) { p.SetLastPushPopupChallenges(14); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastPushPopupChallenges(), 14); }},
                    SetterCase{"LastWheelTime", [](MobilePrefs& p) { p.SetLastWheelTime(15); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastWheelTime(), 15); }},
                    SetterCase{"LastWheelTimeGameEnd", [](MobilePrefs& p) { p.SetLastWheelTimeGameEnd(16); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.LastWheelTimeGameEnd(), 16); }},
                    SetterCase{"LocalNotifications", [](MobilePrefs& p) { p.SetLocalNotifications({Info(5, "b", 2)}); },
                               [](MobilePrefs& p) {
                                   // Stops the check before the first entry is read from an empty
                                   // list.
                                   ASSERT_EQ(p.LocalNotifications().size(), 1u);
                                   EXPECT_EQ(p.LocalNotifications()[0].body, "b");
                               }},
                    SetterCase{"RandomFactIds", [](MobilePrefs& p) { p.SetRandomFactIds({4}); },
                               [](MobilePrefs& p) { EXPECT_EQ(p.RandomFactIds(), std::vector<int>{4}); }},
                    SetterCase{"LastSelectedPowerups",
                               [](MobilePrefs& p) {
                                   p.SetLastSelectedPowerups({2, 5});
                               },
                               [](MobilePrefs& p) {
                                   EXPECT_EQ(p.LastSelectedPowerups(), (std::vector<int>{2, 5}));
                               }},
                    SetterCase{"ClearLocalNotifications",
                               [](MobilePrefs& p) {
                                   // Added in place, so that there is something to clear. The list
                                   // is empty again before anything is stored, so the file may end
                                   // up with nothing to write.
                                   p.LocalNotifications().push_back(Info(1, "x", 1));
                                   p.ClearLocalNotifications();
                               },
                               [](MobilePrefs& p) { EXPECT_TRUE(p.LocalNotifications().empty()); }}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST_F(MobilePrefsTest, GenerateDeviceHashStoresANewIdentifier) {
    const std::string first = Prefs().DeviceHash();
    clock.Set(1700000123);  // the identifier mixes in the clock
    Prefs().GenerateDeviceHash();
    EXPECT_NE(Prefs().DeviceHash(), first);
    EXPECT_TRUE(IsUpperHex32(Prefs().DeviceHash()));
    // Remembered before the restart to show that the new id was stored: an id made afresh on
    // loading would differ from it.
    const std::string second = Prefs().DeviceHash();
    sandbox.Restart();
    EXPECT_EQ(Prefs().DeviceHash(), second);
}

// Auth token --------------------------------------------------------------------

TEST_F(MobilePrefsTest, AuthTokenLivesInProtectedStorageOnly) {
    Prefs().SetAuthHash("token-12345");
    sandbox.EndFrame();
    EXPECT_EQ(sandbox.credentials().Get("authHash"), "token-12345");
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    // Makes sure that there is a file with content; a search for the token in an empty text would
    // succeed without proving anything.
    ASSERT_NE(FileText(), "");
    EXPECT_EQ(FileText().find("token-12345"), std::string::npos);
    // An empty token removes the entry altogether, so protected storage reports no value and not
    // an empty one.
    Prefs().SetAuthHash("");
    EXPECT_EQ(sandbox.credentials().Get("authHash"), std::nullopt);
}

TEST_F(MobilePrefsTest, LegacyPlainTokenMovesToProtectedStorageAndThePlainCopyIsDeleted) {
    // With a profile and a device id of full length already stored, the instance does not have to
    // make either, and the moved token is what there is to save.
    sandbox.store().SetString("gameData", "{}");
    sandbox.store().SetString("deviceHash", std::string(32, 'D'));
    sandbox.store().SetString("authHash", "legacy-token");
    // Puts the plain token on disk first; otherwise its absence from the file at the end would say
    // nothing about deletion.
    ASSERT_TRUE(sandbox.store().Save());

    EXPECT_EQ(Prefs().AuthHash(), "legacy-token");
    EXPECT_EQ(sandbox.credentials().Get("authHash"), "legacy-token");
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    // Deleted on disk too, not only in memory, by the end of the frame.
    sandbox.EndFrame();
    EXPECT_EQ(FileText().find("legacy-token"), std::string::npos);

    // The plain copy is gone by now, so the token can only come from protected storage after this.
    sandbox.Restart();
    EXPECT_EQ(Prefs().AuthHash(), "legacy-token");
}

TEST_F(MobilePrefsTest, LegacyPlainTokenIsKeptWhenProtectedStorageRefusesIt) {
    sandbox.store().SetString("authHash", "legacy-token");
    // Set before the first Prefs(), because the move is tried while the instance is being created.
    sandbox.credentials().Fail(true);
    EXPECT_EQ(Prefs().AuthHash(), "legacy-token");
    // The plain entry is dropped only after protected storage has accepted the token. Deleting it
    // earlier would lose the login on a device that refuses to store it.
    EXPECT_EQ(sandbox.store().GetString("authHash"), "legacy-token");
    // Once protected storage takes it, the plain copy goes with the same save.
    sandbox.credentials().Fail(false);
    // Any setter tries the move again, not just the one for the token.
    Prefs().SetHelpOpened(true);
    sandbox.EndFrame();
    EXPECT_EQ(sandbox.credentials().Get("authHash"), "legacy-token");
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    EXPECT_EQ(FileText().find("legacy-token"), std::string::npos);
}

TEST_F(MobilePrefsTest, TokenAlreadyInProtectedStorageWinsOverAStalePlainCopy) {
    // Both places hold a token, as may happen if a plain copy was left behind. The protected one
    // is used and is not overwritten, and the plain one is deleted.
    sandbox.credentials().Set("authHash", "new-token");
    sandbox.store().SetString("authHash", "old-token");
    EXPECT_EQ(Prefs().AuthHash(), "new-token");
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    EXPECT_EQ(sandbox.credentials().Get("authHash"), "new-token");
}

TEST_F(MobilePrefsTest, FailingProtectedStorageKeepsTheTokenInMemoryAndRetries) {
    // Created while protected storage still works, so the failure below hits the setter alone and
    // not the loading.
    Prefs();
    sandbox.credentials().Fail(true);
    Prefs().SetAuthHash("tok");
    EXPECT_EQ(Prefs().AuthHash(), "tok");
    // A token set while protected storage refuses it stays in memory and is not written to the
    // plain store as a stopgap. Until a retry succeeds it would not outlast a restart.
    EXPECT_FALSE(sandbox.store().HasKey("authHash"));
    sandbox.credentials().Fail(false);
    // The retry happens within the setter's own commit, so the token is there without waiting for
    // the end of the frame.
    Prefs().SetHelpOpened(true);
    EXPECT_EQ(sandbox.credentials().Get("authHash"), "tok");
}

// Notification record -------------------------------------------------------------

TEST(MobilePrefsLocalNotificationInfo, WritesTimeBodyIdInOrder) {
    // The member order is part of the stored form, and quotes in the body are escaped. In the
    // default record below the body is null, which differs from an empty text.
    EXPECT_EQ(Info(1700000000, "Hi \"you\"", 7).Serialize(), R"({"time":1700000000,"body":"Hi \"you\"","id":7})");
    EXPECT_EQ(Info().Serialize(), R"({"time":0,"body":null,"id":0})");
}

TEST(MobilePrefsLocalNotificationInfo, MissingOrMalformedMembersKeepTheirDefaults) {
    // The time "x5" is read leniently as 5 and a null id gives 0. The body is absent from an
    // object that was read, and it comes back as an empty text.
    const Info a = Info::Deserialize(Json::Deserialize(R"({"time":"x5","id":null})"));
    EXPECT_EQ(a.time, 5);
    EXPECT_EQ(a.body, "");
    EXPECT_EQ(a.id, 0);
    // A list is not a record at all, so nothing is read from it and the body stays without a
    // value, unlike the empty text above.
    const Info b = Info::Deserialize(Json::Deserialize("[1,2]"));
    EXPECT_EQ(b.time, 0);
    EXPECT_EQ(b.body, std::nullopt);
    EXPECT_EQ(b.id, 0);
}

#ifndef NDEBUG
// Creation is not re-entrant: a profile source that asks for the store while the
// first-run profile is being made is a programmer error, caught at once.
TEST_F(MobilePrefsTest, AskingForTheStoreDuringItsCreationIsCaught) {
    // In this style GoogleTest starts the test program again for the child process and runs this
    // test there up to the death statement, instead of only forking, which is more reliable when
    // threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so the profile source set in it and the half-made
    // instance do not reach the tests that follow. The child has to die with a message that
    // contains the text given at the end.
    EXPECT_DEATH(
        {
            HashGenerator::SetProfileSource([] {
                // Called from within the creation started below, so this asks for the instance a
                // second time before the first request has finished.
                MobilePrefs::Instance();
                return HashGenerator::Profile{};
            });
            MobilePrefs::Instance();
        },
        "being created");
}
#endif

}  // namespace
}  // namespace mz
