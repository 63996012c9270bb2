/*
 * Turns argument text into an options record or a single error message. Parse walks the arguments
 * once from left to right, converts each value as it meets it and stops at the first bad one.
 * Rules between options are checked only after that walk, so the order they are given in does not
 * matter; there --level and --window also pick the start scene. The argc overload drops the
 * program name and forwards.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <vector>

namespace mz {
namespace {

// Decimal digits only, the whole text, within T's range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars accepts a leading minus for signed types, so the first character is tested here:
    // -5 is refused although it fits an int.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so 12x would give 12; comparing end
    // with the end of the text refuses it. A number too large for T, such as 4294967296 for the
    // seed, sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// "1,3,5": power-up ids from POWERUP_BOMB to POWERUP_PUZZLE, each at most once.
std::optional<std::vector<int>> ParsePowerups(std::string_view text, std::string& why) {
    constexpr int kFirst = 1, kLast = 5;
    std::vector<int> ids;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma left, comma is npos and substr takes the whole rest: 1,3 yields 1 and
        // then 3. A comma at the end of the list leaves an empty item, which is refused below.
        const std::string_view item = text.substr(0, comma);
        const std::optional<int> id = ParseNumber<int>(item);
        if (!id || *id < kFirst || *id > kLast) {
            why = Quoted(item) + " is not a power-up id from 1 to 5";
            return std::nullopt;
        }
        for (int seen : ids)
            if (seen == *id) {
                why = "power-up " + std::to_string(*id) + " is named twice";
                return std::nullopt;
            }
        ids.push_back(*id);
        if (comma == std::string_view::npos) return ids;
        text = text.substr(comma + 1);
    }
}

}  // namespace

CommandLineResult CommandLine::Parse(std::span<const std::string_view> args) {
    CommandLineResult result;
    // Needed because scene has a default, so its value alone cannot show whether --scene was
    // given.
    bool sceneGiven = false;
    // Returns a copy of result with the message set. Options read so far stay in it, so callers
    // must test ok() before using them.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }

        // A new option must be listed here or in isFlag. One with a value also needs its own
        // branch below, since the last else stores whatever is left as the scene name.
        const bool takesValue = name == "--frames" || name == "--seed" || name == "--data-dir" || name == "--scene" ||
                                name == "--screenshot" || name == "--level" || name == "--powerups" ||
                                name == "--window";
        const bool isFlag = name == "--headless" || name == "--help";
        if (!takesValue && !isFlag) {
            if (arg.starts_with("-")) return fail("unknown option " + Quoted(name));
            return fail("unexpected argument " + Quoted(arg));
        }
        if (isFlag) {
            if (inlineValue) return fail("option " + Quoted(name) + " takes no value");
            if (name == "--headless")
                result.options.headless = true;
            else
                result.options.help = true;
            continue;
        }

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // The next argument is the value unless it is another option.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
                return fail("option " + Quoted(name) + " needs a value");
            // Advancing i uses up the value, so the loop does not read it as an option. The test
            // above looks for two dashes, so in --frames -5 the -5 is taken as the value and then
            // refused as a bad number.
            value = args[++i];
        }
        // Covers both --scene= and an empty next argument.
        if (value.empty()) return fail("option " + Quoted(name) + " needs a value");

        if (name == "--frames") {
            auto frames = ParseNumber<int>(value);
            if (!frames)
                return fail("bad value " + Quoted(value) +
                            " for --frames: expected a whole number of frames, 0 or more");
            result.options.frames = *frames;
        } else if (name == "--seed") {
            auto seed = ParseNumber<std::uint32_t>(value);
            if (!seed)
                return fail("bad value " + Quoted(value) + " for --seed: expected a whole number from 0 to 4294967295");
            result.options.seed = *seed;
        } else if (name == "--data-dir") {
            result.options.dataDir = std::filesystem::path(value);
        } else if (name == "--screenshot") {
            result.options.screenshot = std::filesystem::path(value);
        } else if (name == "--level") {
            auto level = ParseNumber<int>(value);
            if (!level) return fail("bad value " + Quoted(value) + " for --level: expected a level id such as 20001");
            result.options.level = *level;
        } else if (name == "--window") {
            result.options.window = std::string(value);
        } else if (name == "--powerups") {
            std::string why;
            auto ids = ParsePowerups(value, why);
            if (!ids)
                return fail("bad value " + Quoted(value) + " for --powerups: " + why +
                            " (1 mine, 2 hourglass, 3 potion, 4 lightning, 5 puzzle; e.g. 1,3,5)");
            result.options.powerups = std::move(*ids);
        } else {
            result.options.scene = std::string(value);
            sceneGiven = true;
        }
    }
    // Naming the developer scene along with --level is accepted. --scene startup is refused even
    // though it equals the default, because sceneGiven is set.
    if (result.options.level) {
        if (sceneGiven && result.options.scene != CommandLineOptions::kDeveloperScene)
            return fail("option \"--level\" opens the scene \"Untitled\" and cannot go with another --scene");
        result.options.scene = CommandLineOptions::kDeveloperScene;
    }
    if (result.options.window) {
        if (result.options.level) return fail("option \"--window\" cannot go with --level");
        if (sceneGiven && result.options.scene != CommandLineOptions::kWindowScene)
            return fail("option \"--window\" opens the scene \"menu\" and cannot go with another --scene");
        result.options.scene = CommandLineOptions::kWindowScene;
    }
    // ParsePowerups returns at least one id when it succeeds, so an empty list here means the
    // option was not given.
    if (!result.options.powerups.empty() && !result.options.level)
        return fail("option \"--powerups\" goes with --level: the power-ups are for the developer board's game");
    // Tests that --frames was given, not its value, so --frames 0 passes.
    if (result.options.screenshot && !result.options.frames)
        return fail("option \"--screenshot\" needs --frames: the last of those frames is written");
    return result;
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // The views point into argv; Parse copies what it keeps, so the result does not depend on
    // them.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// Written by hand, separately from the names Parse accepts, so an option added there needs its
// line here too.
std::string CommandLine::Usage() {
    return "Usage: marlop-zennik [options]\n"
           "\n"
           "Options:\n"
           "  --headless        run without a window or audio (tests, benchmarks, no display)\n"
           "  --frames N        run N frames, then quit\n"
           "  --seed N          seed the random generator (0 to 4294967295) for repeatable runs\n"
           "  --data-dir PATH   keep preferences and credentials in PATH instead of the\n"
           "                    default ($XDG_DATA_HOME or ~/.local/share, then marlop-zennik)\n"
           "  --scene NAME      start with scene NAME instead of \"startup\"\n"
           "  --level ID        play the level ID (20001 to 20021 are the daily levels) on the\n"
           "                    developer board (scene \"Untitled\"); keys 1 to 4 play it again\n"
           "  --window NAME     open the menu with the window NAME showing sample data (a\n"
           "                    developer's view for screenshots; see the README for the names)\n"
           "  --powerups LIST   with --level: start the game with these power-ups, e.g. 1,3,5\n"
           "                    (1 mine, 2 hourglass, 3 potion, 4 lightning, 5 puzzle)\n"
           "  --screenshot PNG  write the last frame to PNG (with --frames; headless too)\n"
           "  --help            show this help and exit\n";
}

}  // namespace mz
