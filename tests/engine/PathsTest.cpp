/*
 * Checks which directory is chosen for the program's data and how it is created. The choice goes
 * from an explicit override to XDG_DATA_HOME and then to HOME, and the tests steer it through
 * environment variables that are put back when each test ends. All paths lie in a temporary
 * directory owned by the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/Paths.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::EnvOverride;
using test::TempDir;

class PathsTest : public ::testing::Test {
protected:
    // The override is static and would leak into later tests; an empty path clears it.
    void TearDown() override { Paths::SetDataDir({}); }
    TempDir dir_;
};

TEST_F(PathsTest, AbsoluteXdgDataHomeIsUsed) {
    EnvOverride xdg("XDG_DATA_HOME", (dir_ / "xdg").string());
    EXPECT_EQ(Paths::DefaultDataDir(), dir_ / "xdg" / "marlop-zennik");
}

TEST_F(PathsTest, MissingOrRelativeXdgDataHomeFallsBackToHome) {
    EnvOverride home("HOME", dir_.Path().string());
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"relative/share"}}) {
        EnvOverride value("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Paths::DefaultDataDir(), dir_ / ".local" / "share" / "marlop-zennik") << xdg.value_or("(unset)");
    }
}

TEST_F(PathsTest, DataDirIsCreatedOnDemandForOwnerOnly) {
    EnvOverride xdg("XDG_DATA_HOME", (dir_ / "a" / "b").string());
    const auto expected = dir_ / "a" / "b" / "marlop-zennik";
    ASSERT_FALSE(std::filesystem::exists(expected));
    EXPECT_EQ(Paths::DataDir(), expected);
    struct stat info {};
    ASSERT_EQ(::stat(expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The missing parent made on the way gets the same owner-only mode as the last directory.
    ASSERT_EQ(::stat((dir_ / "a").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PathsTest, OverrideWinsUntilCleared) {
    EnvOverride xdg("XDG_DATA_HOME", (dir_ / "xdg").string());
    Paths::SetDataDir(dir_ / "profile");
    EXPECT_EQ(Paths::DataDir(), dir_ / "profile");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "profile"));
    Paths::SetDataDir({});
    EXPECT_EQ(Paths::DataDir(), dir_ / "xdg" / "marlop-zennik");
}

TEST_F(PathsTest, RelativeOverrideIsTakenFromTheWorkingDirectoryOfThatMoment) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    Paths::SetDataDir("rel-profile");
    // Going back before the read proves that the relative path was made absolute in SetDataDir,
    // not on use.
    std::filesystem::current_path(previous);
    EXPECT_EQ(Paths::DataDir(), dir_ / "rel-profile");
}

TEST_F(PathsTest, DirectoryThatCannotBeCreatedIsReportedNotThrown) {
    // A regular file in the parent's place makes creation fail even for a user who may write
    // anywhere.
    test::WriteBytes(dir_ / "plainfile", "x");
    test::LogCapture log{test::LogCapture::DebugLines::On};
    EXPECT_FALSE(Paths::EnsureDirectory(dir_ / "plainfile" / "sub"));
    EXPECT_TRUE(log.Any(LogLevel::Error));
}

}  // namespace
}  // namespace mz
