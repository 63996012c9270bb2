/*
 * Loads the game's constant tables from JSON text assets into immutable shared records, and turns
 * those records back into JSON. A getter fills its table on the first call and hands out
 * references to process-wide storage after that. Text passes through a resource read, a parse and
 * each record's own reader. Tables with ids end up as a dictionary plus a list sorted by id, the
 * others as a list in file order. Damage does not stop a load: the first problem per table goes
 * into a shared fault map, which the load-everything call checks after each table.
 */
#include "data/ConstantsTables.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "data/Constants.h"
#include "data/JsonObjectWriter.h"
#include "data/LevelsTableReader.h"
#include "data/RecordReader.h"
#include "engine/DataJson.h"
#include "engine/Log.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

using D = Json::Deserializer;
using C = ConstantsTables;

// A required list member of a record: element by element through `read`.
template <class T, class Read>
void readList(const JsonValue& map, std::string_view key, std::vector<T>& out, Read read) {
    // Cleared first, so elements already in the target never mix with the ones read; an empty JSON
    // list gives an empty vector.
    out.clear();
    for (const JsonValue& element : RecordReader::RequireList(map, key)) out.push_back(read(element));
}

// Wraps the member call in a plain function so that it can be passed to readList like a record's
// Deserialize.
int readLenientInt(const JsonValue& element) {
    return element.LenientInt();
}

// A record's reader: the fields through `read` inside the guarded record read.
template <class R, class Read>
R readRecord(const JsonValue& parsed, std::string_view name, Read read) {
    // R appears only in the return type, so callers must name it: readRecord<Level>(...). Their
    // lambdas hold `parsed` by reference, so they have to run before Deserialize returns.
    return RecordReader::ReadObject<R>(parsed, name, read);
}

// ---------------------------------------------------------------------------
// Table storage: each table is set once, on the first call of one of its getters.
// ---------------------------------------------------------------------------

template <class R>
struct DictionaryTable {
    // Unset means not loaded yet, while set but empty means loaded with nothing usable. A table
    // that failed is therefore not read again on the next getter call.
    std::optional<C::Dictionary<R>> dictionary;
    // Holds the same shared records as the dictionary, in id order; no record is copied for it.
    C::RecordList<R> list;
};

// Storage for tables whose records have no id to key or sort by. As with the dictionary, an unset
// optional means the load has not run.
template <class R>
struct ListTable {
    std::optional<C::RecordList<R>> list;
};

// The first reason each packaged table did not load completely, by resource name.
std::map<std::string, std::string, std::less<>>& faults() {
    // std::less<> lets the map be searched with a string_view, without building a std::string for
    // the lookup.
    static std::map<std::string, std::string, std::less<>> f;
    return f;
}

// try_emplace leaves an existing entry alone, so the earliest reason wins. If the text is "not
// valid JSON" and the record check then also complains, the first message is the one kept.
void recordFault(std::string_view resource, std::string problem) {
    faults().try_emplace(std::string(resource), std::move(problem));
}

// The table's text; empty (reported) when there is none.
std::string readResource(std::string_view resource) {
    std::string text = Utils::GetTextAsset(resource);
    if (text.empty()) {
        Log::Warning("Constants: no resource " + std::string(resource) + "; the table is empty");
        recordFault(resource, "missing or empty");
    }
    return text;
}

// The table's text through the general reader; null (reported) when it is not JSON.
JsonValue parseResource(std::string_view resource, std::string_view text) {
    // readResource has already reported the empty text, so this returns null without a second
    // warning.
    if (text.empty()) return {};
    JsonValue parsed = Json::Deserialize(text);
    if (parsed.IsNull()) {
        Log::Warning("Constants: " + std::string(resource) + " is not valid JSON; the table is empty");
        recordFault(resource, "not valid JSON");
    } else if (!AcceptsDataJson(text)) {
        // The lenient reader took it (a cut, a stray word read as null): the tables are
        // written as strict JSON, so this one is damaged.
        recordFault(resource, "not valid JSON");
    }
    // Text that failed only the strict check is still returned. The table fills with what the
    // lenient reader understood, and the recorded fault lets LoadAll report it.
    return parsed;
}

// Keeps only the records that `keep` accepts; the rest are logged and left out.
template <class R>
struct KeepAll {
    bool operator()(const R&) const { return true; }
};

// A reader of a whole dictionary table's text straight into its records, for the text as
// the table is written; none when it declines the text, which then goes through the
// general reader.
template <class R>
using DirectRead = std::optional<std::map<int, R>> (*)(std::string_view text);

// Fills both views of a table in one pass: pick a reader, filter the records, share them into the
// dictionary, then build the sorted list. `keep` sees a record before it is stored, so a rejected
// one appears in neither view. Rejecting a record does not record a fault.
template <class R, class Keep = KeepAll<R>>
void loadDictionary(DictionaryTable<R>& table, std::string_view resource, Keep keep = {},
                    DirectRead<R> direct = nullptr) {
    // Only the first call does any work. Later calls leave the containers untouched, so references
    // handed out earlier stay valid.
    if (table.dictionary) return;
    // Created before the reading starts and asked for its result at the end, so that it covers the
    // record reads in between. The key check in DeserializeDictionary depends on a check being
    // active.
    ReadCheck check(ReadCheck::Members::Required);
    const std::string text = readResource(resource);
    // Set before parsing, so the early return below leaves an empty table that counts as loaded,
    // and the getters can dereference it.
    auto& dictionary = table.dictionary.emplace();
    table.list.clear();
    std::optional<std::map<int, R>> records;
    // Empty text skips the direct reader and goes to parseResource, which gives null and leads to
    // the early return below.
    if (direct && !text.empty()) records = direct(text);
    if (!records) {
        const JsonValue parsed = parseResource(resource, text);
        // Null is excluded because readResource or parseResource has already reported it. This
        // branch is for JSON of the wrong kind, such as an array at the top level.
        if (!parsed.IsMap() && !parsed.IsNull()) {
            Log::Warning("Constants: " + std::string(resource) + " is not an object; the table is empty");
            recordFault(resource, "not an object");
        }
        if (!parsed.IsMap()) return;  // already reported: the table stays empty
        records = R::DeserializeDictionary(parsed);
    }
    // Iterates by non-const reference so that each record can be moved into its shared const copy.
    // The dictionary key is the member name from the file, not the record's id.
    for (auto& [key, record] : *records) {
        if (keep(record)) dictionary[key] = std::make_shared<const R>(std::move(record));
    }
    for (const auto& [key, record] : dictionary) table.list.push_back(record);
    // Sorted by the record's id, which may differ from its key. With key 1 holding id 9 and key 2
    // holding id 3, the list runs 3, 9. The stable sort keeps dictionary order between equal ids.
    std::stable_sort(table.list.begin(), table.list.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    // Reached only when records were read; the early return above has its fault recorded already.
    if (!check.Complete()) recordFault(resource, check.FirstProblem());
}

// The array counterpart of loadDictionary, with no filter, no direct reader and no sort.
template <class R>
void loadList(ListTable<R>& table, std::string_view resource) {
    if (table.list) return;
    ReadCheck check(ReadCheck::Members::Required);
    const std::string text = readResource(resource);
    const JsonValue parsed = parseResource(resource, text);
    if (!parsed.IsList() && !parsed.IsNull()) {
        Log::Warning("Constants: " + std::string(resource) + " is not an array; the table is empty");
        recordFault(resource, "not an array");
    }
    // Set before the type test, so a missing or malformed resource still leaves a loaded, empty
    // list for the getter to dereference.
    auto& list = table.list.emplace();
    if (!parsed.IsList()) return;  // already reported: the table stays empty
    // Records keep the order of the JSON array, so reordering the file changes what callers see.
    for (auto& record : R::DeserializeList(parsed)) list.push_back(std::make_shared<const R>(std::move(record)));
    if (!check.Complete()) recordFault(resource, check.FirstProblem());
}

// The loaded state of every table. A new table needs a member here, a getter that loads it, and a
// row in LoadAll so that its faults are reported there too.
struct Tables {
    DictionaryTable<C::Level> levels;
    DictionaryTable<C::MainTileObject> mainTileObjects;
    DictionaryTable<C::PowerupItem> powerups;
    ListTable<C::LevelRewardItem> levelRewards;
    ListTable<C::ScoreBonusItem> scoreBonuses;
    ListTable<C::GameRewardItem> gameXpCoinRewards;
    DictionaryTable<C::FixedLevelItem> fixedLevelXpCoinsPerGame;
    DictionaryTable<C::IdIntItem> levelXpMap;
    DictionaryTable<C::ExportTranslation> translations;
    ListTable<C::LevelXp> levelXp;
    DictionaryTable<C::FixedLevelItem> fixedLevelXpCoins;
};

// One instance for the whole process, built on first use. The getters return references into it,
// so it must not be handed out by value.
Tables& tables() {
    static Tables t;
    return t;
}

// The board draws every random piece of a level from its colours.
struct LevelHasColours {
    // An empty colour list is the only reason for rejection. The level is then absent from both
    // the dictionary and the list, so looking up its key finds nothing.
    bool operator()(const C::Level& level) const {
        if (!level.matchables.empty()) return true;
        Log::Warning("Constants: level " + std::to_string(level.id) + " deals no colour and is left out");
        return false;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// The shared record operations.
// ---------------------------------------------------------------------------

template <class R>
std::vector<R> TableRecord<R>::DeserializeList(const JsonValue& parsed) {
    std::vector<R> list;
    if (!parsed.IsList()) {
        Log::Warning("record read: a table list is not an array");
        return list;
    }
    list.reserve(parsed.AsList().size());
    for (const JsonValue& element : parsed.AsList()) list.push_back(R::Deserialize(element));
    return list;
}

// Builds a map keyed by the numeric member names; the id inside each record is not compared with
// its key. Input that is not an object gives an empty map and a warning.
template <class R>
std::map<int, R> TableRecord<R>::DeserializeDictionary(const JsonValue& parsed) {
    std::map<int, R> dictionary;
    if (!parsed.IsMap()) {
        Log::Warning("record read: a table dictionary is not an object");
        return dictionary;
    }
    for (const auto& [name, value] : parsed.AsMap()) {
        const int key = Utils::ParseInt(name);
        // "a12" reads 12, "07" 7 and a word 0: another table's names collapse onto a few keys.
        if (ReadCheck::Active() && std::to_string(key) != name)
            ReadCheck::Note("member name \"" + std::string(name) + "\" is not a number");
        // When two names parse to the same number, the one visited later replaces the earlier. "7"
        // and "07" leave a single record under key 7.
        dictionary.insert_or_assign(key, R::Deserialize(value));
    }
    return dictionary;
}

// The two templates above are defined in this source file, so other translation units can link
// only against the types instantiated here. A new record type that is used elsewhere needs its own
// line.
template class TableRecord<C::TileObject>;
template class TableRecord<C::Level>;
template class TableRecord<C::MainTileObjectTile>;
template class TableRecord<C::MainTileObject>;
template class TableRecord<C::PowerupItem>;
template class TableRecord<C::LevelRewardItem>;
template class TableRecord<C::ScoreBonusItem>;
template class TableRecord<C::GameRewardItem>;
template class TableRecord<C::FixedLevelItem>;
template class TableRecord<C::IdIntItem>;
template class TableRecord<C::LevelXp>;
template class TableRecord<C::ExportTranslationItem>;
template class TableRecord<C::ExportTranslation>;

// ---------------------------------------------------------------------------
// Records, each: all-field constructor, reader, writer (fields in declaration order).
// ---------------------------------------------------------------------------

C::TileObject C::TileObject::Deserialize(const JsonValue& parsed) {
    // The pattern the readers below follow: each field's present value goes in as the third
    // argument of the Safe call, and the result is assigned back to the field.
    return readRecord<TileObject>(parsed, "TileObject", [&](TileObject& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.param = D::SafeInt(parsed, "param", r.param);
    });
}

// The member names here must match those in Deserialize, or written text would not read back into
// the same fields. The same pairing holds for each record below.
std::string C::TileObject::Serialize() const {
    return JsonObjectWriter().Member("id", id).Member("param", param).Finish();
}

// Strings and vectors are taken by value and moved into place, so a caller passing a temporary
// avoids a deep copy. Inside the parentheses each name means the parameter, not the member it
// shadows.
C::Level::Level(int id, std::string name, std::string comment, int width, int height, int maxGeneratedScore,
                bool fishFrenzy, bool boosters, bool outOfTurns, std::vector<int> matchables,
                std::vector<TileObject> tiles)
    : id(id),
      name(std::move(name)),
      comment(std::move(comment)),
      width(width),
      height(height),
      maxGeneratedScore(maxGeneratedScore),
      fishFrenzy(fishFrenzy),
      boosters(boosters),
      outOfTurns(outOfTurns),
      matchables(std::move(matchables)),
      tiles(std::move(tiles)) {}

C::Level C::Level::Deserialize(const JsonValue& parsed) {
    return readRecord<Level>(parsed, "Level", [&](Level& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.name = D::SafeString(parsed, "name", r.name);
        r.comment = D::SafeString(parsed, "comment", r.comment);
        r.width = D::SafeInt(parsed, "width", r.width);
        r.height = D::SafeInt(parsed, "height", r.height);
        r.maxGeneratedScore = D::SafeInt(parsed, "maxGeneratedScore", r.maxGeneratedScore);
        r.fishFrenzy = D::SafeBool(parsed, "fishFrenzy", r.fishFrenzy);
        r.boosters = D::SafeBool(parsed, "boosters", r.boosters);
        r.outOfTurns = D::SafeBool(parsed, "outOfTurns", r.outOfTurns);
        // Colours are bare array elements rather than named members, so they go through the
        // integer reader. If this list ends up empty, getLEVELS leaves the level out.
        readList(parsed, "matchables", r.matchables, readLenientInt);
        // Tiles are nested records read in array order, so a tile's index in the vector is its
        // position in the file.
        readList(parsed, "tiles", r.tiles, TileObject::Deserialize);
    });
}

// Writes the id but not the key the level had in its table. Code that rebuilds a whole table has
// to supply the keys itself.
std::string C::Level::Serialize() const {
    return JsonObjectWriter()
        .Member("id", id)
        .Member("name", name)
        .Member("comment", comment)
        .Member("width", width)
        .Member("height", height)
        .Member("maxGeneratedScore", maxGeneratedScore)
        .Member("fishFrenzy", fishFrenzy)
        .Member("boosters", boosters)
        .Member("outOfTurns", outOfTurns)
        .Member("matchables", matchables)
        .Member("tiles", tiles)
        .Finish();
}

// A record holding just one integer list: {"direction":[1,0]} gives a vector of 1 and 0.
C::MainTileObjectTile C::MainTileObjectTile::Deserialize(const JsonValue& parsed) {
    return readRecord<MainTileObjectTile>(parsed, "MainTileObjectTile", [&](MainTileObjectTile& r) {
        readList(parsed, "direction", r.direction, readLenientInt);
    });
}

std::string C::MainTileObjectTile::Serialize() const {
    return JsonObjectWriter().Member("direction", direction).Finish();
}

C::MainTileObject::MainTileObject(int id, std::string name, int objectType, int tileType, bool isStatic,
                                  std::vector<MainTileObjectTile> otherTiles)
    : id(id),
      name(std::move(name)),
      objectType(objectType),
      tileType(tileType),
      isStatic(isStatic),
      otherTiles(std::move(otherTiles)) {}

C::MainTileObject C::MainTileObject::Deserialize(const JsonValue& parsed) {
    return readRecord<MainTileObject>(parsed, "MainTileObject", [&](MainTileObject& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.name = D::SafeString(parsed, "name", r.name);
        r.objectType = D::SafeInt(parsed, "objectType", r.objectType);
        r.tileType = D::SafeInt(parsed, "tileType", r.tileType);
        r.isStatic = D::SafeBool(parsed, "isStatic", r.isStatic);
        // Two levels of nesting: each element is an object read by MainTileObjectTile, which in
        // turn reads its own integer list.
        readList(parsed, "otherTiles", r.otherTiles, MainTileObjectTile::Deserialize);
    });
}

std::string C::MainTileObject::Serialize() const {
    return JsonObjectWriter()
        .Member("id", id)
        .Member("name", name)
        .Member("objectType", objectType)
        .Member("tileType", tileType)
        .Member("isStatic", isStatic)
        .Member("otherTiles", otherTiles)
        .Finish();
}

// Only the name is moved; the remaining arguments are ints. Five ints follow one another after it,
// so swapped arguments would still compile.
C::PowerupItem::PowerupItem(int id, std::string nameInternal, int currency, int cost, int param, int unlockLevel,
                            int tutorialId)
    : id(id),
      nameInternal(std::move(nameInternal)),
      currency(currency),
      cost(cost),
      param(param),
      unlockLevel(unlockLevel),
      tutorialId(tutorialId) {}

C::PowerupItem C::PowerupItem::Deserialize(const JsonValue& parsed) {
    return readRecord<PowerupItem>(parsed, "PowerupItem", [&](PowerupItem& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.nameInternal = D::SafeString(parsed, "nameInternal", r.nameInternal);
        r.currency = D::SafeInt(parsed, "currency", r.currency);
        r.cost = D::SafeInt(parsed, "cost", r.cost);
        r.param = D::SafeInt(parsed, "param", r.param);
        r.unlockLevel = D::SafeInt(parsed, "unlockLevel", r.unlockLevel);
        r.tutorialId = D::SafeInt(parsed, "tutorialId", r.tutorialId);
    });
}

std::string C::PowerupItem::Serialize() const {
    return JsonObjectWriter()
        .Member("id", id)
        .Member("nameInternal", nameInternal)
        .Member("currency", currency)
        .Member("cost", cost)
        .Member("param", param)
        .Member("unlockLevel", unlockLevel)
        .Member("tutorialId", tutorialId)
        .Finish();
}

// Has no id, which loadDictionary needs for sorting, so this type can only be loaded through
// loadList. Both level bounds are stored as read, without ordering them or testing for overlap.
C::LevelRewardItem C::LevelRewardItem::Deserialize(const JsonValue& parsed) {
    return readRecord<LevelRewardItem>(parsed, "LevelRewardItem", [&](LevelRewardItem& r) {
        r.levelFrom = D::SafeInt(parsed, "levelFrom", r.levelFrom);
        r.levelTo = D::SafeInt(parsed, "levelTo", r.levelTo);
        r.currency = D::SafeInt(parsed, "currency", r.currency);
        r.amount = D::SafeInt(parsed, "amount", r.amount);
    });
}

std::string C::LevelRewardItem::Serialize() const {
    return JsonObjectWriter()
        .Member("levelFrom", levelFrom)
        .Member("levelTo", levelTo)
        .Member("currency", currency)
        .Member("amount", amount)
        .Finish();
}

C::ScoreBonusItem C::ScoreBonusItem::Deserialize(const JsonValue& parsed) {
    return readRecord<ScoreBonusItem>(parsed, "ScoreBonusItem", [&](ScoreBonusItem& r) {
        r.levelFrom = D::SafeInt(parsed, "levelFrom", r.levelFrom);
        r.levelTo = D::SafeInt(parsed, "levelTo", r.levelTo);
        r.amount = D::SafeInt(parsed, "amount", r.amount);
    });
}

std::string C::ScoreBonusItem::Serialize() const {
    return JsonObjectWriter()
        .Member("levelFrom", levelFrom)
        .Member("levelTo", levelTo)
        .Member("amount", amount)
        .Finish();
}

// Keyed by a score range instead of a level range, and one row carries both coins and xp. Like the
// level ranges, it has no id and is loaded as a list.
C::GameRewardItem C::GameRewardItem::Deserialize(const JsonValue& parsed) {
    return readRecord<GameRewardItem>(parsed, "GameRewardItem", [&](GameRewardItem& r) {
        r.scoreFrom = D::SafeInt(parsed, "scoreFrom", r.scoreFrom);
        r.scoreTo = D::SafeInt(parsed, "scoreTo", r.scoreTo);
        r.coins = D::SafeInt(parsed, "coins", r.coins);
        r.xp = D::SafeInt(parsed, "xp", r.xp);
    });
}

std::string C::GameRewardItem::Serialize() const {
    return JsonObjectWriter()
        .Member("scoreFrom", scoreFrom)
        .Member("scoreTo", scoreTo)
        .Member("coins", coins)
        .Member("xp", xp)
        .Finish();
}

// Serves two tables, the per-game one and the plain one, so a change to its fields alters how both
// are read.
C::FixedLevelItem C::FixedLevelItem::Deserialize(const JsonValue& parsed) {
    return readRecord<FixedLevelItem>(parsed, "FixedLevelItem", [&](FixedLevelItem& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.coins = D::SafeInt(parsed, "coins", r.coins);
        r.xp = D::SafeInt(parsed, "xp", r.xp);
    });
}

std::string C::FixedLevelItem::Serialize() const {
    return JsonObjectWriter().Member("id", id).Member("coins", coins).Member("xp", xp).Finish();
}

C::IdIntItem C::IdIntItem::Deserialize(const JsonValue& parsed) {
    return readRecord<IdIntItem>(parsed, "IdIntItem", [&](IdIntItem& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.val = D::SafeInt(parsed, "val", r.val);
    });
}

std::string C::IdIntItem::Serialize() const {
    return JsonObjectWriter().Member("id", id).Member("val", val).Finish();
}

// Has the same three fields as ScoreBonusItem but is a separate type, so the two tables cannot be
// mixed up at compile time and can change independently.
C::LevelXp C::LevelXp::Deserialize(const JsonValue& parsed) {
    return readRecord<LevelXp>(parsed, "LevelXp", [&](LevelXp& r) {
        r.levelFrom = D::SafeInt(parsed, "levelFrom", r.levelFrom);
        r.levelTo = D::SafeInt(parsed, "levelTo", r.levelTo);
        r.amount = D::SafeInt(parsed, "amount", r.amount);
    });
}

std::string C::LevelXp::Serialize() const {
    return JsonObjectWriter()
        .Member("levelFrom", levelFrom)
        .Member("levelTo", levelTo)
        .Member("amount", amount)
        .Finish();
}

// Not a table row itself: it is read as an element of ExportTranslation's list.
C::ExportTranslationItem C::ExportTranslationItem::Deserialize(const JsonValue& parsed) {
    return readRecord<ExportTranslationItem>(parsed, "ExportTranslationItem", [&](ExportTranslationItem& r) {
        r.original = D::SafeString(parsed, "original", r.original);
        r.translated = D::SafeString(parsed, "translated", r.translated);
    });
}

std::string C::ExportTranslationItem::Serialize() const {
    return JsonObjectWriter().Member("original", original).Member("translated", translated).Finish();
}

C::ExportTranslation::ExportTranslation(int id, std::string name, std::string codeIos, std::string codeAndroid,
                                        std::string codeFacebook, std::vector<ExportTranslationItem> translations)
    : id(id),
      name(std::move(name)),
      codeIos(std::move(codeIos)),
      codeAndroid(std::move(codeAndroid)),
      codeFacebook(std::move(codeFacebook)),
      translations(std::move(translations)) {}

// One row per language entry, with its platform codes and the text pairs nested inside, so loading
// this table reads every pair of every entry at once.
C::ExportTranslation C::ExportTranslation::Deserialize(const JsonValue& parsed) {
    return readRecord<ExportTranslation>(parsed, "ExportTranslation", [&](ExportTranslation& r) {
        r.id = D::SafeInt(parsed, "id", r.id);
        r.name = D::SafeString(parsed, "name", r.name);
        r.codeIos = D::SafeString(parsed, "codeIos", r.codeIos);
        r.codeAndroid = D::SafeString(parsed, "codeAndroid", r.codeAndroid);
        r.codeFacebook = D::SafeString(parsed, "codeFacebook", r.codeFacebook);
        readList(parsed, "translations", r.translations, ExportTranslationItem::Deserialize);
    });
}

std::string C::ExportTranslation::Serialize() const {
    return JsonObjectWriter()
        .Member("id", id)
        .Member("name", name)
        .Member("codeIos", codeIos)
        .Member("codeAndroid", codeAndroid)
        .Member("codeFacebook", codeFacebook)
        .Member("translations", translations)
        .Finish();
}

// ---------------------------------------------------------------------------
// Getters.
// ---------------------------------------------------------------------------

const C::Dictionary<C::Level>& C::getLEVELS() {
    // The one table with both a filter and a direct text reader. If the direct reader declines the
    // text, the general parser takes over, and the colour filter applies on either path.
    loadDictionary(tables().levels, "Constants_LEVELS", LevelHasColours{}, &LevelsTableReader::Read);
    return *tables().levels.dictionary;
}
const C::RecordList<C::Level>& C::getLEVELSList() {
    // Called for its side effect: it fills the dictionary and the list together. Without it, a
    // first call here would return an empty list. The other List getters rely on the same step.
    getLEVELS();
    return tables().levels.list;
}

const C::Dictionary<C::MainTileObject>& C::getMAIN_TILE_OBJECTS() {
    // With the last two arguments left out, every record is kept and the text goes straight to the
    // general parser.
    loadDictionary(tables().mainTileObjects, "Constants_MAIN_TILE_OBJECTS");
    return *tables().mainTileObjects.dictionary;
}
const C::RecordList<C::MainTileObject>& C::getMAIN_TILE_OBJECTSList() {
    getMAIN_TILE_OBJECTS();
    return tables().mainTileObjects.list;
}

const C::Dictionary<C::PowerupItem>& C::getPOWERUPS() {
    loadDictionary(tables().powerups, "Constants_POWERUPS");
    return *tables().powerups.dictionary;
}
const C::RecordList<C::PowerupItem>& C::getPOWERUPSList() {
    getPOWERUPS();
    return tables().powerups.list;
}

const C::RecordList<C::LevelRewardItem>& C::getLEVEL_REWARDS() {
    // Loads on first use as the dictionary getters do, but the result has no key lookup; callers
    // walk the rows in file order.
    loadList(tables().levelRewards, "Constants_LEVEL_REWARDS");
    return *tables().levelRewards.list;
}

const C::RecordList<C::ScoreBonusItem>& C::getSCORE_BONUSES() {
    loadList(tables().scoreBonuses, "Constants_SCORE_BONUSES");
    return *tables().scoreBonuses.list;
}

const C::RecordList<C::GameRewardItem>& C::getGAME_XP_COIN_REWARDS() {
    loadList(tables().gameXpCoinRewards, "Constants_GAME_XP_COIN_REWARDS");
    return *tables().gameXpCoinRewards.list;
}

const C::Dictionary<C::FixedLevelItem>& C::getFIXED_LEVEL_XP_COINS_PER_GAME() {
    loadDictionary(tables().fixedLevelXpCoinsPerGame, "Constants_FIXED_LEVEL_XP_COINS_PER_GAME");
    return *tables().fixedLevelXpCoinsPerGame.dictionary;
}
const C::RecordList<C::FixedLevelItem>& C::getFIXED_LEVEL_XP_COINS_PER_GAMEList() {
    getFIXED_LEVEL_XP_COINS_PER_GAME();
    return tables().fixedLevelXpCoinsPerGame.list;
}

const C::Dictionary<C::IdIntItem>& C::getLEVEL_XP_MAP() {
    loadDictionary(tables().levelXpMap, "Constants_LEVEL_XP_MAP");
    return *tables().levelXpMap.dictionary;
}
const C::RecordList<C::IdIntItem>& C::getLEVEL_XP_MAPList() {
    getLEVEL_XP_MAP();
    return tables().levelXpMap.list;
}

const C::Dictionary<C::ExportTranslation>& C::getTRANSLATIONS() {
    loadDictionary(tables().translations, "Constants_TRANSLATIONS");
    return *tables().translations.dictionary;
}
const C::RecordList<C::ExportTranslation>& C::getTRANSLATIONSList() {
    getTRANSLATIONS();
    return tables().translations.list;
}

const C::RecordList<C::LevelXp>& C::getLEVEL_XP() {
    loadList(tables().levelXp, "Constants_LEVEL_XP");
    return *tables().levelXp.list;
}

const C::Dictionary<C::FixedLevelItem>& C::getFIXED_LEVEL_XP_COINS() {
    // Shares its record type with the per-game table but has its own storage and resource name, so
    // loading one does not load the other.
    loadDictionary(tables().fixedLevelXpCoins, "Constants_FIXED_LEVEL_XP_COINS");
    return *tables().fixedLevelXpCoins.dictionary;
}
const C::RecordList<C::FixedLevelItem>& C::getFIXED_LEVEL_XP_COINSList() {
    getFIXED_LEVEL_XP_COINS();
    return tables().fixedLevelXpCoins.list;
}

void C::ResetTablesForTesting() {
    // Destroys the loaded containers, so dictionary and list references taken earlier must not be
    // used afterwards. A record still held through its own shared pointer survives. The next
    // getter call loads again.
    tables() = Tables{};
    // Must go together with the tables: recordFault keeps the first reason, so an old entry would
    // make LoadAll report a table that has since loaded well.
    faults().clear();
}

// Loads the tables in the order listed and stops at the first one with a fault. If
// Constants_POWERUPS is damaged, the two before it are loaded, the result names
// text/Constants_POWERUPS.json, and the later ones wait for their getters or another call.
std::optional<C::TableFault> C::LoadAll() {
    // clang-format off
    const std::pair<const char*, void (*)()> all[] = {
        {"Constants_LEVELS", [] { getLEVELS(); }},
        {"Constants_MAIN_TILE_OBJECTS", [] { getMAIN_TILE_OBJECTS(); }},
        {"Constants_POWERUPS", [] { getPOWERUPS(); }},
        {"Constants_LEVEL_REWARDS", [] { getLEVEL_REWARDS(); }},
        {"Constants_SCORE_BONUSES", [] { getSCORE_BONUSES(); }},
        {"Constants_GAME_XP_COIN_REWARDS", [] { getGAME_XP_COIN_REWARDS(); }},
        {"Constants_FIXED_LEVEL_XP_COINS_PER_GAME", [] { getFIXED_LEVEL_XP_COINS_PER_GAME(); }},
        {"Constants_LEVEL_XP_MAP", [] { getLEVEL_XP_MAP(); }},
        {"Constants_TRANSLATIONS", [] { getTRANSLATIONS(); }},
        {"Constants_LEVEL_XP", [] { getLEVEL_XP(); }},
        {"Constants_FIXED_LEVEL_XP_COINS", [] { getFIXED_LEVEL_XP_COINS(); }},
    };
    // clang-format on
    for (const auto& [resource, load] : all) {
        // Does nothing if a getter has loaded the table already, but a fault from that earlier
        // load is still in the map and is found below.
        load();
        // The lookup works only if the name in the row equals the one its getter passes to the
        // loader; a mismatch would hide the fault.
        if (const auto it = faults().find(std::string_view(resource)); it != faults().end())
            return TableFault{"text/" + std::string(resource) + ".json", it->second};
    }
    // No value means that no table recorded a fault. Levels left out for having no colours are
    // only logged, so they do not change this result.
    return std::nullopt;
}

}  // namespace mz
