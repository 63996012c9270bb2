#pragma once
// Collects every log line (debug lines too while debug logging is on) for its lifetime
// and puts the previous sink back afterwards.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace mz::test {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool debugLines = false)
        : previousDebug_(Log::DebugEnabled()), previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
              lines_.push_back({level, std::string(text)});
          })) {
        if (debugLines) Log::SetDebugEnabled(true);
    }
    ~LogCapture() {
        Log::SetSink(std::move(previous_));
        Log::SetDebugEnabled(previousDebug_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const Line& line : lines_)
            if (line.level != LogLevel::Debug) out.push_back(line.text);
        return out;
    }
    bool Mentions(std::string_view word) const {
        for (const Line& line : lines_)
            if (line.text.find(word) != std::string::npos) return true;
        return false;
    }
    // The first line that contains `word`, empty when none does.
    std::string LineWith(std::string_view word) const {
        for (const Line& line : lines_)
            if (line.text.find(word) != std::string::npos) return line.text;
        return {};
    }
    void Clear() { lines_.clear(); }

private:
    bool previousDebug_;
    Log::Sink previous_;
    std::vector<Line> lines_;
};

}  // namespace mz::test
