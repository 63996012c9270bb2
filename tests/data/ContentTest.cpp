// The packaged tables: that they load, that every level can be built by the board and
// that each tutorial level gives its script the pieces the script points at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameComponents.h"
#include "data/Constants.h"
#include "data/DataComponents.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/data/PlayerStateFixture.h"

namespace mz {
namespace {

using C = Constants;
using Cell = std::pair<int, int>;  // (column, row)

// googletest constructs a new fixture for each test, so `reset` is created before the test body
// runs and destroyed after it. Tests that read the tables derive from this class; the hand-built
// layout test at the end doesn't need it.
class Content : public testing::Test {
protected:
    test::TablesReset reset;  // read from the packaged assets
};

// Uses find, so an id missing from the table gives false and a readable test failure, where at()
// would throw.
bool IsSingleCellObject(int id) {
    const auto& objects = C::getMAIN_TILE_OBJECTS();
    const auto found = objects.find(id);
    return found != objects.end() && found->second->objectType == C::TILE_OBJECT_TYPE_SINGLE;
}

// The vectors are compared element by element, so the order of the level list counts as well:
// first the tutorial levels, 10001 and then 10003 to 10012, after them the daily levels in the
// order of their pool. Adding, dropping or moving a level row means changing one of these two
// sources too.
TEST_F(Content, LevelsHoldEveryTutorialAndDailyLevel) {
    std::vector<int> expected = {10001, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012};
    for (const int id : C::getDAILY_TOURNAMENT_LEVELS()) expected.push_back(id);
    std::vector<int> ids;
    for (const auto& level : C::getLEVELSList()) ids.push_back(level->id);
    EXPECT_EQ(ids, expected);
    // The keyed map is a second view of the levels, and a key that differs from its row's id would
    // make a lookup return the wrong level.
    for (const auto& [key, level] : C::getLEVELS()) EXPECT_EQ(key, level->id);
}

TEST_F(Content, EveryLevelIsABoardTheGameCanBuild) {
    for (const auto& level : C::getLEVELSList()) {
        SCOPED_TRACE("level " + std::to_string(level->id));
        EXPECT_GE(level->width, 2);
        EXPECT_LE(level->width, C::MAX_BOARD_WIDTH);
        EXPECT_GE(level->height, 3) << "the move guarantee reads three half-rows";
        EXPECT_LE(level->height, C::MAX_BOARD_HEIGHT);
        // Tiles are stored row by row, and TutorialBoard reads index x + width * y without a
        // bounds check. A 7 by 9 level needs exactly 63 entries; with fewer, the last cells would
        // be read past the end.
        EXPECT_EQ(level->tiles.size(), static_cast<std::size_t>(level->width * level->height));
        EXPECT_GT(level->maxGeneratedScore, 0);

        // This has to be fatal, because begin() and rbegin() of an empty set must not be
        // dereferenced below. It ends the whole test, so the levels after the faulty one are not
        // examined in that run.
        ASSERT_FALSE(level->matchables.empty());
        // The set serves two checks: it drops repeats, so {3, 1, 3} has size 2 against 3 and
        // fails, and it sorts, so its first and last elements are the lowest and highest colour.
        const std::set<int> colours(level->matchables.begin(), level->matchables.end());
        EXPECT_EQ(colours.size(), level->matchables.size()) << "no colour twice";
        EXPECT_GE(*colours.begin(), 1);
        EXPECT_LE(*colours.rbegin(), C::MAX_MATCHABLES_COUNT);

        int cells = 0;
        for (const auto& tile : level->tiles) {
            if (tile.id == C::MAIN_TILE_OBJECT_EMPTY) continue;
            ++cells;
            // Every position must give the board a cell record: a hole or a single-cell object.
            EXPECT_TRUE(IsSingleCellObject(tile.id)) << "tile object " << tile.id;
            // A non-zero param on a matchable tile fixes its colour, which must be among those the
            // level deals. A param of 0 fixes none and is skipped.
            if (tile.id == C::MAIN_TILE_OBJECT_MATCHABLE && tile.param != 0) {
                EXPECT_TRUE(colours.contains(tile.param)) << "fixed colour " << tile.param << " not dealt";
            }
        }
        // Holes were skipped before counting, so this asks for 20 usable cells, not 20 entries in
        // the tile list.
        EXPECT_GE(cells, 20);
    }
}

TEST_F(Content, DailyLevelsDealFourToSixColours) {
    for (const int id : C::getDAILY_TOURNAMENT_LEVELS()) {
        const auto level = GameUtils::GetLevel(id);
        // Fatal because the next lines dereference the pointer; a pool id without a level row
        // stops here with its id in the message.
        ASSERT_NE(level, nullptr) << id;
        EXPECT_GE(level->matchables.size(), 4u) << id;
        EXPECT_LE(level->matchables.size(), 6u) << id;
    }
}

TEST_F(Content, MainTileObjectsHoldThePieceAndTheThreeBoosters) {
    const std::vector<std::pair<int, int>> kinds = {{C::MAIN_TILE_OBJECT_MATCHABLE, C::TILE_TYPE_MATCHABLE},
                                                    {C::MAIN_TILE_OBJECT_BOOSTER_BOMB, C::TILE_TYPE_BOOSTER},
                                                    {C::MAIN_TILE_OBJECT_BOOSTER_ROCKET, C::TILE_TYPE_BOOSTER},
                                                    {C::MAIN_TILE_OBJECT_BOOSTER_VROCKET, C::TILE_TYPE_BOOSTER}};
    for (const auto& [id, tileType] : kinds) {
        // Guards the at() call on the next line, which would throw for a missing id and hide which
        // object was absent.
        ASSERT_TRUE(C::getMAIN_TILE_OBJECTS().contains(id)) << id;
        const auto& row = *C::getMAIN_TILE_OBJECTS().at(id);
        EXPECT_EQ(row.objectType, C::TILE_OBJECT_TYPE_SINGLE) << id;
        EXPECT_EQ(row.tileType, tileType) << id;
        EXPECT_FALSE(row.isStatic) << id;
    }
}

// The expected pairs are kept in a map from power-up to tutorial. The size check rejects an extra
// or missing row, and the lookup in the loop rejects an id that the map doesn't know.
TEST_F(Content, PowerupsNameTheirTutorialAndUnlockInTheTutorialsOrder) {
    const std::map<int, int> tutorials = {{C::POWERUP_BOMB, C::TUTORIAL_POWERUP_BOMB},
                                          {C::POWERUP_HOURGLASS, C::TUTORIAL_POWERUP_HOURGLASS},
                                          {C::POWERUP_POTION, C::TUTORIAL_POWERUP_POTION},
                                          {C::POWERUP_LIGHTNING, C::TUTORIAL_POWERUP_LIGHTNING},
                                          {C::POWERUP_PUZZLE, C::TUTORIAL_POWERUP_PUZZLE}};
    ASSERT_EQ(C::getPOWERUPSList().size(), tutorials.size());
    std::set<std::string> names;
    for (const auto& p : C::getPOWERUPSList()) {
        SCOPED_TRACE("power-up " + std::to_string(p->id));
        ASSERT_TRUE(tutorials.contains(p->id));
        EXPECT_EQ(p->tutorialId, tutorials.at(p->id));
        EXPECT_TRUE(p->currency == C::CURRENCY_COINS || p->currency == C::CURRENCY_GEMS);
        EXPECT_GT(p->cost, 0);
        EXPECT_GE(p->unlockLevel, 1);
        // insert reports false for a name already seen, so one expression demands that internal
        // names are both unique and non-empty.
        EXPECT_TRUE(names.insert(p->nameInternal).second && !p->nameInternal.empty());
    }
    EXPECT_GT(GameUtils::GetPowerup(C::POWERUP_HOURGLASS)->param, 0) << "the seconds the hourglass adds";
    EXPECT_EQ(GameUtils::GetPowerup(C::POWERUP_POTION)->currency, C::CURRENCY_COINS)
        << "its tutorial gives coins to buy it";
    // A power-up tutorial opens only after the one before it in the chain.
    const std::vector<int> chain = {C::POWERUP_POTION, C::POWERUP_LIGHTNING, C::POWERUP_PUZZLE, C::POWERUP_BOMB,
                                    C::POWERUP_HOURGLASS};
    // Comparing neighbours is enough to order the whole chain, since <= carries over from one pair
    // to the next. Equal unlock levels pass. The index starts at 1 because each step looks back at
    // i - 1.
    for (std::size_t i = 1; i < chain.size(); ++i)
        EXPECT_LE(GameUtils::GetPowerup(chain[i - 1])->unlockLevel, GameUtils::GetPowerup(chain[i])->unlockLevel);
}

// Takes the two bounds as pointers to members, so the same check works on level columns and on
// score columns. Both ends count as part of the range: 1..10 and 11..20 pass, while 1..10 and
// 10..20 overlap at 10. Rows may be in any order, and gaps between them are not reported.
template <class Row>
void ExpectDisjointRanges(const C::RecordList<Row>& rows, int Row::*from, int Row::*to) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE((*rows[i]).*from, (*rows[i]).*to) << "row " << i;
        // Starting at i + 1 compares each pair once and keeps a row from being tested against
        // itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_TRUE((*rows[i]).*to < (*rows[j]).*from || (*rows[j]).*to < (*rows[i]).*from)
                << "rows " << i << " and " << j << " overlap";
    }
}

TEST_F(Content, RewardTablesHoldDisjointRanges) {
    // An empty table would pass the range check without a single comparison, so all three must
    // hold rows first.
    ASSERT_FALSE(C::getLEVEL_REWARDS().empty());
    ASSERT_FALSE(C::getSCORE_BONUSES().empty());
    ASSERT_FALSE(C::getGAME_XP_COIN_REWARDS().empty());
    ExpectDisjointRanges(C::getLEVEL_REWARDS(), &C::LevelRewardItem::levelFrom, &C::LevelRewardItem::levelTo);
    ExpectDisjointRanges(C::getSCORE_BONUSES(), &C::ScoreBonusItem::levelFrom, &C::ScoreBonusItem::levelTo);
    ExpectDisjointRanges(C::getGAME_XP_COIN_REWARDS(), &C::GameRewardItem::scoreFrom, &C::GameRewardItem::scoreTo);
    for (const auto& row : C::getLEVEL_REWARDS())
        EXPECT_TRUE(row->currency == C::CURRENCY_COINS || row->currency == C::CURRENCY_GEMS);
}

// The level-up and results windows print the level's bonus ("%d% Score Bonus"): every
// level a player can reach has one, and a higher level never has less.
TEST_F(Content, EveryLevelHasAScoreBonusThatNeverFalls) {
    // Starting from 0 lets the first level pass the comparison with any positive bonus. Bonuses of
    // 5, 5, 7 are accepted; 5, 7, 6 fails at the third level.
    int previous = 0;
    for (int level = 1; level <= 200; ++level) {
        const int bonus = GameUtils::GetLevelScoreBonus(level);
        EXPECT_GT(bonus, 0) << "level " << level;
        EXPECT_GE(bonus, previous) << "level " << level;
        previous = bonus;
    }
}

TEST_F(Content, EveryGameScoreAndPlayerLevelPaysFromTheTables) {
    // The samples include the lowest score, the neighbours 9999 and 10000, and 2000000000, which
    // is close to the largest 32-bit int, 2147483647. Very high scores must therefore still find a
    // reward.
    for (const int score : {0, 1, 9999, 10000, 150000, 2000000000}) {
        const auto reward = GameUtils::GetGameXpCoins(2, score);
        EXPECT_GT(reward->xp, 1) << score;
        EXPECT_GT(reward->coins, 1) << score;
    }
    for (const int level : {1, 2, 10, 11, 200}) EXPECT_GT(GameUtils::GetLevelReward(level)->amount, 0) << level;
    for (const auto& [key, row] : C::getLEVEL_XP_MAP()) {
        EXPECT_EQ(key, row->id);
        EXPECT_GT(row->val, 0);
    }
}

TEST_F(Content, TranslationsHoldEnglishWithLowerCaseCodes) {
    ASSERT_TRUE(C::getTRANSLATIONS().contains(C::LANGUAGE_ENGLISH));
    for (const auto& language : C::getTRANSLATIONSList()) {
        // The cast matters where char is signed: passing a negative value to std::isupper is
        // undefined, and bytes above 127 would be negative.
        for (const char c : language->codeAndroid) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c)));
        // Declared inside the language loop, so an original text must be unique within one
        // language but may, and normally does, appear again in the others.
        std::set<std::string> originals;
        for (const auto& item : language->translations) {
            EXPECT_FALSE(item.original.empty());
            EXPECT_TRUE(originals.insert(item.original).second) << "twice: " << item.original;
            // English rows must map each text to itself, so the original strings double as the
            // English wording.
            if (language->id == C::LANGUAGE_ENGLISH) {
                EXPECT_EQ(item.original, item.translated);
            }
        }
    }
}

TEST(ContentScenes, StartupSceneCarriesTheStartupScriptAndTheMenuSceneLoads) {
    // Registration goes into the global registry and comes before the first scene is loaded. This
    // is a plain TEST without a fixture, so nothing else in it prepares the registry.
    RegisterGameComponents(ComponentRegistry::Global());
    std::string error;
    const auto startup = LoadSceneFile("startup", error);
    ASSERT_NE(startup, nullptr) << error;
    bool hasScript = false;
    // Only components listed directly on a root object are searched. The flag collects over all
    // roots, so it doesn't matter which root carries the script.
    for (const auto& root : startup->roots())
        for (const auto& component : root.components) hasScript |= component.type == "InitScript";
    EXPECT_TRUE(hasScript);
    EXPECT_NE(LoadSceneFile("menu", error), nullptr) << error;
}

// ---------------------------------------------------------------------------
// Tutorial levels: the guided taps of each tutorial script, played on the layout
// with the board's rules (same-colour groups over the six hexagonal neighbours;
// after a removal each column closes its gaps from above, holes stay, new pieces
// of unknown colour enter at the top).
// ---------------------------------------------------------------------------

class TutorialBoard {
public:
    // Copies the layout into a map keyed by (column, row), so later removals leave the level
    // untouched. On a board 7 wide, cell (2, 1) comes from index 2 + 7 * 1 = 9. Only a matchable
    // tile with a param from 1 to the highest colour gets a known colour; boosters and tiles of
    // random colour become pieces without one.
    explicit TutorialBoard(const C::Level& level) : width_(level.width), height_(level.height) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const auto& tile = level.tiles[static_cast<std::size_t>(x + width_ * y)];
                Piece piece;
                piece.hole = tile.id == C::MAIN_TILE_OBJECT_EMPTY;
                if (tile.id == C::MAIN_TILE_OBJECT_MATCHABLE && tile.param >= 1 &&
                    tile.param <= C::MAX_MATCHABLES_COUNT)
                    piece.colour = tile.param;
                cells_[{x, y}] = piece;
            }
    }

    // The colour of a fixed piece; nullopt for holes, boosters, random and new pieces.
    std::optional<int> Colour(Cell c) const {
        // find keeps the lookup const and gives nullopt for a cell off the board, where operator[]
        // would add a new entry.
        const auto found = cells_.find(c);
        if (found == cells_.end() || found->second.hole || found->second.empty) return std::nullopt;
        return found->second.colour;
    }
    // Differs from Colour in that a piece of unknown colour still counts. TouchesUnknownColour
    // relies on the pair: a cell that is a piece but has no colour is one whose colour can't be
    // predicted.
    bool IsPiece(Cell c) const {
        const auto found = cells_.find(c);
        return found != cells_.end() && !found->second.hole;
    }

    // The same-colour group of a cell, flood-filled over the neighbours.
    std::set<Cell> Group(Cell start) const {
        // Stays empty if the start has no known colour, so two random pieces are not treated as a
        // match. Inside the loop `colour` has a value, and a neighbour with nullopt can't compare
        // equal to it.
        std::set<Cell> group;
        const std::optional<int> colour = Colour(start);
        if (!colour) return group;
        std::vector<Cell> queue = {start};
        group.insert(start);
        while (!queue.empty()) {
            // Taking from the back makes this a depth-first walk. The order has no effect on the
            // result, because the group is a set and holds every connected cell either way.
            const Cell c = queue.back();
            queue.pop_back();
            for (const Cell& n : Neighbours(c))
                if (!group.contains(n) && Colour(n) == colour) {
                    // A cell is marked when it is queued, not when it is taken out, so a cell
                    // bordering several members is queued once and the loop ends.
                    group.insert(n);
                    queue.push_back(n);
                }
        }
        return group;
    }

    // True when a piece whose colour is not fixed touches the group (it could join it).
    bool TouchesUnknownColour(const std::set<Cell>& group) const {
        // Boosters have no colour in this model either, so one next to the group also gives true.
        // Holes and cells off the board don't.
        for (const Cell& c : group)
            for (const Cell& n : Neighbours(c))
                if (!group.contains(n) && IsPiece(n) && !Colour(n)) return true;
        return false;
    }

    // Expects cells that hold pieces. Passing a hole would overwrite its mark, and the hole would
    // then be refilled like any other gap. On return no cell is left marked `empty`.
    void Remove(const std::set<Cell>& group) {
        for (const Cell& c : group) cells_[c] = Removed();
        // Bottom-up, odd columns before even ones in each row, as the board refills.
        for (int y = height_ - 1; y >= 0; --y)
            for (int parity : {1, 0})
                for (int x = parity; x < width_; x += 2) {
                    if (!cells_[{x, y}].empty) continue;
                    for (int above = y - 1; above >= 0; --above) {
                        Piece& p = cells_[{x, above}];
                        // The search passes over holes as well as gaps, so a piece can fall past a
                        // hole to the cell below it, while the hole keeps its place.
                        if (p.hole || p.empty) continue;
                        cells_[{x, y}] = p;
                        // The source cell becomes a gap so that a row further up can fill it.
                        // Leaving the loop right after takes just the nearest piece and keeps the
                        // column's order.
                        p = Removed();
                        break;
                    }
                }
        for (auto& [cell, piece] : cells_)
            if (piece.empty) piece = Piece{};  // a new piece of a random colour
    }

    std::vector<Cell> Neighbours(Cell c) const {
        // (dx, dy) of Top, TopLeft, TopRight, Bot, BotLeft, BotRight; odd columns hang lower.
        static constexpr int kEven[6][2] = {{0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 0}, {1, 0}};
        static constexpr int kOdd[6][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}};
        // The parity of the column selects the offsets. Even cell (2, 3) has (1, 2) and (3, 2)
        // above its sides and (1, 3) and (3, 3) below; odd cell (3, 2) has (2, 2) and (4, 2)
        // above, (2, 3) and (4, 3) below. The tables must mirror each other, as (2, 3) and (3, 2)
        // do here, or a group would depend on the cell it starts from.
        const auto& table = c.first % 2 == 0 ? kEven : kOdd;
        std::vector<Cell> out;
        for (const auto& d : table) {
            const Cell n{c.first + d[0], c.second + d[1]};
            // Drops only positions outside the board. Holes remain in the result, and callers
            // filter them through Colour or IsPiece.
            if (n.first >= 0 && n.second >= 0 && n.first < width_ && n.second < height_) out.push_back(n);
        }
        return out;
    }

private:
    // The default state is a piece of unknown colour, which is just what a refill brings in.
    // `hole` is permanent, whereas `empty` is set and cleared within a single Remove call.
    struct Piece {
        bool hole = false;
        bool empty = false;  // removed, waiting for the refill
        std::optional<int> colour;
    };
    static Piece Removed() {
        Piece p;
        p.empty = true;
        return p;
    }
    int width_;
    int height_;
    std::map<Cell, Piece> cells_;
};

// The taps are played in order on one board, so each group is given in the coordinates that apply
// after the earlier removals. Targets refer to the untouched starting layout.
struct TutorialCase {
    const char* name;
    int levelId;
    std::vector<std::set<Cell>> guidedTaps;  // each tap must remove exactly this group
    std::vector<Cell> targets;               // cells that must hold a piece (booster drop, power-up)
};

// googletest calls PrintTo when it shows a parameter, so a failing case appears under its name.
void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the table-loading fixture with a parameter. WithParamInterface is used because
// TestWithParam already derives from testing::Test, and Content would bring in a second copy of
// that base.
class TutorialLevels : public Content, public testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialLevels, GuidedTapsRemoveExactlyTheHighlightedGroups) {
    const TutorialCase& c = GetParam();
    const auto level = GameUtils::GetLevel(c.levelId);
    ASSERT_NE(level, nullptr);
    TutorialBoard board(*level);
    // Checked before any tap. A target needs a fixed colour, so a hole, a booster or a randomly
    // coloured piece in that cell fails.
    for (const Cell& t : c.targets)
        EXPECT_TRUE(board.Colour(t).has_value()) << "target (" << t.first << "," << t.second << ")";
    for (std::size_t i = 0; i < c.guidedTaps.size(); ++i) {
        SCOPED_TRACE("guided tap " + std::to_string(i + 1));
        const std::set<Cell>& expected = c.guidedTaps[i];
        // Any member would do as the tapped cell, since a flood fill finds the same group from
        // each of them. The set's first element is the one with the lowest column, then the lowest
        // row.
        const Cell tapped = *expected.begin();
        ASSERT_TRUE(board.Colour(tapped).has_value());
        const std::set<Cell> group = board.Group(tapped);
        // Exact equality catches both a missing cell and an extra one that happens to connect. It
        // is fatal because the following taps assume this very group was removed.
        ASSERT_EQ(group, expected);
        ASSERT_GE(group.size(), 3u);
        ASSERT_FALSE(board.TouchesUnknownColour(group)) << "a random piece could join the group";
        board.Remove(group);
    }
}

// The parameter type makes each inner brace pair a (column, row) cell, and the set makes the order
// in which cells are written irrelevant.
std::set<Cell> Cells(std::initializer_list<Cell> cells) {
    return std::set<Cell>(cells);
}

// These shapes are connected although they look different in coordinates. In kRow6 the row index
// stays 6, because even cell (2, 6) has (3, 6) as its lower right neighbour. In the other two, an
// even cell reaches its odd neighbours one row up, as (2, 8) does with (1, 7) and (3, 7). Where a
// case repeats a shape, the pieces that fall in must form the same group again.
const std::set<Cell> kRow6 = Cells({{2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}});
const std::set<Cell> kFrenzyRow = Cells({{0, 8}, {1, 7}, {2, 8}, {3, 7}});
const std::set<Cell> kBombZigzag = Cells({{1, 2}, {2, 3}, {3, 2}, {4, 3}, {5, 2}});

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Scripts, TutorialLevels,
    testing::Values(
        TutorialCase{"FirstGame",
                     C::TUTORIAL_FIRST_GAME_LEVEL_ID,
                     {Cells({{1, 6}, {2, 6}, {3, 6}, {2, 7}}),
                      Cells({{1, 6}, {2, 6}, {3, 6}, {2, 7}, {1, 5}, {3, 5}, {2, 5}}),
                      Cells({{0, 6}, {1, 6}, {2, 6}, {2, 7}})},
                     {}},
        TutorialCase{"FishFrenzy",
                     C::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID,
                     {kFrenzyRow, kFrenzyRow, kFrenzyRow, kFrenzyRow,
                      Cells({{0, 7}, {1, 6}, {2, 7}, {3, 6}, {4, 7}, {5, 6}, {6, 7}, {7, 6}})},
                     {}},
        TutorialCase{"BombBooster", C::TUTORIAL_BOOSTERS_LEVEL_ID, {kBombZigzag, kBombZigzag}, {{4, 2}}},
        TutorialCase{"RocketBoosters",
                     C::TUTORIAL_BOOSTERS2_LEVEL_ID,
                     {Cells({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}})},
                     {{4, 2}}},
        TutorialCase{"Mine", C::TUTORIAL_POWERUP_BOMB_LEVEL_ID, {kRow6}, {{4, 6}}},
        TutorialCase{"Hourglass",
                     C::TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID,
                     {Cells({{2, 6}, {3, 6}, {4, 7}, {5, 6}, {6, 6}})},
                     {{4, 7}}},
        TutorialCase{"Potion", C::TUTORIAL_POWERUP_POTION_LEVEL_ID, {kRow6}, {{4, 6}}},
        TutorialCase{"Lightning",
                     C::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID,
                     {Cells({{2, 6}, {3, 5}, {4, 5}, {5, 5}, {6, 6}})},
                     {{4, 5}}},
        TutorialCase{"Puzzle", C::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID, {kRow6}, {{4, 6}}}),
    [](const testing::TestParamInfo<TutorialCase>& info) { return std::string(info.param.name); });
// clang-format on

// The simulation itself, on a layout small enough to check by hand.
TEST(TutorialBoardRules, GroupsFollowTheHexNeighboursAndColumnsCloseFromAbove) {
    // 3 x 3, colours by row: 1 1 2 / 2 1 2 / 1 . 1 (hole at (1,2)).
    C::Level level(1, "", "", 3, 3, 1, false, false, false, {1, 2},
                   {C::TileObject(100, 1), C::TileObject(100, 1), C::TileObject(100, 2), C::TileObject(100, 2),
                    C::TileObject(100, 1), C::TileObject(100, 2), C::TileObject(100, 1), C::TileObject(0, 0),
                    C::TileObject(100, 1)});
    // (0, 0) enters the group below through (1, 0), whose upper left neighbour it is. (0, 1) also
    // touches the group but has colour 2 and stays out.
    TutorialBoard board(level);
    // (1,1) odd: its lower neighbours are (0,2) and (2,2); (1,0) joins through (1,1).
    EXPECT_EQ(board.Group({1, 1}), Cells({{0, 0}, {1, 0}, {1, 1}, {0, 2}, {2, 2}}));
    // Column 2 loses its two upper pieces and nothing lies above them, so no piece falls and both
    // cells are refilled without a known colour.
    board.Remove(board.Group({2, 0}));  // (2,0) and (2,1), colour 2
    EXPECT_EQ(board.Colour({2, 2}), 1) << "the bottom piece stays";
    EXPECT_FALSE(board.Colour({2, 1}).has_value()) << "new pieces have no known colour";
    board.Remove(Cells({{1, 1}}));
    EXPECT_EQ(board.Colour({1, 1}), 1) << "(1,0) fell into the gap; the hole below stays";
    // (1, 2) was a hole from the start. Row 2 is visited first during the refill, but a hole isn't
    // marked empty, so it is left alone and (1, 0) stops at (1, 1).
    EXPECT_FALSE(board.IsPiece({1, 2}));
}

}  // namespace
}  // namespace mz
