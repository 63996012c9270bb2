/*
 * Follows sound from WAV bytes to mixed output. AudioClip::FromWav turns a file into interleaved
 * floats, Audio::LoadClip does so for a named asset, and Audio::Use swaps the output that the
 * whole process shares. RecordingAudio and AudioMixer take the same kinds of calls but measure the
 * main clip differently: the first notes the calls and compares a clock with the clip's end, the
 * second moves on by the frames it is asked to mix. Most input is built in memory from small
 * helpers, so the expected samples can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Log.h"
#include "engine/RecordingAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWav.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using test::PutLe;
using test::RiffWave;
using test::WavChunk;
using test::WavFile;
using test::WavFmtBody;
using test::WavFormat;

// Little-endian sample bytes of `bytes` bytes each.
std::string Samples(std::initializer_list<uint32_t> values, int bytes) {
    std::string out;
    // Negative samples are given as their bit pattern: 0xFFFF written in 2 bytes is -1 as a 16-bit
    // sample, and 0x800000 in 3 bytes is the lowest 24-bit one.
    for (uint32_t v : values) PutLe(out, v, bytes);
    return out;
}

// --- decoding --------------------------------------------------------------

struct DecodeCase {
    const char* label;
    WavFormat format;
    std::string data;
    std::vector<float> expected;  // interleaved
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipDecode : public ::testing::TestWithParam<DecodeCase> {};

// Integer samples are divided by the size of their negative half, so the lowest value gives
// exactly -1 and the highest stays just below 1. In 8 bits, 0 gives (0 - 128) / 128 = -1 and 255
// gives 127 / 128; in 24 bits, 0x400000 gives 4194304 / 8388608 = 0.5.
TEST_P(AudioClipDecode, ReadsSamplesAsFloatsInUnitRange) {
    const DecodeCase& c = GetParam();
    std::string error;
    auto clip = AudioClip::FromWav("x", WavFile(c.format, c.data), &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), c.format.channels);
    EXPECT_EQ(clip->frequency(), static_cast<int>(c.format.rate));
    // ASSERT, because the loop below indexes the decoded data by the expected size.
    ASSERT_EQ(clip->data().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-6f) << "sample " << i;
}

// Samples takes integers, so a float is passed on as its bit pattern. memcpy copies the bits
// without breaking the aliasing rules that a pointer cast would.
uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipDecode,
    ::testing::Values(
        // 8-bit samples are unsigned around 128.
        DecodeCase{"u8", {.bits = 8}, Samples({0, 128, 255}, 1), {-1.0f, 0.0f, 127 / 128.0f}},
        DecodeCase{"s16",
                   {.bits = 16},
                   Samples({0x8000, 0, 0x7FFF, 0xFFFF}, 2),
                   {-1.0f, 0.0f, 32767 / 32768.0f, -1 / 32768.0f}},
        // 24-bit needs its sign extended by hand.
        DecodeCase{"s24", {.bits = 24}, Samples({0x800000, 0xFFFFFF, 0x400000}, 3), {-1.0f, -1 / 8388608.0f, 0.5f}},
        DecodeCase{"s32", {.bits = 32}, Samples({0x80000000u, 0x40000000u}, 4), {-1.0f, 0.5f}},
        // Float samples beyond the unit range, and NaN, are held at its ends.
        DecodeCase{"f32",
                   {.format = 3, .bits = 32},
                   Samples({FloatBits(0.25f), FloatBits(-2.0f), FloatBits(3.0f), FloatBits(std::nanf(""))}, 4),
                   {0.25f, -1.0f, 1.0f, -1.0f}},
        DecodeCase{"stereo",
                   {.channels = 2, .bits = 16},
                   Samples({0x4000, 0xC000, 0, 0x7FFF}, 2),
                   {0.5f, -0.5f, 0.0f, 32767 / 32768.0f}}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST(AudioClip, LengthCountsFramesNotSamples) {
    // 8000 stereo frames at 16000 Hz: half a second, not a whole one.
    auto clip = AudioClip::FromWav("s", WavFile({.channels = 2, .rate = 16000}, std::string(8000 * 4, '\0')));
    ASSERT_NE(clip, nullptr);
    // samples() counts per channel: 32000 data bytes at 4 bytes a stereo frame are 8000. The
    // length is 8000 / 16000; dividing the 16000 single values by the rate would give a full
    // second.
    EXPECT_EQ(clip->samples(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->name(), "s");
}

TEST(AudioClip, ReadsExtensibleFormatBySubFormat) {
    // Format 0xFFFE says that the real format stands in the extension, in the first two bytes of
    // the sub-format GUID. The fields below must be appended in this order, since the reader finds
    // them by position.
    std::string fmt = WavFmtBody({.format = 0xFFFE, .bits = 16});
    // The bytes that follow this field: 2 for the valid bits, 4 for the channel mask and 16 for
    // the GUID.
    PutLe(fmt, 22, 2);            // extension size
    PutLe(fmt, 16, 2);            // valid bits
    PutLe(fmt, 4, 4);             // channel mask
    PutLe(fmt, 1, 2);             // sub-format: integer PCM ...
    // Filler in place of the usual GUID tail: the clip must load from the two leading bytes alone.
    fmt += std::string(14, 'g');  // ... and the rest of its GUID
    auto clip = AudioClip::FromWav("e", RiffWave(WavChunk("fmt ", fmt) + WavChunk("data", Samples({0x4000}, 2))));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
}

TEST(AudioClip, SkipsOtherChunksIncludingOddSizedOnesAndFindsDataBeforeFormat) {
    // With the data chunk ahead of the format, the reader cannot convert samples as it meets them.
    // It has to remember where they are until the format is known.
    const std::string data = WavChunk("data", Samples({0x4000, 0xC000}, 2));
    const std::string fmt = WavChunk("fmt ", WavFmtBody({}));
    // A 3-byte chunk is followed by its pad byte; missing the pad would misread every
    // chunk after it.
    auto clip = AudioClip::FromWav("c", RiffWave(WavChunk("LIST", "abc") + data + WavChunk("junk", "") + fmt));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->data()[1], -0.5f);
}

TEST(AudioClip, TruncatedDataKeepsTheWholeFramesThatArePresent) {
    // The data chunk claims 1000 bytes but the file ends after 5: two whole 16-bit
    // frames and one stray byte.
    std::string file = RiffWave(WavChunk("fmt ", WavFmtBody({})));
    // Put together by hand because the size field has to disagree with the bytes that follow it.
    file += "data";
    PutLe(file, 1000, 4);
    file += Samples({0x4000, 0x2000}, 2) + "x";
    auto clip = AudioClip::FromWav("t", file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 2);
}

struct BadCase {
    const char* label;
    std::string bytes;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipRejects : public ::testing::TestWithParam<BadCase> {};

// Null and a reason go together. The wording is left open, so messages can change freely. One row
// is a 16-bit mono file that claims a block align of 4: one channel of 2 bytes makes 2, and the
// mismatch is refused instead of being corrected.
TEST_P(AudioClipRejects, GivesNullWithAReason) {
    std::string error;
    EXPECT_EQ(AudioClip::FromWav("b", GetParam().bytes, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// Ordinary sample data for the rows below, so that a refusal comes from the header and not from
// the samples.
std::string Pcm16() {
    return Samples({1, 2, 3, 4}, 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadFiles, AudioClipRejects,
    ::testing::Values(BadCase{"empty", ""}, BadCase{"notRiff", "RIFX\x08\0\0\0WAVEfmt "},
                      BadCase{"notWave", "RIFF\x04\0\0\0AVI "},
                      BadCase{"noFormat", RiffWave(WavChunk("data", Pcm16()))},
                      BadCase{"noData", RiffWave(WavChunk("fmt ", WavFmtBody({})))},
                      BadCase{"shortFormat", RiffWave(WavChunk("fmt ", "abcd") + WavChunk("data", Pcm16()))},
                      BadCase{"adpcm", WavFile({.format = 2, .bits = 4, .blockAlign = 1}, Pcm16())},
                      BadCase{"threeChannels", WavFile({.channels = 3}, Pcm16())},
                      BadCase{"zeroRate", WavFile({.rate = 0}, Pcm16())},
                      BadCase{"hugeRate", WavFile({.rate = 100000000}, Pcm16())},
                      BadCase{"twelveBits", WavFile({.bits = 12, .blockAlign = 2}, Pcm16())},
                      BadCase{"float16", WavFile({.format = 3, .bits = 16}, Pcm16())},
                      BadCase{"wrongBlockAlign", WavFile({.blockAlign = 4}, Pcm16())},
                      BadCase{"zeroBlockAlign", WavFile({.blockAlign = 0}, Pcm16())}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// --- loading and the installed output --------------------------------------

TEST(Audio, LoadClipReadsSoundsFolderAndRefusesMissingOrBrokenFiles) {
    test::TempAssets assets;
    // 4000 frames at 8000 Hz, which is the half second checked below.
    assets.Write("sounds/beep.wav", test::SilentWav(8000, 4000));
    assets.Write("sounds/broken.wav", "RIFF....WAVEnothing");
    test::LogCapture log;

    auto beep = Audio::LoadClip("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_FLOAT_EQ(beep->length(), 0.5f);

    EXPECT_EQ(Audio::LoadClip("absent"), nullptr);
    EXPECT_EQ(Audio::LoadClip("broken"), nullptr);
    // Taken from the sounds folder, this path leads back to the beep.wav that exists, so the null
    // comes from refusing the path and not from a missing file.
    EXPECT_EQ(Audio::LoadClip("../sounds/beep"), nullptr);  // never leaves the assets folder
    // Counts messages, not failed loads: three loads are refused and four warnings are expected. A
    // change to what loading logs has to be matched here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
}

TEST(Audio, UseInstallsAnOutputAndHandsBackThePreviousOne) {
    auto mine = std::make_unique<RecordingAudio>();
    // Kept for comparing addresses, since mine is empty once it has been moved into Use.
    RecordingAudio* raw = mine.get();
    std::unique_ptr<Audio> before = Audio::Use(std::move(mine));
    EXPECT_EQ(&Audio::Current(), raw);

    // Null takes the output out and hands its ownership back, so raw stays valid for as long as
    // back lives.
    std::unique_ptr<Audio> back = Audio::Use(nullptr);
    EXPECT_EQ(back.get(), raw);
    // Nothing installed: a fresh recording output, never a dangling one.
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&Audio::Current()), nullptr);
    // A meaningful comparison because back still holds the old output, so the new one cannot have
    // been given the same address.
    EXPECT_NE(&Audio::Current(), raw);
    // The output is shared by the whole process, so the earlier one goes back in for the tests
    // that follow.
    Audio::Use(std::move(before));
}

// --- the recording output --------------------------------------------------

std::shared_ptr<const AudioClip> Clip(std::string name, int frequency, int frames, int channels = 1) {
    // A silent clip. The buffer holds frames * channels values because the samples are
    // interleaved.
    return std::make_shared<const AudioClip>(std::move(name), frequency, channels,
                                             std::vector<float>(static_cast<size_t>(frames * channels), 0.0f));
}

class RecordingAudioTest : public test::WorldFixture {
protected:
    // The world belongs to the base fixture, so it is built before this output and destroyed after
    // it.
    RecordingAudio audio;
    // 64 frames at 64 Hz: a clip of exactly one second, sixty-four world frames.
    std::shared_ptr<const AudioClip> second = Clip("second", 64, 64);
};

TEST_F(RecordingAudioTest, RecordsEveryCallWithTheFrameItCameIn) {
    // Moves off frame 0 first, so that a recorded frame of 3 cannot be mistaken for a field nobody
    // set.
    Step(3);
    audio.PlayOneShot(Clip("pop", 8000, 100), 0.25f);
    audio.StartMain(second, 0.8f, 10);
    Step();
    audio.SeekMain(20);
    audio.StopMain();

    ASSERT_EQ(audio.records().size(), 4u);
    const auto& r = audio.records();
    EXPECT_EQ(r[0].action, AudioAction::OneShot);
    EXPECT_EQ(r[0].clip, "pop");
    EXPECT_FLOAT_EQ(r[0].volume, 0.25f);
    EXPECT_EQ(r[0].frame, 3);
    EXPECT_EQ(r[1].action, AudioAction::Start);
    EXPECT_EQ(r[1].sample, 10);
    EXPECT_FLOAT_EQ(r[1].volume, 0.8f);
    EXPECT_EQ(r[2].action, AudioAction::Seek);
    // SeekMain is given no clip, so the name comes from the main clip that the recorder remembers.
    EXPECT_EQ(r[2].clip, "second");
    EXPECT_EQ(r[2].sample, 20);
    EXPECT_EQ(r[2].frame, 4);
    EXPECT_EQ(r[3].action, AudioAction::Stop);
}

TEST_F(RecordingAudioTest, MainClipPlaysUntilItsEndOnTheWorldsRealTime) {
    audio.StartMain(second, 1, 32);  // half-way in: half a second left
    // The remaining 32 samples at 64 Hz last 32 world frames: still playing after 31, over with
    // the next one. A frame of 1/64 second is exact in binary, so the limit is hit without
    // rounding.
    Step(31);
    EXPECT_TRUE(audio.IsMainPlaying());
    Step();
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, SeekRestartsTheCountFromTheNewPosition) {
    audio.StartMain(second, 1, 0);
    Step(60);
    audio.SeekMain(0);  // back to the start: a whole second again
    // 60 + 63 is 123 frames since the start, far past the first end at 64. The clip can still be
    // playing only because the seek began a new second.
    Step(63);
    EXPECT_TRUE(audio.IsMainPlaying());
    Step();
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, RealTimeOutsideFramesCountsToo) {
    audio.StartMain(second, 1, 0);
    // Time moves while no frame is stepped, so the end has to be found from the clock and not by
    // counting frames.
    world.AdvanceRealTime(1.0);
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, StopEndsAndSeekDoesNotRestartAStoppedClip) {
    audio.StartMain(second, 1, 0);
    audio.StopMain();
    EXPECT_FALSE(audio.IsMainPlaying());
    // A seek moves a clip that is playing; after a stop there is none to move.
    audio.SeekMain(0);
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, StartPastTheEndIsNotPlaying) {
    // The samples run from 0 to 63, so 64 is the first position past the end and leaves nothing to
    // play.
    audio.StartMain(second, 1, 64);
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, OneShotsDoNotCountAsTheMainClip) {
    audio.PlayOneShot(second, 1);
    EXPECT_FALSE(audio.IsMainPlaying());
}

TEST_F(RecordingAudioTest, KeepsOnlyTheNewestRecords) {
    auto pop = Clip("pop", 8000, 1);
    // The volume carries the call number. Five calls over the limit push out numbers 0 to 4, which
    // leaves 5 as the oldest record.
    for (size_t i = 0; i < RecordingAudio::kMaxRecords + 5; ++i) audio.PlayOneShot(pop, static_cast<float>(i));
    ASSERT_EQ(audio.records().size(), RecordingAudio::kMaxRecords);
    EXPECT_FLOAT_EQ(audio.records().front().volume, 5.0f);
}

TEST(RecordingAudio, UsesTheClockItIsGiven) {
    double now = 0;
    // The lambda reads now by reference, so assigning to it moves the time. now is declared first
    // and therefore outlives the output that reads it.
    RecordingAudio audio([&now] { return now; });
    audio.StartMain(Clip("c", 10, 10), 1, 0);
    // 10 frames at 10 Hz last one second. The clip is playing just before that moment and over
    // exactly on it.
    now = 0.99;
    EXPECT_TRUE(audio.IsMainPlaying());
    now = 1.0;
    EXPECT_FALSE(audio.IsMainPlaying());
}

// --- the mixer -------------------------------------------------------------

std::shared_ptr<const AudioClip> Ramp(std::string name, int frequency, std::vector<float> samples, int channels = 1) {
    return std::make_shared<const AudioClip>(std::move(name), frequency, channels, std::move(samples));
}

// The mixer is told the number of frames alone, so channels must match the count it was built
// with; a smaller number would make the buffer too short for what Mix writes.
std::vector<float> Mix(AudioMixer& mixer, int frames, int channels) {
    std::vector<float> out(static_cast<size_t>(frames * channels), 99.0f);  // Mix must overwrite
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, MonoFeedsEveryOutputChannelScaledByItsGain) {
    AudioMixer mixer(8000, 2);
    mixer.PlayOneShot(Ramp("m", 8000, {0.5f, -0.5f}), 0.5f);
    // 0.5 * 0.5 is 0.25, repeated in both channels. The third frame lies past the end of the clip
    // and comes out silent. The values are exact in binary, which is why == is enough.
    EXPECT_EQ(Mix(mixer, 3, 2), (std::vector<float>{0.25f, 0.25f, -0.25f, -0.25f, 0, 0}));
}

TEST(AudioMixer, StereoKeepsItsChannelsApart) {
    AudioMixer mixer(8000, 2);
    mixer.PlayOneShot(Ramp("s", 8000, {0.5f, -0.5f}, 2), 1);
    EXPECT_EQ(Mix(mixer, 1, 2), (std::vector<float>{0.5f, -0.5f}));
}

TEST(AudioMixer, ResamplesToTheOutputRateByInterpolating) {
    // A clip at half the output rate: every other output frame falls between two of its frames.
    AudioMixer mixer(16000, 1);
    mixer.PlayOneShot(Ramp("r", 8000, {0.0f, 0.5f, 1.0f}), 1);
    const std::vector<float> out = Mix(mixer, 7, 1);
    // Each output frame moves 8000 / 16000 = 0.5 of a clip frame. Position 0.5 lies between 0 and
    // 0.5 and gives 0.25. Position 2.5 has no following frame to blend with, so the last value,
    // 1.0, is held; position 3 is past the end and silent.
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << "frame " << i;
}

TEST(AudioMixer, SumsVoicesAndClipsTheSum) {
    AudioMixer mixer(8000, 1);
    mixer.PlayOneShot(Ramp("a", 8000, {0.75f, -0.75f, 0.25f}), 1);
    mixer.PlayOneShot(Ramp("b", 8000, {0.75f, -0.75f, 0.25f}), 1);
    // The limit applies to the sum: 0.75 + 0.75 = 1.5 is cut to 1, while 0.25 + 0.25 = 0.5 passes
    // unchanged. The voices are not scaled down to make room for each other.
    EXPECT_EQ(Mix(mixer, 3, 1), (std::vector<float>{1.0f, -1.0f, 0.5f}));
}

TEST(AudioMixer, GainsOutsideTheUnitRangeAreClamped) {
    AudioMixer mixer(8000, 1);
    mixer.PlayOneShot(Ramp("loud", 8000, {0.5f}), 3.0f);
    mixer.PlayOneShot(Ramp("neg", 8000, {0.25f}), -1.0f);
    // A gain of 3 counts as 1 and gives 0.5. A gain of -1 counts as 0 and adds nothing; left as it
    // was, it would subtract 0.25.
    EXPECT_EQ(Mix(mixer, 1, 1), (std::vector<float>{0.5f}));
}

TEST(AudioMixer, FinishedOneShotsAreDropped) {
    AudioMixer mixer(8000, 1);
    mixer.PlayOneShot(Ramp("short", 8000, {0.1f, 0.1f}), 1);
    mixer.PlayOneShot(Ramp("long", 8000, std::vector<float>(10, 0.1f)), 1);
    EXPECT_EQ(mixer.oneShotCount(), 2);
    Mix(mixer, 2, 1);
    // The short clip goes in the same Mix call that uses up its last frame, with no further call
    // needed. The long one has 10 - 2 = 8 frames left, the number mixed next.
    EXPECT_EQ(mixer.oneShotCount(), 1);
    Mix(mixer, 8, 1);
    EXPECT_EQ(mixer.oneShotCount(), 0);
}

TEST(AudioMixer, MainClipStartsAtItsPositionSeeksAndStops) {
    AudioMixer mixer(8000, 1);
    auto main = Ramp("main", 8000, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    mixer.StartMain(main, 1, 2);
    EXPECT_TRUE(mixer.IsMainPlaying());
    // Starting at frame 2 skips 0.0 and 0.1. Mixing moves the position to 4, and the seek below
    // then sets it back to 1, which is an absolute frame and not an offset.
    EXPECT_EQ(Mix(mixer, 2, 1), (std::vector<float>{0.2f, 0.3f}));
    mixer.SeekMain(1);
    EXPECT_EQ(Mix(mixer, 1, 1), (std::vector<float>{0.1f}));
    mixer.StopMain();
    EXPECT_FALSE(mixer.IsMainPlaying());
    // With nothing left to play, Mix still writes the buffer, as silence.
    EXPECT_EQ(Mix(mixer, 1, 1), (std::vector<float>{0.0f}));
    mixer.SeekMain(0);  // a stopped clip stays stopped
    EXPECT_FALSE(mixer.IsMainPlaying());
}

TEST(AudioMixer, MainClipEndsByItselfAndOneShotsDoNotCountAsIt) {
    AudioMixer mixer(8000, 1);
    mixer.StartMain(Ramp("main", 8000, {0.1f, 0.1f}), 1, 0);
    mixer.PlayOneShot(Ramp("long", 8000, std::vector<float>(10, 0.1f)), 1);
    Mix(mixer, 2, 1);
    // Mixing its two frames ended the main clip, while the one-shot still has eight to go. The two
    // kinds of voice are tracked apart.
    EXPECT_FALSE(mixer.IsMainPlaying());
    EXPECT_EQ(mixer.oneShotCount(), 1);
}

TEST(AudioMixer, SeekPastTheEndEndsTheMainClip) {
    AudioMixer mixer(8000, 1);
    mixer.StartMain(Ramp("main", 8000, {0.1f, 0.1f, 0.1f}), 1, 0);
    // The frames are 0 to 2, so 3 is the first position past the end. Nothing is mixed before the
    // check: the seek itself must leave the clip not playing.
    mixer.SeekMain(3);
    EXPECT_FALSE(mixer.IsMainPlaying());
}

}  // namespace
}  // namespace mz
