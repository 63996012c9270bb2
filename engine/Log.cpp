/*
 * Sends every line that is not filtered out to one replaceable sink shared by the whole program.
 * WarningOnce first consults a shared set of causes and then goes through Warning. The sink and
 * the set are static locals built on first use, so logging also works while other static objects
 * are being initialised.
 */
#include "engine/Log.h"

#include <cstddef>
#include <cstdio>
#include <set>
#include <string>

namespace mz {
namespace {

#ifdef MZ_DEBUG
bool debugEnabled = true;
#else
bool debugEnabled = false;
#endif

void DefaultSink(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Warning ? "warning: " : level == LogLevel::Error ? "error: " : "";
    // The length is passed explicitly because a string_view need not end in a zero.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

std::set<std::string, std::less<>>& WarnedCauses() {
    static std::set<std::string, std::less<>> causes;
    return causes;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view text) {
    if (debugEnabled) CurrentSink()(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    CurrentSink()(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    CurrentSink()(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    CurrentSink()(LogLevel::Error, text);
}
void Log::WarningOnce(std::string_view cause, std::string_view text) {
    auto& causes = WarnedCauses();
    // Tested before the limit, so repeating a remembered cause at the limit does not bring out the
    // limit line.
    if (causes.contains(cause)) return;
    if (causes.size() >= kMaxCauses) {
        if (causes.size() == kMaxCauses) {
            causes.emplace();  // the empty cause marks the limit as reported
            Warning("too many distinct warnings; further new ones are not written");
        }
        return;
    }
    // Recorded before writing, so a sink that throws or warns again with the same cause does not
    // repeat the line.
    causes.emplace(cause);
    Warning(text);
}
void Log::ForgetWarningCauses() {
    WarnedCauses().clear();
}
bool Log::DebugEnabled() {
    return debugEnabled;
}
void Log::SetDebugEnabled(bool on) {
    debugEnabled = on;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty std::function throws when called, so the default takes its place and CurrentSink
    // can be called without a test.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

}  // namespace mz
