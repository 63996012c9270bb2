// A file's values kept in its document: objects read by key as the JSON library keeps
// them (sorted, the last of a key given twice), numbers converted as a cast converts
// them, a value asked for as another kind refused, and every value still there however
// many the document holds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataValue.h"

namespace mz {
namespace {

std::vector<std::string> Keys(const DataValue& object) {
    std::vector<std::string> keys;
    for (const DataValue& member : object) keys.emplace_back(member.Key());
    return keys;
}

TEST(DataValue, AnObjectKeepsItsMembersSortedAndTheLastOfAKeyGivenTwice) {
    DataDocument document;
    std::vector<DataValue> members{
        document.Member("speed", DataValue::Signed(1)),
        document.Member("Zed", DataValue::Bool(true)),
        document.Member("\xC3\xA9t\xC3\xA9", DataValue::Float(0.5)),
        document.Member("speed", DataValue::Signed(2)),
        document.Member("a", document.String("first")),
        document.Member("speed", DataValue::Signed(3)),
    };
    const DataValue object = document.Object(members);
    // Bytes compared as unsigned, as std::string compares: capitals first, then lower
    // case, then the bytes of a multi-byte character.
    EXPECT_EQ(Keys(object), (std::vector<std::string>{"Zed", "a", "speed", "\xC3\xA9t\xC3\xA9"}));
    ASSERT_NE(object.Find("speed"), nullptr);
    EXPECT_EQ(object.Find("speed")->As<int>(), 3);
    EXPECT_EQ(object.Find("a")->AsString(), "first");
    EXPECT_EQ(object.Find("spee"), nullptr);
    EXPECT_EQ(object.Find(""), nullptr);
    EXPECT_EQ(object.Find("speed")->Key(), "speed");
    EXPECT_EQ(DataValue::Signed(1).Find("speed"), nullptr) << "only an object has members";
    EXPECT_EQ(document.Array(members).Find("speed"), nullptr);

    // Keys of one length told apart by their first byte, by a later one, and the empty key.
    std::vector<DataValue> alike{document.Member("ab", DataValue::Signed(1)), document.Member("", DataValue::Signed(2)),
                                 document.Member("Ab", DataValue::Signed(3))};
    const DataValue small = document.Object(alike);
    ASSERT_NE(small.Find(""), nullptr);
    EXPECT_EQ(small.Find("")->AsInt(), 2);
    EXPECT_EQ(small.Find("Ab")->AsInt(), 3);
    EXPECT_EQ(small.Find("ab")->AsInt(), 1);
    EXPECT_EQ(small.Find("ac"), nullptr);
    EXPECT_EQ(small.Find("aB"), nullptr);
    EXPECT_EQ(small.Find("a"), nullptr);
}

TEST(DataValue, FindsEveryMemberOfABigObjectAndNoOther) {
    // Past a handful of members a look-up is a binary search: every key must still be
    // found, and the keys between them not.
    // Given from the last key to the first, one of them twice: a big object is sorted
    // another way than a small one, to the same order and the same last value.
    DataDocument document;
    std::vector<DataValue> members;
    for (int i = 38; i >= 0; i -= 2)
        members.push_back(document.Member("k" + std::to_string(100 + i), DataValue::Signed(i)));
    members.push_back(document.Member("k110", DataValue::Signed(-1)));
    const DataValue object = document.Object(members);
    ASSERT_EQ(object.size(), 20u);
    for (std::size_t i = 1; i < object.size(); ++i) EXPECT_LT(object[i - 1].Key(), object[i].Key());
    for (int i = 0; i < 40; ++i) {
        const DataValue* found = object.Find("k" + std::to_string(100 + i));
        if (i % 2 == 0) {
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(found->AsInt(), i == 10 ? -1 : i);
        } else {
            EXPECT_EQ(found, nullptr) << i;
        }
    }
    EXPECT_EQ(object.Find("k"), nullptr);
    EXPECT_EQ(object.Find("k999"), nullptr);
}

TEST(DataValue, NumbersConvertAsACastDoes) {
    struct Case {
        const char* name;
        DataValue value;
        bool integer;
    };
    const Case cases[] = {
        {"signed", DataValue::Signed(-7), true},
        {"lowest signed", DataValue::Signed(std::numeric_limits<std::int64_t>::min()), true},
        {"unsigned past the signed", DataValue::Unsigned(std::numeric_limits<std::uint64_t>::max()), true},
        {"a fraction", DataValue::Float(-2.75), false},
        {"past an int", DataValue::Signed(4294967299), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.value.IsNumber());
        EXPECT_EQ(c.value.IsInteger(), c.integer);
        switch (c.value.kind()) {
            case DataValue::Kind::kSigned: {
                const std::int64_t i = c.value.As<std::int64_t>();
                EXPECT_EQ(c.value.AsInt(), static_cast<int>(i));
                EXPECT_EQ(c.value.As<unsigned>(), static_cast<unsigned>(i));
                EXPECT_EQ(c.value.AsFloat(), static_cast<float>(i));
                break;
            }
            case DataValue::Kind::kUnsigned: {
                const std::uint64_t u = c.value.As<std::uint64_t>();
                EXPECT_EQ(c.value.As<std::int64_t>(), static_cast<std::int64_t>(u));
                EXPECT_EQ(c.value.AsFloat(), static_cast<float>(u));
                break;
            }
            default: {
                const double d = c.value.As<double>();
                EXPECT_EQ(c.value.AsInt(), static_cast<int>(d));
                EXPECT_EQ(c.value.AsFloat(), static_cast<float>(d));
            }
        }
    }
}

TEST(DataValue, AValueAskedForAsAnotherKindIsRefused) {
    DataDocument document;
    const DataValue text = document.String("12");
    EXPECT_THROW((void)text.AsInt(), DataValue::WrongKind);
    EXPECT_THROW((void)text.AsBool(), DataValue::WrongKind);
    EXPECT_THROW((void)DataValue::Signed(1).AsString(), DataValue::WrongKind);
    EXPECT_THROW((void)DataValue::Bool(true).AsFloat(), DataValue::WrongKind);
    EXPECT_THROW((void)DataValue().AsString(), DataValue::WrongKind);
    try {
        (void)DataValue::Float(1).AsString();
        FAIL() << "read a number as a string";
    } catch (const DataValue::WrongKind& e) {
        EXPECT_STREQ(e.what(), "a value that is a number read as a string");
    }
    // Not a list: no elements, whatever it is.
    EXPECT_EQ(text.size(), 0u);
    EXPECT_EQ(text.begin(), text.end());
}

TEST(DataValue, EveryValueStaysWhereItIsHoweverManyTheDocumentHolds) {
    auto document = std::make_unique<DataDocument>();
    std::vector<DataValue> kept;
    std::vector<std::string> texts;
    // Many small texts over several blocks, then texts bigger than a block, and empty ones.
    for (int i = 0; i < 20000; ++i) texts.push_back(std::string(static_cast<std::size_t>(i % 50), 'a' + i % 26));
    texts.push_back(std::string(3 << 20, 'x'));
    texts.push_back(std::string(70000, 'y'));
    texts.push_back("");
    for (const std::string& t : texts) kept.push_back(document->String(t));
    const DataValue list = document->Array(kept);
    const DataValue* held = &document->Keep(list);
    // A moved document keeps its values where they are.
    const DataDocument moved = std::move(*document);
    document.reset();
    ASSERT_EQ(held->size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(kept[i].AsString(), texts[i]) << i;
        ASSERT_EQ((*held)[i].AsString(), texts[i]) << i;
    }
}

TEST(DataValue, ACopyOfALibraryValueHasItsKindsAndValues) {
    const nlohmann::json json = nlohmann::json::parse(
        R"({"b": true, "s": "text", "i": -3, "u": 18446744073709551615, "f": -0.0, "n": null,
            "list": [1, [2, {"z": 1, "a": 2}], {}], "empty": []})");
    DataDocument document;
    const DataValue& copy = document.Copy(json);
    ASSERT_TRUE(copy.IsObject());
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"b", "empty", "f", "i", "list", "n", "s", "u"}));
    EXPECT_TRUE(copy.Find("b")->AsBool());
    EXPECT_EQ(copy.Find("s")->AsString(), "text");
    EXPECT_EQ(copy.Find("i")->kind(), DataValue::Kind::kSigned);
    EXPECT_EQ(copy.Find("i")->AsInt(), -3);
    EXPECT_EQ(copy.Find("u")->kind(), DataValue::Kind::kUnsigned);
    EXPECT_EQ(copy.Find("u")->As<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(copy.Find("f")->kind(), DataValue::Kind::kFloat);
    EXPECT_TRUE(std::signbit(copy.Find("f")->As<double>()));
    EXPECT_TRUE(copy.Find("n")->IsNull());
    EXPECT_TRUE(copy.Find("empty")->IsArray());
    EXPECT_TRUE(copy.Find("empty")->empty());
    const DataValue& list = *copy.Find("list");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].AsInt(), 1);
    EXPECT_EQ(Keys(list[1][1]), (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(list[1][1].Find("z")->AsInt(), 1);
    EXPECT_TRUE(list[2].IsObject());
    EXPECT_TRUE(list[2].empty());
}

}  // namespace
}  // namespace mz
