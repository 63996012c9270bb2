// Where parsed trees keep their arrays and texts: parts of a tree outlive it, texts
// of every length compare and read back as they were written.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/Json.h"

namespace mz {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Texts around the length kept inside the value itself.
const std::vector<std::string>& TextsOfEveryStorage() {
    // Built once and returned by reference. Each shorter text is a prefix of the longer ones, so a
    // comparison that ignored the length would mistake one for another.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (std::size_t length : {0, 1, 7, 8, 15, 16, 21, 22, 23, 24, 31, 200}) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
            all.push_back(text);
        }
        return all;
    }();
    return texts;
}

// Takes parts out of a parsed tree by move and by copy, destroys the tree at the end of the inner
// block, and then reads the parts.
TEST(JsonArena, PartsMovedOrCopiedOutOfATreeOutliveIt) {
    const std::string longText(100, 'x');
    JsonValue list, map, text, copied;
    {
        JsonValue tree =
            Json::Deserialize(R"({"list":[1,")" + longText + R"(",{"k":"a text well past the inline size"}],)" +
                              R"("map":{"deep":[true,")" + longText + R"("]},"text":")" + longText + "\"}");
        ASSERT_TRUE(tree.IsMap());
        // AsMap gives read-only access, and moving members out needs write access. The cast is
        // legal because the tree itself was not declared const.
        JsonMap& members = const_cast<JsonMap&>(tree.AsMap());
        list = std::move(*members.Find("list"));
        map = std::move(*members.Find("map"));
        text = std::move(*members.Find("text"));
        copied = *tree.Find("list");  // null now: moved from
        EXPECT_TRUE(copied.IsNull());
        copied = list;
    }
    // Later parses reuse whatever memory the tree gave back.
    for (int i = 0; i < 8; ++i) {
        // Texts of similar lengths but other letters: if a part still pointed into memory that was
        // given back, it would now likely read as y or z.
        JsonValue other =
            Json::Deserialize("[\"" + std::string(100, 'y') + "\",{\"k\":\"" + std::string(40, 'z') + "\"}]");
        ASSERT_TRUE(other.IsList());
    }
    ASSERT_EQ(list.AsList().size(), 3u);
    EXPECT_EQ(list.AsList()[0].AsInt(), 1);
    EXPECT_EQ(list.AsList()[1].AsString(), longText);
    EXPECT_EQ(list.AsList()[2].Find("k")->AsString(), "a text well past the inline size");
    EXPECT_EQ(Json::Serialize(map), R"({"deep":[true,")" + longText + "\"]}");
    EXPECT_EQ(text.AsString(), longText);
    EXPECT_EQ(copied, list);
    // Dropping the source of the copy checks ownership from the other side: what remains must not
    // depend on it.
    list = JsonValue();  // the copy is its own
    EXPECT_EQ(copied.AsList()[1].AsString(), longText);
}

TEST(JsonArena, PartsOfOneTreeGoOnSeveralThreads) {
    std::string text = "[";
    for (int i = 0; i < 16; ++i)
        text += "[\"" + std::string(40, static_cast<char>('a' + i)) + "\",{\"n\":" + std::to_string(i) + "}],";
    // The loop leaves a comma after the last element, and the parser accepts it without adding a
    // seventeenth one.
    JsonValue tree = Json::Deserialize(text + "]");
    ASSERT_EQ(tree.AsList().size(), 16u);
    std::vector<JsonValue> parts;
    // The copies have to be made before the moves below, since a value that has been moved from
    // reads as null.
    for (const JsonValue& part : tree.AsList()) parts.push_back(part);
    std::vector<JsonValue> moved;
    for (JsonValue& part : const_cast<JsonValue::List&>(tree.AsList())) moved.push_back(std::move(part));
    // From here on the parts alone keep the parsed data alive.
    tree = JsonValue();

    std::vector<int> seen(16, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Each thread takes every fourth index, so thread 1 handles 1, 5, 9 and 13. No two
            // threads write the same element of seen or moved, and parts is only read, which is
            // why no lock is needed.
            for (int i = t; i < 16; i += 4) {
                // Moving into a local variable makes the part end its life on this thread, while
                // other threads release parts of the same tree.
                JsonValue mine = std::move(moved[static_cast<std::size_t>(i)]);
                if (mine == parts[static_cast<std::size_t>(i)] &&
                    mine.AsList()[0].AsString() == std::string(40, static_cast<char>('a' + i)))
                    seen[static_cast<std::size_t>(i)] = mine.AsList()[1].Find("n")->AsInt();
            }
        });
    }
    // The results may be read only after all threads have been joined.
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
}

// Tries each pairing of key length and value length. The escaped suffix is six characters in the
// source but two bytes once decoded, so a text of 21 letters ends up at 23 bytes and can change
// its kind of storage during decoding.
TEST(JsonArena, TextsOfEveryLengthReadBackAsKeysAndValues) {
    for (const std::string& key : TextsOfEveryStorage()) {
        for (const std::string& value : TextsOfEveryStorage()) {
            // Plain, and with an escape so the text is decoded before it is stored.
            for (const std::string& suffix : {std::string(), std::string("\\u00e9")}) {
                const JsonValue read =
                    Json::Deserialize("{" + Quoted(key + suffix) + ":" + Quoted(value + suffix) + "}");
                const std::string decoded = suffix.empty() ? "" : "\xC3\xA9";
                ASSERT_EQ(read.AsMap().Size(), 1u) << key.size() << " " << value.size();
                EXPECT_EQ(read.AsMap().begin()->first, key + decoded);
                ASSERT_NE(read.Find(key + decoded), nullptr) << key.size();
                EXPECT_EQ(read.Find(key + decoded)->AsString(), value + decoded);
                // A text that came from the parser must equal one built directly, even if the two
                // were stored by different routes.
                EXPECT_EQ(*read.Find(key + decoded), JsonValue(value + decoded));
            }
        }
    }
}

TEST(JsonArena, KeysDifferingOnlyByTrailingZerosOrLengthAreNotDuplicates) {
    // Texts kept inline are padded with zeros: "abc" and "abc\0" differ only in length.
    const std::vector<std::string> keys = {"abc",
                                           "abc\\u0000",
                                           "abc\\u0000\\u0000",
                                           std::string(22, 'q'),
                                           std::string(22, 'q') + "\\u0000",
                                           std::string(23, 'q')};
    // The extra members come first, so the similar keys are looked up in an object that is already
    // large.
    for (int filler : {0, 20}) {  // a small object is scanned, a large one hashed
        std::string text = "{";
        for (int i = 0; i < filler; ++i) text += "\"f" + std::to_string(i) + "\":0,";
        for (std::size_t i = 0; i < keys.size(); ++i) text += Quoted(keys[i]) + ":" + std::to_string(i) + ",";
        JsonError error = JsonError::None;
        const JsonValue read = Json::Deserialize(text + "}", &error);
        EXPECT_EQ(error, JsonError::None) << filler;
        ASSERT_EQ(read.AsMap().Size(), keys.size() + static_cast<std::size_t>(filler));
        EXPECT_EQ(read.Find(std::string_view("abc\0", 4))->AsInt(), 1);
        // This key and the one of 23 letters q are equally long and differ in the last byte alone,
        // so here the content has to decide, not the length.
        EXPECT_EQ(read.Find(std::string(22, 'q') + '\0')->AsInt(), 4);

        // Each of them twice is a duplicate.
        for (const std::string& key : keys) {
            // The object text was left open after its last comma, so a repeated key can simply be
            // appended. Just the error matters here, and the parsed result is dropped.
            Json::Deserialize(text + Quoted(key) + ":9}", &error);
            EXPECT_EQ(error, JsonError::DuplicateKey) << key << " " << filler;
        }
    }
}

TEST(JsonArena, ArraysThatOutgrowTheirRoomKeepEveryElement) {
    // The first array at a depth has no size to go by; the next ones are sized from it and
    // some outgrow it.
    std::string text = "[";
    for (int row = 0; row < 6; ++row) {
        text += "[";
        // The rows hold 10, 47, 84, 121, 158 and 195 elements, so each is larger than the one
        // before. Each text names its row and index, which makes a lost or misplaced element
        // visible.
        for (int i = 0; i < 10 + row * 37; ++i)
            text += Quoted(std::to_string(row) + "/" + std::string(30, 'e') + std::to_string(i)) + ",";
        text += "],";
    }
    const JsonValue read = Json::Deserialize(text + "]");
    ASSERT_EQ(read.AsList().size(), 6u);
    for (int row = 0; row < 6; ++row) {
        const JsonValue::List& elements = read.AsList()[static_cast<std::size_t>(row)].AsList();
        ASSERT_EQ(elements.size(), static_cast<std::size_t>(10 + row * 37));
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(elements[i].AsString(), std::to_string(row) + "/" + std::string(30, 'e') + std::to_string(i));
    }
}

}  // namespace
}  // namespace mz
