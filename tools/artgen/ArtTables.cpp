/*
 * Reads one number from the power-up table and returns either a checked value or nothing.
 */
#include "tools/artgen/ArtTables.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace mz::artgen {

std::optional<ArtTables> ArtTables::Read(const std::filesystem::path& powerupTable) {
    std::ifstream in(powerupTable, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read %s\n", powerupTable.c_str());
        return std::nullopt;
    }
    // With exceptions off, malformed JSON gives a discarded value, which fails is_object and ends
    // in the message below.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* seconds = nullptr;
    if (table.is_object() && table.contains("2") && table["2"].is_object() && table["2"].contains("param"))
        seconds = &table["2"]["param"];
    // The range is tested as long long before narrowing to int: 1 and 999 pass, while 0, 1000 and
    // 15.0 do not.
    if (!seconds || !seconds->is_number_integer() || seconds->get<long long>() <= 0 ||
        seconds->get<long long>() > 999) {
        std::fprintf(stderr, "artgen: %s has no hourglass seconds (entry \"2\", \"param\")\n", powerupTable.c_str());
        return std::nullopt;
    }
    ArtTables t;
    t.hourglassSeconds = seconds->get<int>();
    return t;
}

}  // namespace mz::artgen
