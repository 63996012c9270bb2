// Cell centres in board units and the tap-to-cell lookup.

#include <gtest/gtest.h>

#include <optional>

#include "board/BoardGrid.h"
#include "board/GameBoard.h"

namespace mz {
namespace {

// Pins the mapping between cells and board units in both directions, first with two tables of
// fixed values and then with a sweep over a 9 by 9 board. Centres step 137 units per column and
// 158 per row, y grows more negative downwards, and odd columns sit 79 lower. The sweep feeds
// centres computed by GameBoard back into BoardGrid::CellAt, so the two must agree: a change of
// spacing in one shows up as a wrong cell from the other.
struct CentreCase {
    int x, y;
    Vector2 centre;
};

// clang-format off
const CentreCase kCentres[] = {
    {0, 0, {91, -79}},
    {1, 0, {228, -158}},
    {2, 3, {365, -553}},
    {3, 3, {502, -632}},
    {8, 8, {1187, -1343}},
    {7, 8, {1050, -1422}},
};
// clang-format on

TEST(GameBoardGeometry, CellCentresHangOddColumnsHalfACellLower) {
    // For (2, 3), x = 91 + 2 * 137 = 365 and y = -79 - 3 * 158 = -553; column 3 in the same row
    // adds the odd drop of 79 and gives -632.
    for (const CentreCase& c : kCentres) {
        EXPECT_EQ(GameBoard::GetCenterPositionFromCoordinates(c.x, c.y), c.centre) << c.x << ", " << c.y;
        EXPECT_EQ(GameBoard::GetCenterPositionFromCoordinatesFraction(static_cast<float>(c.x), static_cast<float>(c.y)),
                  c.centre);
    }
    // Only an exact even column takes the even offset; fractions take the odd one.
    EXPECT_EQ(GameBoard::GetCenterPositionFromCoordinatesFraction(1.5f, 2.0f), Vector2(296.5f, -474.0f));
    // Column 2.0 is exactly even, so y = -79 - 0.5 * 158 = -158 without the extra 79.
    EXPECT_EQ(GameBoard::GetCenterPositionFromCoordinatesFraction(2.0f, 0.5f), Vector2(365.0f, -158.0f));
}

struct TapCase {
    Vector2 at;                 // board units
    std::optional<Point> cell;  // what the lookup gives
    const char* why;
};

// clang-format off
const TapCase kTaps[] = {
    {{91, -79},    Point(0, 0), "a cell's centre"},
    {{5, -79},     Point(0, 0), "inside the hexagon near its left corner"},
    {{91, -170},   Point(0, 1), "inside the lower cell"},
    {{91, -165},   Point(0, 1), "inside the lower cell, although the upper one's circle reaches it"},
    {{228, -80},   Point(1, 0), "inside the top cell of an odd column, under an off-board circle"},
    {{500, -600},  Point(3, 3), "inside a cell in the middle of the board"},
    {{1245, -139}, Point(8, 0), "beyond the right edge, in the tap radius of the corner cell"},
    {{228, -10},   std::nullopt, "the notch above an odd column"},
    {{-100, -100}, std::nullopt, "left of the board"},
    {{600, -2000}, std::nullopt, "far below the board"},
};
// clang-format on

TEST(GameBoardGeometry, TapsFindTheCellWhoseHexagonHoldsThemElseTheFirstCellInReach) {
    BoardGrid board;
    board.Build(9, 9);
    for (const TapCase& c : kTaps) {
        const std::optional<Point> found = board.CellAt(c.at.x, c.at.y);
        EXPECT_EQ(found.has_value(), c.cell.has_value()) << c.why;
        // A miss is a valid answer and the check above does not stop the loop, so both sides must
        // hold a cell before either is dereferenced.
        if (found && c.cell) {
            EXPECT_EQ(*found, *c.cell) << c.why;
        }
    }
}

TEST(GameBoardGeometry, EveryPointOfACellsHexagonFindsThatCell) {
    BoardGrid board;
    board.Build(9, 9);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(x, y);
            // Points well inside the hexagon all round its centre.
            for (const Vector2 d : {Vector2(0, 0), Vector2(80, 0), Vector2(-80, 0), Vector2(0, 75), Vector2(0, -75),
                                    Vector2(40, 60), Vector2(-40, -60), Vector2(-40, 60), Vector2(40, -60)}) {
                // The offsets stay under the 79 units to the flat top and bottom edges and the
                // roughly 91 to the side corners, so no neighbour may claim them.
                const std::optional<Point> found = board.CellAt(c.x + d.x, c.y + d.y);
                ASSERT_TRUE(found) << x << ", " << y << " + " << d.x << ", " << d.y;
                EXPECT_EQ(*found, Point(x, y)) << x << ", " << y << " + " << d.x << ", " << d.y;
            }
        }
    }
}

}  // namespace
}  // namespace mz
