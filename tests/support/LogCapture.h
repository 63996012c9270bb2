#pragma once
// Records every line the log writes while it lives, in place of the program's sink, and
// starts from no remembered WarningOnce causes. Debug lines reach it only while debug
// logging is on; `debug` can switch it for the capture's lifetime (Off shows what a
// release build writes).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace mz::test {

class LogCapture {
public:
    enum class DebugLines { Keep, On, Off };
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(DebugLines debug = DebugLines::Keep);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // The texts of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    // The texts of the warnings and errors, in order.
    std::vector<std::string> Problems() const;
    // A line of `level` contains `part`.
    bool Contains(LogLevel level, std::string_view part) const;
    // A warning or error contains `part`.
    bool Problem(std::string_view part) const {
        return Contains(LogLevel::Warning, part) || Contains(LogLevel::Error, part);
    }
    // A line of any level contains `part`.
    bool Mentions(std::string_view part) const;
    std::size_t Count(LogLevel level) const;
    bool Any(LogLevel level) const { return Count(level) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    bool wasDebug_;
};

}  // namespace mz::test
