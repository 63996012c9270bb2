// Arbitrary bytes as a scene file and as a template file, read through the loader with
// every component type of the game registered: no crash, no sanitizer report, no hang;
// the start-up check and the load agree on what they accept, and an accepted scene
// wakes, runs two frames and quits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The packaged assets (MZ_ASSETS) as links, with scenes/fuzz.json of each input.
std::filesystem::path assets;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    mz::RegisterGameComponents(mz::ComponentRegistry::Global());
    const std::filesystem::path packaged = mz::Resources::AssetRoot();
    assets = mz::fuzz::Scratch() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::error_code ec;
    if (!packaged.empty())
        for (const auto& entry : std::filesystem::directory_iterator(packaged, ec))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_symlink(entry.path(), assets / entry.path().filename(), ec);
    mz::Resources::SetAssetRoot(assets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    mz::Template::ClearCache();
    try {
        mz::Template::Parse(text, "fuzz.json", false);
    } catch (const mz::AssetError&) {
    }

    mz::fuzz::WriteFile(assets / "scenes" / "fuzz.json", text);
    mz::World world(mz::WorldOptions{.steppedClock = true});
    std::string error;
    const bool checked = world.CheckScene("fuzz", error);
    const bool loaded = world.LoadScene("fuzz", mz::LoadSceneMode::Single);
    if (checked != loaded) {
        std::fprintf(stderr, "fuzz_scene: the check says %d, the load %d: %s\n", checked, loaded, error.c_str());
        std::abort();
    }
    if (loaded) {
        world.Step(1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    }
    world.Quit();
    return 0;
}
