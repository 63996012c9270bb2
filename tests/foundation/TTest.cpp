/*
 * Checks how T picks a language, looks up texts and writes numbers, using fake sources for the
 * device code and the translations table. T keeps its sources and its choice in static state and
 * chooses at the first use, so a test sets the sources, calls T::Reset and only then asks for
 * something. The fixture's Start does these steps in that order, and its TearDown clears them for
 * the next test. The last part swaps the fake device code for the real locale variables, which are
 * put back afterwards.
 */
#include "foundation/T.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/EnvOverride.h"

namespace mz {
namespace {

// The order of the ids matters as well as their being distinct: records are tried from the lowest
// id up, and the test with the empty code needs kGerman below kCzech.
constexpr int kGerman = 2;
constexpr int kFrench = 4;
constexpr int kCzech = 7;

// A small translations table, deliberately not in id order.
std::vector<T::Language> sampleTable() {
    // "Shop" stands twice in the German record to show which pair wins, and is absent from the
    // French one to show the fallback to the source text.
    return {
        {kFrench, "fr", {{"Play", "Jouer"}}},
        {kGerman, "de", {{"Play", "Spielen"}, {"Level %d", "Stufe %d"}, {"Shop", "Laden"}, {"Shop", "Geschäft"}}},
        {T::LANGUAGE_ENGLISH, "en", {{"Hello", "Hi there"}}},
    };
}

// Chooses the language afresh for each test from a fake device code and table.
class TLocalisation : public testing::Test {
protected:
    // Empty functions remove the fakes, and Reset drops the language and table already chosen from
    // them. Without it the next test could start with this one's language.
    void TearDown() override {
        T::SetDeviceLanguageSource({});
        T::SetTranslationsSource({});
        T::Reset();
    }

    // std::nullopt means that no table source is set at all, which differs from a table that lacks
    // the wanted language.
    void Start(std::string deviceCode, std::optional<std::vector<T::Language>> table = sampleTable()) {
        // Captures a copy, because T calls the function later, after this parameter is gone.
        T::SetDeviceLanguageSource([deviceCode] { return deviceCode; });
        if (table) {
            T::SetTranslationsSource([table = *table] { return table; });
        } else {
            // Also removes a source left by an earlier Start in the same test.
            T::SetTranslationsSource({});
        }
        // Comes last so that the next use of T chooses from the new sources; an earlier choice
        // would otherwise stay in force.
        T::Reset();
    }
};

struct ChoiceCase {
    const char* deviceCode;
    int expected;
    // GoogleTest prints a failing parameter with this; without it the row would appear as raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) { return os << '"' << c.deviceCode << '"'; }
};

// Adds only WithParamInterface, since the fixture already derives from testing::Test and
// TestWithParam would bring in a second copy of that base.
class TLanguageChoice : public TLocalisation, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(TLanguageChoice, PicksTheFirstRecordWhoseCodeBeginsTheDeviceCode) {
    Start(GetParam().deviceCode);
    // The record's code must be a prefix of the device code, not the reverse: "de_AT" begins with
    // "de" and gives 2, while "d" is too short to match and falls back to English.
    EXPECT_EQ(T::CurrentLanguage(), GetParam().expected) << GetParam().deviceCode;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DeviceCodes, TLanguageChoice,
                         testing::Values(ChoiceCase{"de", kGerman}, ChoiceCase{"de_AT", kGerman},
                                         ChoiceCase{"DE_de", kGerman},  // lower-cased before the test
                                         ChoiceCase{"fr_CA", kFrench}, ChoiceCase{"en_GB", T::LANGUAGE_ENGLISH},
                                         ChoiceCase{"pt_BR", T::LANGUAGE_ENGLISH},
                                         ChoiceCase{"unknown", T::LANGUAGE_ENGLISH},
                                         ChoiceCase{"", T::LANGUAGE_ENGLISH}, ChoiceCase{"d", T::LANGUAGE_ENGLISH}));
// clang-format on

TEST_F(TLocalisation, RecordsAreTriedInAscendingIdOrder) {
    std::vector<T::Language> table = sampleTable();
    // Put at the front on purpose: if table order decided, this record would win for "de_DE" as
    // well.
    table.insert(table.begin(), T::Language{kCzech, "", {}});  // an empty code matches any device
    Start("de_DE", table);
    // Id 2 is tried before id 7, so "de" matches before the empty code gets its turn.
    EXPECT_EQ(T::CurrentLanguage(), kGerman);
    Start("pt_BR", table);
    // No other code begins "pt_BR", so the empty one catches it before the English fallback
    // applies.
    EXPECT_EQ(T::CurrentLanguage(), kCzech);
}

struct TextCase {
    const char* deviceCode;
    const char* source;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const TextCase& c) {
        return os << c.deviceCode << ": \"" << c.source << '"';
    }
};

class TTranslate : public TLocalisation, public testing::WithParamInterface<TextCase> {};

TEST_P(TTranslate, LooksUpTheWholeTextExactly) {
    Start(GetParam().deviceCode);
    // Case and spaces count, so "play" and "Play " find nothing and come back unchanged.
    EXPECT_EQ(T::_(GetParam().source), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, TTranslate,
                         testing::Values(TextCase{"de_DE", "Play", "Spielen"},
                                         TextCase{"de_DE", "Level %d", "Stufe %d"}, TextCase{"de_DE", "play", "play"},
                                         TextCase{"de_DE", "PLAY", "PLAY"}, TextCase{"de_DE", "Play ", "Play "},
                                         TextCase{"de_DE", " Play", " Play"}, TextCase{"de_DE", "Quit", "Quit"},
                                         TextCase{"de_DE", "Shop", "Geschäft"},  // the later of two pairs wins
                                         TextCase{"fr_FR", "Play", "Jouer"}, TextCase{"fr_FR", "Shop", "Shop"},
                                         // An English record is used like any other.
                                         TextCase{"en_US", "Hello", "Hi there"}, TextCase{"en_US", "Play", "Play"},
                                         TextCase{"unknown", "Hello", "Hi there"}));
// clang-format on

TEST_F(TLocalisation, WithoutATableEveryTextStaysEnglish) {
    // The device asks for German, but with no table there is no record to match and English is
    // chosen.
    Start("de_DE", std::nullopt);
    EXPECT_EQ(T::CurrentLanguage(), T::LANGUAGE_ENGLISH);
    EXPECT_EQ(T::_("Play"), "Play");
    // The comma shows that number formatting follows the English fallback too, not the device
    // code.
    EXPECT_EQ(T::FormatNumber(1234), "1,234");
}

TEST_F(TLocalisation, ALanguageWithoutARecordShowsSourceTexts) {
    // Holds no English record, so the fallback language has no texts of its own and the German
    // ones must not be used in their place.
    std::vector<T::Language> table = {{kGerman, "de", {{"Play", "Spielen"}}}};
    Start("unknown", table);
    EXPECT_EQ(T::CurrentLanguage(), T::LANGUAGE_ENGLISH);
    EXPECT_EQ(T::_("Play"), "Play");
}

TEST_F(TLocalisation, TheLanguageIsFixedAtTheFirstUse) {
    Start("de_DE");
    // This first lookup fixes the language; the source set on the next line is not consulted, as
    // there is no Reset in between.
    EXPECT_EQ(T::_("Play"), "Spielen");
    T::SetDeviceLanguageSource([] { return std::string("fr_FR"); });
    EXPECT_EQ(T::_("Play"), "Spielen");
    EXPECT_EQ(T::CurrentLanguage(), kGerman);
}

TEST_F(TLocalisation, SettingTheLanguageKeepsTheTable) {
    Start("de_DE");
    // Changes the language id but does not load texts again: lookups still use the German table,
    // while numbers take English separators.
    T::SetCurrentLanguage(T::LANGUAGE_ENGLISH);
    EXPECT_EQ(T::CurrentLanguage(), T::LANGUAGE_ENGLISH);
    EXPECT_EQ(T::_("Play"), "Spielen");
    EXPECT_EQ(T::FormatNumber(1234), "1,234");
}

TEST_F(TLocalisation, NumbersBeforeAnyTranslatedTextUseTheDeviceLanguage) {
    Start("de_DE");
    // The first use here is a number and not a text, so FormatNumber has to trigger the choice
    // itself; the space instead of a comma proves that it did.
    EXPECT_EQ(T::FormatNumber(1234), "1 234");
}

struct NumberCase {
    const char* deviceCode;
    int value;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
        return os << c.deviceCode << ": " << c.value;
    }
};

class TFormatNumber : public TLocalisation, public testing::WithParamInterface<NumberCase> {};

TEST_P(TFormatNumber, GroupsDigitsInThreesFromTheRight) {
    Start(GetParam().deviceCode);
    // The sign is no digit for grouping, so -123 gets no separator after its minus. INT_MIN needs
    // care because its magnitude, 2147483648, does not fit an int and plain negation would
    // overflow.
    EXPECT_EQ(T::FormatNumber(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, TFormatNumber,
                         testing::Values(NumberCase{"en", 0, "0"}, NumberCase{"en", 999, "999"},
                                         NumberCase{"en", -123, "-123"}, NumberCase{"en", 1000, "1,000"},
                                         NumberCase{"en", -1234, "-1,234"}, NumberCase{"en", 123456, "123,456"},
                                         NumberCase{"en", -123456, "-123,456"}, NumberCase{"en", 1234567, "1,234,567"},
                                         NumberCase{"en", INT_MAX, "2,147,483,647"},
                                         NumberCase{"en", INT_MIN, "-2,147,483,648"}, NumberCase{"de", 999, "999"},
                                         NumberCase{"de", 1234, "1 234"}, NumberCase{"de", -1234567, "-1 234 567"},
                                         NumberCase{"fr", 10000, "10 000"}));
// clang-format on

struct ShortCase {
    int value;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const ShortCase& c) { return os << c.value; }
};

class TFormatNumberShort : public TLocalisation, public testing::WithParamInterface<ShortCase> {};

TEST_P(TFormatNumberShort, AbbreviatesByTruncatingDivision) {
    Start("de_DE");  // no separators in any language
    // Shortening begins at 10000, so 9999 is written out. The division drops the remainder: 999999
    // / 1000 gives "999k" and 1999999 / 1000000 gives "1M", not "2M". Negative values are not
    // shortened, however large.
    EXPECT_EQ(T::FormatNumberShort(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, TFormatNumberShort,
                         testing::Values(ShortCase{0, "0"}, ShortCase{9999, "9999"}, ShortCase{10000, "10k"},
                                         ShortCase{999999, "999k"}, ShortCase{1000000, "1M"}, ShortCase{1999999, "1M"},
                                         ShortCase{999999999, "999M"}, ShortCase{1000000000, "1B"},
                                         ShortCase{INT_MAX, "2B"}, ShortCase{-50000, "-50000"},
                                         ShortCase{INT_MIN, "-2147483648"}));
// clang-format on

class TFormatOrdinal : public TLocalisation, public testing::WithParamInterface<NumberCase> {};

// In English the last two digits come first: 11, 12 and 13 take "th", so 111 gives "111th" while
// 101 gives "101st". Negative numbers take "th" as well, as in "-1th". The German and French rows
// put a point after the number, which keeps its grouping: "1 234."
TEST_P(TFormatOrdinal, WritesThePlace) {
    Start(GetParam().deviceCode);
    EXPECT_EQ(T::FormatOrdinal(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, TFormatOrdinal,
    testing::Values(NumberCase{"en", 1, "1st"}, NumberCase{"en", 2, "2nd"}, NumberCase{"en", 3, "3rd"},
                    NumberCase{"en", 4, "4th"}, NumberCase{"en", 0, "0th"}, NumberCase{"en", 11, "11th"},
                    NumberCase{"en", 12, "12th"}, NumberCase{"en", 13, "13th"}, NumberCase{"en", 21, "21st"},
                    NumberCase{"en", 22, "22nd"}, NumberCase{"en", 23, "23rd"}, NumberCase{"en", 101, "101st"},
                    NumberCase{"en", 111, "111th"}, NumberCase{"en", 112, "112th"}, NumberCase{"en", 113, "113th"},
                    NumberCase{"en", 1001, "1,001st"}, NumberCase{"en", -1, "-1th"}, NumberCase{"en", -22, "-22th"},
                    NumberCase{"fr", 1, "1."}, NumberCase{"fr", 1234, "1 234."}, NumberCase{"de", 11, "11."}));
// clang-format on

// The desktop's device language, from the locale variables.
struct LocaleCase {
    // In all three inputs null means unset and "" means set but empty. Both are passed over, and
    // the first variable with a value decides: LC_ALL, then LC_MESSAGES, then LANG.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    // The encoding and the modifier are cut off: "de_DE.UTF-8" gives "de_DE" and "fr_FR@euro"
    // gives "fr_FR". "C" and "POSIX" give "unknown", even if a later variable names a language.
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const LocaleCase& c) {
        // Streaming a null const char* is undefined, so unset values are printed as a word.
        // Returning the stream lets the calls below be chained.
        auto show = [&os](const char* v) -> std::ostream& { return v ? os << '"' << v << '"' : os << "unset"; };
        os << "LC_ALL=";
        show(c.lcAll) << " LC_MESSAGES=";
        show(c.lcMessages) << " LANG=";
        return show(c.lang);
    }
};

// Restores the locale variables that a test changes.
class TLocaleVariables : public TLocalisation {
protected:
    // An index here is also the index into variables_, so the two must keep the same length and
    // order.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void TearDown() override {
        // The environment goes back first; the base class then drops whatever language was chosen
        // from it.
        for (auto& variable : variables_) variable.reset();
        TLocalisation::TearDown();
    }

    // Sets (null: unsets) one of kNames until the test ends.
    void setVariable(std::string_view name, const char* value) {
        // The bound is the length of kNames. A name that is not in the list changes nothing and
        // gives no error.
        for (int i = 0; i < 3; ++i) {
            if (name != kNames[i]) continue;
            variables_[i].reset();  // puts the saved value back before saving it again
            variables_[i].emplace(kNames[i], value);
        }
    }

    // Empty until setVariable fills a slot, so variables that a test does not touch are left
    // alone.
    std::optional<test::EnvOverride> variables_[3];
};

class TDesktopLanguage : public TLocaleVariables, public testing::WithParamInterface<LocaleCase> {};

TEST_P(TDesktopLanguage, ReadsTheMessagesLocale) {
    const LocaleCase& c = GetParam();
    // All three are set in each row, nulls included, so the locale of the machine running the test
    // cannot show through.
    setVariable("LC_ALL", c.lcAll);
    setVariable("LC_MESSAGES", c.lcMessages);
    setVariable("LANG", c.lang);
    EXPECT_EQ(T::DesktopLanguageCode(), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Variables, TDesktopLanguage,
                         testing::Values(LocaleCase{"de_DE.UTF-8", "fr_FR.UTF-8", "cs_CZ.UTF-8", "de_DE"},
                                         LocaleCase{nullptr, "fr_FR@euro", "cs_CZ.UTF-8", "fr_FR"},
                                         LocaleCase{"", "", "cs_CZ.UTF-8", "cs_CZ"},  // empty variables do not count
                                         LocaleCase{nullptr, nullptr, "it", "it"},
                                         LocaleCase{nullptr, nullptr, "C", "unknown"},
                                         LocaleCase{nullptr, nullptr, "C.UTF-8", "unknown"},
                                         LocaleCase{"POSIX", nullptr, "de_DE.UTF-8", "unknown"},
                                         LocaleCase{nullptr, nullptr, nullptr, "unknown"}));
// clang-format on

TEST_F(TLocaleVariables, TheDesktopLocaleIsTheDefaultDeviceLanguage) {
    setVariable("LC_ALL", nullptr);
    setVariable("LC_MESSAGES", nullptr);
    setVariable("LANG", "de_DE.UTF-8");
    // An empty source selects the built-in one, which reads the variables set above.
    T::SetDeviceLanguageSource({});
    T::SetTranslationsSource(sampleTable);
    // Needed after the variables and sources are in place, as the next line makes the choice.
    // "de_DE.UTF-8" becomes "de_DE", which begins with "de".
    T::Reset();
    EXPECT_EQ(T::CurrentLanguage(), kGerman);
    EXPECT_EQ(T::_("Play"), "Spielen");
}

}  // namespace
}  // namespace mz
