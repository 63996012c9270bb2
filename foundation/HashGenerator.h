#pragma once
// Random identifiers of 32 upper-case hexadecimal digits: the per-install device id,
// challenge ids and analytics session ids.
//
// Generate() draws the 128 bits from the operating system's random source, so ids
// made on different machines, or in one frame, do not meet. The design's generator, a
// Mersenne Twister whose 31-bit seed mixes the player's profile with the clocks, stays
// as GenerateFromSeed for whatever needs its exact sequence: two installs started in
// the same second with the same profile get the same id from it.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace mz {

class HashGenerator {
public:
    // The player values folded into the seed. A missing text (no social id after
    // a log-out, say) counts as 0.
    struct Profile {
        std::int64_t userId = 0;
        std::optional<std::string> firstName;
        std::optional<std::string> fullName;
        std::optional<std::string> fbuid;
        std::int32_t coins = 0;
    };

    // Everything Generate reads, gathered in one place.
    struct SeedInputs {
        Profile profile;
        std::int32_t unixTime = 0;       // s since 1970 (UTC)
        std::int32_t frameCount = 0;     // engine frames begun
        float time = 0;                  // engine game time, s
        float realtimeSinceStartup = 0;  // s
    };

    // Hook: where Generate takes the profile from. The player state installs it
    // at start-up; until then (or when set empty) the profile is all defaults:
    // user id 0, no names, no social id, 0 coins.
    using ProfileSource = std::function<Profile()>;
    static void SetProfileSource(ProfileSource source);

    // A new identifier from the system's random source. Should no source answer (a
    // kernel without getrandom and no /dev/urandom), a warning says so once and the
    // id comes from GenerateFromSeed.
    static std::string Generate();
    // Generate(), but never one of `taken`.
    static std::string GenerateDistinct(const std::set<std::string>& taken);

    // The design's identifier from the profile source, the Unix time and the engine
    // clocks: the same inputs give the same id.
    static std::string GenerateFromSeed();
    // The identifier that those inputs give; GenerateFromSeed() is this of the current ones.
    static std::string Generate(const SeedInputs& inputs);

    // First output of a twister seeded with `seed`, folded into 0 .. 2147483639.
    static int mix(int seed);
    // Sum of the text's UTF-16 code units, reduced modulo 2147483640 after each
    // addition (32-bit wrap-around included); a missing text gives 0.
    static int getIntFromString(std::optional<std::string_view> str);
    // (existing + |toAdd|) mod 2147483640 in wrapping 32-bit arithmetic.
    static int safeAdd(int existing, int toAdd);

    // Instance form: a running seed started from the Unix time.
    HashGenerator();
    void AddSeed(int val);
    void AddSeed(std::optional<std::string_view> val);  // missing text: no change
    int seed() const { return seed_; }

private:
    int seed_ = 0;
};

}  // namespace mz
