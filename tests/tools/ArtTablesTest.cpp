#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/ArtTables.h"

namespace mz::artgen {
namespace {

namespace fs = std::filesystem;

fs::path TableWith(const std::string& text) {
    const fs::path p = fs::temp_directory_path() / ("mz_art_tables_" + std::to_string(::getpid()) + ".json");
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    return p;
}

TEST(ArtTables, ReadsTheHourglassSecondsFromThePowerUpTable) {
    const fs::path p = TableWith(R"({"1": {"id": 1, "param": 0}, "2": {"id": 2, "param": 7}})");
    const auto t = ArtTables::Read(p);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->hourglassSeconds, 7);
    fs::remove(p);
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
    for (const char* text : tables) {
        SCOPED_TRACE(text);
        const fs::path p = TableWith(text);
        EXPECT_FALSE(ArtTables::Read(p).has_value());
        fs::remove(p);
    }
}

TEST(ArtTables, RefusesAMissingFile) {
    EXPECT_FALSE(ArtTables::Read(fs::temp_directory_path() / "mz_no_such_table.json").has_value());
}

}  // namespace
}  // namespace mz::artgen
