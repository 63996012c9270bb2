// Whether a lenient read passed something over: the field readers note a member present
// with a kind they cannot take as it is, and nothing else; a check that requires members
// notes missing ones too.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/Json.h"
#include "foundation/ReadCheck.h"

namespace mz {
namespace {

using D = Json::Deserializer;

// One row: the JSON to parse, the reader to run on it, and whether that read must leave a note.
struct FieldCase {
    const char* name;
    const char* json;  // the object read, member "m"
    // Held as std::function because each reader below is a lambda with its own type, and one field
    // has to store any of them.
    std::function<void(const JsonValue&)> read;
    // True where the value cannot be taken as it is. Read as an int, the text "12" still counts as
    // readable (false), while 1.5 and 4294967296 do not (true); the long reader accepts
    // 4294967296.
    bool noted;
};

// The result is dropped because the rows look only at the notes. The member name is fixed to "m",
// so a row whose JSON uses another name would be read as absent.
const auto kInt = [](const JsonValue& v) { D::SafeInt(v, "m", 7); };
const auto kLong = [](const JsonValue& v) { D::SafeLong(v, "m", 7); };
const auto kFloat = [](const JsonValue& v) { D::SafeFloat(v, "m", 7); };
const auto kString = [](const JsonValue& v) { D::SafeString(v, "m", "d"); };
const auto kBool = [](const JsonValue& v) { D::SafeBool(v, "m", true); };
const auto kIntList = [](const JsonValue& v) { D::SafeIntList(v, "m"); };

class ReadCheckFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadCheckFields, NotesOnlyWhatTheLenientReadingPassedOver) {
    const FieldCase& c = GetParam();
    const JsonValue value = Json::Deserialize(c.json);
    // Has to be alive before the read, since a note goes to the check that is active at that
    // moment and is lost when there is none.
    ReadCheck check;
    c.read(value);
    EXPECT_EQ(!check.Complete(), c.noted) << check.FirstProblem();
    if (c.noted) {
        // With a start position of 0, rfind can match only at index 0, so this is a "starts with"
        // test that does not search the rest of the text.
        EXPECT_EQ(check.FirstProblem().rfind("m: ", 0), 0u) << "the problem names the member";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Members, ReadCheckFields, ::testing::Values(
    FieldCase{"IntAbsent", R"({})", kInt, false},
    FieldCase{"IntWhole", R"({"m": -12})", kInt, false},
    FieldCase{"IntDigitText", R"({"m": "12"})", kInt, false},
    FieldCase{"IntNull", R"({"m": null})", kInt, true},
    FieldCase{"IntList", R"({"m": [3]})", kInt, true},
    FieldCase{"IntObject", R"({"m": {"a": 1}})", kInt, true},
    FieldCase{"IntFlag", R"({"m": true})", kInt, true},
    FieldCase{"IntWordText", R"({"m": "lots"})", kInt, true},
    FieldCase{"IntFraction", R"({"m": 1.5})", kInt, true},
    FieldCase{"IntBeyond32Bits", R"({"m": 4294967296})", kInt, true},
    FieldCase{"LongBeyond32Bits", R"({"m": 4294967296})", kLong, false},
    FieldCase{"LongNull", R"({"m": null})", kLong, true},
    FieldCase{"FloatFraction", R"({"m": 1.5})", kFloat, false},
    FieldCase{"FloatWhole", R"({"m": 2})", kFloat, false},
    FieldCase{"FloatList", R"({"m": [1.5]})", kFloat, true},
    FieldCase{"StringText", R"({"m": "x"})", kString, false},
    FieldCase{"StringNullIsAMissingText", R"({"m": null})", kString, false},
    FieldCase{"StringNumberKeepsItsDigits", R"({"m": 12})", kString, false},
    FieldCase{"StringList", R"({"m": ["x"]})", kString, true},
    FieldCase{"StringObject", R"({"m": {}})", kString, true},
    FieldCase{"BoolFlag", R"({"m": false})", kBool, false},
    FieldCase{"BoolText", R"({"m": "True"})", kBool, false},
    FieldCase{"BoolNumber", R"({"m": 1})", kBool, true},
    FieldCase{"BoolNull", R"({"m": null})", kBool, true},
    FieldCase{"BoolOtherText", R"({"m": "yes"})", kBool, true},
    FieldCase{"IntListList", R"({"m": [1, "2"]})", kIntList, false},
    FieldCase{"IntListEmpty", R"({"m": []})", kIntList, false},
    FieldCase{"IntListNotAList", R"({"m": 3})", kIntList, true},
    FieldCase{"IntListNullElement", R"({"m": [1, null]})", kIntList, true}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReadCheck, ReadersNoteNothingWithoutACheck) {
    // Holds only if no check is still alive on entry; the other tests keep theirs as locals, which
    // end with their scope.
    EXPECT_FALSE(ReadCheck::Active());
    ReadCheck::Note("nobody listens");  // no check: nothing to note into, nothing breaks
    const JsonValue value = Json::Deserialize(R"({"m": null})");
    // The null cannot be read as an int, so the default 7 comes back, just as it would with a
    // check listening.
    EXPECT_EQ(D::SafeInt(value, "m", 7), 7) << "the lenient reading itself is unchanged";
}

TEST(ReadCheck, NotesGoToTheInnermostCheckAndKeepTheFirstProblem) {
    // Stays alive around the inner check, so the scope below decides which of the two receives a
    // note.
    ReadCheck outer;
    {
        ReadCheck inner;
        ReadCheck::Note("first");
        ReadCheck::Note("second");
        // Both notes are counted, but only the text of the first is kept as the first problem.
        EXPECT_EQ(inner.ProblemCount(), 2u);
        EXPECT_EQ(inner.FirstProblem(), "first");
    }
    // What the inner check received is not handed on when it ends, so the outer one is still
    // complete here.
    EXPECT_TRUE(outer.Complete());
    // With the inner check gone, the outer one is the target again.
    ReadCheck::Note("after");
    EXPECT_EQ(outer.FirstProblem(), "after");
}

TEST(ReadCheck, ARequiringCheckNotesMissingMembers) {
    const JsonValue value = Json::Deserialize(R"({"present": 1})");
    {
        // A default-constructed check accepts absent members, which is why the table above can
        // expect no note for {}.
        ReadCheck optional;
        D::SafeInt(value, "absent", 0);
        EXPECT_TRUE(optional.Complete());
    }
    ReadCheck required(ReadCheck::Members::Required);
    // A member that is there and readable leaves no note in the stricter mode either, so the count
    // below starts from zero.
    D::SafeInt(value, "present", 0);
    EXPECT_TRUE(required.Complete());
    // None of these finds "m", as the object holds only "present".
    const std::function<void(const JsonValue&)> readers[] = {kInt, kLong, kFloat, kString, kBool, kIntList};
    for (const auto& read : readers) read(value);
    // One note for each entry of the array, so a reader added there changes this number.
    EXPECT_EQ(required.ProblemCount(), 6u) << "every reader notes its missing member";
    // Comes from kInt, the first reader in the array.
    EXPECT_EQ(required.FirstProblem(), "m: missing");
}

}  // namespace
}  // namespace mz
