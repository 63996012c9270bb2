#pragma once
// One log sink for the whole program. Debug lines are written only while debug
// logging is on (debug builds switch it on at start-up); information (what the player
// or developer asked to see), warnings and errors always.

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

    static bool DebugEnabled();
    static void SetDebugEnabled(bool on);

    // Replaces the sink (stderr by default); an empty sink restores the default.
    // Returns the previous one so tests can restore it.
    static Sink SetSink(Sink sink);
};

}  // namespace mz
