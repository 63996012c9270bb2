/*
 * Pins down when ArtTables::Read yields a value: hourglassSeconds comes from the "param" of the
 * entry keyed "2", and an unusable table or a missing file gives an empty optional, so callers
 * must test the result first.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"
#include "tools/artgen/ArtTables.h"

namespace mz::artgen {
namespace {

TEST(ArtTables, ReadsTheHourglassSecondsFromThePowerUpTable) {
    test::TempDir dir;
    // Entry "1" holds 0, so reading the wrong entry could not give 7.
    test::WriteBytes(dir / "powerups.json", R"({"1": {"id": 1, "param": 0}, "2": {"id": 2, "param": 7}})");
    const auto t = ArtTables::Read(dir / "powerups.json");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->hourglassSeconds, 7);
}

TEST(ArtTables, RefusesATableWithoutWholePositiveHourglassSeconds) {
    // clang-format off
    const char* const tables[] = {
        R"({"1": {"param": 5}})",
        R"({"2": {"id": 2}})",
        R"({"2": {"param": 0}})",
        R"({"2": {"param": -5}})",
        R"({"2": {"param": 2.5}})",
        R"({"2": {"param": "5"}})",
        R"({"2": 5})",
        R"([1, 2, 3])",
        R"({"2": {"param": 5})",
    };
    // clang-format on
    test::TempDir dir;
    // The last text lacks its closing brace: malformed JSON must end in an empty result, not in an
    // escaping exception.
    for (const char* text : tables) {
        SCOPED_TRACE(text);
        test::WriteBytes(dir / "powerups.json", text);
        EXPECT_FALSE(ArtTables::Read(dir / "powerups.json").has_value());
    }
}

TEST(ArtTables, RefusesAMissingFile) {
    test::TempDir dir;
    EXPECT_FALSE(ArtTables::Read(dir / "no_such_table.json").has_value());
}

}  // namespace
}  // namespace mz::artgen
