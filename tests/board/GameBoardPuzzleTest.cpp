// The puzzle regroup: the outline it seeds from, where the seeds start, the patches it
// grows, and a grid that is consistent at once.

#include <gtest/gtest.h>

#include <set>

#include "board/BoardGrid.h"
#include "board/GameBoard.h"
#include "board/MainObject.h"
#include "data/Constants.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using Cells = std::vector<std::pair<int, int>>;

TEST(PuzzleSeeds, StartAlongTheOutlineInProportionToTheColoursBefore) {
    struct Case {
        int edge, before, sum, position;
    };
    // Colours of 20, 15, 10 and 6 on an outline of 24: the seeds at 0, 11 and 19.
    for (const Case c : {Case{24, 0, 45, 0}, Case{24, 20, 45, 11}, Case{24, 35, 45, 19},
                         Case{4, 1, 8, 0},    // 0.5: halves go to the even neighbour
                         Case{4, 3, 8, 2},    // 1.5
                         Case{10, 0, 30, 0},  // one growing colour: always the first cell
                         Case{0, 3, 8, 0}, Case{5, 3, 0, 0}})
        EXPECT_EQ(BoardRefill::puzzleSeedPosition(c.edge, c.before, c.sum), c.position)
            << c.edge << " x " << c.before << " / " << c.sum;
}

class Puzzle : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;

    GameBoard& Start(const std::vector<std::string>& rows, std::vector<int> colours = {1, 2, 3, 4, 5, 6}) {
        GameBoard& b = sandbox.StartOnRows(91301, rows, std::move(colours));
        b.SetTimeActive(false);
        return b;
    }
    // The player's way to the regroup: a puzzle on the piece at (x, y), whose group is
    // pressed in play; the regroup runs in that frame.
    void PressAPuzzle(GameBoard& b, int x, int y) {
        ASSERT_GE(b.Grid().getMatchedGroup(b.GetMainTile(x, y)).size(), 3u) << "a group to tap";
        b.InitPowerup(Constants::POWERUP_PUZZLE, x, y);
        ASSERT_TRUE(sandbox.StepUntilPlay());
        sandbox.PressCell(x, y);
    }
    // Every cell's record says where it is, and every stable piece stands on its cell.
    static void ExpectConsistent(const GameBoard& b) {
        std::set<const MainTile*> seen;
        for (int y = 0; y < b.Grid().Height(); ++y)
            for (int x = 0; x < b.Grid().Width(); ++x) {
                const auto& r = b.GetMainTile(x, y);
                ASSERT_TRUE(r) << x << ", " << y;
                EXPECT_EQ(r->X(), x);
                EXPECT_EQ(r->Y(), y);
                EXPECT_TRUE(seen.insert(r.get()).second) << "a record in two cells";
                const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(x, y);
                if (r->Type() == MainTile::TileType::Matchable) {
                    EXPECT_TRUE(r->Object()->IsStable());
                    EXPECT_EQ(r->Object()->SceneX(), c.x);
                    EXPECT_EQ(r->Object()->SceneY(), c.y);
                }
            }
    }
};

// A grid of the test's own: '.' a void, 'B' a booster, '1' a coloured piece, ' ' a
// cell whose piece the regroup has lifted (no record).
BoardGrid GridOf(const std::vector<std::string>& rows) {
    BoardGrid grid;
    grid.Build(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == ' ') continue;
            const int id = c == '.'   ? Constants::MAIN_TILE_OBJECT_EMPTY
                           : c == 'B' ? Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB
                                      : Constants::MAIN_TILE_OBJECT_MATCHABLE;
            auto record = std::make_shared<MainTile>(&grid.Cells(), x, y);
            record->SetType(c == '.'   ? MainTile::TileType::Empty
                            : c == 'B' ? MainTile::TileType::Booster
                                       : MainTile::TileType::Matchable);
            record->SetObject(std::make_shared<MainObject>(MainObject::ObjectType::Single, id, c == '1' ? 1 : 0, 0));
            grid.Set(x, y, record);
        }
    return grid;
}

Cells OutlineOf(const BoardGrid& grid) {
    Cells out;
    for (const HexTile* t : grid.getEdgeTiles()) out.emplace_back(t->X(), t->Y());
    return out;
}

TEST(PuzzleOutline, ScansTopRightBottomLeftAndSkipsVoidsButStopsAtPieces) {
    // Lifted cells are empty; here only (2, 1) and (1, 2) are lifted.
    // Top: column 0 passes the void to (0, 1), a piece: nothing; column 1 the booster;
    // column 2 a piece. Right: (2, 0) a piece, (2, 1) empty, (2, 2) a piece. Bottom:
    // (2, 2) a piece, (1, 2) empty again, (0, 2) a piece. Left: pieces only.
    EXPECT_EQ(OutlineOf(GridOf({".B1", "21 ", "1 1"})), (Cells{{1, 0}, {2, 1}, {1, 2}}));
    EXPECT_EQ(OutlineOf(GridOf({".B ", "   ", "   "})), (Cells{{0, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}))
        << "every cell empty but the void and the booster";
}

TEST_F(Puzzle, TwoColoursGrowOnePatchFromTheFirstOutlineCellAndFillTheRestWithTheOther) {
    // 7 x 6: 30 pieces of 1 and 12 of 2, spread over the board.
    GameBoard& b = Start({"1221121", "1112111", "2111121", "1211112", "1112111", "2111212"});
    ASSERT_EQ(b.Grid().getBoardMatchablesByParam().size(), 2u);
    const int matches = sandbox.tutorials->gameMatches;
    PressAPuzzle(b, 0, 0);
    ExpectConsistent(b);
    int ones = 0;
    for (const auto& r : b.Grid().Records()) ones += r->Param() == 1;
    EXPECT_EQ(ones, 30);
    EXPECT_EQ(b.GetMainTile(0, 0)->Param(), 1) << "the seed: edge[0]";
    EXPECT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(0, 0)).size(), 30u) << "one patch";
    sandbox.Step();
    const auto sounds = sandbox.OneShots();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "powerup_puzzle"), sounds.end());
    EXPECT_EQ(sandbox.tutorials->gameMatches, matches + 1) << "the tutorials hear that the board settled";
}

TEST_F(Puzzle, ABoosterKeepsItsPlaceAndTheSeedOnItStartsWithRingOne) {
    GameBoard& b = Start({"B221121", "1112111", "2111121", "1211112", "1112111", "2111212"});
    const auto booster = b.GetMainTile(0, 0);
    PressAPuzzle(b, 0, 1);
    ExpectConsistent(b);
    EXPECT_EQ(b.GetMainTile(0, 0), booster);
    EXPECT_EQ(b.GetMainTile(0, 1)->Param(), 1) << "ring 1 around the booster";
    EXPECT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(0, 1)).size(), 29u);
}

TEST_F(Puzzle, FallingPiecesKeepTheirCellsAndOneColourOnlyStaysOnTheSameCells) {
    GameBoard& b = Start({"111", "111", "111"});
    const auto falling = b.GetMainTile(1, 1);
    falling->Object()->SetIsStable(false);
    std::set<std::pair<int, int>> before;
    for (const auto& r : b.Grid().Records()) before.emplace(r->X(), r->Y());
    PressAPuzzle(b, 0, 0);
    EXPECT_EQ(b.GetMainTile(1, 1), falling);
    std::set<std::pair<int, int>> after;
    for (const auto& r : b.Grid().Records()) after.emplace(r->X(), r->Y());
    EXPECT_EQ(after, before);
}

TEST_F(Puzzle, ATapDuringTheSlideFindsThePiecesAtTheirNewCells) {
    GameBoard& b = Start({"1221121", "1112111", "2111121", "1211112", "1112111", "2111212"});
    PressAPuzzle(b, 0, 0);
    sandbox.Step(2);  // the views are still sliding
    const auto group = b.Grid().getMatchedGroup(b.GetMainTile(0, 0));
    ASSERT_EQ(group.size(), 30u);
    sandbox.TapCell(0, 0);
    for (const auto& r : group) EXPECT_NE(b.GetMainTile(r->X(), r->Y()), r) << "removed";
}

}  // namespace
}  // namespace mz
