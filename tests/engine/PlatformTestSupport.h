/*
 * Gives tests a scratch directory, byte-exact file access, a log recorder and temporary
 * environment variables. The three classes change disk or process-wide state in the constructor
 * and undo it in the destructor, so a test that returns early still cleans up. Those that replace
 * a shared value put back what they found, so overlapping ones must end in reverse order, as
 * locals do.
 */
#pragma once
// Helpers for the platform service tests: a temporary directory removed afterwards,
// a log recorder, and environment variables set for one test.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace mz::test {

class TempDir {
public:
    TempDir() {
        // The process id separates test programs running side by side, the counter separates
        // directories within one: process 4711 gets names ending in 4711-0, then 4711-1.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("mz-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a directory left by an earlier run may have this name;
        // removing it makes sure the test starts empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code remove_all does not throw for a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in dir whose name starts with prefix.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Searching backwards from position 0 can match only at the start of the name.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Records every log line (debug included) while it lives.
class LogRecorder {
public:
    LogRecorder() : wasDebug_(Log::DebugEnabled()) {
        Log::SetDebugEnabled(true);
        // The sink holds a pointer to this object, which is why copying is deleted. The text
        // arrives as a view and is stored as a string of its own.
        previous_ = Log::SetSink([this](LogLevel level, std::string_view text) { lines_.emplace_back(level, text); });
    }
    ~LogRecorder() {
        // The sink must go before lines_ is destroyed, or a later log line would write into a dead
        // object.
        Log::SetSink(std::move(previous_));
        Log::SetDebugEnabled(wasDebug_);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    bool Contains(LogLevel level, const std::string& part) const {
        for (const auto& [l, text] : lines_) {
            if (l == level && text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool AnyContains(const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.second.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool Any(LogLevel level) const {
        for (const auto& line : lines_) {
            if (line.first == level) return true;
        }
        return false;
    }

private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
    Log::Sink previous_;
    bool wasDebug_;
};

// Sets (or, with nullopt, unsets) an environment variable until destroyed.
class EnvOverride {
public:
    EnvOverride(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // The old value is copied because setenv may invalidate the pointer from getenv. A
        // variable that was not set leaves old_ empty, so the destructor unsets it instead of
        // setting it to an empty string.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ~EnvOverride() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace mz::test
