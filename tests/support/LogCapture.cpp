/*
 * Swaps the log's sink for one that appends to lines_, and puts the former sink and debug setting
 * back on destruction. The queries scan lines_ in arrival order and return copies or counts, so
 * their results outlast Clear. Captures that overlap must end in reverse order, since each
 * restores the sink it found.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <utility>

namespace mz::test {

LogCapture::LogCapture(DebugLines debug) : wasDebug_(Log::DebugEnabled()) {
    if (debug != DebugLines::Keep) Log::SetDebugEnabled(debug == DebugLines::On);
    Log::ForgetWarningCauses();
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        // The view is copied, as its text need not outlive the call.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetDebugEnabled(wasDebug_);
    // A cause first met during the capture can warn again afterwards.
    Log::ForgetWarningCauses();
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Warning || line.level == LogLevel::Error) texts.push_back(line.text);
    }
    return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        // An empty part matches at position 0, so any line of the level counts.
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

bool LogCapture::Mentions(std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace mz::test
