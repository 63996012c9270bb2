/*
 * Pins the identifier generator to fixed numbers, from its arithmetic up to whole 32-digit
 * identifiers. The parameterized suites cover the integer mixing, the text sum, the wrapping
 * addition and then Generate with explicit inputs, which gives the same text for the same inputs.
 * The later tests replace the process-wide profile, clock and random sources, and their fixtures
 * put the defaults back in TearDown, so a test that installs a source belongs in one of those
 * fixtures. GenerateFromSeed is checked against the explicit form, while Generate without
 * arguments must draw on the system's random bits and fall back to the seeded identifier when
 * there are none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/HashGenerator.h"
#include "foundation/SystemRandom.h"
#include "foundation/Utils.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

// The stream operator lets a failing case print its input in place of raw bytes.
struct IntCase {
    int input;
    int expected;
    friend std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << c.input; }
};

class HashGeneratorMix : public testing::TestWithParam<IntCase> {};

// The cases take in both signs, zero and the extremes of int; each result lies between 0 and
// 2147483639.
TEST_P(HashGeneratorMix, IsTheFirstOutputFoldedIntoTheRange) {
    EXPECT_EQ(HashGenerator::mix(GetParam().input), GetParam().expected);
}

// Expected values from an independent implementation of the reference generator.
INSTANTIATE_TEST_SUITE_P(Seeds, HashGeneratorMix,
                         testing::Values(IntCase{0, 0}, IntCase{1, 498792314}, IntCase{4357, 784561419},
                                         IntCase{-1, 1779771923}, IntCase{2147483639, 232897369},
                                         IntCase{INT_MIN, 870829306}));

// The text is optional so that a missing one and an empty one are separate cases, even though both
// sum to 0.
struct StringCase {
    const char* name;
    std::optional<std::string> text;
    int expected;
    friend std::ostream& operator<<(std::ostream& os, const StringCase& c) { return os << c.name; }
};

class HashGeneratorStringSum : public testing::TestWithParam<StringCase> {};

// The input is UTF-8 but the sum runs over UTF-16 units: "AB" gives 65 + 66 = 131, and the two
// bytes C3 A9 form one unit, 233. Adding up bytes would give 364 for the latter.
TEST_P(HashGeneratorStringSum, SumsUtf16CodeUnits) {
    EXPECT_EQ(HashGenerator::getIntFromString(GetParam().text), GetParam().expected);
}

// Builds long texts out of one multi-byte unit, which the plain fill constructor of std::string
// cannot do.
std::string repeated(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

const std::string kMaxUnit = "\xEF\xBF\xBF";  // U+FFFF, 65535

// The last two cases fix the order of operations. Reducing once at the end would break the first
// of them, and using wider integers would break the second, where 2147450880 + 65535 = 2147516415
// becomes -2147450881 in 32 bits and is then too small in magnitude for the remainder to change.
INSTANTIATE_TEST_SUITE_P(Texts, HashGeneratorStringSum,
                         testing::Values(StringCase{"Missing", std::nullopt, 0}, StringCase{"Empty", std::string(), 0},
                                         StringCase{"Ascii", std::string("AB"), 131},
                                         StringCase{"TwoByteCharacter", std::string("\xC3\xA9"), 233},
                                         // U+1F600 is the surrogate pair D83D DE00, not the code point 128512.
                                         StringCase{"SurrogatePair", std::string("\xF0\x9F\x98\x80"), 112189},
                                         // 32768 x 65535 = 2147450880, + 32760 reaches the modulus and falls to 0.
                                         StringCase{"ReducedAfterEachAddition",
                                                    repeated(kMaxUnit, 32768) + "\xE7\xBF\xB8" + "A", 65},
                                         // One more 65535 passes INT_MAX and wraps negative before the reduction.
                                         StringCase{"WrapsPastIntMax", repeated(kMaxUnit, 32769), -2147450881}),
                         [](const testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

// The second operand prints between bars because its absolute value is what gets added.
struct AddCase {
    int existing;
    int toAdd;
    int expected;
    friend std::ostream& operator<<(std::ostream& os, const AddCase& c) {
        return os << c.existing << " + |" << c.toAdd << "|";
    }
};

class HashGeneratorSafeAdd : public testing::TestWithParam<AddCase> {};

// The existing value keeps its sign and only the added one loses it, so -10 and 3 give -7, and 5
// and -5 give 10.
TEST_P(HashGeneratorSafeAdd, AddsTheAbsoluteValueModuloTheRange) {
    const AddCase& c = GetParam();
    EXPECT_EQ(HashGenerator::safeAdd(c.existing, c.toAdd), c.expected);
}

// The modulus is 2147483640, so 2147483639 + 1 gives 0. INT_MAX + 1 wraps to -2147483648, whose
// remainder is -8; a remainder that always came out positive would fail here.
INSTANTIATE_TEST_SUITE_P(Values, HashGeneratorSafeAdd,
                         testing::Values(AddCase{0, 5, 5}, AddCase{5, -5, 10}, AddCase{-10, 3, -7},
                                         AddCase{2147483639, 1, 0},
                                         // 32-bit wrap-around, then a truncating remainder.
                                         AddCase{INT_MAX, 1, -8}, AddCase{2147483000, 1000, -2147483296},
                                         // |INT_MIN| is INT_MIN.
                                         AddCase{0, INT_MIN, -8}));

// Holds a full set of inputs next to the identifier they must give; the name becomes part of the
// test's name, so it has to be unique and free of spaces.
struct GenerateCase {
    const char* name;
    HashGenerator::SeedInputs inputs;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const GenerateCase& c) { return os << c.name; }
};

// The common profile for many tests below. The two times differ from each other so that swapping
// them would change the seed.
HashGenerator::SeedInputs adaInputs() {
    HashGenerator::SeedInputs in;
    in.profile.userId = 123456789012;  // only the low 32 bits count
    in.profile.firstName = "Ada";
    in.profile.fullName = "Ada Lovelace";
    in.profile.fbuid = "10203040";
    in.profile.coins = 250;
    in.unixTime = 1700000000;
    in.frameCount = 42;
    in.time = 1.5f;
    in.realtimeSinceStartup = 2.25f;
    return in;
}

// Removes the social id instead of emptying it, and leaves all else as it was, so the pair of
// cases shows what that one field contributes.
HashGenerator::SeedInputs loggedOutInputs() {
    HashGenerator::SeedInputs in = adaInputs();
    in.profile.fbuid.reset();
    return in;
}

// Negative numbers, a two-byte letter, a character that needs two UTF-16 units and an id that is
// present but empty, all in one seed chain.
HashGenerator::SeedInputs negativeInputs() {
    HashGenerator::SeedInputs in;
    in.profile.userId = -5;
    in.profile.firstName = "Zo\xC3\xAB";
    in.profile.fullName = "Zo\xC3\xAB \xF0\x9F\x98\x80";
    in.profile.fbuid = "";
    in.profile.coins = -7;
    in.unixTime = 1700000000;
    in.frameCount = 1;
    in.time = 0.25f;
    in.realtimeSinceStartup = 3.0f;
    return in;
}

// INT_MIN has no positive counterpart in 32 bits, so this carries the wrap-around case of safeAdd
// into a whole identifier.
HashGenerator::SeedInputs mostNegativeUserId() {
    HashGenerator::SeedInputs in;
    in.profile.userId = INT_MIN;
    return in;
}

class HashGeneratorGenerate : public testing::TestWithParam<GenerateCase> {};

// Expected identifiers from an independent model of the seed chain and the digit draws.
TEST_P(HashGeneratorGenerate, GivesTheIdentifierOfItsInputs) {
    EXPECT_EQ(HashGenerator::Generate(GetParam().inputs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HashGeneratorGenerate,
    testing::Values(GenerateCase{"FullProfile", adaInputs(), "8EA2AF96BE708316296CAB242C480A1C"},
                    GenerateCase{"MissingSocialId", loggedOutInputs(), "C306F28E1485007EF423A786C9F96370"},
                    GenerateCase{"NegativeValuesAndWideCharacters", negativeInputs(),
                                 "F01B925E5267CEC7B47A7F502C22BA19"},
                    GenerateCase{"MostNegativeUserId", mostNegativeUserId(), "688A867FC61B1FB432D7C5A15B80143C"}),
    [](const testing::TestParamInfo<GenerateCase>& info) { return std::string(info.param.name); });

// Demands exactly 32 characters, with letters in upper case; an identifier in lower case is
// refused.
bool isIdentifier(const std::string& id) {
    if (id.size() != 32) return false;
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// The sources are static and outlive a test. One of them captures a local variable by reference,
// so leaving it installed would let a later test call into a dead stack frame.
class HashGeneratorFromSources : public testing::Test {
protected:
    void TearDown() override {
        HashGenerator::SetProfileSource({});
        Utils::SetClockForTesting({});
    }
};

// Asking the source once means that all profile fields in one identifier come from the same
// snapshot.
TEST_F(HashGeneratorFromSources, ReadsTheProfileSourceOncePerIdentifier) {
    int calls = 0;
    HashGenerator::SetProfileSource([&calls] {
        ++calls;
        HashGenerator::Profile profile;
        profile.userId = 77;
        profile.firstName = "Kim";  // no social id: signed out
        return profile;
    });
    const std::string id = HashGenerator::GenerateFromSeed();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(isIdentifier(id)) << id;
}

TEST_F(HashGeneratorFromSources, ReadsTheProfileTheUnixTimeAndTheWorldClocks) {
    World world(WorldOptions{.steppedClock = true});
    world.SetTimeScale(2.0f);
    // The frames and the extra real time pull the clocks apart, so a generator that read the wrong
    // one would give another identifier.
    for (int i = 0; i < 3; ++i) world.Step(0.125f);
    world.AdvanceRealTime(1.25);  // real time now differs from game time and frame count
    // The clock counts milliseconds. With 999 of them past the second, the expected 1700000000
    // shows that the fraction is cut off and not rounded up.
    Utils::SetClockForTesting([] { return std::int64_t{1700000000999}; });
    HashGenerator::SetProfileSource([] { return adaInputs().profile; });

    HashGenerator::SeedInputs expected;
    expected.profile = adaInputs().profile;
    expected.unixTime = 1700000000;
    expected.frameCount = Time::frameCount();
    expected.time = Time::time();
    expected.realtimeSinceStartup = Time::realtimeSinceStartup();
    // Guards the test itself: with equal times, a swap of the two fields would go unnoticed.
    ASSERT_NE(expected.time, expected.realtimeSinceStartup);
    EXPECT_EQ(HashGenerator::GenerateFromSeed(), HashGenerator::Generate(expected));

    // One more frame must change the result, which rules out a value remembered from the first
    // call.
    world.Step(0.125f);
    EXPECT_NE(HashGenerator::GenerateFromSeed(), HashGenerator::Generate(expected));
}

// Before any profile source is set or a world exists, the generator still has to give a
// well-formed identifier.
TEST_F(HashGeneratorFromSources, WorksWithoutAProfileSourceOrAWorld) {
    const std::string id = HashGenerator::GenerateFromSeed();
    EXPECT_TRUE(isIdentifier(id)) << id;
}

// Varies the frame number alone. 64 identifiers give 2048 digits, and as the inputs are fixed the
// outcome is the same in each run.
TEST(HashGenerator, IdentifiersUseEveryHexDigitAndNothingElse) {
    HashGenerator::SeedInputs in = adaInputs();
    bool seen[16] = {};
    for (int frame = 0; frame < 64; ++frame) {
        in.frameCount = frame;
        const std::string id = HashGenerator::Generate(in);
        ASSERT_TRUE(isIdentifier(id)) << id;
        // Turns a digit into its index: '7' gives 7 and 'C' gives 12.
        for (const char c : id) seen[c <= '9' ? c - '0' : c - 'A' + 10] = true;
    }
    for (int digit = 0; digit < 16; ++digit) EXPECT_TRUE(seen[digit]) << "digit " << digit;
}

TEST(HashGenerator, AddSeedOfTextAddsItsCodeUnitSum) {
    HashGenerator byText;
    // Copied and not built afresh, so both start from the same seed whatever the constructor puts
    // there.
    HashGenerator byNumber = byText;
    byText.AddSeed(std::optional<std::string_view>("AB"));
    byNumber.AddSeed(131);
    EXPECT_EQ(byText.seed(), byNumber.seed());
}

TEST(HashGenerator, AddSeedIgnoresTheSignAndMissingTexts) {
    HashGenerator negative;
    HashGenerator positive = negative;
    const int start = negative.seed();
    negative.AddSeed(std::nullopt);
    EXPECT_EQ(negative.seed(), start);
    negative.AddSeed(-12345);
    positive.AddSeed(12345);
    EXPECT_EQ(negative.seed(), positive.seed());
    // Without this check, an AddSeed that did nothing at all would pass the comparison above.
    EXPECT_NE(negative.seed(), start);
}

// The world does not step inside the loop, so the set of taken identifiers is what changes between
// calls. The caller adds each new one to the set itself.
TEST(HashGeneratorDistinct, IdsMadeInOneFrameDifferFromThoseTaken) {
    World world{WorldOptions{.steppedClock = true}};
    world.Step(1.0f / 64.0f);
    std::set<std::string> taken;
    for (int i = 0; i < 4; ++i) {
        const std::string id = HashGenerator::GenerateDistinct(taken);
        EXPECT_TRUE(isIdentifier(id)) << id;
        EXPECT_TRUE(taken.insert(id).second) << "call " << i << " repeated an id";
    }
}

// Identifiers that must differ between installs: the system's random bits, whatever the
// profile and the clocks say.
class HashGeneratorUnique : public testing::Test {
protected:
    void TearDown() override {
        SystemRandom::SetSourceForTesting({});
        HashGenerator::SetProfileSource({});
        Utils::SetClockForTesting({});
    }
};

// First proves that the seeded generator repeats itself under these conditions, then that Generate
// does not.
TEST_F(HashGeneratorUnique, IdsOfOneProfileInOneFrameAllDiffer) {
    // Everything the seeded generator reads is the same for every call.
    World world{WorldOptions{.steppedClock = true}};
    world.Step(1.0f / 64.0f);
    Utils::SetClockForTesting([] { return std::int64_t{1700000000000}; });
    HashGenerator::SetProfileSource([] { return adaInputs().profile; });
    ASSERT_EQ(HashGenerator::GenerateFromSeed(), HashGenerator::GenerateFromSeed());

    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string id = HashGenerator::Generate();
        ASSERT_TRUE(isIdentifier(id)) << id;
        ASSERT_TRUE(seen.insert(id).second) << "id " << i << " repeated";
    }
    // The seeded identifier must not be among the random ones, or Generate would have gone through
    // the seeded path.
    EXPECT_FALSE(seen.contains(HashGenerator::GenerateFromSeed()));
}

// Collects, for each bit, whether it was ever seen set and ever seen clear. After 512 random
// draws, a working bit has practically no chance of having shown just one of the two.
TEST_F(HashGeneratorUnique, EveryOneOfTheHundredAndTwentyEightBitsVaries) {
    // A bit stuck at 0 or 1 over 512 ids: part of the id is not drawn (a short fill, a
    // digit written twice).
    std::uint8_t ones[16] = {}, zeros[16] = {};
    for (int i = 0; i < 512; ++i) {
        const std::string id = HashGenerator::Generate();
        for (int digit = 0; digit < 32; ++digit) {
            const int value = id[digit] <= '9' ? id[digit] - '0' : id[digit] - 'A' + 10;
            // Two digits share a byte, the first one in the upper half. A digit 'A' at position 3
            // belongs to byte 1 with shift 0, and adds 1010 to ones and 0101 to zeros.
            const int byte = digit / 2, shift = digit % 2 == 0 ? 4 : 0;
            ones[byte] |= static_cast<std::uint8_t>(value << shift);
            // The mask is needed because ~ works on a full int and would otherwise set bits far
            // beyond the four of this digit.
            zeros[byte] |= static_cast<std::uint8_t>((~value & 0xF) << shift);
        }
    }
    for (int byte = 0; byte < 16; ++byte) {
        EXPECT_EQ(ones[byte], 0xFF) << "byte " << byte << " has a bit never set";
        EXPECT_EQ(zeros[byte], 0xFF) << "byte " << byte << " has a bit never clear";
    }
}

TEST_F(HashGeneratorUnique, WritesTheSourceBytesAsUpperCaseHexInOrder) {
    // Byte i is 0x0F + 0x10 * i, so the sixteen bytes run from 0F to FF. The two halves of a byte
    // differ in all but the last, so swapped digits or reordered bytes would show.
    SystemRandom::SetSourceForTesting([](std::span<std::uint8_t> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0x0F + 0x10 * i);
        return true;
    });
    EXPECT_EQ(HashGenerator::Generate(), "0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFFF");
}

TEST_F(HashGeneratorUnique, WithoutARandomSourceFallsBackToTheSeededIdWithOneWarning) {
    // Returning false reports that no random bytes could be had.
    SystemRandom::SetSourceForTesting([](std::span<std::uint8_t>) { return false; });
    // Must exist before the first identifier is made, or the warning would be logged unseen.
    test::LogCapture log;
    World world{WorldOptions{.steppedClock = true}};
    world.Step(1.0f / 64.0f);
    const std::string first = HashGenerator::Generate();
    EXPECT_EQ(first, HashGenerator::GenerateFromSeed());
    std::set<std::string> taken{first};
    EXPECT_NE(HashGenerator::GenerateDistinct(taken), first) << "the seeded fallback still avoids taken ids";
    // Counted after both Generate and GenerateDistinct have run without random bytes, so the
    // warning must not be repeated.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "random source"));
}

}  // namespace
}  // namespace mz
