// The installed game: `cmake --install` lays the program out in bin/ and its assets in
// share/marlop-zennik/assets/ beside it, and the program started from there, with no
// MZ_ASSETS to point it anywhere, finds them and plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

namespace fs = std::filesystem;

// Generous enough for a sanitizer build on a busy machine; a hang meets it.
constexpr double kTimeLimitSeconds = 120;

int LinesWith(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(InstalledGame, StartsFromATemporaryPrefixWithTheAssetsBesideBin) {
    test::TempDir dir;
    const fs::path prefix = dir / "usr";
    const test::ProcessResult install =
        test::RunProcess({MZ_CMAKE_COMMAND, "--install", MZ_BUILD_DIR, "--prefix", prefix.string()},
                         std::vector<std::string>{}, kTimeLimitSeconds);
    ASSERT_TRUE(install.ExitedWith(0)) << install.out << install.err;
    const fs::path game = prefix / "bin" / "marlop-zennik";
    ASSERT_TRUE(fs::is_regular_file(game));
    EXPECT_FALSE(fs::exists(prefix / "share" / "marlop-zennik" / "assets" / "CMakeFiles")) << "no build files";
    for (const char* asset : {"scenes/startup.json", "scenes/menu.json", "sprites/ui.json"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "marlop-zennik" / "assets" / asset)) << asset;

    const fs::path data = dir / "data";
    test::WriteOfflineDeployment(data.string());
    const fs::path shot = dir / "shot.png";
    const test::ProcessResult run = test::RunProcess(
        {game.string(), "--headless", "--frames", "30", "--data-dir", data.string(), "--screenshot", shot.string()},
        {"MZ_ASSETS"}, kTimeLimitSeconds);
    EXPECT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_EQ(LinesWith(run.err, "no assets folder"), 0) << run.err;
    EXPECT_EQ(LinesWith(run.err, "damaged"), 0) << run.err;
    EXPECT_EQ(LinesWith(run.err + run.out, "(720 x 1280)"), 1) << run.out << run.err;
    ASSERT_TRUE(fs::is_regular_file(shot));
    EXPECT_GT(fs::file_size(shot), 10000u) << "the first frames draw the start screen";
}

}  // namespace
}  // namespace mz
