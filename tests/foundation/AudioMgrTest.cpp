/*
 * Drives the sound manager against an output that records calls instead of sounding them, and
 * compares clips, volumes, sample positions and frame numbers with values worked out by hand. The
 * main fixture installs that output and a settings provider, writes silent clips of exact length,
 * and only then creates the manager. One-shot requests are accepted or refused at the call but
 * reach the output in a later frame step, so tests call Step before reading the records; the
 * countdown acts on the output at once. Group gaps run on real time, repeats and delays on frame
 * time. A barer fixture covers how the manager is found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordingAudio.h"
#include "foundation/AudioMgr.h"
#include "foundation/AudioMgrSoundGroup.h"
#include "foundation/AudioMgrSoundInfo.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWav.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using test::kFrame;

// 8000 / 64 = 125, so clip lengths and step counts agree without rounding: a 0.25 s clip has 2000
// samples and lasts 16 steps, a one-second clip lasts 64.
constexpr uint32_t kRate = 8000;  // test clips: 1/64 s is a whole number of frames

// A world with the "AudioMgr" object, a recording output and test clips of known
// lengths. Real time starts well past every group's minimum gap.
class AudioMgrTest : public test::WorldFixture {
protected:
    void SetUp() override {
        // Audio::Use hands back the output it replaces, which TearDown puts in again. The recorder
        // is owned by the audio layer from here on, so the pointer kept below is borrowed and must
        // not be used after TearDown.
        previousAudio_ = Audio::Use(std::make_unique<RecordingAudio>());
        audio = static_cast<RecordingAudio*>(&Audio::Current());
        // The provider reads the fixture's settings at the time it is called, so a test can change
        // them halfway through and the manager sees the change.
        AudioMgr::SetSettingsProvider([this] { return settings; });
        for (const auto& [name, seconds] : std::map<std::string, float>{{"hit3", 0.25f},
                                                                        {"win", 0.25f},
                                                                        {"fall_down", 1.0f},
                                                                        {"series_hit", 1.0f},
                                                                        {"line_effect", 1.0f},
                                                                        {"falling_gems2", 1.0f},
                                                                        {"final_collect1", 1.0f},
                                                                        {"series_hit4", 1.0f},
                                                                        {"flashy_drop", 1.0f},
                                                                        {"generic_match1", 1.0f},
                                                                        {"generic_match2", 1.0f},
                                                                        {"collect2", 1.0f},
                                                                        {"gui_button", 1.0f},
                                                                        {"got_reward", 1.0f}})
            assets.Write("sounds/" + name + ".wav", test::SilentWav(kRate, static_cast<uint32_t>(seconds * kRate)));
        // The countdown at 4 Hz, 6 s long, so seek positions are exact and halves show.
        assets.Write("sounds/last5.wav", test::SilentWav(4, 24));
        // A group's last action starts at 0 and the longest gap tested here is 0.12 s, so at 10 s
        // a first request is not refused as early.
        world.AdvanceRealTime(10);
        world.CreateObject("AudioMgr")->AddComponent<AudioMgr>();
        // The manager is looked up by its object's name, so the name given at creation matters. A
        // failed assertion in SetUp keeps the test body from running with a null pointer.
        mgr = AudioMgr::Instance();
        ASSERT_NE(mgr, nullptr);
    }
    // The provider holds a pointer to this fixture, so it has to be cleared before the fixture is
    // destroyed; otherwise a later call would read freed memory.
    void TearDown() override {
        AudioMgr::SetSettingsProvider({});
        Audio::Use(std::move(previousAudio_));
    }

    // An empty clip name matches every clip; the order of the result is the order in which the
    // output was called.
    std::vector<AudioRecord> Records(AudioAction action, const std::string& clip = {}) const {
        std::vector<AudioRecord> out;
        for (const AudioRecord& r : audio->records())
            if (r.action == action && (clip.empty() || r.clip == clip)) out.push_back(r);
        return out;
    }
    // Frames are counted from 1 for the first Step after SetUp, so a play requested before that
    // step shows up as frame 1.
    std::vector<int> PlayFrames(const std::string& clip) const {
        std::vector<int> frames;
        for (const AudioRecord& r : Records(AudioAction::OneShot, clip)) frames.push_back(r.frame);
        return frames;
    }
    // Counts entries, not sounding clips: a request for three plays is one entry, present from the
    // moment it is accepted until its last play has ended, including the pauses between plays.
    size_t Running(const char* group) const { return mgr->GetGroup(group)->running.size(); }

    test::TempAssets assets;
    // The two values are percentages: 80 gives a factor of 0.8.
    AudioMgr::Settings settings;
    RecordingAudio* audio = nullptr;
    AudioMgr* mgr = nullptr;

private:
    std::unique_ptr<Audio> previousAudio_;
};

// --- PlaySound -------------------------------------------------------------

TEST_F(AudioMgrTest, PlaysInTheNextFrameAtFactorTimesSettingTimesMaster) {
    settings.soundsValue = 80;
    EXPECT_FLOAT_EQ(mgr->PlaySound("hit3"), 0.25f);
    EXPECT_TRUE(audio->records().empty());  // nothing before the manager's step
    Step();
    const auto plays = Records(AudioAction::OneShot);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "hit3");
    // Group factor 0.4, setting 80 % and master 0.5 give 0.16.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f * 0.8f * 0.5f);
    EXPECT_EQ(plays[0].frame, 1);
}

// The volume is worked out at the call and kept with the entry: 0.4 * 0.8 * 0.5 = 0.16. If it were
// read when the clip starts, the setting of 20 would give 0.04.
TEST_F(AudioMgrTest, VolumeIsFixedWhenTheRequestIsAccepted) {
    settings.soundsValue = 80;
    mgr->PlaySound("hit3");
    settings.soundsValue = 20;
    Step();
    EXPECT_FLOAT_EQ(Records(AudioAction::OneShot).at(0).volume, 0.16f);
}

TEST_F(AudioMgrTest, UnknownNameReturnsZeroAndPlaysNothing) {
    EXPECT_EQ(mgr->PlaySound("no_such_sound"), 0.0f);
    EXPECT_EQ(mgr->PlaySound("HIT3"), 0.0f);  // names are exact
    Step(2);
    EXPECT_TRUE(audio->records().empty());
}

// A sound without a clip is refused before it takes a place in its group, so "gui" stays empty.
// The second request returns 0 as well but adds no second warning.
TEST_F(AudioMgrTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    test::LogCapture log;
    EXPECT_EQ(mgr->PlaySound("objectives"), 0.0f);  // in the bank, but no file here
    EXPECT_EQ(mgr->PlaySound("objectives"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(Running("gui"), 0u);
}

// The setting is checked when a request is made, not at each repeat. "win" lasts 16 frames, so its
// second play is due in frame 17, well after sounds were turned off, and still happens.
TEST_F(AudioMgrTest, SoundsOffRequestsNothingButAcceptedPlaysRunToTheirEnd) {
    mgr->PlaySound("win", 2);
    Step();
    settings.sounds = false;
    EXPECT_EQ(mgr->PlaySound("hit3"), 0.0f);
    Step(16);
    EXPECT_EQ(PlayFrames("win"), (std::vector<int>{1, 17}));
    EXPECT_TRUE(PlayFrames("hit3").empty());
}

TEST_F(AudioMgrTest, RepeatsStartDelayAfterTheEndOfThePreviousPlay) {
    // 0.25 s clip + 0.5 s delay = 48 frames between starts; the entry leaves one clip
    // length after the third start.
    mgr->PlaySound("win", 3, 0.5f);
    // Starts fall on frames 1, 49 and 97; the third play ends 16 frames later, in frame 113. After
    // 112 steps the entry is therefore still there, and one more step removes it.
    Step(112);
    EXPECT_EQ(PlayFrames("win"), (std::vector<int>{1, 49, 97}));
    EXPECT_EQ(Running("important"), 1u);
    Step();
    EXPECT_EQ(Running("important"), 0u);
    EXPECT_EQ(PlayFrames("win").size(), 3u);
}

TEST_F(AudioMgrTest, AnEntryBehindOneThatEndsIsStillCountedDownThatFrame) {
    // Both in "important": "win" ends in frame 17 and leaves the list; the entry that
    // moves into its place must not lose that frame.
    mgr->PlaySound("win");
    mgr->PlaySound("got_reward", 2);
    Step(65);
    // One second is 64 frames, so the second play belongs in frame 65. Were the entry skipped
    // while "win" is taken out of the list, it would slip to frame 66.
    EXPECT_EQ(PlayFrames("got_reward"), (std::vector<int>{1, 65}));
}

// At half speed a frame counts for 1/128 s, so the 0.25 s clip takes 32 frames instead of 16 and
// the repeat moves from frame 17 to 33.
TEST_F(AudioMgrTest, PlaysRunOnScaledFrameTime) {
    world.SetTimeScale(0.5f);
    mgr->PlaySound("win", 2);
    Step(33);
    EXPECT_EQ(PlayFrames("win"), (std::vector<int>{1, 33}));
}

class AudioMgrTimes : public AudioMgrTest, public ::testing::WithParamInterface<int> {};

// A count of zero or less is still accepted: the call returns the clip's length and the entry uses
// up one of the group's places. The next step drops it without a play.
TEST_P(AudioMgrTimes, NoPlaysTakesAPlaceUntilTheNextFrame) {
    EXPECT_FLOAT_EQ(mgr->PlaySound("fall_down", GetParam()), 1.0f);
    EXPECT_EQ(Running("board_fall"), 1u);
    Step();
    EXPECT_EQ(Running("board_fall"), 0u);
    EXPECT_TRUE(audio->records().empty());
}

INSTANTIATE_TEST_SUITE_P(ZeroOrLess, AudioMgrTimes, ::testing::Values(0, -1, -100));

// --- group limits ----------------------------------------------------------

TEST_F(AudioMgrTest, FourFallDownsInOneFrameGiveOnePlay) {
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(mgr->PlaySound("fall_down"), 1.0f);  // length even when refused
    Step();
    EXPECT_EQ(PlayFrames("fall_down").size(), 1u);
}

TEST_F(AudioMgrTest, AtMostThreeFallDownsAreUnderWay) {
    // One call every 13 frames (about 0.2 s) with a one-second clip: the fourth and
    // fifth calls find three plays under way; the sixth comes as the first one ends.
    for (int call = 0; call < 6; ++call) {
        mgr->PlaySound("fall_down");
        Step(13);
    }
    // Calls are made after frames 0, 13, 26, 39, 52 and 65, and an accepted one starts a frame
    // later. The play from frame 1 ends in frame 65, just in time to free a place for the last
    // call, which starts in frame 66.
    EXPECT_EQ(PlayFrames("fall_down"), (std::vector<int>{1, 14, 27, 66}));
}

TEST_F(AudioMgrTest, SoundsOfOneGroupShareItsLimit) {
    // "board" takes five at once, whichever of its sounds they are.
    for (int i = 0; i < 4; ++i) {
        mgr->PlaySound(i % 2 ? "generic_match1" : "generic_match2");
        world.AdvanceRealTime(0.02);
        mgr->PlaySound("flashy_drop");
        world.AdvanceRealTime(0.02);
    }
    Step();
    EXPECT_EQ(Records(AudioAction::OneShot).size(), 5u);
}

// What one group is expected to allow, tested through one of its sounds.
struct GroupCase {
    const char* sound;
    int concurrency;
    float gap;  // seconds; -1 none
    float factor;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It makes a failing case show the sound's name rather than raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.sound;
}

class AudioMgrGroups : public AudioMgrTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(AudioMgrGroups, TakesAsManyAtOnceAsTheGroupAllows) {
    const GroupCase& c = GetParam();
    // The loop runs once more than the limit, so exactly one request must be refused. Spacing the
    // calls by 1.5 gaps keeps the gap from being the cause, and as no frame passes meanwhile, no
    // place is freed.
    for (int i = 0; i <= c.concurrency; ++i) {
        mgr->PlaySound(c.sound);
        if (c.gap > 0) world.AdvanceRealTime(c.gap * 1.5);
    }
    Step();
    EXPECT_EQ(PlayFrames(c.sound).size(), static_cast<size_t>(c.concurrency));
}

TEST_P(AudioMgrGroups, RefusesRequestsCloserThanTheMinimumGap) {
    const GroupCase& c = GetParam();
    mgr->PlaySound(c.sound);
    if (c.gap > 0) {
        world.AdvanceRealTime(c.gap * 0.5);
        mgr->PlaySound(c.sound);  // too early
        // A refused request must not restart the gap. For "fall_down" the calls come at 0, 0.06
        // and 0.15 s: the last is 0.15 s after the accepted one but just 0.09 s after the refused
        // one, and it has to play.
        world.AdvanceRealTime(c.gap * 0.75);
        mgr->PlaySound(c.sound);  // 1.25 gaps after the first
    } else {
        mgr->PlaySound(c.sound);  // same instant, no gap to keep
    }
    Step();
    EXPECT_EQ(PlayFrames(c.sound).size(), 2u);
}

TEST_P(AudioMgrGroups, PlaysAtItsOwnFactor) {
    settings.soundsValue = 80;
    mgr->PlaySound(GetParam().sound);
    Step();
    // Factors may exceed 1: "gui_button" gives 1.5 * 0.8 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(Records(AudioAction::OneShot).at(0).volume, GetParam().factor * 0.8f * 0.5f);
}

// One sound of each group that holds any.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EachGroup, AudioMgrGroups,
    ::testing::Values(GroupCase{"series_hit", 10, -1, 0.75f}, GroupCase{"line_effect", 10, 0.001f, 0.9f},
                      GroupCase{"falling_gems2", 10, -1, 0.75f}, GroupCase{"final_collect1", 10, 0.05f, 1.0f},
                      GroupCase{"series_hit4", 10, 0.01f, 0.75f}, GroupCase{"fall_down", 3, 0.12f, 0.5f},
                      GroupCase{"flashy_drop", 5, 0.01f, 1.0f}, GroupCase{"collect2", 10, -1, 0.3f},
                      GroupCase{"gui_button", 10, -1, 1.5f}, GroupCase{"got_reward", 500, -1, 1.0f}),
    [](const auto& info) { return std::string(info.param.sound); });
// clang-format on

// --- delayed and music plays -----------------------------------------------

TEST_F(AudioMgrTest, DelayedPlayWaitsOnFrameTime) {
    mgr->PlaySoundDelayed("hit3", 0.5f);
    // 0.5 s is 32 frames, through which nothing may play. The two steps after that leave room for
    // the wait to run out and for the request it makes to be played.
    Step(32);
    EXPECT_TRUE(PlayFrames("hit3").empty());
    Step(2);
    EXPECT_EQ(PlayFrames("hit3").size(), 1u);
}

TEST_F(AudioMgrTest, DelayedPlayChecksTheSettingWhenAskedAndWhenDue) {
    settings.sounds = false;
    mgr->PlaySoundDelayed("hit3", 0.25f);
    settings.sounds = true;
    mgr->PlaySoundDelayed("win", 0.25f);
    Step(2);
    // "win" is due after 16 frames. Sounds go off after two, and the 30 further steps run well
    // past the due time, so the accepted request is dropped at that point.
    settings.sounds = false;
    Step(30);
    EXPECT_TRUE(audio->records().empty());
}

struct MusicCase {
    bool sounds;
    bool music;
    float volume;  // expected one-shot volume; < 0: nothing plays
};
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << "sounds " << c.sounds << " music " << c.music;
}

class AudioMgrMusic : public AudioMgrTest, public ::testing::WithParamInterface<MusicCase> {};

// With sounds on, the music setting changes nothing: 0.4 * 0.8 * 0.5 = 0.16. With music alone the
// group factor drops out and the result is 0.6 * 0.5 = 0.3. With both off nothing is requested.
TEST_P(AudioMgrMusic, UsesTheSoundVolumeOrOnlyTheMusicVolume) {
    settings = {.sounds = GetParam().sounds, .soundsValue = 80, .music = GetParam().music, .musicValue = 60};
    mgr->PlayMusicSound("hit3");
    Step();
    const auto plays = Records(AudioAction::OneShot);
    if (GetParam().volume < 0) {
        EXPECT_TRUE(plays.empty());
    } else {
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_FLOAT_EQ(plays[0].volume, GetParam().volume);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, AudioMgrMusic,
                         ::testing::Values(MusicCase{true, true, 0.4f * 0.8f * 0.5f},
                                           MusicCase{true, false, 0.4f * 0.8f * 0.5f},
                                           MusicCase{false, true, 0.6f * 0.5f},  // no factor of its own
                                           MusicCase{false, false, -1}));
// clang-format on

// --- the countdown ---------------------------------------------------------

TEST_F(AudioMgrTest, CountdownStartsAtTheOffsetAtItsVolume) {
    settings.soundsValue = 80;
    // No Step is needed before reading the records: the countdown goes straight to the output
    // instead of through a group's list.
    mgr->PlayLast5(2.5f);
    const auto starts = Records(AudioAction::Start);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "last5");
    EXPECT_EQ(starts[0].sample, 10);                  // 2.5 s at 4 Hz
    EXPECT_FLOAT_EQ(starts[0].volume, 0.85f * 0.8f);  // no master factor
    EXPECT_TRUE(mgr->IsPlayingLast5());
}

TEST_F(AudioMgrTest, CountdownWhilePlayingSeeksInsteadOfRestarting) {
    mgr->PlayLast5(2.5f);
    mgr->PlayLast5(1.0f);
    EXPECT_EQ(Records(AudioAction::Start).size(), 1u);
    const auto seeks = Records(AudioAction::Seek);
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_EQ(seeks[0].sample, 4);
}

// A negative time means stop. With no countdown under way it must not reach the output at all,
// while 0 is a valid offset and starts the clip from its beginning.
TEST_F(AudioMgrTest, NegativeTimeStopsTheCountdownOnlyWhenPlaying) {
    mgr->PlayLast5(-1);
    EXPECT_TRUE(audio->records().empty());
    mgr->PlayLast5(0);
    mgr->PlayLast5(-1);
    EXPECT_EQ(Records(AudioAction::Stop).size(), 1u);
    EXPECT_FALSE(mgr->IsPlayingLast5());
}

TEST_F(AudioMgrTest, CountdownEndsWithItsClip) {
    // Offset 5.0 s is sample 20 of 24; the four left at 4 Hz last one second, or 64 steps. The
    // countdown is thus still playing after 63 and over after one more.
    mgr->PlayLast5(5.0f);  // one second left
    Step(63);
    EXPECT_TRUE(mgr->IsPlayingLast5());
    Step();
    EXPECT_FALSE(mgr->IsPlayingLast5());
}

TEST_F(AudioMgrTest, CountdownPastItsEndIsNotPlaying) {
    // The offset is limited to the clip's 24 frames, so even a time far beyond the integer range
    // gives a valid position. The start is still recorded, but nothing is left to play.
    mgr->PlayLast5(1e30f);
    EXPECT_EQ(Records(AudioAction::Start).at(0).sample, 24);
    EXPECT_FALSE(mgr->IsPlayingLast5());
}

// With sounds off, neither the stop nor the seek gets through: the one record is the first start,
// and the countdown keeps running.
TEST_F(AudioMgrTest, SoundsOffLeavesTheCountdownAlone) {
    mgr->PlayLast5(1.0f);
    settings.sounds = false;
    mgr->PlayLast5(-1);
    mgr->PlayLast5(3.0f);
    EXPECT_TRUE(mgr->IsPlayingLast5());
    EXPECT_EQ(audio->records().size(), 1u);
}

TEST_F(AudioMgrTest, OneShotsAreNotTheCountdown) {
    mgr->PlaySound("got_reward");
    Step();
    EXPECT_FALSE(mgr->IsPlayingLast5());
}

class AudioMgrCountdownRounding : public AudioMgrTest,
                                  public ::testing::WithParamInterface<std::pair<float, int64_t>> {};

TEST_P(AudioMgrCountdownRounding, PositionIsTheNearestFrameHalvesToEven) {
    mgr->PlayLast5(GetParam().first);
    EXPECT_EQ(Records(AudioAction::Start).at(0).sample, GetParam().second);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(At4Hz, AudioMgrCountdownRounding,
                         ::testing::Values(std::pair{0.125f, int64_t{0}}, std::pair{0.375f, int64_t{2}},
                                           std::pair{0.625f, int64_t{2}}, std::pair{0.7f, int64_t{3}},
                                           std::pair{0.875f, int64_t{4}}));
// clang-format on

// --- set-up ----------------------------------------------------------------

class AudioMgrInstance : public test::WorldFixture {};

TEST_F(AudioMgrInstance, IsNullWithoutTheObjectOrItsComponent) {
    EXPECT_EQ(AudioMgr::Instance(), nullptr);
    // An object of the right name without the component does not count either.
    world.CreateObject("AudioMgr");
    EXPECT_EQ(AudioMgr::Instance(), nullptr);
}

TEST_F(AudioMgrInstance, TakesTheRootObjectKeepsItAndRegistersOnTheBus) {
    GameObject* parent = world.CreateObject("Holder");
    world.CreateObject("AudioMgr", parent)->AddComponent<AudioMgr>();  // not a root: not taken
    EXPECT_EQ(AudioMgr::Instance(), nullptr);

    const ValueUpdateEvent update(ValueUpdateEvent::COINS);
    EXPECT_FALSE(EventManager::Instance()->QueueEvent(update));  // no one has asked for the name yet

    GameObject* object = world.CreateObject("AudioMgr");
    AudioMgr* manager = object->AddComponent<AudioMgr>();
    EXPECT_EQ(AudioMgr::Instance(), manager);
    EXPECT_EQ(AudioMgr::Instance(), manager);
    EXPECT_EQ(object->scene(), &world.persistentScene());
    // A fixed count: adding a sound to the bank or taking one out means changing it here.
    EXPECT_EQ(manager->soundBank().size(), 66u);
    // The bus knows the name from now on, so queued value updates are kept.
    EXPECT_TRUE(EventManager::Instance()->QueueEvent(update));
}

TEST_F(AudioMgrInstance, FindsAFreshManagerOnceTheOldOneIsDestroyed) {
    GameObject* first = world.CreateObject("AudioMgr");
    first->AddComponent<AudioMgr>();
    ASSERT_NE(AudioMgr::Instance(), nullptr);
    // Destroy takes effect in the step, so the step has to come before the second manager is made
    // and looked up.
    world.Destroy(first);
    Step();
    AudioMgr* second = world.CreateObject("AudioMgr")->AddComponent<AudioMgr>();
    EXPECT_EQ(AudioMgr::Instance(), second);
    EXPECT_EQ(second->soundBank().count("last5"), 1u);
}

TEST_F(AudioMgrInstance, GapIsMeasuredFromStartUpForTheFirstRequest) {
    // lastAction starts at 0, so a request in the first 0.12 s after start-up is early.
    test::TempAssets assets;
    assets.Write("sounds/fall_down.wav", test::SilentWav(kRate, kRate));
    world.CreateObject("AudioMgr")->AddComponent<AudioMgr>();
    AudioMgr* manager = AudioMgr::Instance();
    ASSERT_NE(manager, nullptr);
    // This fixture has no ten-second head start. At 0.1 s the request is under the 0.12 s gap and
    // refused; at 0.15 s it is accepted, which shows in the group's list without a step.
    world.AdvanceRealTime(0.1);
    manager->PlaySound("fall_down");
    EXPECT_TRUE(manager->GetGroup("board_fall")->running.empty());
    world.AdvanceRealTime(0.05);
    manager->PlaySound("fall_down");
    EXPECT_EQ(manager->GetGroup("board_fall")->running.size(), 1u);
}

// The build's own assets: every sound of the bank has a clip that decodes.
TEST_F(AudioMgrInstance, EverySoundHasAPackagedClip) {
    world.CreateObject("AudioMgr")->AddComponent<AudioMgr>();
    AudioMgr* manager = AudioMgr::Instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& [name, info] : manager->soundBank()) {
        const auto& clip = info->clip();
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.04f) << name;
        EXPECT_LT(clip->length(), 6.0f) << name;
    }
    // The countdown covers the last five seconds of a game.
    EXPECT_GE(manager->soundBank().at("last5")->clip()->length(), 5.0f);
}

}  // namespace
}  // namespace mz
