// Arbitrary bytes as a scene file and as a template file, read through the loader with
// every component type of the game registered: no crash, no sanitizer report, no hang;
// a file read straight from its text is one its whole JSON tree reads, to the same
// nodes, and Parse gives what the tree reading gives (its nodes or its error); the
// start-up check and the load agree on what they accept, and an accepted scene wakes,
// runs two frames and quits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/SameNodes.h"

namespace {

// What a reading of the text gave: the file, or the error's text.
struct Reading {
    std::shared_ptr<mz::Template> file;
    std::string error;
};

template <class Parse>
Reading Read(Parse parse) {
    Reading out;
    try {
        out.file = parse();
    } catch (const mz::AssetError& e) {
        out.error = e.what();
    }
    return out;
}

void CompareReadings(const std::string& text, bool isScene) {
    const auto straight = mz::Template::ParseStraight(text, "fuzz.json", isScene);
    const Reading tree = Read([&] { return mz::Template::ParseTree(text, "fuzz.json", isScene); });
    const Reading parsed = Read([&] { return mz::Template::Parse(text, "fuzz.json", isScene); });
    std::string difference;
    if (straight && !tree.file) {
        difference = "read straight, refused by the tree: " + tree.error;
    } else if (straight) {
        difference = mz::test::NodesDiffer(straight->roots(), tree.file->roots());
    }
    if (difference.empty() && parsed.error != tree.error) difference = parsed.error + " against " + tree.error;
    if (difference.empty() && parsed.file && tree.file)
        difference = mz::test::NodesDiffer(parsed.file->roots(), tree.file->roots());
    if (!difference.empty()) {
        std::fprintf(stderr, "fuzz_scene: the readings differ (%s): %s\n", isScene ? "scene" : "template",
                     difference.c_str());
        std::abort();
    }
}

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
    CompareReadings(text, false);
    CompareReadings(text, true);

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
