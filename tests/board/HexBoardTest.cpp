// The grid's scan orders: the bottom-up half-rows every board pass walks, the sorted
// full rows and the lowest and highest rows, under both gravities.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/HexBoard.h"

namespace mz {
namespace {

using Cells = std::vector<std::pair<int, int>>;
using G = HexTile::Gravity;

// Turns tiles into plain coordinates in list order, so that lists from different boards can be
// compared although their tile objects differ. A null entry would be dereferenced, so lists must
// hold real tiles.
Cells Of(const HexBoard::TileList& list) {
    Cells out;
    for (const HexTile* t : list) out.emplace_back(t->X(), t->Y());
    return out;
}

// The half-rows of gravity Top, built from the rule in words: odd columns of a row,
// then its even columns, from the last row up.
std::vector<Cells> ExpectedHalfRowsTop(int w, int h) {
    // For 3 columns and 2 rows this gives (1,1), then (0,1) (2,1), then (1,0), then (0,0) (2,0).
    // Odd columns come first because under gravity Top they sit half a cell lower than even ones.
    std::vector<Cells> rows;
    for (int y = h - 1; y >= 0; --y) {
        for (int parity : {1, 0}) {
            Cells row;
            for (int x = parity; x < w; x += 2) row.emplace_back(x, y);
            // A single column has no odd half, and that empty row is dropped. One-column boards do
            // not follow this rule in the real scan either; they are covered separately at the
            // end.
            if (!row.empty()) rows.push_back(row);
        }
    }
    return rows;
}

TEST(HexBoard, ScanFromBottomOfANineByNineBoardStartsWithTheOddColumnsOfTheLastRow) {
    HexBoard b(9, 9, G::Top);
    const Cells scan = Of(b.GetTilesFromBottom());
    ASSERT_EQ(scan.size(), 81u);
    const Cells head(scan.begin(), scan.begin() + 10);
    // Four odd and five even columns use up the last row, so the tenth cell is already the first
    // odd one of the row above.
    EXPECT_EQ(head, (Cells{{1, 8}, {3, 8}, {5, 8}, {7, 8}, {0, 8}, {2, 8}, {4, 8}, {6, 8}, {8, 8}, {1, 7}}));
    const Cells tail(scan.end() - 5, scan.end());
    EXPECT_EQ(tail, (Cells{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}));
    // Nine rows split into two halves each.
    EXPECT_EQ(b.GetRowsFromBottom().size(), 18u);
}

struct Size {
    int w, h;
};

// Lets a failing parameterised case print its size in a readable form.
std::ostream& operator<<(std::ostream& os, const Size& s) {
    return os << s.w << " x " << s.h;
}

class HexBoardSizes : public ::testing::TestWithParam<Size> {};

TEST_P(HexBoardSizes, HalfRowsFollowTheRuleAndEveryListIsItsOwnCopy) {
    const auto [w, h] = GetParam();
    HexBoard b(w, h, G::Top);
    std::vector<Cells> rows;
    for (const auto& r : b.GetRowsFromBottom()) rows.push_back(Of(r));
    EXPECT_EQ(rows, ExpectedHalfRowsTop(w, h));
    std::vector<Cells> allRows;
    for (const auto& r : b.GetAllRowsFromBottom()) allRows.push_back(Of(r));
    EXPECT_EQ(allRows, rows);
    EXPECT_EQ(Of(b.GetAllTilesFromBottom()), Of(b.GetTilesFromBottom()));
    EXPECT_EQ(Of(b.GetTilesFromBottomToTop()), Of(b.GetTilesFromBottom()));
    // The contents are equal but the addresses must differ: each list is a separate object, so a
    // change to one does not show in the other.
    EXPECT_NE(&b.GetAllTilesFromBottom(), &b.GetTilesFromBottom());
    // Every cell exactly once.
    EXPECT_EQ(b.GetTilesFromBottom().size(), static_cast<size_t>(w * h));
}

// Odd and even widths are mixed because they change how a row splits: 9 columns give halves of 4
// and 5, 8 columns give 4 and 4. With 2 x 1, each half is a single cell.
INSTANTIATE_TEST_SUITE_P(Sizes, HexBoardSizes,
                         ::testing::Values(Size{9, 9}, Size{8, 5}, Size{7, 8}, Size{2, 1}, Size{3, 2}, Size{9, 8}));

TEST(HexBoard, GravityBottomMirrorsTheHalfRows) {
    HexBoard b(8, 5, G::Bottom);
    const auto& rows = b.GetRowsFromBottom();
    ASSERT_FALSE(rows.empty());
    // With gravity reversed, row 0 is the lowest and its even columns now sit below the odd ones,
    // so both the row order and the order of the halves flip.
    EXPECT_EQ(Of(rows.front()), (Cells{{0, 0}, {2, 0}, {4, 0}, {6, 0}}));
    EXPECT_EQ(Of(rows.back()), (Cells{{1, 4}, {3, 4}, {5, 4}, {7, 4}}));
    // The record of the other gravity is there too, and reads as on a Top board.
    HexBoard top(8, 5, G::Top);
    EXPECT_EQ(Of(b.GetTilesFromBottom(G::Top)), Of(top.GetTilesFromBottom()));
}

TEST(HexBoard, SortedRowsStartAboveTheLowestFullRow) {
    HexBoard b(9, 9, G::Top);
    const Cells sorted = Of(b.GetTilesFromBottomSorted());
    // The lowest row is left out, which leaves 81 - 9 = 72 cells. The walk starts in row 7 and
    // goes column by column, so row 0 begins at index 7 * 9 = 63.
    ASSERT_EQ(sorted.size(), 72u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(sorted[static_cast<size_t>(i)], std::make_pair(i, 7));
        EXPECT_EQ(sorted[static_cast<size_t>(63 + i)], std::make_pair(i, 0));
    }
    EXPECT_EQ(Of(b.GetAllTilesFromBottomSorted()), sorted);

    HexBoard bottom(9, 9, G::Bottom);
    const Cells up = Of(bottom.GetTilesFromBottomSorted());
    ASSERT_EQ(up.size(), 72u);
    // Here row 0 is the lowest and is skipped, so the walk runs from row 1 up to row 8.
    EXPECT_EQ(up.front(), std::make_pair(0, 1));
    EXPECT_EQ(up.back(), std::make_pair(8, 8));
}

TEST(HexBoard, LowestAndHighestRowsAreWholeRowsByColumn) {
    for (auto [w, h] : {Size{9, 9}, Size{8, 5}, Size{7, 8}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        HexBoard b(w, h, G::Top);
        Cells last, first;
        for (int x = 0; x < w; ++x) {
            last.emplace_back(x, h - 1);
            first.emplace_back(x, 0);
        }
        EXPECT_EQ(Of(b.GetFullBottomRow()), last);
        EXPECT_EQ(Of(b.GetFullTopRow()), first);
        EXPECT_EQ(Of(b.GetAllFullBottomRow()), last);
        EXPECT_EQ(Of(b.GetAllFullTopRow()), first);
        HexBoard m(w, h, G::Bottom);
        // The same two lists are expected with their roles swapped, since row 0 is now the bottom.
        EXPECT_EQ(Of(m.GetFullBottomRow()), first);
        EXPECT_EQ(Of(m.GetFullTopRow()), last);
    }
}

TEST(HexBoard, CellsOutsideTheBoardAreNull) {
    HexBoard b(7, 8, G::Top);
    EXPECT_EQ(b.GetTile(-1, 0), nullptr);
    EXPECT_EQ(b.GetTile(0, -1), nullptr);
    EXPECT_EQ(b.GetTile(7, 0), nullptr);
    EXPECT_EQ(b.GetTile(0, 8), nullptr);
    ASSERT_NE(b.GetTile(6, 7), nullptr);
    EXPECT_EQ(b.GetTile(6, 7), b.GetTile(6, 7)) << "one object per cell";
    EXPECT_EQ(b.GetTile(6, 7)->X(), 6);
    EXPECT_EQ(b.GetTile(6, 7)->Y(), 7);
    // Indices run row by row: 2 * 7 + 3 = 17.
    EXPECT_EQ(b.getIndex(3, 2), 17);
}

TEST(HexBoard, CentreCellFollowsTheScrollOnlyOnTallBoards) {
    HexBoard b(9, 9, G::Top);
    EXPECT_EQ(b.GetCenterTile(), b.GetTile(4, 4));
    HexBoard tall(5, 12, G::Top);
    // On 12 rows the centre is row 4 and not row 6. The scroll position is added to it, so a
    // scroll of 3 gives row 7.
    EXPECT_EQ(tall.GetCenterTile(), tall.GetTile(2, 4));
    tall.SetScrollPosition(3);
    EXPECT_EQ(tall.GetCenterTile(), tall.GetTile(2, 7));
    EXPECT_EQ(tall.GetTilesFromBottom().size(), 60u) << "scan orders rebuilt unchanged";
}

TEST(HexBoard, SettingTheGravitySwitchesTheWalksAtOnce) {
    HexBoard b(9, 9, G::Top);
    b.SetGravity(G::Bottom);
    // The tiles existed before the change, yet Bot now leads to the smaller y; under gravity Top
    // it would be (4, 5).
    EXPECT_EQ(b.GetTile(4, 4)->Bot(), b.GetTile(4, 3));
    EXPECT_EQ(Of(b.GetRowsFromBottom().front()), (Cells{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}));
}

TEST(HexBoard, OneColumnBoardScansOnlyItsLowestCell) {
    HexBoard b(1, 4, G::Top);
    // The half-row scan does not reach every cell of a board this narrow, while the sorted scan
    // still lists all rows above the lowest. Code that needs every cell cannot rely on the first
    // here.
    EXPECT_EQ(Of(b.GetTilesFromBottom()), (Cells{{0, 3}}));
    EXPECT_EQ(Of(b.GetTilesFromBottomSorted()), (Cells{{0, 2}, {0, 1}, {0, 0}}));
}

}  // namespace
}  // namespace mz
