/*
 * Builds a fixed bank of named sounds, each tied to a group, and turns play requests by name into
 * requests to that group. A request looks up the name, reads the player's settings, works out a
 * volume and hands the clip to the group, whose plays then advance in Update. The countdown skips
 * the groups and drives the output's main clip directly. Instance has to be the way in, because it
 * runs the set-up that fills the bank.
 */
#include "foundation/AudioMgr.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/AudioMgrSoundGroup.h"
#include "foundation/AudioMgrSoundInfo.h"
#include "foundation/EventManager.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {
namespace {

constexpr float kNoGap = -1.0f;
constexpr const char* kLast5 = "last5";

AudioMgr::SettingsSource& Provider() {
    // A function-local static is constructed at first use, so a provider can be installed even
    // while other statics are still being initialised.
    static AudioMgr::SettingsSource provider;
    return provider;
}

// Volume setting 0..100 as a gain.
float Gain(int value) {
    // The cast comes before the division, since integer division would turn every setting below
    // 100 into 0. A setting of 50 gives 0.5.
    return static_cast<float>(value) / 100.0f;
}

}  // namespace

Ref<AudioMgr> AudioMgr::_instance;

void AudioMgr::SetSettingsProvider(SettingsSource provider) {
    Provider() = std::move(provider);
}

AudioMgr::Settings AudioMgr::CurrentSettings() {
    return Provider() ? Provider()() : Settings{};
}

// Defined here, where SoundGroup and SoundInfo are complete; the header only declares them, and
// destroying the unique_ptr maps needs the full types.
AudioMgr::AudioMgr() = default;
AudioMgr::~AudioMgr() = default;

AudioMgr* AudioMgr::Instance() {
    if (_instance) return _instance.Get();
    GameObject* object = World::Current().Find("/AudioMgr");
    if (!object) return nullptr;
    World::Current().DontDestroyOnLoad(object);
    AudioMgr* manager = object->GetComponent<AudioMgr>();
    if (!manager) {
        Log::Warning("AudioMgr: the object \"AudioMgr\" has no AudioMgr component");
        return nullptr;
    }
    // Set only once the component is found, so a failed call is tried afresh next time.
    _instance = manager;
    manager->initParams();
    return manager;
}

void AudioMgr::initParams() {
    if (initialised_) return;
    initialised_ = true;

    // Groups have to be registered before the sounds, because AddSound looks its group up at once.
    AddGroup("board_object_important", 10, kNoGap);
    AddGroup("board_object_movement", 10, 0.001f);
    AddGroup("board_object_effect", 10, 0.001f);
    AddGroup("board_object_gems", 10, kNoGap);
    AddGroup("final_collect", 10, 0.05f);
    AddGroup("series_hit_end", 10, 0.01f);
    AddGroup("board_fall", 3, 0.12f);
    AddGroup("board", 5, 0.01f);
    AddGroup("top_collect", 10, kNoGap);
    AddGroup("gui", 10, kNoGap);
    AddGroup("important", 500, kNoGap);

    for (const char* name : {"win", "booster_appeared", "clock_tick1", "clock_tick2", "got_reward"})
        AddSound(name, "important", 1.0f);

    for (const char* name : {"wheel1", "wheel2", "wheel3", "game_ready", "game_go"})
        AddSound(name, "board_object_effect", 1.0f);
    AddSound("line_effect", "board_object_effect", 0.9f);
    for (const char* name : {"powerup_bomb", "powerup_hourglass", "powerup_lightning", "powerup_puzzle"})
        AddSound(name, "board_object_effect", 1.0f);

    AddSound("series_hit", "board_object_important", 0.75f);
    // Thirteen sounds, hit0 to hit12.
    for (int i = 0; i <= 12; ++i) AddSound("hit" + std::to_string(i), "board_object_important", 0.4f);
    AddSound(kLast5, "board_object_important", 0.85f);

    AddSound("falling_gems1", "board_object_gems", 0.8f);
    AddSound("falling_gems2", "board_object_gems", 0.75f);
    AddSound("falling_gems3", "board_object_gems", 0.7f);

    for (int i = 1; i <= 6; ++i) AddSound("series_hit" + std::to_string(i), "series_hit_end", 0.75f);

    AddSound("final_collect1", "final_collect", 1.0f);
    AddSound("final_collect2", "final_collect", 1.0f);

    for (const char* name : {"generic_match1", "generic_match2", "flashy_drop"}) AddSound(name, "board", 1.0f);

    AddSound("fall_down", "board_fall", 0.5f);

    for (const char* name : {"collect1", "collect2", "collect3"}) AddSound(name, "top_collect", 0.3f);

    // Factors above 1 lift a sound over the others: at a sounds setting of 80, gui_button hands
    // its group 1.5 x 0.8 = 1.2.
    const std::pair<const char*, float> gui[] = {
        {"game_end_score", 1.0f}, {"game_end_team", 1.0f}, {"gui_button", 1.5f},         {"gui_coins", 1.0f},
        {"line_connect", 1.0f},   {"time_out", 1.3f},      {"game_star2", 1.3f},         {"game_star3", 1.3f},
        {"powerup_potion", 1.0f}, {"transition_in", 1.0f}, {"transition_out", 1.0f},     {"final_splash", 1.0f},
        {"level_unlock", 1.0f},   {"level_up", 1.3f},      {"tournament_results", 1.5f}, {"team_results", 1.1f},
        {"ladder", 1.0f},         {"objectives", 1.0f},
    };
    for (const auto& [name, volume] : gui) AddSound(name, "gui", volume);

    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, ValueUpdateEvent::kEventName);
}

void AudioMgr::AddGroup(std::string name, int maximumConcurrency, float minDelay) {
    auto group = std::make_unique<SoundGroup>(name, maximumConcurrency, minDelay);
    // The raw pointer is taken before ownership moves into the map and stays valid while the map
    // holds the group. Names must therefore be unique, as emplace does not store a second group
    // under an existing name.
    groupOrder_.push_back(group.get());
    soundGroups_.emplace(std::move(name), std::move(group));
}

void AudioMgr::AddSound(std::string name, std::string_view group, float volume) {
    auto it = soundGroups_.find(group);
    // The group must exist, since the iterator is used without a check. A name added twice keeps
    // its first entry.
    soundBank_.emplace(name, std::make_unique<SoundInfo>(name, volume, it->second.get()));
}

const AudioMgr::SoundGroup* AudioMgr::GetGroup(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = soundGroups_.find(name);
    return it == soundGroups_.end() ? nullptr : it->second.get();
}

float AudioMgr::PlaySound(std::string_view name, int times, float delay) {
    auto it = soundBank_.find(name);
    if (it == soundBank_.end()) return 0;
    const Settings settings = CurrentSettings();
    // Checked before the clip is asked for, so muted sounds never request one.
    if (!settings.sounds) return 0;
    SoundInfo& info = *it->second;
    const std::shared_ptr<const AudioClip>& clip = info.clip();
    if (!clip) return 0;
    // For series_hit, with factor 0.75, a setting of 50 gives 0.375. The volume is computed now,
    // so a later change of the setting does not alter this request.
    info.soundGroup->Play(clip, times, delay, info.volume * Gain(settings.soundsValue));
    return clip->length();
}

void AudioMgr::PlaySoundDelayed(std::string_view name, float preDelay, int times, float delay) {
    // An unknown name or muted sounds leave no timer behind.
    if (!soundBank_.contains(name) || !CurrentSettings().sounds) return;
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    if (!timer) return;
    // Bound to this component: a manager destroyed meanwhile is not called.
    timer->Later(preDelay, ThreadsafeTimer::Callback::Of(this, [this, name = std::string(name), times, delay] {
                     // The name was captured as an owned string because the caller's view may no
                     // longer be valid when the timer fires. PlaySound reads the settings again,
                     // so sounds switched off in the meantime stay silent.
                     PlaySound(name, times, delay);
                 }));
}

void AudioMgr::PlayMusicSound(std::string_view name, int times, float delay) {
    auto it = soundBank_.find(name);
    if (it == soundBank_.end()) return;
    const Settings settings = CurrentSettings();
    if (settings.sounds) {
        PlaySound(name, times, delay);
        return;
    }
    if (!settings.music) return;
    SoundInfo& info = *it->second;
    // The sound's own factor is left out: a music setting of 60 gives 0.6 whatever the bank says.
    if (const std::shared_ptr<const AudioClip>& clip = info.clip())
        info.soundGroup->Play(clip, times, delay, Gain(settings.musicValue));
}

void AudioMgr::PlayLast5(float fromTime) {
    const Settings settings = CurrentSettings();
    if (!settings.sounds) return;
    Audio& output = Audio::Current();
    if (fromTime < 0) {
        if (output.IsMainPlaying()) output.StopMain();
        return;
    }
    // Relies on set-up having added this name, as the result of find is used unchecked.
    SoundInfo& info = *soundBank_.find(kLast5)->second;
    const std::shared_ptr<const AudioClip>& clip = info.clip();
    if (!clip) return;
    // Position in frames of the clip, to the nearest; past the end (or NaN) is the end.
    double position = std::nearbyint(static_cast<float>(clip->frequency()) * fromTime);
    if (!(position < static_cast<double>(clip->samples()))) position = static_cast<double>(clip->samples());
    // The limit above has to come first, because converting NaN or an out-of-range double to an
    // integer is undefined.
    const auto sample = static_cast<int64_t>(position);
    if (output.IsMainPlaying()) {
        // Only the position changes here; the volume is passed just when the clip is started.
        output.SeekMain(sample);
    } else {
        // The countdown's own factor and the setting; no master factor.
        output.StartMain(clip, info.volume * Gain(settings.soundsValue), sample);
    }
}

bool AudioMgr::IsPlayingLast5() const {
    // Reports on the output's main clip as such, without checking which clip it is.
    return Audio::Current().IsMainPlaying();
}

void AudioMgr::Update() {
    Audio& output = Audio::Current();
    const float frameSeconds = Time::deltaTime();
    // Uses registration order instead of the map's alphabetical order, so board_object_important
    // steps before board.
    for (SoundGroup* group : groupOrder_) group->Step(frameSeconds, output);
}

}  // namespace mz
