#pragma once
// What start-up needs from the installation, checked before anything is made or saved:
// every packaged table (ConstantsTables::LoadAll), the start scene and the scene
// "menu" the start-up script loads, their templates and component data included. A
// damaged installation must not start a new profile built on half a table, nor run on
// to a blank screen. The tables are read and the scenes' sprite collections read ahead on
// two worker threads while the caller's thread parses the scene files (a window run's
// caller opens its window instead, and a third worker parses them); the scenes'
// components are then loaded on the caller's thread, the world's.

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConstantsTables.h"
#include "engine/Log.h"

namespace mz {

class World;

class StartupCheck {
public:
    // The first fault as one line naming the file below the assets folder, or none.
    // None as well when a stop request gave the check up (world.lastLoadStopped()).
    static std::optional<std::string> Run(World& world, std::string_view startScene);

    // The same check, its workers started while the caller opens its window, and the
    // start scene's atlases decoded ahead for its first frame; Finish does the rest on
    // the caller's thread and gives its fault. Until then every log line is held: on a
    // fault only the fault is written, else the caller's lines come after the check's,
    // as when the check ran first.
    static StartupCheck Start(World& world, std::string_view startScene);
    std::optional<std::string> Finish();

    StartupCheck(StartupCheck&&) = default;
    StartupCheck& operator=(StartupCheck&&) = delete;
    ~StartupCheck();

    struct HeldLines;

private:
    StartupCheck(World& world, std::string_view startScene, bool forWindow);
    std::optional<std::string> FirstFault();

    World& world_;
    std::vector<std::string> scenes_;  // the start scene, then the menu
    std::unique_ptr<HeldLines> held_;
    Log::Sink previousSink_;
    std::future<void> parsing_;  // a window run's
    std::future<void> readingAhead_;
    std::future<std::optional<ConstantsTables::TableFault>> loadingTables_;
};

}  // namespace mz
