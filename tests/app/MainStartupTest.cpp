// What start-up checks before the game makes or saves anything, run as the real
// executable: a damaged installation and a data folder the game cannot write stop it
// with one line and a non-zero exit; a stored profile it cannot read completely is kept
// beside the preferences before anything is written over it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/AssetsOverlay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Generous enough for a sanitizer build on a busy machine; a hang meets it.
constexpr double kTimeLimitSeconds = 60;

// A data folder the test makes itself gets a loopback server (never the real one); the
// tests of an unwritable or missing folder pass `offline` false.
test::ProcessResult RunGame(const fs::path& dataDir, const test::ProcessOptions& options = {},
                            std::vector<std::string> extra = {}, bool offline = true) {
    if (offline) test::WriteOfflineDeployment(dataDir.string());
    std::vector<std::string> argv{test::GameExecutable(), "--headless",    "--frames", "3",
                                  "--data-dir",           dataDir.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return test::RunProcess(argv, options, kTimeLimitSeconds);
}

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A data folder holding the preferences of one ordinary start.
fs::path PlayedOnce(const test::TempDir& dir) {
    const fs::path data = dir / "data";
    const test::ProcessResult first = RunGame(data);
    EXPECT_TRUE(first.ExitedWith(0)) << first.err;
    return data;
}

json Stored(const fs::path& data) {
    return json::parse(test::ReadBytes(data / "preferences.json"));
}

// The stored profile text, parsed, and what every start changes taken out of it: its
// analytics session, and what a new player's start of the first tutorial game spends
// (a life, with its time, and a game played).
json ProfileApartFromSessions(const json& profileText, int* sessions = nullptr) {
    json profile = json::parse(profileText.get<std::string>(), nullptr, false);
    if (profile.is_discarded()) return profileText;  // not JSON: the text itself
    if (profile.is_object() && profile.contains("stats") && profile["stats"].is_object()) {
        if (sessions) *sessions = profile["stats"].value("sessions", 0);
        profile["stats"].erase("sessions");
        profile["stats"].erase("gamesPlayed");
    }
    if (profile.is_object()) {
        profile.erase("lives");
        profile.erase("lastLifeTime");
    }
    return profile;
}

// --- a damaged installation -------------------------------------------------------

TEST(MainStartup, DamagedInstallationStopsWithOneLineNamingTheFileAndSavesNothing) {
    const std::string levels = test::AssetsOverlay::Packaged("text/Constants_LEVELS.json");
    struct Case {
        const char* name;
        std::function<void(test::AssetsOverlay&)> damage;
        const char* file;
    };
    // clang-format off
    const Case cases[] = {
        {"power-ups replaced by the translations table", [](auto& a) { a.Replace("text/Constants_POWERUPS.json", test::AssetsOverlay::Packaged("text/Constants_TRANSLATIONS.json")); }, "text/Constants_POWERUPS.json"},
        {"power-ups replaced by a list", [](auto& a) { a.Replace("text/Constants_POWERUPS.json", "[1, 2, 3]"); }, "text/Constants_POWERUPS.json"},
        {"power-ups with a member of the wrong kind", [](auto& a) { a.Replace("text/Constants_POWERUPS.json", R"({"1": {"id": 1, "nameInternal": "bomb", "currency": 1, "cost": [120], "param": 0, "unlockLevel": 5, "tutorialId": 5}})"); }, "text/Constants_POWERUPS.json"},
        {"levels cut short", [&levels](auto& a) { a.Replace("text/Constants_LEVELS.json", levels.substr(0, levels.size() / 2)); }, "text/Constants_LEVELS.json"},
        {"levels with a trailing stray word", [&levels](auto& a) { a.Replace("text/Constants_LEVELS.json", levels + " oops"); }, "text/Constants_LEVELS.json"},
        {"level experience missing", [](auto& a) { a.Remove("text/Constants_LEVEL_XP.json"); }, "text/Constants_LEVEL_XP.json"},
        {"menu scene cut short", [](auto& a) { a.Replace("scenes/menu.json", R"({"objects": [)"); }, "scenes/menu.json"},
        {"menu scene naming a template that is not there", [](auto& a) { a.Replace("scenes/menu.json", R"({"objects": [{"name": "Bar", "template": "NoSuchBar"}]})"); }, "scenes/menu.json"},
        {"start scene cut short", [](auto& a) { a.Replace("scenes/startup.json", test::AssetsOverlay::Packaged("scenes/startup.json").substr(0, 40)); }, "scenes/startup.json"},
        {"menu sprite naming a collection that is not there", [](auto& a) { a.Replace("scenes/menu.json", R"({"objects": [{"name": "Logo", "components": [{"type": "Sprite", "collection": "nosuch", "sprite": "logo"}]}]})"); }, "sprites/nosuch.json"},
        {"atlas of the menu's sprites missing", [](auto& a) { a.Remove("sprites/ui.png"); }, "sprites/ui.png"},
        {"splash atlas cut short", [](auto& a) { a.Replace("sprites/splash.json", test::AssetsOverlay::Packaged("sprites/splash.json").substr(0, 60)); }, "sprites/splash.json"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::AssetsOverlay assets;
        c.damage(assets);
        test::TempDir dir;

        // A fresh install: no profile may be made from half a table.
        const test::ProcessResult fresh = RunGame(dir / "fresh", {.env = {assets.Env()}});
        EXPECT_TRUE(fresh.ExitedWith(1)) << fresh.err;
        EXPECT_EQ(Lines(fresh.err), 1u) << fresh.err;
        EXPECT_NE(fresh.err.find("the installation is damaged"), std::string::npos) << fresh.err;
        EXPECT_NE(fresh.err.find(c.file), std::string::npos) << fresh.err;
        EXPECT_FALSE(fs::exists(dir / "fresh" / "preferences.json"));

        // A returning player: the stored profile is left exactly as it was.
        const fs::path data = PlayedOnce(dir);
        const std::string before = test::ReadBytes(data / "preferences.json");
        const test::ProcessResult returning = RunGame(data, {.env = {assets.Env()}});
        EXPECT_TRUE(returning.ExitedWith(1)) << returning.err;
        EXPECT_EQ(test::ReadBytes(data / "preferences.json"), before);
    }
}

// What the check finds that does not stop the game is written once, as the load of the
// start scene would write it.
TEST(MainStartup, AnAtlasWithoutItsMaterialIsReportedOnceAndTheGameStarts) {
    test::AssetsOverlay assets;
    ASSERT_TRUE(assets.ReplaceInPackaged("sprites/splash.json", R"("material": "splash")", R"("material": "nosuch")"));
    test::TempDir dir;

    const test::ProcessResult run = RunGame(dir / "data", {.env = {assets.Env()}});
    EXPECT_TRUE(run.ExitedWith(0)) << run.err;
    const std::string line = "sprites/splash.json: material 'nosuch' missing";
    const std::size_t first = run.err.find(line);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(line, first + 1), std::string::npos) << run.err;
}

// --- the data folder ----------------------------------------------------------------

TEST(MainStartup, DataFolderThatCannotBeWrittenStopsWithOneLine) {
    struct Case {
        const char* name;
        std::function<fs::path(const test::TempDir&)> make;  // the --data-dir to give
        bool unprivileged;
        const char* reason;
    };
    // clang-format off
    const Case cases[] = {
        {"a file in its place", [](const auto& d) { test::WriteBytes(d / "data", "x"); return d / "data"; }, false, "is a file, not a folder"},
        {"below a file", [](const auto& d) { test::WriteBytes(d / "file", "x"); return d / "file" / "data"; }, false, "is a file, not a folder"},
        {"a folder without write permission", [](const auto& d) { fs::create_directory(d / "data"); ::chmod((d / "data").c_str(), 0555); return d / "data"; }, true, "Permission denied"},
        {"inside a folder without write permission", [](const auto& d) { fs::create_directory(d / "locked"); ::chmod((d / "locked").c_str(), 0555); return d / "locked" / "data"; }, true, "Permission denied"},
    };
    // clang-format on
    std::string closed;  // set when the permission cases cannot run here at all
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unprivileged && !test::CanRunUnprivileged()) {
            closed = test::FolderClosedToOthers();
            if (closed.empty()) ADD_FAILURE() << "cannot run the game as an unprivileged user here";
            continue;
        }
        test::TempDir dir;
        test::OpenToUnprivileged(dir.Path());
        const fs::path data = c.make(dir);
        // The game stops before it reads its deployment settings.
        const test::ProcessResult run = RunGame(data, {.env = {}, .unprivileged = c.unprivileged}, {}, false);
        EXPECT_TRUE(run.ExitedWith(1)) << run.err;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(data.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
    }
    if (!closed.empty()) GTEST_SKIP() << "the permission cases need an unprivileged user, who cannot enter " << closed;
}

TEST(MainStartup, MissingDataFolderIsMadeOwnerOnly) {
    test::TempDir dir;
    const fs::path data = dir / "a" / "b" / "data";
    // The folder must not exist beforehand: the loopback server comes with the assets.
    test::AssetsOverlay assets;
    assets.Replace("settings/deployment.json",
                   R"({"APP_URL": "http://127.0.0.1:9/", "APP_URL_DEBUG": "http://127.0.0.1:9/"})");
    const test::ProcessResult run = RunGame(data, {.env = {assets.Env()}, .unprivileged = false}, {}, false);
    EXPECT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_EQ(ModeOf(data), 0700u);
    EXPECT_EQ(ModeOf(dir / "a"), 0700u);
    EXPECT_TRUE(fs::is_regular_file(data / "preferences.json"));
}

// --- stored values that do not read completely -----------------------------------------

// Each case damages one stored value of a played profile. The game starts, says which
// key did not read, and keeps the preferences file as it was beside it (owner-only)
// before anything is written over it.
TEST(MainStartup, StoredValueThatDoesNotReadCompletelyIsKeptBesideThePreferences) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void(json&)> damage;
        bool profileKept;  // the stored profile text stays as it was (the game plays a stand-in)
    };
    const auto editProfile = [](const std::function<void(json&)>& edit) {
        return [edit](json& prefs) {
            json profile = json::parse(prefs["gameData"].get<std::string>());
            edit(profile);
            prefs["gameData"] = profile.dump();
        };
    };
    // clang-format off
    const Case cases[] = {
        {"the profile stored as an object", "gameData", [](json& p) { p["gameData"] = json::parse(p["gameData"].get<std::string>()); }, false},
        {"lives null and level a list", "gameData", editProfile([](json& g) { g["lives"] = nullptr; g["level"] = json::array({3}); }), true},
        {"coins a text without digits", "gameData", editProfile([](json& g) { g["coins"] = "lots"; }), true},
        {"settings not an object", "gameData", editProfile([](json& g) { g["settings"] = 7; }), true},
        {"the profile cut short", "gameData", [](json& p) { const std::string t = p["gameData"]; p["gameData"] = t.substr(0, t.size() / 2); }, true},
        {"the tournaments not an object", "allTournamentsData", [](json& p) { p["allTournamentsData"] = "[1, 2]"; }, true},
        {"the action history not an array", "localHistory", [](json& p) { p["localHistory"] = "{\"id\": 3}"; }, true},
        {"a history action of the wrong shape", "localHistory", [](json& p) { p["localHistory"] = R"([{"id": 3, "action": 7, "strList": 5}])"; }, true},
        {"the user id stored as a number", "userId", [](json& p) { p["userId"] = 12345; }, true},
        {"the user id a text without digits", "userId", [](json& p) { p["userId"] = "none"; }, true},
        {"a flag stored as a text", "helpOpened", [](json& p) { p["helpOpened"] = "1"; }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path data = PlayedOnce(dir);
        json prefs = Stored(data);
        c.damage(prefs);
        const std::string damaged = prefs.dump(1, '\t');
        test::WriteBytes(data / "preferences.json", damaged);
        ::chmod((data / "preferences.json").c_str(), 0644);

        const test::ProcessResult run = RunGame(data);
        EXPECT_TRUE(run.ExitedWith(0)) << run.err;
        EXPECT_NE(run.err.find(std::string("stored value '") + c.key + "' did not read completely"), std::string::npos)
            << run.err;
        std::vector<fs::path> copies = test::FilesStartingWith(data, "preferences.json.damaged-");
        EXPECT_EQ(copies.size(), 1u) << run.err;
        if (copies.size() != 1) continue;
        EXPECT_EQ(test::ReadBytes(copies[0]), damaged);
        EXPECT_EQ(ModeOf(copies[0]), 0600u);
        EXPECT_NE(run.err.find(copies[0].string()), std::string::npos) << "the warning names the copy";

        const json after = Stored(data);
        if (c.profileKept && prefs["gameData"].is_string()) {
            EXPECT_EQ(ProfileApartFromSessions(after["gameData"]), ProfileApartFromSessions(prefs["gameData"]))
                << "a profile read in part is not written over";
        }
        EXPECT_TRUE(after["gameData"].is_string());
    }
}

// The ordinary case stays quiet: a profile the game wrote itself reads completely, start
// after start, and nothing is copied.
TEST(MainStartup, AProfileTheGameWroteReadsCompletelyEveryTime) {
    test::TempDir dir;
    const fs::path data = PlayedOnce(dir);
    for (int start = 0; start < 2; ++start) {
        const test::ProcessResult run = RunGame(data);
        EXPECT_TRUE(run.ExitedWith(0)) << run.err;
        EXPECT_EQ(run.err.find("did not read completely"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(test::FilesStartingWith(data, "preferences.json.damaged-").empty());
}

TEST(MainStartup, StaleTemporaryFileOfAKilledSaveIsGoneAfterTheNextStart) {
    test::TempDir dir;
    const fs::path data = PlayedOnce(dir);
    test::WriteBytes(data / "preferences.json.tmp", "{\"gameData\": \"half");
    ::chmod((data / "preferences.json.tmp").c_str(), 0644);
    const std::string before = test::ReadBytes(data / "preferences.json");
    const test::ProcessResult run = RunGame(data);
    EXPECT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_FALSE(fs::exists(data / "preferences.json.tmp"));
    int sessionsBefore = 0, sessionsAfter = 0;
    EXPECT_EQ(ProfileApartFromSessions(Stored(data)["gameData"], &sessionsAfter),
              ProfileApartFromSessions(json::parse(before)["gameData"], &sessionsBefore))
        << "the whole file was the one read";
    EXPECT_EQ(sessionsAfter, sessionsBefore + 1) << "the start counted its session";
}

// --- identifiers ------------------------------------------------------------------

// Six installs started at once, with the same seed (the same profile and clocks for the
// old generator): every device id and every seed challenge id differs from all others.
TEST(MainStartup, FreshInstallsStartedTogetherGetDistinctIds) {
    constexpr int kInstalls = 6;
    test::TempDir dir;
    std::vector<test::ProcessResult> runs(kInstalls);
    std::vector<std::thread> threads;
    for (int i = 0; i < kInstalls; ++i) {
        threads.emplace_back([&, i] { runs[i] = RunGame(dir / ("install" + std::to_string(i)), {}, {"--seed", "7"}); });
    }
    for (std::thread& t : threads) t.join();

    std::set<std::string> ids;
    std::size_t expected = 0;
    for (int i = 0; i < kInstalls; ++i) {
        ASSERT_TRUE(runs[i].ExitedWith(0)) << runs[i].err;
        const json prefs = Stored(dir / ("install" + std::to_string(i)));
        const std::string device = prefs["deviceHash"];
        EXPECT_EQ(device.size(), 32u);
        ids.insert(device);
        ++expected;
        const json profile = json::parse(prefs["gameData"].get<std::string>());
        for (const json& challenge : profile["challenges"]) {
            ids.insert(challenge["challengeId"].get<std::string>());
            ++expected;
        }
    }
    EXPECT_GT(expected, static_cast<std::size_t>(kInstalls)) << "the profiles hold seed challenges";
    EXPECT_EQ(ids.size(), expected) << "an id repeats";
}

}  // namespace
}  // namespace mz
