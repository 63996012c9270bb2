/*
 * Runs PreferenceStore and the static Preferences front against real files in temporary
 * directories, and judges them by the bytes, names and modes left on disk. The usual path is set,
 * Save, then a second store on the same path, because loading happens in the constructor and a new
 * store shows what a restart would read. Input the store cannot use is written with WriteBytes
 * first, and the tests then look for a "preferences.json.damaged-" file beside the original. Tests
 * that loop over cases share one directory, so they clear or rewrite it between rounds. A
 * LogCapture has to exist before the store whose load warnings it checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/Paths.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "engine/StoredFile.h"
#include "tests/support/FuzzRegressions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::FilesStartingWith;
using test::LogCapture;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// GoogleTest builds a new fixture for each test, and for each parameter of the derived suites, so
// a test begins in its own directory with no preferences file.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Only names the path. The file appears when a store saves or a test writes it.
    std::filesystem::path File() const { return dir_ / "preferences.json"; }

    TempDir dir_;
};

// The defaults passed on reading differ from the stored values, so an entry that was lost cannot
// pass as one that was read. INT_MIN and INT_MAX are the ends of the range the store can hold.
TEST_F(PreferenceStoreTest, ValuesSurviveAReloadFromTheSameFile) {
    // This is JSON inside a text value. It has to come back as the same characters, not as a
    // nested object, so its quotes must be escaped in the file.
    const std::string profile = R"({"level":12,"name":"Ada","nested":{"list":[1,2,3]}})";
    {
        PreferenceStore store(File());
        store.SetInt("userRegistered", 1);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetInt("negative", -42);
        store.SetString("gameData", profile);
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("userRegistered", 0), 1);
    EXPECT_EQ(reloaded.GetInt("lowest", 0), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("highest", 0), INT_MAX);
    EXPECT_EQ(reloaded.GetInt("negative", 0), -42);
    EXPECT_EQ(reloaded.GetString("gameData", "default"), profile);
    EXPECT_TRUE(reloaded.HasKey("empty"));
    // A stored empty text is an entry of its own: HasKey is true and the default is not used,
    // unlike for "absent" below.
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
    EXPECT_EQ(reloaded.GetInt("absent", 7), 7);
    EXPECT_EQ(reloaded.GetString("absent", "fallback"), "fallback");
}

TEST_F(PreferenceStoreTest, SetAloneDoesNotWriteUntilSave) {
    PreferenceStore store(File());
    store.SetString("deviceHash", "0123456789ABCDEF0123456789ABCDEF");
    // A separate store reads the disk, so it cannot see what the first one holds in memory.
    EXPECT_FALSE(PreferenceStore(File()).HasKey("deviceHash"));
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(PreferenceStore(File()).HasKey("deviceHash"));
}

// No conversion takes place in either direction: the text "5" is not the number 5. The checks are
// repeated after a reload because the kind has to survive in the file too.
TEST_F(PreferenceStoreTest, ReadingAKeyAsTheOtherKindGivesTheDefault) {
    PreferenceStore store(File());
    store.SetString("text", "5");
    store.SetInt("number", 5);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("text", -1), -1);
    EXPECT_EQ(reloaded.GetString("text", ""), "5");
    EXPECT_EQ(reloaded.GetString("number", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("number", -1), 5);
}

// A key has one entry whatever its kind. After the number replaces "soon", reading the key as text
// gives the default "gone".
TEST_F(PreferenceStoreTest, WritingAKeyReplacesAnEntryOfTheOtherKind) {
    PreferenceStore store(File());
    store.SetString("lastWheelTime", "soon");
    store.SetInt("lastWheelTime", 1700000000);
    ASSERT_TRUE(store.Save());
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("lastWheelTime", 0), 1700000000);
    EXPECT_EQ(reloaded.GetString("lastWheelTime", "gone"), "gone");
}

TEST_F(PreferenceStoreTest, DeletionsReachTheFileOnSave) {
    {
        PreferenceStore store(File());
        store.SetString("authHash", "old");
        store.SetInt("kept", 3);
        store.SetInt("other", 4);
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(File());
        store.DeleteKey("authHash");
        // Deleting a key that does not exist is allowed and leaves the rest alone.
        store.DeleteKey("neverThere");
        EXPECT_FALSE(store.HasKey("authHash"));
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(File());
    EXPECT_FALSE(reloaded.HasKey("authHash"));
    EXPECT_EQ(reloaded.GetInt("kept", 0), 3);
    reloaded.DeleteAll();
    EXPECT_FALSE(reloaded.HasKey("kept"));
    ASSERT_TRUE(reloaded.Save());
    // The reloaded store was not asked about "other" before DeleteAll, so its absence here shows
    // that the whole file was emptied, not just the key that was looked at.
    EXPECT_FALSE(PreferenceStore(File()).HasKey("other"));
}

// Neither "profile" nor "nested" exists when the store is built. The load has to accept that as an
// empty start, and Save has to create both levels.
TEST_F(PreferenceStoreTest, SaveCreatesAMissingDataDirectory) {
    const auto file = dir_ / "profile" / "nested" / "preferences.json";
    PreferenceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("a", 0), 1);
}

TEST_F(PreferenceStoreTest, FileIsReadableByTheOwnerOnly) {
    // With the mask at 0 the system takes no permission bits away, so the 0600 below must come
    // from the store itself and not from the environment of the test run.
    const mode_t old = ::umask(0);
    PreferenceStore store(File());
    store.SetString("userId", "123");
    // The result is kept and asserted later, because a failing ASSERT returns at once and would
    // leave the mask at 0 for the tests that follow.
    const bool saved = store.Save();
    ::umask(old);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    // st_mode also carries the file type; 0777 leaves just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Odd keys and values: JSON escapes, control characters, embedded NUL, non-ASCII.
class PreferenceOddTextTest : public PreferenceStoreTest, public ::testing::WithParamInterface<std::string> {};

// Each text is used as key and as value, since both pass through the escaping. The "#n" suffix
// gives the number a key of its own, so it does not replace the text entry, even for the empty
// text.
TEST_P(PreferenceOddTextTest, RoundTripsAsKeyAndAsValue) {
    const std::string text = GetParam();
    {
        PreferenceStore store(File());
        store.SetString(text, text);
        store.SetInt(text + "#n", 9);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(File());
    EXPECT_TRUE(reloaded.HasKey(text));
    EXPECT_EQ(reloaded.GetString(text, "missing"), text);
    EXPECT_EQ(reloaded.GetInt(text + "#n", 0), 9);
}

// The text with a NUL needs its length, 3 + 1 + 6 = 10, because a std::string built from a bare
// literal stops at the first NUL.
INSTANTIATE_TEST_SUITE_P(Texts, PreferenceOddTextTest,
                         ::testing::Values(std::string(""), std::string("with space"), std::string("quote\"inside"),
                                           std::string("back\\slash"), std::string("line\nbreak\r\n"),
                                           std::string("tab\tand\x01\x1f"), std::string("nul\0inside", 10),
                                           std::string("\xC3\xBCml\xC3\xA4ut \xE2\x82\xAC"),
                                           std::string("\xF0\x9F\x8E\xB2 dice"), std::string("{\"json\":[1,2]}"),
                                           std::string("../../etc/passwd"), std::string(5000, 'k')));

// The file the library's dump(1, '\t') writes for the entries, as the store always wrote it
// (bytes that are not UTF-8 replaced).
using Entry = std::pair<std::string, std::variant<int, std::string>>;

// The order of the entries does not matter, as the library's default object sorts its keys. If a
// key occurs twice, the later entry wins.
std::string LibraryText(const std::vector<Entry>& entries) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) {
            object[key] = *number;
        } else {
            object[key] = std::get<std::string>(value);
        }
    }
    // The strict dump throws type_error on text that is not UTF-8. The second dump then writes the
    // replacement character for the bad bytes, and its false argument leaves other non-ASCII text
    // unescaped.
    try {
        return object.dump(1, '\t');
    } catch (const nlohmann::json::type_error&) {
        return object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    }
}

// Whatever form a file has, the store holds the entries the library reads from it: the
// texts and the whole numbers within 32 bits.
TEST_F(PreferenceStoreTest, ReadsEveryFileToTheEntriesTheLibraryReads) {
    // clang-format off
    const std::string files[] = {
        "{}",
        " \r\n\t{ \n } \n",
        "{\n\t\"a\": 1,\n\t\"b\": \"text\"\n}",
        R"({"a":-2147483648,"b":2147483647,"c":0,"d":-0})",
        R"({"esc": "\" \\ \/ \b \f \n \r \t \u0000 \u001f \u001F \u0041 \u007f"})",
        R"({"k\u0041y": "v", "k\"y": 2})",
        R"({"later": 1, "later": 2})",
        R"({"a": "\u00e9 \ud83c\udfb2"})",
        "{\"a\": \"\xC3\xA9\", \"b\": 1}",
        R"({"a": 1.5, "b": true, "c": null, "d": [1], "e": {"x": 1}, "f": "kept"})",
        R"({"big": 2147483648, "small": -2147483649, "exp": 1e2, "kept": 3})",
        "\xEF\xBB\xBF{\"a\": 1}",
        "{\"a\": \"\x7f\"}",
    };
    // clang-format on
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // The directory is emptied for each input, because an input with entries the store cannot
        // hold leaves a copy beside the file.
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        WriteBytes(File(), file);
        const nlohmann::json parsed = nlohmann::json::parse(file);
        // The expected entries come from the library's own parse. Of "big": 2147483648, "small":
        // -2147483649, "exp": 1e2 and "kept": 3, the first two are outside the int range and the
        // third is a floating-point number to the library, so just "kept" remains.
        std::vector<Entry> expected;
        for (const auto& [key, value] : parsed.items()) {
            if (value.is_string()) {
                expected.emplace_back(key, value.get<std::string>());
            } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                       value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                expected.emplace_back(key, static_cast<int>(value.get<std::int64_t>()));
            }
        }
        LogCapture quiet;
        PreferenceStore store(File());
        // A new entry makes the store write every entry it holds.
        store.SetInt("~marker", 1);
        expected.emplace_back("~marker", 1);
        ASSERT_TRUE(store.Save());
        // Comparing whole files checks the entries and the written form together: an entry lost,
        // added or changed on reading would show up as different bytes.
        EXPECT_EQ(ReadBytes(File()), LibraryText(expected));
    }
}

// A save cut short after some bytes, as a full disk or a crash would leave it.
class InterruptedSaveTest : public PreferenceStoreTest, public ::testing::WithParamInterface<double> {};

// The writer passed to the store stands in for the disk. It writes part of the bytes and reports
// failure, and the file from the previous save has to remain as it was.
TEST_P(InterruptedSaveTest, LeavesThePreviousFileIntact) {
    {
        PreferenceStore store(File());
        store.SetString("gameData", "first profile");
        store.SetInt("lives", 5);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadBytes(File());

    // The share of the bytes that get written: 0.5 of a 4200 byte text puts 2100 on disk. With 1.0
    // every byte arrives and the writer still reports failure, so the store must go by the result
    // and not by what was written.
    const double fraction = GetParam();
    // Captured by reference, so the same store can fail first and succeed later.
    bool failing = true;
    PreferenceStore store(File(), [&](int fd, std::string_view bytes) {
        if (!failing) return StoredFile::WriteAll(fd, bytes);
        StoredFile::WriteAll(fd, bytes.substr(0, static_cast<size_t>(bytes.size() * fraction)));
        // The writer reports its reason through errno, as a system call would.
        errno = ENOSPC;
        return false;
    });
    store.SetString("gameData", std::string(4096, 'x'));
    store.SetInt("lives", 0);
    {
        LogCapture log{LogCapture::DebugLines::On};
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Any(LogLevel::Error));
    }
    // The new text goes to a temporary file first, so the failure leaves the old bytes under the
    // real name, and the temporary file is cleared away as well.
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_TRUE(FilesStartingWith(dir_.Path(), "preferences.json.tmp").empty());
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetString("gameData", ""), "first profile");
    EXPECT_EQ(reloaded.GetInt("lives", -1), 5);

    // The changes were kept in memory; the next save that works stores them.
    failing = false;
    // Nothing is set again before this save. A failed save therefore must not mark the changes as
    // written, or this call would find nothing to do and "lives" would stay 5.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("lives", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(CutAfter, InterruptedSaveTest, ::testing::Values(0.0, 0.5, 0.99, 1.0));

// A save killed between creating its temporary file and the rename leaves that file;
// the next start removes it before anything else (it is never read, and a link there
// is removed, not followed).
TEST_F(PreferenceStoreTest, LeftoverTemporaryFileFromAKilledSaveIsRemovedAtLoad) {
    // The temporary name can be worked out from the target's path, which lets the test plant
    // something there and lets a later load find what an earlier process left.
    const auto tmp = StoredFile::TemporaryPath(File());
    const auto outside = dir_ / "someone-elses-file";
    struct Case {
        const char* name;
        std::function<void()> make;
        // Whether the planted thing is gone after the load. A folder is the one case that stays.
        bool removed;
    };
    // clang-format off
    const Case cases[] = {
        {"a half-written file", [&] { WriteBytes(tmp, "{\"kept\": 2, \"half"); ::chmod(tmp.c_str(), 0666); }, true},
        {"an empty file", [&] { WriteBytes(tmp, ""); }, true},
        {"a link to another file", [&] { WriteBytes(outside, "theirs"); std::filesystem::create_symlink(outside, tmp); }, true},
        {"a dangling link", [&] { std::filesystem::create_symlink(dir_ / "nowhere", tmp); }, true},
        {"a folder of that name", [&] { std::filesystem::create_directory(tmp); }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This resets "kept" to 1, as the previous round may have left 3. It runs before the
            // leftover is planted, so that the load below is the first to meet it.
            PreferenceStore first(File());
            first.SetInt("kept", 1);
            ASSERT_TRUE(first.Save());
        }
        c.make();

        PreferenceStore store(File());
        // symlink_status looks at the link itself. exists() follows it and would report a dangling
        // link as missing even if it had not been removed.
        EXPECT_EQ(std::filesystem::symlink_status(tmp).type() != std::filesystem::file_type::not_found, !c.removed);
        // The half-written file says 2, so reading 1 shows that the value came from the real file.
        EXPECT_EQ(store.GetInt("kept", 0), 1);
        if (std::filesystem::exists(outside)) {
            EXPECT_EQ(ReadBytes(outside), "theirs");
        }
        // Saving again shows that the temporary name can be used once more. In the folder case the
        // name is still taken, so no save is tried.
        if (c.removed) {
            store.SetInt("kept", 3);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(PreferenceStore(File()).GetInt("kept", 0), 3);
        }
        // remove_all also takes the folder, and both calls accept a path that does not exist, so
        // they serve all the cases.
        std::filesystem::remove_all(tmp);
        std::filesystem::remove(outside);
    }
}

// The parameter is the exact content of the file, which may hold NUL and non-UTF-8 bytes.
class DamagedPreferencesTest : public PreferenceStoreTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedPreferencesTest, IsSetAsideAndTheStoreStartsEmpty) {
    const std::string damaged = GetParam();
    WriteBytes(File(), damaged);

    LogCapture log{LogCapture::DebugLines::On};
    PreferenceStore store(File());
    // Several inputs start with a complete entry for "a", such as {"a": 1} followed by more text.
    // A store that kept what it read before the damage would have the key.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -7), -7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "set aside"));

    // The file is moved, not copied: its name is free again, and the bytes are found unchanged
    // under the new name.
    EXPECT_FALSE(std::filesystem::exists(File()));
    const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);

    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("a", 0), 1);
}

// The list covers text that is not JSON, JSON that is not an object, bad UTF-8 and stray NULs.
// Lengths are given where a NUL would end the string early: {"a": 1} is 8 bytes, so 9 includes one
// NUL after it, and 18 covers 8 + 1 + 8 and the literal's own closing NUL.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferencesTest,
                         ::testing::Values(std::string(""), std::string("{"), std::string("not json at all"),
                                           std::string("{\"a\": 1, \"b\": \"cut"), std::string("[1, 2, 3]"),
                                           std::string("\"just text\""), std::string("42"), std::string("null"),
                                           std::string("{\"a\": \"\xFF\xFE\"}"), std::string("\0\0\x01{}", 5),
                                           // a NUL after a complete object, with or without more bytes
                                           std::string("{\"a\": 1}\0{\"b\": 2}", 18), std::string("{\"a\": 1}\0", 9),
                                           std::string("{\"a\": 1}\n\0\n", 11), std::string("{\"a\": 1} trailing")));

// Files that once made the fuzz target's round trip fail (a NUL hid the bytes after it):
// each is set aside whole, and what the store then saves reads back the same.
TEST_F(PreferenceStoreTest, InputsThatOnceBrokeTheRoundTripAreSetAsideWhole) {
    const auto inputs = test::FuzzRegressions("preferences");
    // With no inputs the loop would not run and the test would pass without checking anything.
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        const std::string bytes = ReadBytes(input);
        WriteBytes(File(), bytes);
        std::string saved;
        {
            PreferenceStore store(File());
            EXPECT_FALSE(store.HasKey("a")) << "nothing is read from a damaged file";
            const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadBytes(aside[0]), bytes);
            store.SetInt("fuzz.marker", 1);
            ASSERT_TRUE(store.Save());
            saved = ReadBytes(File());
        }
        PreferenceStore reloaded(File());
        // Setting the marker to 1 straight away would match the file and leave nothing to write.
        // Going to 2 and back forces two real saves, and the last has to give the first one's
        // bytes again.
        reloaded.SetInt("fuzz.marker", 2);
        ASSERT_TRUE(reloaded.Save());
        reloaded.SetInt("fuzz.marker", 1);
        ASSERT_TRUE(reloaded.Save());
        EXPECT_EQ(ReadBytes(File()), saved);
    }
}

// A file in another form than the store's own (hand-edited, an older writer): a change
// and its undoing write the store's form, which reads back with the same entries.
TEST_F(PreferenceStoreTest, AChangeUndoneOnAFileOfAnotherFormWritesTheStoresForm) {
    // The spacing and the key order differ from what the store writes, though the entries are
    // ordinary ones.
    WriteBytes(File(), "{\"b\":\"x\",   \"a\": 1}");
    PreferenceStore store(File());
    store.SetInt("a", 2);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    const std::string written = ReadBytes(File());
    // The entries end up as they were loaded, yet the file changes, because what the store would
    // write is not the text on disk. In a file already in the store's form, the same undone change
    // leaves the text equal.
    EXPECT_NE(written, "{\"b\":\"x\",   \"a\": 1}");
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetInt("a"), 1);
    EXPECT_EQ(reloaded.GetString("b"), "x");
}

// Files a reader must not take in whole: too large, nested too deep, not a regular file.
// They are set aside without being parsed, and the store starts empty.
TEST_F(PreferenceStoreTest, OutsizedDeepOrIrregularFilesAreSetAside) {
    // The first case is one byte too long: {"a":" is 6 bytes and "} is 2, so limit - 7 + 8 = limit
    // + 1.
    const std::size_t limit = StoredFile::kMaxReadBytes;
    // The surrounding object is a level of its own, so the too-deep case has depth lists inside it
    // and reaches depth + 1.
    const int depth = PreferenceStore::kMaxNesting;
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* warning;
    };
    // clang-format off
    const Case cases[] = {
        {"one byte over the size limit", [&](const auto& f) { WriteBytes(f, "{\"a\":\"" + std::string(limit - 7, 'x') + "\"}"); }, "larger than"},
        {"brackets beyond the size limit", [&](const auto& f) { WriteBytes(f, std::string(limit + 1, '[')); }, "larger than"},
        {"a million brackets", [](const auto& f) { WriteBytes(f, std::string(1000000, '[')); }, "damaged file"},
        {"one level too deep", [&](const auto& f) { WriteBytes(f, "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"); }, "damaged file"},
        {"a directory", [](const auto& f) { std::filesystem::create_directory(f); }, "not a regular file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(File());
        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("a", -7), -7);
        // The warning tells which check turned the file away, so a case cannot pass by failing a
        // different one.
        EXPECT_TRUE(log.Mentions(c.warning));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "set aside"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // Needed before the next round, which expects exactly one file set aside. remove_all is
        // used because one case sets a directory aside.
        std::filesystem::remove_all(aside[0]);
    }
}

TEST_F(PreferenceStoreTest, FilesAtTheLimitsAreRead) {
    // The text before the filler is 14 bytes and the text after it 2, so limit - 16 of filler
    // makes the file exactly limit bytes long.
    const std::size_t limit = StoredFile::kMaxReadBytes;
    // One object and depth - 1 lists inside it make exactly depth levels, the deepest that is
    // still read.
    const int depth = PreferenceStore::kMaxNesting;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"exactly the size limit", "{\"a\":1,\"big\":\"" + std::string(limit - 16, 'x') + "\"}"},
        {"nested exactly as deep as allowed", "{\"deep\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + ",\"a\":1}"},
        {"brackets inside texts do not nest", "{\"a\":1,\"t\":\"" + std::string(5000, '[') + "\\\"[{\"}"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(File(), c.bytes);
        ASSERT_LE(std::filesystem::file_size(File()), limit);
        PreferenceStore store(File());
        EXPECT_EQ(store.GetInt("a", -7), 1);
        EXPECT_EQ(ReadBytes(File()), c.bytes) << "read where it is, not set aside";
        // The deep case's list entry is copied beside the file (the store cannot hold it).
        for (const auto& copy : FilesStartingWith(dir_.Path(), "preferences.json.damaged-"))
            std::filesystem::remove(copy);
    }
}

// maxDepth is inclusive: {"a":[1,{"b":2}]} opens an object, a list and an object, so it fits
// within 3 and not within 2. The text need not be valid JSON, as the unbalanced cases show.
TEST(StoredFile, JsonNestingCountsBracketsOutsideTextsOnly) {
    struct Case {
        std::string json;
        int maxDepth;
        // For ]]]]][[ with a limit of 1, the closers leave the depth at 0 and do not take it to
        // -5. The two openers then reach 2, which is too deep.
        bool within;
    };
    // clang-format off
    const Case cases[] = {
        {"", 0, true},
        {"[]", 1, true},
        {"[[]]", 1, false},
        {R"({"a":[1,{"b":2}]})", 3, true},
        {R"({"a":[1,{"b":2}]})", 2, false},
        {R"("[[[")", 0, true},
        {R"(["]]]"])", 1, true},           // closers in a text close nothing
        {R"({"a":"x\"[[["})", 1, true},    // an escaped quote does not end the text
        {R"({"a":"x\\"}[[[)", 2, false},  // an escaped backslash does not hide the quote
        {"]]]]][[", 1, false},             // stray closers buy no room
        {std::string(100000, '['), 512, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(StoredFile::JsonNestingWithin(c.json, c.maxDepth), c.within) << c.json.substr(0, 40);
}

// Each damaged file needs its own name, even when two are set aside in quick succession, or the
// second would replace the first.
TEST_F(PreferenceStoreTest, TwoDamagedCopiesAreBothKept) {
    WriteBytes(File(), "first damage");
    { PreferenceStore store(File()); }
    WriteBytes(File(), "second damage");
    { PreferenceStore store(File()); }
    const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadBytes(aside[0]), ReadBytes(aside[1]));
}

// lstat describes a link itself and not its target. A failed call gives 0, which matches none of
// the modes expected here.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An entry the store cannot hold (neither a text nor a 32-bit number: a profile stored
// as an object, say) would vanish with the next save. The file is read all the same,
// but first copied beside itself, owner-only, and the warning names the entry.
TEST_F(PreferenceStoreTest, EntriesOfOtherKindsAreCopiedBesideTheFileBeforeAnySave) {
    struct Case {
        const char* key;
        const char* value;
    };
    // clang-format off
    const Case cases[] = {
        {"gameData", R"({"coins": 5000, "level": 12})"},
        {"float", "1.5"},
        {"bool", "true"},
        {"null", "null"},
        {"list", "[1]"},
        {"tooBig", "4294967296"},
        {"tooSmall", "-2147483649"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // "top" is the largest number the store can hold, next to one entry it cannot. "tooBig" is
        // 2 to the power of 32, which would turn into 0 if it were cut down to 32 bits instead of
        // refused. The chmod below widens the file's mode, so 0600 on the copy cannot have been
        // taken over from it.
        const std::string bytes =
            std::string(R"({"text": "kept", "top": 2147483647, ")") + c.key + "\": " + c.value + "}";
        WriteBytes(File(), bytes);
        ::chmod(File().c_str(), 0644);

        LogCapture log;
        PreferenceStore store(File());
        EXPECT_EQ(store.GetString("text", ""), "kept");
        EXPECT_EQ(store.GetInt("top", 0), 2147483647);
        EXPECT_FALSE(store.HasKey(c.key));

        const auto copies = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
        EXPECT_EQ(ModeOf(copies[0]), 0600u);
        EXPECT_EQ(ReadBytes(File()), bytes) << "the file itself stays until the next save";
        // One warning carries both facts a user needs: which entry is affected and where the copy
        // is.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        const std::string warning = log.Texts(LogLevel::Warning)[0];
        EXPECT_NE(warning.find(std::string("'") + c.key + "'"), std::string::npos) << warning;
        EXPECT_NE(warning.find(copies[0].string()), std::string::npos) << warning;

        // The value has to differ from the loaded one, or the save would have no change to write
        // and the copy would not be put to the test.
        store.SetInt("top", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadBytes(copies[0]), bytes) << "a save leaves the copy alone";
        std::filesystem::remove(copies[0]);
    }
}

TEST_F(PreferenceStoreTest, ManyEntriesOfOtherKindsKeepOneCopyAndNameTheFirstFew) {
    std::string bytes = "{";
    // Gives k0 to k39, each holding a list, and so 40 entries that the store cannot keep.
    for (int i = 0; i < 40; ++i) bytes += "\"k" + std::to_string(i) + "\": [" + std::to_string(i) + "],";
    bytes += "\"text\": \"kept\"}";
    WriteBytes(File(), bytes);
    LogCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetString("text", ""), "kept");
    EXPECT_EQ(FilesStartingWith(dir_.Path(), "preferences.json.damaged-").size(), 1u);
    // Five entries are named and the rest are summed up in one line: 40 - 5 = 35 more, in at most
    // 5 + 1 = 6 warnings.
    EXPECT_LE(log.Count(LogLevel::Warning), 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "35 more entries"));
}

// What a caller found it could not read completely: the file as it was loaded is kept
// once, however many values and whatever was saved since; without a file there is
// nothing to keep, and the warning says so.
TEST_F(PreferenceStoreTest, KeepDamagedCopiesTheFileAsLoadedOncePerLoad) {
    // Both values are proper texts to the store, which loads them without complaint. What is wrong
    // lies inside the texts, where only the caller that parses them can tell.
    const std::string bytes = R"({"gameData": "{\"lives\":null}", "localHistory": "[1,"})";
    WriteBytes(File(), bytes);
    PreferenceStore store(File());
    // The file is overwritten before the copy is asked for, so a copy taken from the disk at that
    // point would hold "replaced".
    store.SetString("gameData", "replaced");
    ASSERT_TRUE(store.Save());

    LogCapture log;
    const auto first = store.KeepDamaged("gameData", "lives: null where a number belongs");
    const auto second = store.KeepDamaged("localHistory", "not an array");
    ASSERT_TRUE(first);
    // The second call makes no new copy and returns the first one's path, but it still logs its
    // own warning, as the count of 2 below shows.
    EXPECT_EQ(second, first);
    EXPECT_EQ(ReadBytes(*first), bytes) << "the bytes as loaded, not as saved since";
    EXPECT_EQ(ModeOf(*first), 0600u);
    EXPECT_EQ(FilesStartingWith(dir_.Path(), "preferences.json.damaged-").size(), 1u);
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("'gameData'"), std::string::npos);
    EXPECT_NE(warnings[0].find("lives: null where a number belongs"), std::string::npos);
    EXPECT_NE(warnings[1].find("'localHistory'"), std::string::npos);
    EXPECT_NE(warnings[1].find(first->string()), std::string::npos);

    std::filesystem::remove(File());
    // This store loaded no file, so KeepDamaged has no bytes to keep and returns no path.
    PreferenceStore empty(File());
    EXPECT_FALSE(empty.KeepDamaged("gameData", "not an object"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no stored file"));
}

// A set-aside file may hold what the game keeps private (a token from an older version):
// it becomes the owner's only, but only when it is a plain file of ours; a link is not
// followed to change someone else's file.
TEST_F(PreferenceStoreTest, SetAsideFilesBecomeOwnerOnly) {
    const auto outside = dir_ / "elsewhere.json";
    struct Case {
        const char* name;
        std::function<void()> make;
        mode_t expected;  // of what was set aside
    };
    // clang-format off
    const Case cases[] = {
        {"a damaged file readable by all", [&] { WriteBytes(File(), "{\"authHash\": \"tok"); ::chmod(File().c_str(), 0644); }, 0600},
        {"a damaged file writable by all", [&] { WriteBytes(File(), "[[["); ::chmod(File().c_str(), 0666); }, 0600},
        {"an owner-only damaged file", [&] { WriteBytes(File(), "no"); ::chmod(File().c_str(), 0600); }, 0600},
        {"a folder", [&] { std::filesystem::create_directory(File()); ::chmod(File().c_str(), 0755); }, 0755},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        PreferenceStore store(File());
        const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        // The three plain files end at 0600 whatever mode they began with, while the folder keeps
        // its 0755.
        EXPECT_EQ(ModeOf(aside[0]), c.expected);
        std::filesystem::remove_all(aside[0]);
    }

    WriteBytes(outside, "[[[");
    ::chmod(outside.c_str(), 0644);
    // The link stands where the preferences file should be and leads to damaged text. The store
    // has to move the link and leave the target's mode alone.
    std::filesystem::create_symlink(outside, File());
    PreferenceStore linked(File());
    const auto aside = FilesStartingWith(dir_.Path(), "preferences.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(aside[0])) << "the link itself is set aside";
    EXPECT_EQ(ModeOf(outside), 0644u) << "the link's target is not ours to change";
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8StillSavesTheOtherEntries) {
    PreferenceStore store(File());
    store.SetString("good", "fine");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "b"
    // would be read as part of it.
    store.SetString("bad",
                    "a\xFF"
                    "b");
    LogCapture log{LogCapture::DebugLines::On};
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Any(LogLevel::Warning));
    PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetString("good", ""), "fine");
    // The bad byte FF comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD,
    // with the letters around it intact.
    EXPECT_EQ(reloaded.GetString("bad", ""),
              "a\xEF\xBF\xBD"
              "b");
}

// Preferences and Paths keep settings for the whole process, so TearDown resets both. It runs
// before dir_ is destroyed, and no later test is left with a store on a deleted directory.
class PreferencesFacadeTest : public ::testing::Test {
protected:
    void TearDown() override {
        Preferences::Use(nullptr);
        Paths::SetDataDir({});
    }
    TempDir dir_;
};

TEST_F(PreferencesFacadeTest, CallsGoToTheReplacedStore) {
    const auto file = dir_ / "elsewhere.json";
    Preferences::Use(std::make_unique<PreferenceStore>(file));
    Preferences::SetInt("gpsEnabled", 1);
    Preferences::SetString("currentVersion", "1.2.3");
    EXPECT_TRUE(Preferences::HasKey("gpsEnabled"));
    ASSERT_TRUE(Preferences::Save());

    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("gpsEnabled", 0), 1);
    EXPECT_EQ(reloaded.GetString("currentVersion", ""), "1.2.3");

    // Use hands the replaced store back to the caller, who then owns it. The new one reads b.json,
    // which does not exist, so the earlier key is not found through Preferences.
    std::unique_ptr<PreferenceStore> previous = Preferences::Use(std::make_unique<PreferenceStore>(dir_ / "b.json"));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->File(), file);
    EXPECT_FALSE(Preferences::HasKey("gpsEnabled"));
}

TEST_F(PreferencesFacadeTest, DefaultStoreLivesInTheDataDirectory) {
    // The directory is set before the store is dropped, so the default store that the next call
    // works on takes its path from the new directory. That directory does not exist yet; the save
    // creates it.
    Paths::SetDataDir(dir_ / "profile-2");
    Preferences::Use(nullptr);
    Preferences::SetString("deviceHash", "ABC");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::Current().File(), dir_ / "profile-2" / Preferences::kFileName);
    EXPECT_EQ(PreferenceStore(dir_ / "profile-2" / Preferences::kFileName).GetString("deviceHash", ""), "ABC");
}

}  // namespace
}  // namespace mz
