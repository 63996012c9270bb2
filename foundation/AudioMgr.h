#pragma once
// The sound manager: plays the game's effects by name. Each sound belongs to a group,
// and a group limits how many of its requests are under way at once and how soon
// (in real time) after the last accepted one a new one may start, so a cascade on the
// board gives a bounded, evenly spaced series of hits. Accepted requests play in the
// manager's per-frame step, on frame time. A separate countdown ("last5") plays as
// the output's main clip under the board's direct control.
//
// The object's audio source is the program's audio output (Audio::Current()): every
// one-shot and the countdown play there.
//
// Settings: the manager reads the player's sound settings through a provider at each
// call (SetSettingsProvider; the player state installs it, since this library cannot
// see the player state). Until then everything reads as on at full volume.
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class AudioMgr : public SafeEventListener {
public:
    class SoundGroup;
    class SoundInfo;
    struct ClipInfo;

    // The player's sound settings as the manager reads them.
    struct Settings {
        bool sounds = true;
        int soundsValue = 100;  // 0..100
        bool music = true;
        int musicValue = 100;  // 0..100
    };
    using SettingsSource = std::function<Settings()>;
    // Installed by the player state; an empty function goes back to the defaults.
    static void SetSettingsProvider(SettingsSource provider);
    static Settings CurrentSettings();

    AudioMgr();
    ~AudioMgr() override;

    // The manager of the root object "AudioMgr", set up at first use (the object is
    // then kept across scene loads). Null when there is no such object, or it has no
    // AudioMgr component.
    static AudioMgr* Instance();

    // Requests `times` plays of the named sound, `delay` seconds apart, through its
    // group. Returns the clip's length in seconds, also when the group refuses; 0 and
    // nothing for an unknown name, with sounds off or with a missing clip.
    float PlaySound(std::string_view name, int times = 1, float delay = 0);
    // PlaySound after `preDelay` seconds of frame time (the settings are checked now
    // and again then).
    void PlaySoundDelayed(std::string_view name, float preDelay, int times = 1, float delay = 0);
    // As PlaySound with sounds on; with only music on, at the music volume and without
    // the sound's own factor.
    void PlayMusicSound(std::string_view name, int times = 1, float delay = 0);

    // The countdown of a game's last seconds, while sounds are on: a negative
    // `fromTime` stops it; else it moves to `fromTime` seconds into the clip, starting
    // it first when it is not playing.
    void PlayLast5(float fromTime);
    bool IsPlayingLast5() const;

    // Master factor of every one-shot.
    static constexpr float maxVolume = 0.5f;

    const std::map<std::string, std::unique_ptr<SoundInfo>, std::less<>>& soundBank() const { return soundBank_; }
    const SoundGroup* GetGroup(std::string_view name) const;

protected:
    // Registered for "ValueUpdateEvent" so the bus knows that name from set-up on;
    // nothing is done with them.
    void HandleEvent(const IEvent& /*e*/) override {}
    // Advances every group's plays by this frame's time.
    void Update() override;

private:
    void initParams();
    void AddGroup(std::string name, int maximumConcurrency, float minDelay);
    void AddSound(std::string name, std::string_view group, float volume);

    static Ref<AudioMgr> _instance;

    std::map<std::string, std::unique_ptr<SoundGroup>, std::less<>> soundGroups_;
    std::vector<SoundGroup*> groupOrder_;  // registration order, the order of the per-frame step
    std::map<std::string, std::unique_ptr<SoundInfo>, std::less<>> soundBank_;
    bool initialised_ = false;
};

}  // namespace mz
