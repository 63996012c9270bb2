/*
 * Exercises Resources against real files: resolving names, reading bytes, looking up text and
 * choosing the asset root. SetUp fills a temporary folder and makes its assets subfolder the
 * shared root, and TearDown clears that root again. A refused or missing name gives nullopt from
 * Resolve and ReadFile but an empty string from LoadText. The last two tests clear the explicit
 * root themselves to reach the choices below it: first MZ_ASSETS, then the folder near the
 * executable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/Resources.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::EnvOverride;
using test::LogCapture;
using test::TempDir;
using test::WriteBytes;

// An asset root with a few files, and a secret beside (not inside) it.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Root() / "text");
        std::filesystem::create_directories(Root() / "scenes" / "deep");
        WriteBytes(Root() / "text" / "Constants_LEVELS.json", "[{\"id\":1}]");
        WriteBytes(Root() / "text" / "Both.json", "json wins");
        WriteBytes(Root() / "text" / "Both.txt", "txt loses");
        // The mixed line endings reveal any newline conversion during a read.
        WriteBytes(Root() / "text" / "Facts.txt", "line one\r\nline two\n");
        // The length is passed because the literal holds a zero byte; without it the string would
        // end after "a".
        WriteBytes(Root() / "scenes" / "deep" / "board.bin", std::string("a\0b\xFF", 4));
        // This file has to exist, so that refusing "../outside.txt" is down to the name and not to
        // a missing target.
        WriteBytes(dir_ / "outside.txt", "not an asset");
        Resources::SetAssetRoot(Root());
    }
    // An empty path removes the explicit root. Without this the next user of Resources would still
    // look in this test's folder.
    void TearDown() override { Resources::SetAssetRoot({}); }

    std::filesystem::path Root() const { return dir_ / "assets"; }

    TempDir dir_;
};

TEST_F(ResourcesTest, ResolveFindsExistingAssetsBelowTheRoot) {
    EXPECT_EQ(Resources::Resolve("scenes/deep/board.bin"), Root() / "scenes" / "deep" / "board.bin");
    // A folder resolves like a file does, though ReadFile gives nothing for it.
    EXPECT_EQ(Resources::Resolve("scenes"), Root() / "scenes");
    EXPECT_EQ(Resources::Resolve("scenes/missing.bin"), std::nullopt);
}

class ResourcesUnsafeNameTest : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResourcesUnsafeNameTest, IsRefusedEvenWhenTheTargetExists) {
    LogCapture log{LogCapture::DebugLines::On};
    EXPECT_EQ(Resources::Resolve(GetParam()), std::nullopt);
    EXPECT_EQ(Resources::ReadFile(GetParam()), std::nullopt);
}

// "text/../text/Facts.txt" ends up inside the root and is still refused: a ".." part is rejected
// wherever the whole path leads.
INSTANTIATE_TEST_SUITE_P(Names, ResourcesUnsafeNameTest,
                         ::testing::Values("", "..", "../outside.txt", "text/../../outside.txt",
                                           "text/../text/Facts.txt", "text/..", "/etc/hostname"));

// Only a part that is exactly ".." leaves the folder; dots elsewhere in a name are letters.
TEST_F(ResourcesTest, NamesWithDotsThatStayBelowTheRootAreRead) {
    WriteBytes(Root() / "text" / "..dots..json", "dots");
    WriteBytes(Root() / "text" / "x..", "tail");
    EXPECT_EQ(Resources::ReadFile("text/..dots..json"), "dots");
    EXPECT_EQ(Resources::ReadFile("text/x.."), "tail");
    // "." parts and doubled slashes are accepted, unlike "..".
    EXPECT_EQ(Resources::ReadFile("text/./Facts.txt"), "line one\r\nline two\n");
    EXPECT_EQ(Resources::ReadFile("text//Facts.txt"), "line one\r\nline two\n");
}

TEST_F(ResourcesTest, ARootEndingInASlashNamesTheSameFiles) {
    Resources::SetAssetRoot(Root().string() + "/");
    EXPECT_EQ(Resources::ReadFile("text/Facts.txt"), "line one\r\nline two\n");
    // Compared as strings, because path equality goes element by element and would not notice a
    // doubled slash after the root.
    EXPECT_EQ(Resources::Resolve("scenes/deep/board.bin")->string(),
              (Root() / "scenes" / "deep" / "board.bin").string());
}

TEST_F(ResourcesTest, AbsolutePathToAnExistingAssetIsRefused) {
    // The target lies inside the root, so it is the absolute form itself that is refused.
    const std::string absolute = (Root() / "text" / "Facts.txt").string();
    LogCapture log{LogCapture::DebugLines::On};
    EXPECT_EQ(Resources::Resolve(absolute), std::nullopt);
}

TEST_F(ResourcesTest, ReadFileReturnsTheExactBytes) {
    EXPECT_EQ(Resources::ReadFile("scenes/deep/board.bin"), std::string("a\0b\xFF", 4));
    EXPECT_EQ(Resources::ReadFile("text/Facts.txt"), "line one\r\nline two\n");
    std::string large;
    // The running numbers make the content differ all along its length, so a lost, repeated or
    // swapped chunk shows up in the comparison.
    for (int i = 0; large.size() < 300000; ++i) large += std::to_string(i) + ',';
    WriteBytes(Root() / "scenes" / "large.json", large);
    EXPECT_EQ(Resources::ReadFile("scenes/large.json"), large);
    WriteBytes(Root() / "scenes" / "empty.json", "");
    // An empty file gives an empty string, which callers can tell apart from the nullopt of a
    // missing one.
    EXPECT_EQ(Resources::ReadFile("scenes/empty.json"), "");
}

TEST_F(ResourcesTest, ReadFileOfAFileWhoseSizeReadsZeroGivesAllItsBytes) {
    // The system's own files say 0 bytes and then give their text: the read goes on to the end.
    std::filesystem::create_symlink("/proc/self/smaps", Root() / "text" / "Maps.txt");
    const std::optional<std::string> text = Resources::ReadFile("text/Maps.txt");
    ASSERT_TRUE(text);
    EXPECT_GT(text->size(), 4096u) << "more than one chunk after the first read";
    EXPECT_NE(text->find("Size:"), std::string::npos);
}

TEST_F(ResourcesTest, ReadFileOfAMissingFileADirectoryOrAPipeGivesNothing) {
    EXPECT_EQ(Resources::ReadFile("text/Nope.json"), std::nullopt);
    EXPECT_EQ(Resources::ReadFile("scenes"), std::nullopt);
    // A pipe is passed over at once, not waited on for a writer.
    ASSERT_EQ(::mkfifo((Root() / "text" / "Pipe.json").c_str(), 0600), 0);
    EXPECT_EQ(Resources::ReadFile("text/Pipe.json"), std::nullopt);
}

TEST_F(ResourcesTest, LoadTextReadsJsonFirstThenTxt) {
    EXPECT_EQ(Resources::LoadText("Constants_LEVELS"), "[{\"id\":1}]");
    EXPECT_EQ(Resources::LoadText("Both"), "json wins");
    EXPECT_EQ(Resources::LoadText("Facts"), "line one\r\nline two\n");
}

TEST_F(ResourcesTest, LoadTextOfAMissingNameIsEmptyWithADebugLine) {
    LogCapture log{LogCapture::DebugLines::On};
    EXPECT_EQ(Resources::LoadText("Constants_NOTHING"), "");
    // LoadText returns "" for a missing name and for an empty file alike, so the debug line is
    // what tells a maintainer that nothing was found.
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Constants_NOTHING"));
}

TEST_F(ResourcesTest, LoadTextTakesANameNotAPath) {
    // Placed directly in the root so that "../sneaky", taken from the text folder, would reach a
    // real file. The empty result then comes from the refusal.
    WriteBytes(Root() / "sneaky.json", "should not load");
    LogCapture log{LogCapture::DebugLines::On};
    for (const char* name : {"../sneaky", "text/Facts", "..", ""}) {
        EXPECT_EQ(Resources::LoadText(name), "") << name;
    }
}

TEST_F(ResourcesTest, SetAssetRootWinsOverTheEnvironment) {
    TempDir other;
    std::filesystem::create_directories(other / "text");
    // Same name as the file in the fixture's root but other text, so the returned text shows which
    // root was used.
    WriteBytes(other / "text" / "Constants_LEVELS.json", "from env");
    EnvOverride env("MZ_ASSETS", other.Path().string());
    EXPECT_EQ(Resources::LoadText("Constants_LEVELS"), "[{\"id\":1}]");
    // The variable is already set here, and clearing the explicit root is enough for it to take
    // effect on the next call.
    Resources::SetAssetRoot({});
    EXPECT_EQ(Resources::AssetRoot(), other.Path());
    EXPECT_EQ(Resources::LoadText("Constants_LEVELS"), "from env");
}

// In the build tree the executables sit one folder below the build root, beside assets/.
TEST_F(ResourcesTest, WithoutOverridesTheFolderBesideTheExecutableIsUsed) {
    Resources::SetAssetRoot({});
    // MZ_ASSETS must be unset as well, or it would be used before the folder near the executable.
    EnvOverride env("MZ_ASSETS", std::nullopt);
    // Mirrors the expected lookup: an executable at build/tests/run has build/tests as its parent
    // and build as the next one, giving build/assets.
    const auto buildAssets = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::is_directory(buildAssets)) GTEST_SKIP() << "no assets folder in this build tree";
    EXPECT_EQ(Resources::AssetRoot(), buildAssets);
}

}  // namespace
}  // namespace mz
