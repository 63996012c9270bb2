// The game's command line: what each argument list means, and which ones are refused.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace mz {
namespace {

struct GoodCase {
    // Serves both as the printed description and, through TestName, as the test's name, so labels
    // must stay different within a table even after punctuation is removed.
    const char* label;
    // Views into string literals, which live as long as the program, so a case can be copied
    // freely without the text going away.
    std::vector<std::string_view> args;
    CommandLineOptions expected;
};

// Starts from default options and applies the change, so a case states only what differs from the
// defaults. The comparison still covers the other fields, which catches an option that alters
// something it should leave alone.
CommandLineOptions With(auto&& change) {
    CommandLineOptions o;
    change(o);
    return o;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodCase. Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.label;
}

// "frames without headless" -> "frames_without_headless"
std::string TestName(std::string_view label) {
    // GoogleTest allows only ASCII letters, digits and underscores in parameter names. A run of
    // other characters becomes one underscore, with none at the start or end: "a value may contain
    // '='" gives "a_value_may_contain". Labels that differ only in punctuation would give the same
    // name, which GoogleTest rejects.
    std::string name;
    for (char ch : label) {
        // Written as plain ranges because std::isalnum depends on the locale and is undefined for
        // negative char values.
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (word)
            name += ch;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

class CommandLineGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineGood, ParsesToTheseOptions) {
    const GoodCase& c = GetParam();
    const CommandLineResult result = CommandLine::Parse(c.args);
    // Stops here when parsing failed, since the options of a refused command line say nothing
    // about the case; the parser's message is printed instead.
    ASSERT_TRUE(result.ok()) << result.error;
    const CommandLineOptions& o = result.options;
    EXPECT_EQ(o.headless, c.expected.headless);
    EXPECT_EQ(o.frames, c.expected.frames);
    EXPECT_EQ(o.seed, c.expected.seed);
    EXPECT_EQ(o.dataDir, c.expected.dataDir);
    EXPECT_EQ(o.scene, c.expected.scene);
    EXPECT_EQ(o.screenshot, c.expected.screenshot);
    EXPECT_EQ(o.help, c.expected.help);
    EXPECT_EQ(o.level, c.expected.level);
    EXPECT_EQ(o.powerups, c.expected.powerups);
    EXPECT_EQ(o.window, c.expected.window);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineGood,
    ::testing::Values(
        GoodCase{"nothing: a window, unseeded, the startup scene, until closed", {}, {}},
        GoodCase{"headless with frames", {"--headless", "--frames", "120"}, With([](auto& o) {
                     o.headless = true;
                     o.frames = 120;
                 })},
        GoodCase{"frames without headless", {"--frames", "3"}, With([](auto& o) { o.frames = 3; })},
        GoodCase{"zero frames", {"--frames=0"}, With([](auto& o) { o.frames = 0; })},
        GoodCase{"largest int frame count", {"--frames", "2147483647"}, With([](auto& o) { o.frames = 2147483647; })},
        GoodCase{"seed zero is a seed, not unseeded", {"--seed", "0"}, With([](auto& o) { o.seed = 0u; })},
        GoodCase{"largest 32-bit seed", {"--seed=4294967295"}, With([](auto& o) { o.seed = 4294967295u; })},
        GoodCase{"data dir and scene", {"--data-dir", "/tmp/mz data", "--scene", "menu"}, With([](auto& o) {
                     // The arguments are already split, so the space is an ordinary part of the
                     // path.
                     o.dataDir = "/tmp/mz data";
                     o.scene = "menu";
                 })},
        GoodCase{"a value may contain '='", {"--data-dir=a=b"}, With([](auto& o) { o.dataDir = "a=b"; })},
        GoodCase{"a value may start with a single dash", {"--scene", "-x"}, With([](auto& o) { o.scene = "-x"; })},
        GoodCase{"the last of a repeated option wins", {"--frames", "5", "--frames", "9"}, With([](auto& o) {
                     // The earlier 5 is replaced; repeating an option is not an error.
                     o.frames = 9;
                 })},
        GoodCase{"screenshot of the last frame", {"--frames", "2", "--screenshot", "out.png"}, With([](auto& o) {
                     o.frames = 2;
                     o.screenshot = "out.png";
                 })},
        GoodCase{"a window opens the menu scene", {"--window", "LevelUp"}, With([](auto& o) {
                     o.window = "LevelUp";
                     // No --scene was given: --window alone selects this scene. The next case
                     // names the same scene explicitly and is accepted with the same result.
                     o.scene = "menu";
                 })},
        GoodCase{"a window with the menu scene named", {"--scene=menu", "--window=GameEnded"}, With([](auto& o) {
                     o.window = "GameEnded";
                     o.scene = "menu";
                 })},
        GoodCase{"a level with power-ups, in the order given", {"--level", "20003", "--powerups", "5,1,3"},
                 With([](auto& o) {
                     o.level = 20003;
                     // The scene follows from --level, as no --scene is given.
                     o.scene = "Untitled";
                     // Kept as typed, not sorted.
                     o.powerups = {5, 1, 3};
                 })},
        GoodCase{"one power-up, inline", {"--powerups=4", "--level=20001"}, With([](auto& o) {
                     o.level = 20001;
                     o.scene = "Untitled";
                     o.powerups = {4};
                 })},
        GoodCase{"help among other options", {"--headless", "--help"}, With([](auto& o) {
                     // Help does not end the parsing: the option before it still counts, and the
                     // last entry of the table of refused lines shows that a mistake after it is
                     // still reported.
                     o.headless = true;
                     o.help = true;
                 })}),
    [](const auto& info) { return TestName(info.param.label); });
// clang-format on

struct BadCase {
    // As in GoodCase, the source of the test's name, so it has to be unique within its table.
    const char* label;
    std::vector<std::string_view> args;
    const char* errorPart;  // the error must name what is wrong
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBad, IsRefusedWithAnErrorNamingTheProblem) {
    const BadCase& c = GetParam();
    const CommandLineResult result = CommandLine::Parse(c.args);
    ASSERT_FALSE(result.ok());
    // Looks for a fragment rather than the whole message, so the wording around it may change as
    // long as the offending option or value is still named.
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    // The message has to fit on one line, so a line break anywhere in it fails the case.
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineBad,
    ::testing::Values(BadCase{"unknown long option", {"--fullscreen"}, "unknown option '--fullscreen'"},
                      BadCase{"unknown option with a value", {"--fps=30"}, "unknown option '--fps'"},
                      BadCase{"single-dash option", {"-h"}, "unknown option '-h'"},
                      BadCase{"stray word", {"--headless", "menu"}, "unexpected argument 'menu'"},
                      BadCase{"frames without a value", {"--frames"}, "'--frames' needs a value"},
                      BadCase{"frames followed by an option", {"--frames", "--headless"}, "'--frames' needs a value"},
                      BadCase{"empty inline value", {"--scene="}, "'--scene' needs a value"},
                      BadCase{"empty separate value", {"--data-dir", ""}, "'--data-dir' needs a value"},
                      BadCase{"negative frames", {"--frames", "-1"}, "bad value '-1' for --frames"},
                      BadCase{"frames with a sign", {"--frames", "+5"}, "bad value '+5' for --frames"},
                      BadCase{"frames with trailing text", {"--frames", "12x"}, "bad value '12x' for --frames"},
                      BadCase{"fractional frames", {"--frames", "1.5"}, "bad value '1.5' for --frames"},
                      BadCase{"frames beyond int", {"--frames", "2147483648"}, "bad value '2147483648' for --frames"},
                      BadCase{"seed beyond 32 bits", {"--seed", "4294967296"}, "bad value '4294967296' for --seed"},
                      BadCase{"negative seed", {"--seed=-3"}, "bad value '-3' for --seed"},
                      BadCase{"hexadecimal seed", {"--seed", "0x10"}, "bad value '0x10' for --seed"},
                      BadCase{"flag given a value", {"--headless=yes"}, "'--headless' takes no value"},
                      BadCase{"a window needs its name", {"--window"}, "'--window' needs a value"},
                      BadCase{"a window in another scene", {"--window", "LevelUp", "--scene", "normal"}, "cannot go with another --scene"},
                      BadCase{"a window and a level", {"--window", "LevelUp", "--level", "20001"}, "cannot go with --level"},
                      BadCase{"power-up beyond the last", {"--level", "1", "--powerups", "1,6"}, "'6' is not a power-up id"},
                      BadCase{"power-up none", {"--level", "1", "--powerups", "0"}, "'0' is not a power-up id"},
                      BadCase{"power-up twice", {"--level", "1", "--powerups", "3,1,3"}, "power-up 3 is named twice"},
                      BadCase{"empty item in the list", {"--level", "1", "--powerups", "1,,2"}, "'' is not a power-up id"},
                      BadCase{"trailing comma", {"--level", "1", "--powerups", "2,"}, "'' is not a power-up id"},
                      BadCase{"power-up by name", {"--level", "1", "--powerups", "potion"}, "'potion' is not a power-up"},
                      BadCase{"power-ups without a level", {"--powerups", "1"}, "goes with --level"},
                      BadCase{"an error after help still fails", {"--help", "--nope"}, "unknown option '--nope'"}),
    [](const auto& info) { return TestName(info.param.label); });
// clang-format on

TEST(CommandLine, ArgvSkipsTheProgramName) {
    const char* argv[] = {"marlop-zennik", "--headless", "--seed", "7"};
    // The count includes the program name in argv[0]. Were it not skipped, it would be refused as
    // an unexpected argument.
    const CommandLineResult result = CommandLine::Parse(4, argv);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.seed, 7u);
}

// The help text and the parser agree: each option line of the usage, given a value of
// the kind its placeholder names, parses (after "--frames 1", which --screenshot needs).
TEST(CommandLine, EveryOptionTheUsageShowsParsesWithItsPlaceholder) {
    // One valid value for each kind of placeholder. A new placeholder in the usage needs an entry
    // here: without one the option is passed bare and refused for lacking its value.
    const std::map<std::string, std::string> sample = {{"N", "3"},         {"PATH", "/tmp/mz"}, {"NAME", "menu"},
                                                       {"PNG", "out.png"}, {"ID", "20001"},     {"LIST", "1,3"}};
    // Options that only go with another one.
    const std::map<std::string, std::vector<std::string_view>> needs = {{"--powerups", {"--level", "20001"}}};
    // The usage text is the only list of options here, so an option added there is tested without
    // a change to this loop.
    std::istringstream usage(CommandLine::Usage());
    int options = 0;
    for (std::string line; std::getline(usage, line);) {
        std::istringstream words(line);
        std::string option, placeholder;
        // Splits on whitespace, so indentation does not matter. For a flag without a placeholder,
        // the second word is simply the start of its description.
        words >> option >> placeholder;
        // Skips headings, blank lines and continued descriptions; on a blank line option stays
        // empty.
        if (!option.starts_with("--")) continue;
        ++options;
        // The views point into option, sample and literals, all of which outlive the Parse call.
        // On the line for --frames itself the option appears twice, which is fine because the
        // later value wins.
        std::vector<std::string_view> args{"--frames", "1", option};
        // Companions go in front so that the option stays last and its value can be appended:
        // --level 20001 --frames 1 --powerups 1,3.
        if (needs.contains(option)) args.insert(args.begin(), needs.at(option).begin(), needs.at(option).end());
        if (sample.contains(placeholder)) args.push_back(sample.at(placeholder));
        const CommandLineResult result = CommandLine::Parse(args);
        EXPECT_TRUE(result.ok()) << line << ": " << result.error;
    }
    // Guards against passing without testing: if the layout of the usage changed so that no line
    // began with "--", the loop would check nothing.
    EXPECT_GE(options, 7) << CommandLine::Usage();
}

}  // namespace
}  // namespace mz
