// Arbitrary text as one packaged table (the level table, or one of the constants tables;
// the first byte picks which): no crash, no sanitizer report, no hang. The loaded table
// keeps its rules whatever the file held: a dictionary's list holds its records sorted
// by id, every level deals a colour, and every record, written, reads back the same. A
// level table that the quick read takes reads completely through the general reader too,
// to the same records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "data/Constants.h"
#include "data/LevelsTableReader.h"
#include "engine/DataJson.h"
#include "engine/Resources.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

using C = mz::Constants;

[[noreturn]] void Fail(const char* table, const char* what, const std::string& text = {}) {
    std::fprintf(stderr, "fuzz_tables: %s: %s %s\n", table, what, text.c_str());
    std::abort();
}

// A record written and read again writes the same text.
template <class R>
void CheckRecord(const char* table, const R& record) {
    const std::string written = record.Serialize();
    if (R::Deserialize(mz::Json::Deserialize(written)).Serialize() != written)
        Fail(table, "a record does not read back as written:", written);
}

template <class R>
void CheckList(const char* table, const C::RecordList<R>& list) {
    for (const auto& record : list) {
        if (!record) Fail(table, "a record is missing");
        CheckRecord(table, *record);
    }
}

template <class R>
void CheckDictionary(const char* table, const C::Dictionary<R>& dictionary, const C::RecordList<R>& list) {
    if (list.size() != dictionary.size()) Fail(table, "the list and the dictionary differ in size");
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i - 1]->id > list[i]->id) Fail(table, "the list is not sorted by id");
    for (const auto& [key, record] : dictionary) {
        if (!record) Fail(table, "a record is missing");
        CheckRecord(table, *record);
    }
}

// The quick read of the level table gives what the general reader gives, which reads
// the text completely.
void CheckQuickLevels(std::string_view text) {
    const auto quick = mz::LevelsTableReader::Read(text);
    if (!quick) return;
    mz::ReadCheck check(mz::ReadCheck::Members::Required);
    const mz::JsonValue parsed = mz::Json::Deserialize(text);
    const auto general = C::Level::DeserializeDictionary(parsed);
    if (!parsed.IsMap() || !mz::AcceptsDataJson(text) || !check.Complete())
        Fail("LEVELS", "the quick read took a text the general reader does not read completely");
    if (general.size() != quick->size()) Fail("LEVELS", "the quick read gives other levels");
    for (const auto& [key, level] : general) {
        const auto it = quick->find(key);
        if (it == quick->end() || it->second.Serialize() != level.Serialize())
            Fail("LEVELS", "the quick read gives another level:", level.Serialize());
    }
}

struct Table {
    const char* resource;
    void (*check)();
};

// clang-format off
const Table kTables[] = {
    {"Constants_LEVELS", [] {
         CheckDictionary("LEVELS", C::getLEVELS(), C::getLEVELSList());
         for (const auto& level : C::getLEVELSList())
             if (level->matchables.empty()) Fail("LEVELS", "a level deals no colour");
     }},
    {"Constants_MAIN_TILE_OBJECTS", [] {
         CheckDictionary("MAIN_TILE_OBJECTS", C::getMAIN_TILE_OBJECTS(), C::getMAIN_TILE_OBJECTSList());
     }},
    {"Constants_POWERUPS", [] { CheckDictionary("POWERUPS", C::getPOWERUPS(), C::getPOWERUPSList()); }},
    {"Constants_LEVEL_REWARDS", [] { CheckList("LEVEL_REWARDS", C::getLEVEL_REWARDS()); }},
    {"Constants_SCORE_BONUSES", [] { CheckList("SCORE_BONUSES", C::getSCORE_BONUSES()); }},
    {"Constants_GAME_XP_COIN_REWARDS", [] { CheckList("GAME_XP_COIN_REWARDS", C::getGAME_XP_COIN_REWARDS()); }},
    {"Constants_FIXED_LEVEL_XP_COINS_PER_GAME", [] {
         CheckDictionary("FIXED_LEVEL_XP_COINS_PER_GAME", C::getFIXED_LEVEL_XP_COINS_PER_GAME(),
                         C::getFIXED_LEVEL_XP_COINS_PER_GAMEList());
     }},
    {"Constants_LEVEL_XP_MAP", [] { CheckDictionary("LEVEL_XP_MAP", C::getLEVEL_XP_MAP(), C::getLEVEL_XP_MAPList()); }},
    {"Constants_TRANSLATIONS", [] {
         CheckDictionary("TRANSLATIONS", C::getTRANSLATIONS(), C::getTRANSLATIONSList());
     }},
    {"Constants_LEVEL_XP", [] { CheckList("LEVEL_XP", C::getLEVEL_XP()); }},
    {"Constants_FIXED_LEVEL_XP_COINS", [] {
         CheckDictionary("FIXED_LEVEL_XP_COINS", C::getFIXED_LEVEL_XP_COINS(), C::getFIXED_LEVEL_XP_COINSList());
     }},
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    mz::Resources::SetAssetRoot(mz::fuzz::Scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Table& table = kTables[data[0] % std::size(kTables)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    mz::fuzz::ClearScratch();
    mz::fuzz::WriteFile(mz::fuzz::Scratch() / "text" / (std::string(table.resource) + ".json"), text);

    if (std::string_view(table.resource) == "Constants_LEVELS") CheckQuickLevels(text);
    C::ResetTablesForTesting();
    const auto fault = C::LoadAll();
    // The other tables are missing here: the first fault is this one's or the next one's.
    if (fault && fault->problem.empty()) Fail(table.resource, "a fault without its reason");
    table.check();
    return 0;
}
