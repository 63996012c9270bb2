#pragma once
// One log sink for the whole program. Info lines (what the player or developer asked
// to see, such as a finished game's result) are written in every build.
//
// The failure rule. A failure caused by outside input (a file, a table, a server reply,
// stored preferences, a listener or callback that throws) is written with Warning in
// every build, and the caller goes on with a safe value (the record read so far, an
// empty table, the next listener). Where the same failure can come back every frame
// (a throwing listener, timer or tween), WarningOnce writes it once per cause. Debug lines, one channel (Debug
// in the engine, its formatting form Utils::DebugLog above it), are developer chatter, written only while debug
// logging is on (debug builds switch it on at start-up); they never carry a failure alone. A
// catch block either rethrows or writes a warning: none swallows silently. Nothing
// secret (tokens, ids of the device or session, whole server replies) goes into a line.

#include <cstddef>
#include <functional>
#include <string_view>

namespace mz {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // A warning written the first time `cause` is seen; later calls with the same cause
    // write nothing. At most kMaxCauses causes are remembered; past that one line says
    // so and further new causes are not written.
    static void WarningOnce(std::string_view cause, std::string_view text);
    static constexpr std::size_t kMaxCauses = 1024;
    // Forgets the causes seen so far (tests start each case from none).
    static void ForgetWarningCauses();

    static bool DebugEnabled();
    static void SetDebugEnabled(bool on);

    // Replaces the sink (stderr by default); an empty sink restores the default.
    // Returns the previous one so tests can restore it.
    static Sink SetSink(Sink sink);
};

}  // namespace mz
