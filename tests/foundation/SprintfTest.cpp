/*
 * Formats values through Sprintf::s and compares the exact UTF-8 text that comes back. Most cases
 * are table rows, grouped by conversion, that all run through a single parameterised test; the
 * calls that need their own argument form or locale follow as separate tests. The locale set
 * through Sprintf::SetLocale outlasts the call that sets it, and the tables expect the invariant
 * one, so the locale fixture saves it and puts it back. The last tests cover the UTF-16 counting
 * on which widths and precisions rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/Sprintf.h"

namespace mz {
namespace {

// One table row. Zero padding of decimals leaves out the sign, so "%05d" with -42 gives "-00042",
// while space padding counts it, so "%+5d|" with 42 gives "  +42|". A hex prefix counts either
// way: "%#06x" with 255 gives "0x00ff".
struct Case {
    // A specifier without a known conversion stays as text, as "%z" and "%5" do. A space is a
    // flag, so "10% of" contains the octal specifier "% o", which finds no argument, prints
    // nothing and leaves "10f".
    const char* format;
    // The C++ type of an element matters as much as its value: under "%u" an int -1 gives
    // 4294967295, a std::int64_t -1 gives 18446744073709551615 and a short -1 gives 65535. A value
    // of a kind the conversion does not take prints nothing, as true does under "%d".
    std::vector<FormatArg> args;
    // Compared byte by byte, although widths, precisions and "%n" count UTF-16 units. An emoji
    // takes two units, so "%3s|" puts one space before it, and "%.1s|" leaves it out rather than
    // cut the pair in half.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. It
// makes a failing row show its format and expected text instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.format << "\" -> \"" << c.expected << '"';
}

// Treated differently by each conversion: "%d" prints nothing, "%u" prints 0, and "%f" and "%g"
// print NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Shared by all the tables below. Each instantiation needs its own prefix (Decimal, Unsigned and
// so on), because the prefix and the suite name together form the test name.
class SprintfTable : public ::testing::TestWithParam<Case> {};

// Rounding depends on the conversion: "%d" takes ties to even (2.5 gives 2, 3.5 gives 4), "%.0f"
// takes them away from zero (2.5 gives 3), and "%u" truncates (3.7f gives 3). "%.2f" of 1.005 must
// give 1.01 although the nearest double lies slightly below 1.005, so rounding the exact binary
// value would fail.
TEST_P(SprintfTable, FormatsAsExpected) {
    const Case& c = GetParam();
    // The span lets the number of arguments vary from row to row. A plain specifier takes the
    // argument at its own place among the specifiers, and a positional one uses up a place too:
    // "%2$s %s" with A, B, C gives "B B". "%%" and "%n" use up none, so "%n%d" with 7 gives "07".
    EXPECT_EQ(Sprintf::s(c.format, std::span<const FormatArg>(c.args)), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimal, SprintfTable, ::testing::Values(
    Case{"%d", {1234567}, "1234567"},
    Case{"%'d", {1234567}, "1,234,567"},
    Case{"%'d", {-1234567}, "-1,234,567"},
    Case{"%'d", {999}, "999"},
    Case{"%'d", {-100}, "-100"},
    Case{"%02d", {7}, "07"},
    Case{"%02d", {123}, "123"},
    Case{"%05d", {-42}, "-00042"},
    Case{"%03d", {-5}, "-005"},
    Case{"%+03d", {5}, "+005"},
    Case{"% 03d", {5}, " 005"},
    Case{"%'010d", {-1234567}, "-01,234,567"},
    Case{"%+d", {3}, "+3"},
    Case{"%+d", {-3}, "-3"},
    Case{"%+d", {0}, "+0"},
    Case{"% d", {3}, " 3"},
    Case{"% d", {-3}, "-3"},
    Case{"% +d", {3}, "+3"},
    Case{"%5d|", {42}, "   42|"},
    Case{"%-5d|", {42}, "42   |"},
    Case{"%-05d|", {42}, "42   |"},
    Case{"%+5d|", {42}, "  +42|"},
    Case{"%-+5d|", {42}, "+42  |"},
    Case{"%0d", {5}, "5"},
    Case{"%.3d", {5}, "5"},
    Case{"%i", {-7}, "-7"},
    Case{"%d", {static_cast<signed char>(-128)}, "-128"},
    Case{"%d", {std::numeric_limits<std::int64_t>::max()}, "9223372036854775807"},
    Case{"%d", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
    Case{"%d", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
    Case{"%hd", {70000}, "4464"},
    Case{"%hd", {32768}, "-32768"},
    Case{"%hd", {std::int64_t{65537}}, "1"},
    Case{"%ld", {-5}, "-5"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(DecimalOfOtherKinds, SprintfTable, ::testing::Values(
    Case{"%d", {2.5}, "2"},
    Case{"%d", {3.5}, "4"},
    Case{"%d", {-2.5}, "-2"},
    Case{"%d", {2.6f}, "3"},
    Case{"%05d", {-0.4}, "00000"},
    Case{"%d|", {1e30}, "|"},
    Case{"%d|", {kNaN}, "|"},
    Case{"%d|", {true}, "|"},
    Case{"%d|", {"12"}, "|"},
    Case{"%d|", {'a'}, "|"},
    Case{"%d|", {nullptr}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Unsigned, SprintfTable, ::testing::Values(
    Case{"%u", {-1}, "4294967295"},
    Case{"%u", {std::int64_t{-1}}, "18446744073709551615"},
    Case{"%u", {static_cast<signed char>(-1)}, "255"},
    Case{"%u", {static_cast<short>(-1)}, "65535"},
    Case{"%hu", {-1}, "65535"},
    Case{"%lu", {-1}, "18446744073709551615"},
    Case{"%+u", {5}, "5"},
    Case{"% u", {5}, "5"},
    Case{"%05u", {42}, "00042"},
    Case{"%'u", {-1}, "4,294,967,295"},
    Case{"%u", {3.7f}, "3"},
    Case{"%u", {-3.7f}, "0"},
    Case{"%u", {1e20f}, "4294967295"},
    Case{"%u", {1e20}, "18446744073709551615"},
    Case{"%u", {kNaN}, "0"},
    Case{"%u|", {'a'}, "|"},
    Case{"%u|", {true}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixed, SprintfTable, ::testing::Values(
    Case{"%f", {2}, "2.000000"},
    Case{"%.2f", {0.5}, "0.50"},
    Case{"%1.2f", {3.14159}, "3.14"},
    Case{"%.1f", {0.15}, "0.2"},
    Case{"%.1f", {0.15f}, "0.2"},
    Case{"%.2f", {0.125}, "0.13"},
    Case{"%.2f", {1.005}, "1.01"},
    Case{"%.0f", {2.5}, "3"},
    Case{"%.0f", {0.5}, "1"},
    Case{"%.0f", {0.4}, "0"},
    Case{"%.1f", {0.95}, "1.0"},
    Case{"%.2f", {99.995}, "100.00"},
    Case{"%f", {0.1f}, "0.100000"},
    Case{"%.10f", {0.1f}, "0.1000000000"},
    Case{"%.1f", {-0.04}, "-0.0"},
    Case{"%.1f", {-0.0}, "0.0"},
    Case{"%+.1f", {-0.0}, "+0.0"},
    Case{"%8.3f|", {-3.14159}, "  -3.142|"},
    Case{"%08.3f", {-3.14159}, "-0003.142"},
    Case{"%-8.1f|", {2.25}, "2.3     |"},
    Case{"%'.2f", {1234567.891}, "1,234,567.89"},
    Case{"%'.1f", {-999.94}, "-999.9"},
    Case{"%.3f", {1e-10}, "0.000"},
    Case{"%.4f", {0.00005}, "0.0001"},
    Case{"%.1f", {1e21}, "1000000000000000000000.0"},
    Case{"%f", {123456789}, "123456789.000000"},
    Case{"%.1f", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808.0"},
    Case{"%f", {kNaN}, "NaN"},
    Case{"%f", {kInf}, "Infinity"},
    Case{"%f", {-kInf}, "-Infinity"},
    Case{"%f|", {"1.5"}, "|"},
    Case{"%f|", {false}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scientific, SprintfTable, ::testing::Values(
    Case{"%e", {1500.0}, "1.500000e+003"},
    Case{"%E", {1500.0}, "1.500000E+003"},
    Case{"%.2e", {0.000123}, "1.23e-004"},
    Case{"%.0e", {25.0}, "3e+001"},
    Case{"%e", {0.0}, "0.000000e+000"},
    Case{"%.2e", {9.999}, "1.00e+001"},
    Case{"%e", {-1.0}, "-1.000000e+000"},
    Case{"%.3e", {1e-300}, "1.000e-300"},
    Case{"%e", {12345}, "1.234500e+004"},
    Case{"%12.2e|", {1500.0}, "   1.50e+003|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(General, SprintfTable, ::testing::Values(
    Case{"%g", {1234567.0}, "1.23457e+06"},
    Case{"%g", {123456.0}, "123456"},
    Case{"%g", {100000.0}, "100000"},
    Case{"%g", {1000000.0}, "1e+06"},
    Case{"%g", {999999.5}, "1e+06"},
    Case{"%g", {0.0001}, "0.0001"},
    Case{"%g", {0.00001}, "1e-05"},
    Case{"%G", {0.00001}, "1E-05"},
    Case{"%G", {0.000012345}, "1.2345E-05"},
    Case{"%.3g", {3.14159}, "3.14"},
    Case{"%.0g", {25.0}, "3e+01"},
    Case{"%g", {0.0}, "0"},
    Case{"%g", {-2.5}, "-2.5"},
    Case{"%g", {1.5f}, "1.5"},
    Case{"%g", {42}, "42"},
    Case{"%g", {kNaN}, "NaN"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hex, SprintfTable, ::testing::Values(
    Case{"%x", {255}, "ff"},
    Case{"%X", {255}, "FF"},
    Case{"%#x", {255}, "0xff"},
    Case{"%#X", {255}, "0XFF"},
    Case{"%#06x", {255}, "0x00ff"},
    Case{"%#02x", {255}, "0xff"},
    Case{"%04x", {233}, "00e9"},
    Case{"%#x", {0}, "0x0"},
    Case{"%x", {-1}, "ffffffff"},
    Case{"%x", {static_cast<short>(-1)}, "ffff"},
    Case{"%x", {static_cast<signed char>(-2)}, "fe"},
    Case{"%x", {std::int64_t{-1}}, "ffffffffffffffff"},
    Case{"%hx", {-1}, "ffff"},
    Case{"%lx", {-1}, "ffffffffffffffff"},
    Case{"%.4x", {255}, "00ff"},
    Case{"%6.4x|", {255}, "  00ff|"},
    Case{"%#6x|", {255}, "  0xff|"},
    Case{"%-#6x|", {255}, "0xff  |"},
    Case{"%x|", {1.5}, "|"},
    Case{"%x|", {'a'}, "|"},
    Case{"%x|", {nullptr}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Octal, SprintfTable, ::testing::Values(
    Case{"%o", {8}, "10"},
    Case{"%#o", {8}, "010"},
    Case{"%#o", {0}, "0"},
    Case{"%o", {-8}, "1777777777777777777770"},
    Case{"%o", {static_cast<signed char>(-1)}, "1777777777777777777777"},
    Case{"%o", {2.5}, "2"},
    Case{"%o", {3.5}, "4"},
    Case{"%.3o", {8}, "10"},
    Case{"%05o", {8}, "00010"},
    Case{"%#05o", {8}, "00010"},
    Case{"%#5o|", {8}, "  010|"},
    Case{"%-#5o|", {8}, "010  |"},
    Case{"%o|", {"8"}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Character, SprintfTable, ::testing::Values(
    Case{"%c", {65}, "A"},
    Case{"%c", {0xE9}, "\xC3\xA9"},
    Case{"%c", {'z'}, "z"},
    Case{"%c", {u'\u20AC'}, "\xE2\x82\xAC"},
    Case{"%c", {"xyz"}, "x"},
    Case{"%c", {"\xC3\xA9" "a"}, "\xC3\xA9"},
    Case{"%c", {0xD800}, "\xEF\xBF\xBD"},
    Case{"%5c", {65}, "A"},
    Case{"%c|", {""}, "|"},
    Case{"%c|", {65536}, "|"},
    Case{"%c|", {-1}, "|"},
    Case{"%c|", {65.0}, "|"},
    Case{"%c|", {true}, "|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(String, SprintfTable, ::testing::Values(
    Case{"%s", {"abc"}, "abc"},
    Case{"%.2s", {"abc"}, "ab"},
    Case{"%.10s", {"abc"}, "abc"},
    Case{"%5s|", {"ab"}, "   ab|"},
    Case{"%-5s|", {"ab"}, "ab   |"},
    Case{"%05s", {"ab"}, "000ab"},
    Case{"%-05s|", {"ab"}, "ab   |"},
    Case{"%s", {42}, "42"},
    Case{"%s", {-42}, "-42"},
    Case{"%s", {std::uint64_t{18446744073709551615u}}, "18446744073709551615"},
    Case{"%s", {1.5f}, "1.5"},
    Case{"%s", {0.1f}, "0.1"},
    Case{"%s", {1234567.0f}, "1234567"},
    Case{"%s", {16777216.0f}, "1.677722E+07"},
    Case{"%s", {1e8f}, "1E+08"},
    Case{"%s", {0.0001f}, "0.0001"},
    Case{"%s", {0.00001f}, "1E-05"},
    Case{"%s", {1.0 / 3.0}, "0.333333333333333"},
    Case{"%s", {-0.0f}, "0"},
    Case{"%s %s", {true, false}, "True False"},
    Case{"%s", {'x'}, "x"},
    Case{"%5s|", {nullptr}, "|"},
    Case{"%.3s", {"\xC3\xA9\xC3\xA8\xC3\xA0z"}, "\xC3\xA9\xC3\xA8\xC3\xA0"},
    Case{"%4s|", {"\xC3\xA9"}, "   \xC3\xA9|"},
    Case{"%3s|", {"\xF0\x9F\x98\x80"}, " \xF0\x9F\x98\x80|"},
    Case{"%.1s|", {"\xF0\x9F\x98\x80x"}, "|"},
    Case{"%.2s|", {"\xF0\x9F\x98\x80x"}, "\xF0\x9F\x98\x80|"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(PointerFlagPercentPosition, SprintfTable, ::testing::Values(
    Case{"%p", {reinterpret_cast<const void*>(0x1f)}, "0x1f"},
    Case{"%p", {static_cast<const void*>(nullptr)}, "0x0"},
    Case{"%p|", {31}, "|"},
    Case{"%p|", {"str"}, "|"},
    Case{"%b", {true}, "true"},
    Case{"%b", {false}, "false"},
    Case{"%b|", {nullptr}, "|"},
    Case{"%b|", {1}, "|"},
    Case{"%b|", {"true"}, "|"},
    Case{"ab%n", {}, "ab2"},
    Case{"\xC3\xA9%n", {}, "\xC3\xA9" "1"},
    Case{"\xF0\x9F\x98\x80%n", {}, "\xF0\x9F\x98\x80" "2"},
    Case{"%s%n", {"xyz"}, "xyz3"},
    Case{"%n%d", {7}, "07"},
    Case{"%3n|", {}, "  0|"},
    Case{"%%", {}, "%"},
    Case{"%%d", {5}, "%d"},
    Case{"%%%d", {5}, "%5"},
    Case{"%5%|%-+%", {}, "%|%"},
    Case{"100%%", {}, "100%"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arguments, SprintfTable, ::testing::Values(
    Case{"%s %s|", {"A"}, "A |"},
    Case{"%d|", {}, "|"},
    Case{"%2$s %1$s", {"A", "B"}, "B A"},
    Case{"%1$s %s", {"A", "B"}, "A B"},
    Case{"%2$s %s", {"A", "B", "C"}, "B B"},
    Case{"%0$s|%s", {"A", "B"}, "|B"},
    Case{"%$s|", {"A"}, "|"},
    Case{"%3$s|", {"A"}, "|"},
    Case{"%99999999999$s|", {"A"}, "|"},
    Case{"%2$05d", {1, -42}, "-00042"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scanning, SprintfTable, ::testing::Values(
    Case{"10% of", {}, "10f"},
    Case{"50% off", {}, "50ff"},
    Case{"100%", {}, "100%"},
    Case{"%z", {}, "%z"},
    Case{"%.f", {1.0}, "%.f"},
    Case{"%5", {1}, "%5"},
    Case{"%h|%hh", {1}, "%h|%hh"},
    Case{"%-z%d", {3}, "%-z3"},
    Case{"%s", {"%d"}, "%d"},
    Case{"%s%d", {"%", 5}, "%5"},
    Case{"%s", {"%%"}, "%%"},
    Case{"", {1}, ""},
    Case{"no specifiers", {1}, "no specifiers"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(FieldLimits, SprintfTable, ::testing::Values(
    Case{"%99999999999d|", {5}, "5|"},
    Case{"%.99999999999f", {1.5}, "1.500000"},
    Case{"%5000d|", {5}, "5|"},
    Case{"%.5000s", {"abc"}, "abc"}));
// clang-format on

TEST(Sprintf, AcceptsBoxedArgumentsFromAVector) {
    // An int, a text and a float become FormatArg elements here, each keeping its kind for the
    // conversions that follow.
    const std::vector<FormatArg> args = {1, "two", 3.5f};
    // The vector stands for the whole argument list, not for a single argument.
    EXPECT_EQ(Sprintf::s("%d-%s-%.1f", args), "1-two-3.5");
}

TEST(Sprintf, WidthOfTheLargestAllowedFieldIsHonoured) {
    // 4096 is still obeyed, whereas the "%5000d|" row in the table above drops its width and
    // prints "5|".
    const std::string text = Sprintf::s("%4096d", 7);
    // Stops the test on a wrong size, because back() on an empty string would be undefined.
    ASSERT_EQ(text.size(), 4096u);
    EXPECT_EQ(text.back(), '7');
    // The first non-space is at index 4095, the last one, so the field is 4095 spaces and the
    // digit.
    EXPECT_EQ(text.find_first_not_of(' '), 4095u);
}

TEST(Sprintf, ArgumentsOwnedByTemporariesLiveForTheCall) {
    // Temporaries are destroyed at the end of the full expression, so both strings outlive the
    // call even if an argument only refers to their text.
    EXPECT_EQ(Sprintf::s("%s/%s", std::string("left"), std::string(3, 'x')), "left/xxx");
}

// The player's locale: German digits with a typographic minus and a French
// narrow no-break space as group separator.
class SprintfLocale : public ::testing::Test {
protected:
    // Taken before the test body can change the locale, so that TearDown has the earlier value to
    // put back.
    void SetUp() override { saved_ = Sprintf::Locale(); }
    // Runs after a failed assertion too. Without it, later tests in the same process would print
    // with the symbols set here.
    void TearDown() override { Sprintf::SetLocale(saved_); }
    NumberLocale saved_;
};

TEST_F(SprintfLocale, DefaultIsInvariant) {
    // Relies on nothing having left another locale behind: a comma for groups, a point for
    // decimals and an ASCII minus.
    EXPECT_EQ(Sprintf::s("%'.2f %d", 1234.5, -1), "1,234.50 -1");
}

TEST_F(SprintfLocale, NumbersUseTheLocaleSymbols) {
    // The order is decimal separator, group separator, minus sign. The sign is U+2212, three bytes
    // in UTF-8.
    Sprintf::SetLocale({",", ".", "\xE2\x88\x92"});
    const std::string minus = "\xE2\x88\x92";
    EXPECT_EQ(Sprintf::s("%'d", 1234567), "1.234.567");
    EXPECT_EQ(Sprintf::s("%.2f", 0.5), "0,50");
    // 1234.25 is a tie at one decimal and rounds away from zero to 1234.3 before the symbols are
    // put in.
    EXPECT_EQ(Sprintf::s("%'.1f", -1234.25), minus + "1.234,3");
    EXPECT_EQ(Sprintf::s("%d", -5), minus + "5");
    // Five digits after the sign, as in the invariant locale; the three-byte minus does not use up
    // any of the zeros.
    EXPECT_EQ(Sprintf::s("%05d", -42), minus + "00042");
    // The exponent takes the locale's minus as well: 0.0015 is 1.5 times ten to the power -3.
    EXPECT_EQ(Sprintf::s("%e", 0.0015), "1,500000e" + minus + "003");
    EXPECT_EQ(Sprintf::s("%g", 2.5), "2,5");
    // Numbers printed through "%s" are localised too, not only those under numeric conversions.
    EXPECT_EQ(Sprintf::s("%s %s", 1.5f, -3), "1,5 " + minus + "3");
    // Hexadecimal and octal are never localised.
    EXPECT_EQ(Sprintf::s("%x %o", -1, 8), "ffffffff 10");
}

TEST_F(SprintfLocale, WidthCountsMultiByteSymbolsAsOneUnit) {
    Sprintf::SetLocale({",", "\xE2\x80\xAF", "\xE2\x88\x92"});
    // The text is three units long (sign, 4, 2), so three spaces fill the width of 6; counting the
    // minus as three bytes would leave only one. The literal is split because a hex escape takes
    // in every hex digit after it, and "\x92" would swallow the 42.
    EXPECT_EQ(Sprintf::s("%6d|", -42),
              "   \xE2\x88\x92"
              "42|");
    EXPECT_EQ(Sprintf::s("%-6d|", -42),
              "\xE2\x88\x92"
              "42   |");
    // The plus sign stays ASCII, as the locale supplies only a minus. The zero-padded half again
    // gets its full six digits after the sign.
    EXPECT_EQ(Sprintf::s("%+6d|%06d", 42, -42),
              "   +42|\xE2\x88\x92"
              "000042");
    // Four digits and one separator make five units, hence two spaces for a width of 7.
    EXPECT_EQ(Sprintf::s("%'7d|", 1234),
              "  1\xE2\x80\xAF"
              "234|");
}

TEST_F(SprintfLocale, TextFormForDataStaysInvariant) {
    Sprintf::SetLocale({",", ".", "\xE2\x88\x92"});
    // Without an argument ToText ignores the locale just set, so text written as data does not
    // change with the player's language.
    EXPECT_EQ(FormatArg(-1.5f).ToText(), "-1.5");
    // The same value follows the locale once it is passed in.
    EXPECT_EQ(FormatArg(-1.5f).ToText(Sprintf::Locale()),
              "\xE2\x88\x92"
              "1,5");
}

TEST(Utf16, CountsCodeUnitsOfUtf8Text) {
    EXPECT_EQ(utf16::Length("abc"), 3u);
    EXPECT_EQ(utf16::Length("\xC3\xA9"), 1u);
    EXPECT_EQ(utf16::Length("\xE2\x82\xAC"), 1u);
    // Code points above U+FFFF need a surrogate pair, hence two units for one character.
    EXPECT_EQ(utf16::Length("\xF0\x9F\x98\x80"), 2u);
    // Malformed bytes count one unit each: a lone continuation, a truncated
    // sequence, an encoded surrogate.
    EXPECT_EQ(utf16::Length("\x80"), 1u);
    // The first two bytes of a three-byte sequence: each counts by itself, since the character is
    // not complete.
    EXPECT_EQ(utf16::Length("\xE2\x82"), 2u);
    // These bytes would decode to U+D800, a surrogate, which UTF-8 does not allow, so they count
    // as three malformed bytes.
    EXPECT_EQ(utf16::Length("\xED\xA0\x80"), 3u);
}

TEST(Utf16, ConvertsToCodeUnitsAndBack) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80";
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to 0xD800 give 0xD83D, and
    // its lower ten, 0x200, added to 0xDC00 give 0xDE00.
    EXPECT_EQ(utf16::FromUtf8(text), (std::u16string{u'a', 0xE9, 0xD83D, 0xDE00}));
    std::string back;
    // AppendUtf8 takes whole code points, so the emoji goes in as one value and not as its two
    // units. Each call adds to the end of the same string.
    for (char32_t cp : {U'a', U'\u00E9', U'\U0001F600'}) utf16::AppendUtf8(back, cp);
    EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace mz
