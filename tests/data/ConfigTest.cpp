#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/BuildInfo.h"
#include "data/Config.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

namespace fs = std::filesystem;
using Settings = Config::Settings;

const std::string kPackaged = R"({
  "APP_URL": "https://release.example/api/",
  "APP_URL_DEBUG": "https://dev.example/api/",
  "FACEBOOK_IMAGE_HOST": "pictures.example",
  "PACKAGE_NAME": "com.example.game",
  "GCM_SENDER_ID": "123456789012",
  "FB_CANVAS_URL": "https://canvas.example/game/",
  "FB_CANVAS_NAME": "examplegame",
  "CDN_URL": "https://cdn.example/",
  "STORE_URL_GOOGLE": "https://store-g.example/details?id=",
  "STORE_URL_AMAZON": "https://store-a.example/dl?p=",
  "GOOGLE_PLAY_SERVICES_CLIENT_ID": "client-id",
  "ITUNES_APP_ID": "987654321",
  "CROSS_PROMOTION_APP_KEY": "abc0123456789abcdef0123456789abcdef",
  "INSTALL_ATTRIBUTION_DEV_KEY": "A1b2C3d4E5f6G7h8I9j0K1"
})";

// {"key": value} with the value escaped as JSON text.
std::string JsonObject(const std::string& key, const std::string& value) {
    return nlohmann::json{{key, value}}.dump();
}

Settings ReadRelease(const std::optional<std::string>& packaged, const std::optional<std::string>& overrides = {}) {
    return Config::Read(packaged, overrides, /*isDebug=*/false);
}

TEST(Config, BuildTypeChoosesTheServer) {
    test::LogCapture log;
    EXPECT_EQ(Config::Read(kPackaged, std::nullopt, false).APP_URL, "https://release.example/api/");
    EXPECT_EQ(Config::Read(kPackaged, std::nullopt, true).APP_URL, "https://dev.example/api/");
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

// Each setting reaches its own field and no other one.
struct TextField {
    const char* key;
    std::string Settings::*field;
};

std::ostream& operator<<(std::ostream& out, const TextField& f) {
    return out << f.key;
}

class ConfigTextField : public testing::TestWithParam<TextField> {};

TEST_P(ConfigTextField, KeyFillsItsFieldOnly) {
    test::LogCapture log;
    const TextField& param = GetParam();
    const std::string text = std::string("{\"") + param.key + "\": \"value-of-" + param.key + "\"}";
    const Settings settings = ReadRelease(text);
    const std::vector<TextField> all = {
        {"PACKAGE_NAME", &Settings::PACKAGE_NAME},
        {"GCM_SENDER_ID", &Settings::GCM_SENDER_ID},
        {"FB_CANVAS_URL", &Settings::FB_CANVAS_URL},
        {"FB_CANVAS_NAME", &Settings::FB_CANVAS_NAME},
        {"CDN_URL", &Settings::CDN_URL},
        {"GOOGLE_PLAY_SERVICES_CLIENT_ID", &Settings::GOOGLE_PLAY_SERVICES_CLIENT_ID},
        {"ITUNES_APP_ID", &Settings::ITUNES_APP_ID},
        {"CROSS_PROMOTION_APP_KEY", &Settings::CROSS_PROMOTION_APP_KEY},
        {"INSTALL_ATTRIBUTION_DEV_KEY", &Settings::INSTALL_ATTRIBUTION_DEV_KEY},
    };
    for (const TextField& other : all) {
        const std::string expected = other.field == param.field ? std::string("value-of-") + param.key : "";
        EXPECT_EQ(settings.*other.field, expected) << other.key;
    }
    EXPECT_EQ(settings.APP_URL, "");
    EXPECT_EQ(settings.FACEBOOK_IMAGE_URL, "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ConfigTextField,
    testing::Values(TextField{"PACKAGE_NAME", &Settings::PACKAGE_NAME},
                    TextField{"GCM_SENDER_ID", &Settings::GCM_SENDER_ID},
                    TextField{"FB_CANVAS_NAME", &Settings::FB_CANVAS_NAME},
                    TextField{"GOOGLE_PLAY_SERVICES_CLIENT_ID", &Settings::GOOGLE_PLAY_SERVICES_CLIENT_ID},
                    TextField{"ITUNES_APP_ID", &Settings::ITUNES_APP_ID},
                    TextField{"CROSS_PROMOTION_APP_KEY", &Settings::CROSS_PROMOTION_APP_KEY},
                    TextField{"INSTALL_ATTRIBUTION_DEV_KEY", &Settings::INSTALL_ATTRIBUTION_DEV_KEY}),
    [](const testing::TestParamInfo<TextField>& info) { return std::string(info.param.key); });

TEST(Config, MissingPackagedFileLeavesEverySettingEmptyAndWarns) {
    test::LogCapture log;
    const Settings settings = ReadRelease(std::nullopt);
    EXPECT_EQ(settings.APP_URL, "");
    EXPECT_EQ(settings.FACEBOOK_IMAGE_URL, "");
    EXPECT_EQ(settings.PACKAGE_NAME, "");
    EXPECT_EQ(settings.CROSS_PROMOTION_APP_KEY, "");
    EXPECT_TRUE(log.Mentions("missing")) << "no warning for the missing settings file";
}

class ConfigDamagedFile : public testing::TestWithParam<std::string> {};

TEST_P(ConfigDamagedFile, PackagedTextIsIgnoredWithAWarning) {
    test::LogCapture log;
    const Settings settings = ReadRelease(GetParam());
    EXPECT_EQ(settings.APP_URL, "");
    EXPECT_EQ(settings.PACKAGE_NAME, "");
    EXPECT_TRUE(log.Mentions("not a JSON object"));
}

TEST_P(ConfigDamagedFile, OverrideTextIsIgnoredAndPackagedValuesStand) {
    test::LogCapture log;
    const Settings settings = ReadRelease(kPackaged, GetParam());
    EXPECT_EQ(settings.APP_URL, "https://release.example/api/");
    EXPECT_EQ(settings.PACKAGE_NAME, "com.example.game");
    EXPECT_TRUE(log.Mentions("override"));
}

INSTANTIATE_TEST_SUITE_P(Texts, ConfigDamagedFile,
                         testing::Values("", "{", R"({"APP_URL": })", R"({"PACKAGE_NAME": "x",})", "[1, 2]",
                                         R"("just text")", "null", "42", std::string("{\"PACKAGE_NAME\": \"\xff\"}")));

TEST(Config, OverrideReplacesOnlyTheSettingsItNames) {
    test::LogCapture log;
    const Settings settings =
        ReadRelease(kPackaged, R"({"APP_URL": "https://other.example/", "CROSS_PROMOTION_APP_KEY": "xyz0123"})");
    EXPECT_EQ(settings.APP_URL, "https://other.example/");
    EXPECT_EQ(settings.CROSS_PROMOTION_APP_KEY, "xyz0123");
    EXPECT_EQ(settings.PACKAGE_NAME, "com.example.game");
    EXPECT_EQ(settings.GCM_SENDER_ID, "123456789012");
    EXPECT_EQ(settings.FACEBOOK_IMAGE_URL, "https://pictures.example/%s/picture?type=square");
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST(Config, OverrideOfTheReleaseServerLeavesTheDebugServer) {
    test::LogCapture log;
    const std::string overrides = R"({"APP_URL": "https://other.example/"})";
    EXPECT_EQ(Config::Read(kPackaged, overrides, true).APP_URL, "https://dev.example/api/");
}

TEST(Config, OverrideMayClearASetting) {
    test::LogCapture log;
    const Settings settings = ReadRelease(kPackaged, R"({"GCM_SENDER_ID": ""})");
    EXPECT_EQ(settings.GCM_SENDER_ID, "");
}

struct UrlCase {
    std::string given;
    std::optional<std::string> accepted;  // nullopt: refused
};

std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    return out << '"' << c.given << '"';
}

class ConfigServerUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ConfigServerUrl, IsNormalisedOrRefused) {
    test::LogCapture log;
    const std::string overrides = JsonObject("APP_URL", GetParam().given);
    const Settings settings = ReadRelease(kPackaged, overrides);
    if (GetParam().accepted) {
        EXPECT_EQ(settings.APP_URL, *GetParam().accepted);
    } else {
        EXPECT_EQ(settings.APP_URL, "https://release.example/api/") << "a refused URL must keep the earlier value";
        EXPECT_TRUE(log.Mentions("APP_URL"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, ConfigServerUrl,
    testing::Values(
        UrlCase{"https://a.example/x/", "https://a.example/x/"},
        // Endpoint names are appended directly, so the final "/" is added.
        UrlCase{"https://a.example/x", "https://a.example/x/"}, UrlCase{"https://a.example", "https://a.example/"},
        UrlCase{"HTTPS://a.example/", "HTTPS://a.example/"},
        UrlCase{"https://127.0.0.1:8443/game/", "https://127.0.0.1:8443/game/"}, UrlCase{"", ""},
        // The auth token travels to this address: no plain http, but to this
        // machine (the test server), and no credentials in the address.
        UrlCase{"http://a.example/", std::nullopt}, UrlCase{"ftp://a.example/", std::nullopt},
        UrlCase{"http://127.0.0.1:8765/", "http://127.0.0.1:8765/"},
        UrlCase{"http://127.3.4.5/game", "http://127.3.4.5/game/"},
        UrlCase{"http://localhost:8765", "http://localhost:8765/"}, UrlCase{"http://[::1]:8765/", "http://[::1]:8765/"},
        UrlCase{"http://127.0.0.1.example.com/", std::nullopt}, UrlCase{"http://localhost.example.com/", std::nullopt},
        UrlCase{"http://10.0.0.1/", std::nullopt}, UrlCase{"http://128.0.0.1/", std::nullopt},
        UrlCase{"https://user:pass@a.example/", std::nullopt}, UrlCase{"https://user@a.example/", std::nullopt},
        UrlCase{"http://user:pass@127.0.0.1/", std::nullopt}, UrlCase{"https://a.example@evil.example/", std::nullopt},
        UrlCase{"a.example/", std::nullopt}, UrlCase{"https://", std::nullopt}, UrlCase{"https:///path/", std::nullopt},
        UrlCase{"https://a.example/?k=1", std::nullopt}, UrlCase{"https://a.example/#top", std::nullopt},
        UrlCase{"https://a.ex ample/", std::nullopt}, UrlCase{"https://a.example/\r\nX-Header: 1", std::nullopt}));

struct AddressCase {
    std::string key;
    std::string given;
    bool accepted;
};

std::ostream& operator<<(std::ostream& out, const AddressCase& c) {
    return out << c.key << " \"" << c.given << '"';
}

class ConfigOtherAddress : public testing::TestWithParam<AddressCase> {};

// Download and page addresses follow the server's rule: https, http only to this
// machine, never credentials.
TEST_P(ConfigOtherAddress, FollowsTheOneAddressRule) {
    test::LogCapture log;
    const AddressCase& c = GetParam();
    const Settings settings = ReadRelease(kPackaged, JsonObject(c.key, c.given));
    const std::map<std::string, std::pair<const std::string*, std::string>> fields = {
        {"CDN_URL", {&settings.CDN_URL, "https://cdn.example/"}},
        {"FB_CANVAS_URL", {&settings.FB_CANVAS_URL, "https://canvas.example/game/"}},
        {"STORE_URL_GOOGLE", {&settings.STORE_URL_GOOGLE, "https://store-g.example/details?id="}},
        {"STORE_URL_AMAZON", {&settings.STORE_URL_AMAZON, "https://store-a.example/dl?p="}},
    };
    ASSERT_EQ(fields.count(c.key), 1u) << c.key;
    const std::string& read = *fields.at(c.key).first;
    const std::string& before = fields.at(c.key).second;
    if (c.accepted) {
        EXPECT_EQ(read, c.given);
        EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    } else {
        EXPECT_EQ(read, before) << "a refused address must keep the earlier value";
        EXPECT_TRUE(log.Mentions(c.key));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Addresses, ConfigOtherAddress,
    testing::Values(AddressCase{"CDN_URL", "https://cdn2.example/assets/", true},
                    AddressCase{"CDN_URL", "https://cdn2.example/assets/?v=3", true},
                    AddressCase{"CDN_URL", "", true},
                    AddressCase{"CDN_URL", "http://127.0.0.1:8080/", true},
                    AddressCase{"CDN_URL", "http://cdn2.example/", false},
                    AddressCase{"CDN_URL", "https://user:pass@cdn2.example/", false},
                    AddressCase{"CDN_URL", "cdn2.example/", false},
                    AddressCase{"CDN_URL", "https://cdn2.example/\r\nX: 1", false},
                    AddressCase{"FB_CANVAS_URL", "https://apps2.example/game/", true},
                    AddressCase{"FB_CANVAS_URL", "http://apps2.example/game/", false},
                    AddressCase{"FB_CANVAS_URL", "https://me:secret@apps2.example/", false},
                    AddressCase{"STORE_URL_GOOGLE", "https://play2.example/store/apps/details?id=", true},
                    AddressCase{"STORE_URL_GOOGLE", "http://play2.example/store/apps/details?id=", false},
                    AddressCase{"STORE_URL_AMAZON", "https://apps2.example/gp/mas/dl/android?p=", true},
                    AddressCase{"STORE_URL_AMAZON", "http://apps2.example/gp/mas/dl/android?p=", false},
                    AddressCase{"STORE_URL_AMAZON", "https://me@apps2.example/dl?p=", false}));
// clang-format on

struct HostCase {
    std::string given;
    std::optional<std::string> url;  // nullopt: refused
};

std::ostream& operator<<(std::ostream& out, const HostCase& c) {
    return out << '"' << c.given << '"';
}

class ConfigPictureHost : public testing::TestWithParam<HostCase> {};

TEST_P(ConfigPictureHost, BuildsTheTemplateOrIsRefused) {
    test::LogCapture log;
    const Settings settings = ReadRelease(kPackaged, JsonObject("FACEBOOK_IMAGE_HOST", GetParam().given));
    if (GetParam().url) {
        EXPECT_EQ(settings.FACEBOOK_IMAGE_URL, *GetParam().url);
    } else {
        EXPECT_EQ(settings.FACEBOOK_IMAGE_URL, "https://pictures.example/%s/picture?type=square");
        EXPECT_TRUE(log.Mentions("FACEBOOK_IMAGE_HOST"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ConfigPictureHost,
    testing::Values(HostCase{"graph.example.com", "https://graph.example.com/%s/picture?type=square"},
                    HostCase{"localhost:8443", "https://localhost:8443/%s/picture?type=square"}, HostCase{"", ""},
                    HostCase{"https://graph.example.com", std::nullopt},
                    HostCase{"graph.example.com/extra", std::nullopt},
                    // A "%" would add a conversion to the format text.
                    HostCase{"graph%s.example.com", std::nullopt}, HostCase{"graph.example.com?x=1", std::nullopt},
                    HostCase{".example.com", std::nullopt}));

struct ValueCase {
    std::string json;                 // the JSON value of GCM_SENDER_ID
    std::optional<std::string> read;  // nullopt: refused
};

std::ostream& operator<<(std::ostream& out, const ValueCase& c) {
    return out << c.json;
}

class ConfigValueKind : public testing::TestWithParam<ValueCase> {};

TEST_P(ConfigValueKind, IdIsReadFromTextOrWholeNumberOnly) {
    test::LogCapture log;
    const Settings settings = ReadRelease(kPackaged, "{\"GCM_SENDER_ID\": " + GetParam().json + "}");
    if (GetParam().read) {
        EXPECT_EQ(settings.GCM_SENDER_ID, *GetParam().read);
        EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
    } else {
        EXPECT_EQ(settings.GCM_SENDER_ID, "123456789012");
        EXPECT_TRUE(log.Mentions("GCM_SENDER_ID"));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ConfigValueKind,
                         testing::Values(ValueCase{R"("555")", "555"}, ValueCase{"555000111222", "555000111222"},
                                         ValueCase{"0", "0"}, ValueCase{"-5", std::nullopt},
                                         ValueCase{"1.5", std::nullopt}, ValueCase{"true", std::nullopt},
                                         ValueCase{"null", std::nullopt}, ValueCase{"[\"1\"]", std::nullopt},
                                         ValueCase{"{}", std::nullopt}, ValueCase{R"("12\n34")", std::nullopt}));

TEST(Config, UnknownSettingIsWarnedAndTheOthersStillApply) {
    test::LogCapture log;
    const Settings settings = ReadRelease(R"({"PACKAGE_NAMES": "typo", "PACKAGE_NAME": "com.example.ok"})");
    EXPECT_EQ(settings.PACKAGE_NAME, "com.example.ok");
    EXPECT_TRUE(log.Mentions("PACKAGE_NAMES"));
}

TEST(Config, WarningsNeverCarryTheRefusedValues) {
    test::LogCapture log;
    ReadRelease(kPackaged, R"({
        "CROSS_PROMOTION_APP_KEY": "secret\u0001key",
        "APP_URL": "http://secret-host/",
        "INSTALL_ATTRIBUTION_DEV_KEY": ["secret-list"],
        "secret\nname": 1
    })");
    ASSERT_GE(log.Problems().size(), 4u);
    for (const std::string& line : log.Problems()) {
        EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret\u0001"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a file's text broke the log line: " << line;
    }
}

TEST(Config, MissingServerForTheBuildIsWarned) {
    test::LogCapture log;
    const Settings settings = Config::Read(R"({"APP_URL": "https://release.example/"})", std::nullopt, true);
    EXPECT_EQ(settings.APP_URL, "");
    EXPECT_TRUE(log.Mentions("APP_URL_DEBUG"));
}

// The file that ships with the game must load cleanly in both kinds of build.
TEST(Config, PackagedSettingsFileLoadsWithoutWarnings) {
    const std::optional<std::string> packaged = Resources::ReadFile(Config::SETTINGS_ASSET);
    ASSERT_TRUE(packaged.has_value()) << "no " << Config::SETTINGS_ASSET << " under " << Resources::AssetRoot();
    for (const bool debug : {false, true}) {
        test::LogCapture log;
        const Settings settings = Config::Read(packaged, std::nullopt, debug);
        EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
        EXPECT_EQ(settings.APP_URL.rfind("https://", 0), 0u) << settings.APP_URL;
        EXPECT_EQ(settings.APP_URL.back(), '/');
        EXPECT_FALSE(settings.PACKAGE_NAME.empty());
        for (const std::string* store : {&settings.STORE_URL_GOOGLE, &settings.STORE_URL_AMAZON})
            EXPECT_EQ(store->rfind("https://", 0), 0u) << *store;
        EXPECT_NE(settings.FACEBOOK_IMAGE_URL.find("/%s/picture?type=square"), std::string::npos);
    }
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The accessors read the packaged file and the data directory's override once; later
// changes to the files do not reach them. Runs in a fresh process so that nothing
// else in this binary has touched Config first.
TEST(ConfigDeathTest, AccessorsReadTheFilesOnceAtFirstUse) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        char pattern[] = "/tmp/mz-config-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr) std::exit(2);
        const fs::path root(made);
        WriteFile(root / "assets" / std::string(Config::SETTINGS_ASSET), kPackaged);
        WriteFile(root / "data" / std::string(Config::OVERRIDE_FILE), R"({"PACKAGE_NAME": "com.example.override"})");
        Resources::SetAssetRoot(root / "assets");
        Paths::SetDataDir(root / "data");

        const std::string expectedUrl =
            BuildInfo::IS_DEBUG ? "https://dev.example/api/" : "https://release.example/api/";
        bool ok = Config::PACKAGE_NAME() == "com.example.override" && Config::APP_URL() == expectedUrl &&
                  Config::ITUNES_APP_ID() == "987654321" &&
                  Config::FACEBOOK_IMAGE_URL() == "https://pictures.example/%s/picture?type=square";

        WriteFile(root / "data" / std::string(Config::OVERRIDE_FILE), R"({"PACKAGE_NAME": "com.example.later"})");
        ok = ok && Config::PACKAGE_NAME() == "com.example.override";
        fs::remove_all(root);
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace mz
