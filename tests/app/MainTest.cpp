// The game as a process: the real executable, started the way a player starts it, each
// run under a time limit (a run that hangs is killed and fails the test by time-out).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/StoredFile.h"
#include "tests/support/AssetsOverlay.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

namespace fs = std::filesystem;

// Generous enough for a sanitizer build on a busy machine; a hang meets it.
constexpr double kTimeLimitSeconds = 60;

test::ProcessResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<std::string> argv{test::GameExecutable()};
    argv.insert(argv.end(), args.begin(), args.end());
    // The start-up synchronises with the game server: never the real one from a test.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data-dir") test::WriteOfflineDeployment(args[i + 1]);
    return test::RunProcess(argv, env, kTimeLimitSeconds);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> SetAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("preferences.json.damaged-", 0) == 0) found.push_back(entry.path());
    return found;
}

// A preferences file no reader should take in whole: the game sets it aside, starts
// with a fresh profile and saves it, in a time a player would wait for.
TEST(Main, StartsOverPreferencesThatAreNotAFileItCanRead) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* warning;
    };
    // clang-format off
    const Case cases[] = {
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"larger than a stored file may be", [](const fs::path& f) { std::ofstream(f) << std::string(StoredFile::kMaxReadBytes + 1, ' '); }, "larger than"},
        {"brackets nested a million deep", [](const fs::path& f) { std::ofstream(f) << std::string(1000000, '['); }, "damaged file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir data;
        const fs::path file = data.Path() / "preferences.json";
        c.make(file);

        const test::ProcessResult run = RunGame({"--headless", "--frames", "3", "--data-dir", data.Path().string()});
        ASSERT_TRUE(run.started) << test::GameExecutable();
        EXPECT_FALSE(run.timedOut) << "the game hung at start-up";
        EXPECT_TRUE(run.ExitedWith(0)) << run.err;
        EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("set aside"), std::string::npos) << run.err;
        EXPECT_EQ(SetAside(data.Path()).size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(file)) << "a fresh profile is saved in its place";
        EXPECT_NE(ReadText(file).find("gameData"), std::string::npos);
    }
}

// The packaged assets plus scenes of a test's own: every packaged folder is linked, the
// scenes folder holds links to the packaged scenes and the added files.
class AssetsWithScenes {
public:
    AssetsWithScenes() {
        const fs::path packaged = Resources::AssetRoot();
        fs::create_directories(root() / "scenes");
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root() / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(packaged / "scenes"))
            fs::create_symlink(entry.path(), root() / "scenes" / entry.path().filename());
    }
    void AddScene(const std::string& name, const std::string& text) {
        std::ofstream(root() / "scenes" / (name + ".json")) << text;
    }
    const fs::path& root() const { return dir_.Path(); }

private:
    test::TempDir dir_;
};

TEST(Main, SceneNestedFifteenThousandDeepStopsWithAnErrorNamingFileAndNode) {
    AssetsWithScenes assets;
    std::string deep;
    for (int i = 0; i < 15000; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 15000; ++i) deep += "]}";
    assets.AddScene("deep", R"({"objects": [)" + deep + "]}");
    test::TempDir data;

    const test::ProcessResult run =
        RunGame({"--headless", "--frames", "1", "--scene", "deep", "--data-dir", data.Path().string()},
                {"MZ_ASSETS=" + assets.root().string()});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0) << "the process crashed";
    EXPECT_TRUE(run.ExitedWith(1)) << run.err.substr(0, 300);
    EXPECT_NE(run.err.find("scenes/deep.json: node 'N/N/N/"), std::string::npos) << run.err.substr(0, 300);
    EXPECT_NE(run.err.find("nodes nest deeper than 256 levels"), std::string::npos) << run.err.substr(0, 300);
    EXPECT_NE(run.err.find("the installation is damaged"), std::string::npos) << run.err.substr(0, 300);
}

// The lines of `text` that contain `part`.
int LinesWith(const std::string& text, const std::string& part) {
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (std::string_view(text).substr(start, end - start).find(part) != std::string_view::npos) ++count;
        start = end + 1;
    }
    return count;
}

// In a window, without a usable sound device: the game plays on silent and says so in one
// line, with none of the audio library's own error lines.
TEST(Main, WithoutSoundSaysInOneLineThatSoundIsOff) {
    struct Case {
        const char* name;
        std::vector<std::string> env;
    };
    // clang-format off
    const Case cases[] = {
        {"a sound card that is not there", {"SDL_AUDIODRIVER=alsa", "ALSA_CARD=99"}},
        {"no audio configuration at all", {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/dev/null"}},
        {"no audio system", {"SDL_AUDIODRIVER=none-such"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir data;
        std::vector<std::string> env = c.env;
        env.push_back("SDL_VIDEODRIVER=dummy");  // a window on SDL's off-screen driver
        const test::ProcessResult run = RunGame({"--frames", "2", "--data-dir", data.Path().string()}, env);
        EXPECT_TRUE(run.ExitedWith(0)) << run.err;
        EXPECT_EQ(LinesWith(run.err, "sound is off"), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, "ALSA lib"), 0) << run.err;
    }
}

// A window run opens its window while the installation is checked. What the player reads
// is what a check made before the window would say: a damaged installation stops with its
// one line and saves nothing; else the check's lines come first, then the window's.
TEST(Main, AWindowRunSaysWhatTheCheckFoundBeforeWhatTheWindowSays) {
    const std::string rendererLine = "no accelerated renderer";
    // A scene and a table (read on a worker of its own while the window opens).
    for (const char* damaged : {"scenes/menu.json", "text/Constants_LEVELS.json"}) {
        SCOPED_TRACE(std::string("a damaged installation: ") + damaged);
        test::AssetsOverlay assets;
        assets.Replace(damaged, R"({"objects": [)");
        test::TempDir data;
        const test::ProcessResult run = RunGame({"--frames", "2", "--data-dir", data.Path().string()},
                                                {assets.Env(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        EXPECT_TRUE(run.ExitedWith(1)) << run.err;
        EXPECT_EQ(LinesWith(run.err, ""), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, "the installation is damaged"), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, damaged), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, rendererLine), 0) << run.err;
        EXPECT_FALSE(fs::exists(data.Path() / "preferences.json"));
    }
    {
        SCOPED_TRACE("an atlas without its material");
        test::AssetsOverlay assets;
        ASSERT_TRUE(
            assets.ReplaceInPackaged("sprites/splash.json", R"("material": "splash")", R"("material": "nosuch")"));
        test::TempDir data;
        const test::ProcessResult run = RunGame({"--frames", "2", "--data-dir", data.Path().string()},
                                                {assets.Env(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        EXPECT_TRUE(run.ExitedWith(0)) << run.err;
        const std::string checkLine = "sprites/splash.json: material 'nosuch' missing";
        EXPECT_EQ(LinesWith(run.err, checkLine), 1) << run.err;
        ASSERT_EQ(LinesWith(run.err, rendererLine), 1) << run.err;
        EXPECT_LT(run.err.find(checkLine), run.err.find(rendererLine)) << run.err;
    }
}

// The desktop-bus libraries serve no frame of a start without a session bus: the keyring
// store finds none to look on, and the come-back notifications the quit plans are sent at a
// poll, which never follows a quit. So a start to its quit loads neither GIO nor libsecret
// (the loader's own trace says what it loaded; GLib itself comes with the fonts' shaper).
TEST(Main, AStartWithoutASessionBusLoadsNoDesktopBusLibrary) {
    test::TempDir data;
    const test::ProcessResult run = RunGame({"--headless", "--frames", "3", "--data-dir", data.Path().string()},
                                            {"LD_DEBUG=files", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"});
    ASSERT_TRUE(run.ExitedWith(0)) << run.err;
    ASSERT_GT(LinesWith(run.err, "file=libSDL2-2.0.so.0"), 0) << "no loader trace:\n" << run.err;
    for (const char* library : {"libgio-2.0.so", "libsecret-1.so"}) {
        EXPECT_EQ(LinesWith(run.err, std::string("file=") + library), 0) << library;
    }
}

// --window opens one game window with sample data; an unknown name is a usage error that
// lists the names, before anything starts.
TEST(Main, WindowOptionShowsTheNamedWindowOrListsTheNames) {
    test::TempDir data;
    const test::ProcessResult bad = RunGame({"--headless", "--window", "Nope", "--data-dir", data.Path().string()});
    EXPECT_TRUE(bad.ExitedWith(2)) << bad.err;
    EXPECT_EQ(LinesWith(bad.err, "no window \"Nope\""), 1) << bad.err;
    EXPECT_EQ(LinesWith(bad.err, "LevelUp"), 1) << bad.err;

    const fs::path shot = data.Path() / "levelup.png";
    const test::ProcessResult run = RunGame({"--headless", "--window", "LevelUp", "--frames", "200", "--screenshot",
                                             shot.string(), "--data-dir", data.Path().string()});
    EXPECT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_EQ(LinesWith(run.err, "no developer window"), 0) << run.err;
    EXPECT_GT(fs::file_size(shot), 10000u);
}

TEST(Main, AStartSceneOrLevelThatIsNotThereIsAUsageErrorNamingWhatThereIs) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
        const char* names;
    };
    const Case cases[] = {
        {{"--scene", "mneu"}, "no scene \"mneu\" to start", "menu, normal, startup"},
        {{"--level", "99"}, "no level 99 for --level", "20001 to 20021"},
        {{"--level", "20022"}, "no level 20022 for --level", "20001 to 20021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        test::TempDir data;
        std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", data.Path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::ProcessResult run = RunGame(args);
        EXPECT_TRUE(run.ExitedWith(2)) << run.err;
        EXPECT_EQ(LinesWith(run.err, c.said), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, c.names), 1) << run.err;
        EXPECT_EQ(LinesWith(run.err, "damaged"), 0) << run.err;
    }
}

}  // namespace
}  // namespace mz
