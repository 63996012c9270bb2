#pragma once
// The game's key-value preferences: static calls on the current PreferenceStore.
//
// The current store is created on first use from <data dir>/preferences.json, so
// Paths::SetDataDir must come first. Set and Delete change memory only. The game asks
// for a save after its changes with SaveLater: the world writes it once at the end of
// the frame (World::Step's last phase), and at once when the game quits, pauses or
// loses focus, so a crash loses at most the changes of the frame it happens in. Save
// writes at once. A pending writer (SetPendingWriter) puts its changes into the store
// first. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace mz {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    static void SaveLater();
    // The save SaveLater asked for, if a store exists: the world's end of the frame
    // (a failed write waits for the next change) and its quit, pause and focus loss.
    static void FlushAtFrameEnd();
    static void FlushNow();
    // A writer that keeps its own values in memory and hands them to the store only when
    // a save comes (the game's record): called before every Save and flush, so what it
    // marked as changed reaches the same write. One at a time; an empty function removes it.
    static void SetPendingWriter(std::function<void()> writer);

    static PreferenceStore& Current();
    // Replaces the current store and returns the previous one (null if none was made
    // yet). Passing null makes the next call create the default store again.
    static std::unique_ptr<PreferenceStore> Use(std::unique_ptr<PreferenceStore> store);
};

}  // namespace mz
