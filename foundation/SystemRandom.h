#pragma once
// Bytes from the operating system's random source (getrandom, else /dev/urandom), for
// what must differ between installs and runs: identifiers, never the game's dice (those
// come from the seedable engine generator so that a seeded run repeats).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace mz {

class SystemRandom {
public:
    SystemRandom() = delete;

    // Fills `bytes` completely; false when no source answered (the bytes are then
    // unspecified). May wait at boot until the kernel's pool is ready, never after.
    static bool Fill(std::span<std::uint8_t> bytes);

    // Tests: replaces the source (an empty function restores the system's).
    using Source = std::function<bool(std::span<std::uint8_t>)>;
    static void SetSourceForTesting(Source source);
};

}  // namespace mz
