// marlop-zennik: the game on the Linux desktop, in a window or headless.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "board/CustomGameScript.h"
#include "data/Config.h"
#include "data/GameUtils.h"
#include "data/StartupCheck.h"
#include "engine/Audio.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/StopRequest.h"
#include "engine/World.h"
#include "engine/http/Http.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "engine/sdl/SdlAudio.h"
#include "net/NetComponents.h"
#include "services/DesktopNativeUtils.h"
#include "services/ServicesComponents.h"
#include "windows/DeveloperWindowOpener.h"
#include "windows/DeveloperWindows.h"

namespace {

constexpr const char* kProgram = "marlop-zennik";
constexpr int kStartFailed = 1;

// Draws every frame (into the window, or only visibility headless) and writes the last
// frame of a --frames run to a PNG when asked.
class FrameRenderer {
public:
    FrameRenderer(const mz::CommandLineOptions& options, mz::DesktopShell* shell) : options_(options), shell_(shell) {
        const mz::ClearColor bg = mz::DesktopShell::kBackground;
        system_.SetClearColor(mz::Color32(bg.r, bg.g, bg.b, 255).ToColor());
        if (shell) {
            backend_ = std::make_unique<mz::SdlRenderBackend>(shell->renderer());
            backend_->SetKeepFrames(options.screenshot.has_value());
            system_.SetBackend(backend_.get());
        } else {
            // Headless, pictures are drawn only when a tool asks for them.
            system_.SetBackendFactory([this]() -> mz::RenderBackend* {
                mz::World& w = mz::World::Current();
                backend_ = mz::SdlRenderBackend::CreateOffscreen(w.screenWidth(), w.screenHeight());
                return backend_.get();
            });
        }
        mz::RenderSystem::SetActive(&system_);
    }
    ~FrameRenderer() { mz::RenderSystem::SetActive(nullptr); }
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Render(mz::World& world) {
        const bool last = options_.screenshot && options_.frames && world.frameCount() == *options_.frames;
        if (last && !shell_) {
            // Headless: only the frame to keep is drawn, on an off-screen software surface
            // (the one a tool's picture made, if any).
            if (!backend_) backend_ = mz::SdlRenderBackend::CreateOffscreen(world.screenWidth(), world.screenHeight());
            system_.SetBackend(backend_.get());
        }
        system_.Render(world);
        if (last && backend_) {
            int w = 0, h = 0;
            const auto pixels = backend_->ReadScreenPixels(w, h);
            if (mz::WritePng(options_.screenshot->string(), pixels, w, h))
                std::fprintf(stderr, "%s: wrote %s (%d x %d)\n", kProgram, options_.screenshot->c_str(), w, h);
            else
                shotFailed_ = true;
        }
    }
    bool shotFailed() const { return shotFailed_; }

private:
    const mz::CommandLineOptions& options_;
    mz::DesktopShell* shell_;
    std::unique_ptr<mz::SdlRenderBackend> backend_;
    mz::RenderSystem system_;
    bool shotFailed_ = false;
};

// A folder of its own under the system's temporary folder, removed with its contents.
struct ThrowawayDir {
    std::filesystem::path path;
    ThrowawayDir() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) return;
        for (int i = 0; i < 1000 && path.empty(); ++i) {
            std::filesystem::path candidate =
                base / ("marlop-zennik-window-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(candidate, ec) && !ec) path = candidate;
        }
    }
    ~ThrowawayDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ThrowawayDir(const ThrowawayDir&) = delete;
    ThrowawayDir& operator=(const ThrowawayDir&) = delete;
};

void PrintError(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kProgram, line.c_str());
}

#if defined(__SANITIZE_ADDRESS__)
#define MZ_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MZ_LEAKS_CHECKED 1
#endif
#endif

// Ends the process with `code` without freeing what it holds, once nothing is left to save:
// freeing the world, the caches and the tables at exit cost a few milliseconds for
// nothing. Sanitizer builds return and tear down as usual, so their leak check still
// sees what a run left behind.
void ExitWithoutFreeing(int code) {
#ifndef MZ_LEAKS_CHECKED
    std::fflush(nullptr);
    ::_exit(code);
#else
    (void)code;
#endif
}

// The start-up parses its files into trees that come and go: with the allocator's defaults
// the heap's top was given back to the system after each and faulted in again by the next
// (about 200 page faults a start). A few megabytes stay at the top instead. Setting that
// turns off the allocator's own moving thresholds, which later frames need: they make and
// drop blocks of several megabytes (surfaces, blur buffers), and with a mapping of their
// own, or a heap trimmed after each, every one was faulted in again (404,000 page faults
// and 0.8 s of system time over 120 windowed frames, against 17,700 and 0.06 s). So the two
// thresholds are set where the moving ones end up: blocks up to 32 MB come from the heap,
// and up to 64 MB of free heap are kept.
void KeepHeapMemory() {
#ifdef M_TOP_PAD
    mallopt(M_TOP_PAD, 4 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

// A stop asked for by a signal ends the game as closing its window does: exit 0.
int Stopped() {
    const int signal = mz::StopRequest::Signal();
    if (signal != 0) PrintError(std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
    return 0;
}

// The scenes the installation packages, by name, sorted; empty when it has no scenes
// folder (then the installation check says what is wrong).
std::vector<std::string> PackagedScenes() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(mz::Resources::AssetRoot() / "scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// A usage error for a --level the tables lack, naming the ids there are; nothing when
// the level is there.
std::optional<std::string> MissingLevel(int id) {
    if (mz::GameUtils::GetLevel(id)) return std::nullopt;
    std::vector<int> ids;
    for (const auto& level : mz::GameUtils::GetLevelsList())
        if (level) ids.push_back(level->id);
    std::string ranges;
    // Runs of consecutive ids, e.g. "10001 to 10012, 20001 to 20021".
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(ids[i]) +
                  (j > i ? " to " + std::to_string(ids[j]) : std::string());
        i = j + 1;
    }
    return "no level " + std::to_string(id) + " for --level (the levels are " + ranges + ")";
}

int RunGame(const mz::CommandLineOptions& options) {
    if (const std::vector<std::string> scenes = PackagedScenes();
        !scenes.empty() && std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) {
        PrintError("no scene \"" + options.scene + "\" to start (known: " + Joined(scenes) + ")");
        return mz::CommandLine::kUsageExitCode;
    }
    if (options.window && !mz::DeveloperWindows::Find(*options.window)) {
        PrintError("no window \"" + *options.window + "\" to open (known: " + mz::DeveloperWindows::Names() + ")");
        return mz::CommandLine::kUsageExitCode;
    }
    // The sample data of --window must not touch the player's own: without --data-dir
    // it lives in a throwaway folder.
    std::optional<ThrowawayDir> sampleDir;
    if (options.window && !options.dataDir) {
        sampleDir.emplace();
        if (sampleDir->path.empty()) {
            PrintError("cannot make a folder for the window's sample data");
            return kStartFailed;
        }
        mz::Paths::SetDataDir(sampleDir->path);
    }
    if (options.dataDir) {
        // Made absolute now: later reads and writes must not depend on the working directory.
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::absolute(*options.dataDir, ec);
        mz::Paths::SetDataDir(ec ? *options.dataDir : dir);
    }
    if (options.seed) mz::Random::InitState(*options.seed);
    // The developer board starts this level as soon as its scene starts.
    if (options.level) mz::CustomGameScript::DEVELOPER_LEVEL = *options.level;
    mz::CustomGameScript::DEVELOPER_POWERUPS = options.powerups;
    // Before the first translated text, random identifier, log line or scene.
    mz::InstallGame();
    // The server client behind the data layer's connection hook, its transport polled
    // once before each frame.
    mz::InstallNetServices();
    mz::FrameLoop::SetPollHook([] {
        mz::Http::Poll();
        mz::PollServices();
    });

    // The world's screen size follows the window once it is open; headless it keeps the
    // capture size.
    mz::WorldOptions worldOptions;
    // A stepped clock keeps real time in step with the fixed frames: seeded headless
    // runs repeat exactly.
    worldOptions.steppedClock = options.headless;
    mz::World world(worldOptions);

    // Nothing is made or saved before the installation and the data folder are known good.
    // A window run opens its window (and the sound device) while the check's workers read
    // the scenes, then finishes the check: a damaged installation still stops with the
    // check's one line.
    std::unique_ptr<mz::DesktopShell> shell;
    bool windowOpen = false;
    // Whatever way the game ends, the sound device and the dialogs' window go before the
    // window and SDL do.
    struct WindowUsers {
        bool set = false;
        ~WindowUsers() {
            if (!set) return;
            mz::Audio::Use(nullptr);
            mz::DesktopNativeUtils::SetWindow(nullptr);
        }
    } windowUsers;
    std::optional<std::string> fault;
    if (!options.headless && mz::DesktopShell::DisplayConfigured()) {
        mz::StartupCheck check = mz::StartupCheck::Start(world, options.scene);
        shell = std::make_unique<mz::DesktopShell>();
        windowOpen = shell->Open();
        if (windowOpen) {
            // Without a device the game stays silent (the recording sink).
            if (auto audio = mz::SdlAudio::Open()) mz::Audio::Use(std::move(audio));
            // The native dialogs show over the window.
            mz::DesktopNativeUtils::SetWindow(shell->window());
            windowUsers.set = true;
        }
        fault = check.Finish();
    } else {
        fault = mz::StartupCheck::Run(world, options.scene);
    }
    if (fault) {
        PrintError("the installation is damaged (assets in " + mz::Resources::AssetRoot().string() + "): " + *fault);
        return kStartFailed;
    }
    if (options.level)
        if (const std::optional<std::string> missing = MissingLevel(*options.level)) {
            PrintError(*missing);
            return mz::CommandLine::kUsageExitCode;
        }
    if (mz::StopRequest::Requested()) return Stopped();
    const std::filesystem::path dataDir = mz::Paths::DataDirPath();
    if (const std::optional<std::string> unwritable = mz::Paths::CheckWritable(dataDir)) {
        PrintError("cannot keep the game's data in " + dataDir.string() + ": " + *unwritable +
                   "; choose another folder with --data-dir");
        return kStartFailed;
    }
    // The deployment settings, now that the data directory (and so its override) is known good.
    mz::Config::Load();

    if (!options.headless) {
        const char* hint = "; run with --headless to start without a window";
        if (!shell) {
            PrintError(std::string("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)") + hint);
            return kStartFailed;
        }
        if (!windowOpen) {
            PrintError("cannot open a window (" + shell->error() + ")" + hint);
            return kStartFailed;
        }
        // Before the scene loads: its components may lay out on the screen's size.
        world.SetScreenSize(shell->geometry().pixelWidth, shell->geometry().pixelHeight);
    }

    if (!world.LoadScene(options.scene, mz::LoadSceneMode::Single)) {
        if (world.lastLoadStopped()) return Stopped();
        // Checked above, so only what the check cannot see (a file changed meanwhile).
        PrintError("cannot start without the start scene '" + options.scene + "': " + world.lastError());
        return kStartFailed;
    }

    if (options.window) {
        mz::GameObject* opener = world.CreateObject("DeveloperWindow");
        opener->AddComponent<mz::DeveloperWindowOpener>()->windowName = *options.window;
    }

    FrameRenderer renderer(options, shell.get());
    if (shell) {
        shell->SetDrawCallback([&](mz::World& w, SDL_Renderer*) { renderer.Render(w); });
        shell->Run(world, options.frames);
    } else {
        world.SetRenderHook([&](mz::World& w) { renderer.Render(w); });
        mz::FrameLoop::RunHeadless(world, options.frames);
    }
    const int code = mz::StopRequest::Requested() ? Stopped() : renderer.shotFailed() ? kStartFailed : 0;
    // The world has quit: its objects were destroyed and the preferences flushed, and every
    // record saves as it changes. What is left is memory, the window and the audio device,
    // which the system takes back at once.
    sampleDir.reset();
    ExitWithoutFreeing(code);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: a signal during start-up (a long load) must end the game cleanly too.
    mz::StopRequest::InstallSignalHandlers();
    KeepHeapMemory();
    const mz::CommandLineResult args = mz::CommandLine::Parse(argc, argv);
    if (!args.ok()) {
        PrintError(args.error + " (see --help)");
        return mz::CommandLine::kUsageExitCode;
    }
    if (args.options.help) {
        std::fputs(mz::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return RunGame(args.options);
}
