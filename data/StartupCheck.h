#pragma once
// What start-up needs from the installation, checked before anything is made or saved:
// every packaged table (ConstantsTables::LoadAll), the start scene and the scene
// "menu" the start-up script loads, their templates and component data included. A
// damaged installation must not start a new profile built on half a table, nor run on
// to a blank screen. The tables and the scenes' sprite collections are read on worker
// threads meanwhile; the caller's thread waits for them.

#include <optional>
#include <string>
#include <string_view>

namespace mz {

class World;

class StartupCheck {
public:
    StartupCheck() = delete;

    // The first fault as one line naming the file below the assets folder, or none.
    // None as well when a stop request gave the check up (world.lastLoadStopped()).
    static std::optional<std::string> Run(World& world, std::string_view startScene);
};

}  // namespace mz
