#pragma once
// The game's command line: `marlop-zennik [options]`. Parsing is pure (no output, no
// exit) so main decides what to print and the parser can be tested on its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

struct CommandLineOptions {
    // The scene --level starts: the developer board.
    static constexpr const char* kDeveloperScene = "Untitled";
    // The scene --window opens.
    static constexpr const char* kWindowScene = "menu";

    bool headless = false;                            // no window, fixed frame time
    std::optional<int> frames;                        // quit after this many frames; none: run until closed
    std::optional<std::uint32_t> seed;                // engine random seed; none: unseeded
    std::optional<std::filesystem::path> dataDir;     // user data directory override
    std::string scene = "startup";                    // start scene
    std::optional<int> level;                         // a level id to play on the developer board
    std::optional<std::string> window;                // a game window to open with sample data
    std::vector<int> powerups;                        // power-up ids for that game, in order
    std::optional<std::filesystem::path> screenshot;  // write the last frame (of --frames) as a PNG
    bool help = false;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    // Exit code for unknown options and bad values.
    static constexpr int kUsageExitCode = 2;

    // Arguments without the program name. Both "--frames 10" and "--frames=10" are
    // accepted; a repeated option keeps its last value.
    static CommandLineResult Parse(std::span<const std::string_view> args);
    // argv as main receives it, program name first.
    static CommandLineResult Parse(int argc, const char* const* argv);

    static std::string Usage();
};

}  // namespace mz
