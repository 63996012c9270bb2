#include "data/StartupCheck.h"

#include <utility>
#include <vector>

#include "data/ConstantsTables.h"
#include "data/InitScript.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace mz {

namespace {

std::optional<std::string> FirstFault(World& world, std::string_view startScene) {
    if (const auto fault = ConstantsTables::LoadAll()) return fault->file + ": " + fault->problem;
    for (const std::string_view scene : {startScene, InitScript::kMenuScene}) {
        std::string error;
        if (world.CheckScene(scene, error)) continue;
        if (world.lastLoadStopped()) return std::nullopt;
        return error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartupCheck::Run(World& world, std::string_view startScene) {
    // The readers' own warnings are held back: on a fault its one line says it all; else
    // they are written as they came (a level left out, say).
    std::vector<std::pair<LogLevel, std::string>> held;
    std::optional<std::string> fault;
    {
        struct HoldLog {
            Log::Sink previous;
            ~HoldLog() { Log::SetSink(std::move(previous)); }
        } hold{Log::SetSink([&held](LogLevel level, std::string_view text) { held.emplace_back(level, text); })};
        fault = FirstFault(world, startScene);
    }
    if (fault) return fault;
    for (const auto& [level, text] : held) {
        switch (level) {
            case LogLevel::Debug:
                Log::Debug(text);
                break;
            case LogLevel::Info:
                Log::Info(text);
                break;
            case LogLevel::Warning:
                Log::Warning(text);
                break;
            case LogLevel::Error:
                Log::Error(text);
                break;
        }
    }
    return std::nullopt;
}

}  // namespace mz
