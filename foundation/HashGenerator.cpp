#include "foundation/HashGenerator.h"

#include <array>
#include <charconv>
#include <climits>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/FloatChars.h"
#include "foundation/MersenneTwister.h"
#include "foundation/Sprintf.h"
#include "foundation/SystemRandom.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

constexpr int kModulus = 2147483640;  // also the top of mix's range (exclusive)
constexpr char kHexDigits[] = "0123456789ABCDEF";

HashGenerator::ProfileSource& profileSource() {
    static HashGenerator::ProfileSource source;
    return source;
}

// 32-bit signed arithmetic that wraps instead of overflowing.
int wrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The most negative int is its own absolute value, as in wrapping arithmetic.
int wrapAbs(int v) {
    if (v >= 0 || v == INT_MIN) return v;
    return -v;
}

// A clock reading in seconds, times 10^6 in single precision, written out and
// read back leniently: only its digits (and a minus) count.
int scaledClock(float seconds) {
    const float scaled = seconds * 1000000.0f;
    char buffer[64];
    const auto result = FloatChars::Fixed0(buffer, buffer + sizeof buffer, scaled);
    if (result.ec != std::errc()) return 0;
    return Utils::ParseInt(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

void HashGenerator::SetProfileSource(ProfileSource source) {
    profileSource() = std::move(source);
}

int HashGenerator::mix(int seed) {
    return MersenneTwister(seed).RandomRange(0, kModulus);
}

int HashGenerator::getIntFromString(std::optional<std::string_view> str) {
    int sum = 0;
    if (!str) return sum;
    for (const char16_t unit : utf16::FromUtf8(*str)) sum = wrapAdd(sum, static_cast<int>(unit)) % kModulus;
    return sum;
}

int HashGenerator::safeAdd(int existing, int toAdd) {
    return wrapAdd(existing, wrapAbs(toAdd)) % kModulus;
}

namespace {
HashGenerator::SeedInputs CurrentInputs();
}

std::string HashGenerator::Generate() {
    std::array<std::uint8_t, 16> bits{};
    if (!SystemRandom::Fill(bits)) {
        Log::WarningOnce("HashGenerator.system-random",
                         "HashGenerator: the system's random source did not answer; identifiers may repeat");
        return GenerateFromSeed();
    }
    std::string id;
    id.reserve(32);
    for (const std::uint8_t byte : bits) {
        id += kHexDigits[byte >> 4];
        id += kHexDigits[byte & 0xF];
    }
    return id;
}

std::string HashGenerator::GenerateDistinct(const std::set<std::string>& taken) {
    std::string id = Generate();
    // With 128 random bits a repeat is as good as impossible; the seeded fallback, whose
    // ids within one frame are the same, is what this loop is for.
    SeedInputs inputs = CurrentInputs();
    for (int salt = 1; taken.contains(id) && salt < 1000; ++salt) {
        inputs.frameCount = static_cast<int>(static_cast<std::uint32_t>(inputs.frameCount) + 1u);
        id = Generate(inputs);
    }
    return id;
}

std::string HashGenerator::GenerateFromSeed() {
    return Generate(CurrentInputs());
}

namespace {
HashGenerator::SeedInputs CurrentInputs() {
    HashGenerator::SeedInputs inputs;
    if (const HashGenerator::ProfileSource& source = profileSource()) inputs.profile = source();
    inputs.unixTime = Utils::GetUnixTimestamp();
    // Tools and tests may run without a world: its clocks then read 0.
    if (World::HasCurrent()) {
        inputs.frameCount = Time::frameCount();
        inputs.time = Time::time();
        inputs.realtimeSinceStartup = Time::realtimeSinceStartup();
    }
    return inputs;
}
}  // namespace

std::string HashGenerator::Generate(const SeedInputs& inputs) {
    const Profile& profile = inputs.profile;
    const auto lowUserId = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(profile.userId)));
    int s = mix(wrapAbs(lowUserId) % kModulus);
    const int folded[] = {
        getIntFromString(profile.firstName),
        getIntFromString(profile.fullName),
        getIntFromString(profile.fbuid),
        profile.coins,
        inputs.unixTime,
        inputs.frameCount,
        scaledClock(inputs.time),
    };
    for (const int v : folded) s = mix(safeAdd(s, v));
    // The last reading is added without a further mix.
    s = safeAdd(s, scaledClock(inputs.realtimeSinceStartup));

    MersenneTwister twister(s);
    std::string id;
    id.reserve(32);
    for (int i = 0; i < 16; ++i) {
        const int first = twister.RandomRange(0, 16);
        const int second = twister.RandomRange(0, 16);
        id += kHexDigits[first];
        id += kHexDigits[second];
    }
    return id;
}

HashGenerator::HashGenerator() : seed_(Utils::GetUnixTimestamp()) {}

void HashGenerator::AddSeed(int val) {
    seed_ = mix(safeAdd(seed_, val));
}

void HashGenerator::AddSeed(std::optional<std::string_view> val) {
    if (!val) return;
    seed_ = mix(safeAdd(seed_, getIntFromString(val)));
}

}  // namespace mz
