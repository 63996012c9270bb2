#pragma once
// Records the warnings and errors the log writes while it lives, in place of the sink.

#include <string>
#include <vector>

#include "engine/Log.h"

namespace mz::test {

class LogRecorder {
public:
    LogRecorder()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Warning || level == LogLevel::Error) problems.emplace_back(text);
              if (level == LogLevel::Info) infos.emplace_back(text);
          })) {}
    ~LogRecorder() { Log::SetSink(std::move(previous_)); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> problems;
    std::vector<std::string> infos;

private:
    Log::Sink previous_;
};

}  // namespace mz::test
