#pragma once
// What the art takes from the game's packaged tables, read when the art is drawn so
// that a lettered number cannot drift from the rule it shows.

#include <filesystem>
#include <optional>

namespace mz::artgen {

struct ArtTables {
    // Seconds an hourglass power-up adds (its "param" in the power-up table).
    int hourglassSeconds = 0;

    // From the power-up table (id 2 is the hourglass); none, with a message on stderr,
    // when the file cannot be read or has no whole positive number of seconds there.
    static std::optional<ArtTables> Read(const std::filesystem::path& powerupTable);
};

}  // namespace mz::artgen
