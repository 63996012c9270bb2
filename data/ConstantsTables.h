#pragma once
// Base of Constants that carries the packaged configuration tables: their record
// types (Constants::Level, Constants::PowerupItem, ...) and their lazy getters
// (Constants::getLEVELS(), ...). Kept apart from the named values so the tables can
// grow without touching them; members declared here are reached through Constants.
//
// Each table is the text resource "Constants_<TABLE>" (assets/text/), read on the
// first call of one of its getters and kept for the process; nothing reloads it. A
// missing or unreadable resource gives an empty table (logged in debug builds), which
// also counts as loaded. Dictionary tables are keyed by the JSON member name read
// leniently as a number; their list holds the same records sorted by the records' own
// id. List tables keep the order of the JSON array. Callers share the records and
// never change them. Start-up loads them all first (LoadAll) and stops on a table that
// did not load completely. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

// Operations every table record has, written once. R supplies
// `static R Deserialize(const JsonValue&)`, which never fails: a value that is not an
// object, or a required list that is missing or not an array, is logged and answered
// with the fields read before it (lists not read stay empty).
template <class R>
class TableRecord : public JSerializable {
public:
    // Each element of a parsed JSON array through R::Deserialize, in order; anything
    // but an array gives an empty list (logged).
    static std::vector<R> DeserializeList(const JsonValue& parsed);
    // Each member of a parsed JSON object, in the object's order: key = Utils::ParseInt
    // of the member name ("a12" is 12), value = R::Deserialize of the member; a later
    // member with the same number replaces the earlier one. Anything but an object gives
    // an empty dictionary (logged).
    static std::map<int, R> DeserializeDictionary(const JsonValue& parsed);

    // A new record with the same values (lists are new lists of equal elements).
    R Duplicate() const { return static_cast<const R&>(*this); }
    void CopyFrom(const R& other) { static_cast<R&>(*this) = other; }

protected:
    TableRecord() = default;
    TableRecord(const TableRecord&) = default;
    TableRecord& operator=(const TableRecord&) = default;
};

class ConstantsTables {
public:
    ConstantsTables() = delete;

    // One layout entry of a level: a tile-object id (a MAIN_TILE_OBJECTS key, or
    // MAIN_TILE_OBJECT_EMPTY 0 / MAIN_TILE_OBJECT_NONE 1) and its parameter (for
    // coloured pieces the colour, 0 for a random colour of the level).
    class TileObject : public TableRecord<TileObject> {
    public:
        int id = 0;
        int param = 0;

        TileObject() = default;
        TileObject(int id, int param) : id(id), param(param) {}
        static TileObject Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;  // {"id":100,"param":3}
    };

    // One level. `tiles` is row-major: column x, row y at x + width * y; entries beyond
    // the end count as holes. `matchables` are the colours (1..6) the level deals.
    class Level : public TableRecord<Level> {
    public:
        int id = 0;
        std::string name;               // authoring label
        std::string comment;            // authoring label
        int width = 0;                  // cells
        int height = 0;                 // cells
        int maxGeneratedScore = 0;      // score scale of generated opponents
        bool fishFrenzy = false;        // carried, read by no client code
        bool boosters = false;          // carried, read by no client code
        bool outOfTurns = false;        // carried, read by no client code
        std::vector<int> matchables;    // required; elements read leniently as whole numbers
        std::vector<TileObject> tiles;  // required

        Level() = default;
        Level(int id, std::string name, std::string comment, int width, int height, int maxGeneratedScore,
              bool fishFrenzy, bool boosters, bool outOfTurns, std::vector<int> matchables,
              std::vector<TileObject> tiles);
        static Level Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // A further cell of a multi-cell board object: a path of DIRECTION_ steps.
    class MainTileObjectTile : public TableRecord<MainTileObjectTile> {
    public:
        std::vector<int> direction;  // required

        MainTileObjectTile() = default;
        explicit MainTileObjectTile(std::vector<int> direction) : direction(std::move(direction)) {}
        static MainTileObjectTile Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // One board object kind; the board builds only TILE_OBJECT_TYPE_SINGLE objects.
    class MainTileObject : public TableRecord<MainTileObject> {
    public:
        int id = 0;
        std::string name;
        int objectType = 0;  // TILE_OBJECT_TYPE_
        int tileType = 0;    // TILE_TYPE_ given to the cell
        bool isStatic = false;
        std::vector<MainTileObjectTile> otherTiles;  // required; read by no client code

        MainTileObject() = default;
        MainTileObject(int id, std::string name, int objectType, int tileType, bool isStatic,
                       std::vector<MainTileObjectTile> otherTiles);
        static MainTileObject Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // One power-up and its price.
    class PowerupItem : public TableRecord<PowerupItem> {
    public:
        int id = 0;                // POWERUP_
        std::string nameInternal;  // name in analytics records
        int currency = 0;          // CURRENCY_
        int cost = 0;              // in that currency
        int param = 0;             // strength; for the hourglass the seconds it adds
        int unlockLevel = 0;       // player level from which it can be chosen
        int tutorialId = 0;        // TUTORIAL_ that introduces it

        PowerupItem() = default;
        PowerupItem(int id, std::string nameInternal, int currency, int cost, int param, int unlockLevel,
                    int tutorialId);
        static PowerupItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // The reward for reaching a player level in levelFrom..levelTo (inclusive).
    class LevelRewardItem : public TableRecord<LevelRewardItem> {
    public:
        int levelFrom = 0;
        int levelTo = 0;
        int currency = 0;  // CURRENCY_
        int amount = 0;

        LevelRewardItem() = default;
        LevelRewardItem(int levelFrom, int levelTo, int currency, int amount)
            : levelFrom(levelFrom), levelTo(levelTo), currency(currency), amount(amount) {}
        static LevelRewardItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // Percent score bonus for player levels levelFrom..levelTo (inclusive).
    class ScoreBonusItem : public TableRecord<ScoreBonusItem> {
    public:
        int levelFrom = 0;
        int levelTo = 0;
        int amount = 0;  // percent

        ScoreBonusItem() = default;
        ScoreBonusItem(int levelFrom, int levelTo, int amount)
            : levelFrom(levelFrom), levelTo(levelTo), amount(amount) {}
        static ScoreBonusItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // What a game with a score in scoreFrom..scoreTo (inclusive) pays.
    class GameRewardItem : public TableRecord<GameRewardItem> {
    public:
        int scoreFrom = 0;
        int scoreTo = 0;
        int coins = 0;
        int xp = 0;

        GameRewardItem() = default;
        GameRewardItem(int scoreFrom, int scoreTo, int coins, int xp)
            : scoreFrom(scoreFrom), scoreTo(scoreTo), coins(coins), xp(xp) {}
        static GameRewardItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // What every game pays at player level `id`, whatever the score.
    class FixedLevelItem : public TableRecord<FixedLevelItem> {
    public:
        int id = 0;
        int coins = 0;
        int xp = 0;

        FixedLevelItem() = default;
        FixedLevelItem(int id, int coins, int xp) : id(id), coins(coins), xp(xp) {}
        static FixedLevelItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // XP needed to complete player level `id`.
    class IdIntItem : public TableRecord<IdIntItem> {
    public:
        int id = 0;
        int val = 0;

        IdIntItem() = default;
        IdIntItem(int id, int val) : id(id), val(val) {}
        static IdIntItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    class LevelXp : public TableRecord<LevelXp> {
    public:
        int levelFrom = 0;
        int levelTo = 0;
        int amount = 0;

        LevelXp() = default;
        LevelXp(int levelFrom, int levelTo, int amount) : levelFrom(levelFrom), levelTo(levelTo), amount(amount) {}
        static LevelXp Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // One source text and its translation.
    class ExportTranslationItem : public TableRecord<ExportTranslationItem> {
    public:
        std::string original;  // the English text as the code passes it to T::_
        std::string translated;

        ExportTranslationItem() = default;
        ExportTranslationItem(std::string original, std::string translated)
            : original(std::move(original)), translated(std::move(translated)) {}
        static ExportTranslationItem Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    // One language. Only codeAndroid is read: lower case, a prefix of the device
    // language codes it stands for (empty matches every code).
    class ExportTranslation : public TableRecord<ExportTranslation> {
    public:
        int id = 0;  // LANGUAGE_
        std::string name;
        std::string codeIos;
        std::string codeAndroid;
        std::string codeFacebook;
        std::vector<ExportTranslationItem> translations;  // required

        ExportTranslation() = default;
        ExportTranslation(int id, std::string name, std::string codeIos, std::string codeAndroid,
                          std::string codeFacebook, std::vector<ExportTranslationItem> translations);
        static ExportTranslation Deserialize(const JsonValue& parsed);
        std::string Serialize() const override;
    };

    template <class R>
    using Dictionary = std::map<int, std::shared_ptr<const R>>;  // key -> record
    template <class R>
    using RecordList = std::vector<std::shared_ptr<const R>>;

    // LEVELS. A level that deals no colour is left out when the table loads (logged):
    // the board draws every random piece from that list.
    static const Dictionary<Level>& getLEVELS();
    static const RecordList<Level>& getLEVELSList();
    static const Dictionary<MainTileObject>& getMAIN_TILE_OBJECTS();
    static const RecordList<MainTileObject>& getMAIN_TILE_OBJECTSList();
    static const Dictionary<PowerupItem>& getPOWERUPS();
    static const RecordList<PowerupItem>& getPOWERUPSList();
    static const RecordList<LevelRewardItem>& getLEVEL_REWARDS();
    static const RecordList<ScoreBonusItem>& getSCORE_BONUSES();
    static const RecordList<GameRewardItem>& getGAME_XP_COIN_REWARDS();
    static const Dictionary<FixedLevelItem>& getFIXED_LEVEL_XP_COINS_PER_GAME();
    static const RecordList<FixedLevelItem>& getFIXED_LEVEL_XP_COINS_PER_GAMEList();
    static const Dictionary<IdIntItem>& getLEVEL_XP_MAP();
    static const RecordList<IdIntItem>& getLEVEL_XP_MAPList();
    static const Dictionary<ExportTranslation>& getTRANSLATIONS();
    static const RecordList<ExportTranslation>& getTRANSLATIONSList();
    static const RecordList<LevelXp>& getLEVEL_XP();
    static const Dictionary<FixedLevelItem>& getFIXED_LEVEL_XP_COINS();
    static const RecordList<FixedLevelItem>& getFIXED_LEVEL_XP_COINSList();

    // A packaged table that did not load completely: its file below the assets folder
    // ("text/Constants_POWERUPS.json") and the first reason, without any value.
    struct TableFault {
        std::string file;
        std::string problem;
    };
    // Loads every table now (those loaded already are not read again) and returns the
    // first that did not load completely: missing, not strict JSON, the wrong kind at the
    // top, a member name that is not a number, or a record with a member missing, of the
    // wrong kind or not readable. The tables are part of the installation: start-up
    // stops on a fault rather than build a profile from half a table.
    static std::optional<TableFault> LoadAll();

    // Test only: forgets every loaded table, so the next getter reads its resource
    // again. References handed out before become invalid; records held by
    // shared_ptr stay alive.
    static void ResetTablesForTesting();
};

}  // namespace mz
