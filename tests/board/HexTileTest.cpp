// Walks over the grid: neighbours, rings, straight lines, zig-zag rows, distances and
// directions, on boards of gravity Top unless said otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "board/HexBoard.h"
#include "board/HexTile.h"

namespace mz {
namespace {

using Cells = std::vector<std::pair<int, int>>;
using D = HexTile::Direction;
using V = HexTile::VirtualDirection;

// Order is kept, so comparisons on the result also check the order of a walk. Entries must not be
// null; single results that may be null go through At instead.
Cells Of(const std::vector<HexTile*>& list) {
    Cells out;
    for (const HexTile* t : list) out.emplace_back(t->X(), t->Y());
    return out;
}

// Maps a null tile to a pair no cell can have, so that a walk off the board can be compared like
// any other result.
std::pair<int, int> At(const HexTile* t) {
    return t ? std::make_pair(t->X(), t->Y()) : std::make_pair(-99, -99);
}

// Must stay equal to the pair At returns for null, or the checks for leaving the board would fail.
constexpr std::pair<int, int> kNone{-99, -99};

// The rows of the diagonals depend on the column's parity. Under gravity Top, even column 4 has
// its upper diagonals one row up and its lower ones in its own row, while odd column 3 has the
// upper ones in its own row and the lower ones one row down. Gravity Bottom swaps upper and lower.
struct NeighbourCase {
    int x, y;
    HexTile::Gravity gravity;
    Cells neighbours;  // in DIRECTIONS order, missing ones left out
};

// clang-format off
const NeighbourCase kNeighbourCases[] = {
    {0, 0, HexTile::Gravity::Top,    {{0, 1}, {1, 0}}},                          // Bot, BotRight
    {1, 0, HexTile::Gravity::Top,    {{0, 0}, {2, 0}, {1, 1}, {0, 1}, {2, 1}}},  // TL TR Bot BL BR
    {4, 4, HexTile::Gravity::Top,    {{4, 3}, {3, 3}, {5, 3}, {4, 5}, {3, 4}, {5, 4}}},
    {3, 4, HexTile::Gravity::Top,    {{3, 3}, {2, 4}, {4, 4}, {3, 5}, {2, 5}, {4, 5}}},
    {8, 8, HexTile::Gravity::Top,    {{8, 7}, {7, 7}, {7, 8}}},
    {4, 4, HexTile::Gravity::Bottom, {{4, 5}, {3, 4}, {5, 4}, {4, 3}, {3, 3}, {5, 3}}},
    {3, 4, HexTile::Gravity::Bottom, {{3, 5}, {2, 5}, {4, 5}, {3, 3}, {2, 4}, {4, 4}}},
};
// clang-format on

std::ostream& operator<<(std::ostream& os, const NeighbourCase& c) {
    return os << "(" << c.x << ", " << c.y << ") gravity " << static_cast<int>(c.gravity);
}

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, ComeInDirectionOrderAndStopAtTheEdge) {
    const NeighbourCase& c = GetParam();
    HexBoard b(9, 9, c.gravity);
    const HexTile* t = b.GetTile(c.x, c.y);
    // Compares whole lists, so a neighbour in the wrong place fails just as a missing one does.
    // The order is Top, TopLeft, TopRight, Bot, BotLeft, BotRight, and steps off the board leave
    // no gap.
    EXPECT_EQ(Of(t->GetNeighbors()), c.neighbours);
    for (const HexTile* n : t->GetNeighbors()) {
        EXPECT_TRUE(t->IsNeighbor(n));
        EXPECT_EQ(t->GetDistance(n), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Neighbours, ::testing::ValuesIn(kNeighbourCases));

TEST(HexTile, NamedNeighboursAndOppositesAgree) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    HexTile* t = b.GetTile(3, 4);
    EXPECT_EQ(At(t->Top()), std::make_pair(3, 3));
    EXPECT_EQ(At(t->TopLeft()), std::make_pair(2, 4));
    EXPECT_EQ(At(t->TopRight()), std::make_pair(4, 4));
    EXPECT_EQ(At(t->Bot()), std::make_pair(3, 5));
    EXPECT_EQ(At(t->BotLeft()), std::make_pair(2, 5));
    EXPECT_EQ(At(t->BotRight()), std::make_pair(4, 5));
    // The loop dereferences each neighbour, so the start must be an inner cell such as (3, 4),
    // where all six exist.
    for (D d : HexTile::DIRECTIONS) {
        HexTile* n = t->GetNeighbor(d);
        EXPECT_EQ(n->GetNeighbor(HexTile::GetOppositeDirection(d)), t) << static_cast<int>(d);
    }
    EXPECT_FALSE(t->IsNeighbor(b.GetTile(3, 6)));
    // A tile does not count as its own neighbour; its distance to itself is 0, not 1.
    EXPECT_FALSE(t->IsNeighbor(t));
}

TEST(HexTile, RingsAreBreadthFirstInDiscoveryOrder) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    HexTile* t = b.GetTile(4, 4);
    // A distance of 0 or below gives the start tile alone, not an empty list.
    EXPECT_EQ(Of(t->GetNeighbors(0)), (Cells{{4, 4}}));
    EXPECT_EQ(Of(t->GetNeighbors(-3)), (Cells{{4, 4}}));
    EXPECT_EQ(Of(t->GetNeighbors(1)), Of(t->GetNeighbors()));
    const auto ring2 = t->GetNeighbors(2);
    // A full ring holds six cells per unit of distance, so 12 here; up to distance 2 that makes 6
    // + 12 = 18, with the start left out.
    ASSERT_EQ(ring2.size(), 12u);
    // The first cells of ring 2 are found from Top (4, 3) going round DIRECTIONS.
    EXPECT_EQ(Of({ring2.begin(), ring2.begin() + 3}), (Cells{{4, 2}, {3, 2}, {5, 2}}));
    for (const HexTile* c : ring2) EXPECT_EQ(t->GetDistance(c), 2);
    const auto upTo2 = t->GetNeighborsUpToDistance(2);
    ASSERT_EQ(upTo2.size(), 18u);
    // Nearer rings come first and each keeps its own order, so a caller can handle the tiles ring
    // by ring from the front of the list.
    EXPECT_EQ(Of({upTo2.begin(), upTo2.begin() + 6}), Of(t->GetNeighbors()));
    EXPECT_EQ(Of({upTo2.begin() + 6, upTo2.end()}), Of(ring2));
}

TEST(HexTile, RingsAreCutByTheEdge) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    HexTile* corner = b.GetTile(0, 0);
    const auto ring1 = corner->GetNeighbors(1), ring2 = corner->GetNeighbors(2);
    EXPECT_EQ(ring1.size(), 2u);
    // From (0, 1) the search finds (0, 2) and (1, 1); from (1, 0) it finds (2, 0) and (2, 1). Cell
    // (1, 1) is reachable from both but is listed once, at its first discovery.
    EXPECT_EQ(Of(ring2), (Cells{{0, 2}, {1, 1}, {2, 0}, {2, 1}}));
    for (const HexTile* c : ring2) EXPECT_EQ(corner->GetDistance(c), 2);
}

TEST(HexTile, RingWithFewerDirectionsFollowsOnlyThoseSteps) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    // With one direction allowed, each ring shrinks to a single cell and the rings together form a
    // straight line.
    const std::vector<D> down{D::Bot};
    EXPECT_EQ(Of(b.GetTile(4, 4)->GetNeighbors(3, down)), (Cells{{4, 7}}));
    EXPECT_EQ(Of(b.GetTile(4, 4)->GetNeighborsUpToDistance(2, down)), (Cells{{4, 5}, {4, 6}}));
}

TEST(HexTile, StraightLinesWalkToTheEdge) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    HexTile* t = b.GetTile(3, 4);
    // The line covers both sides of the tile: it starts at the edge opposite to the direction,
    // here (3, 8), passes through the tile itself and ends at (3, 0).
    EXPECT_EQ(Of(t->GetLineTiles(D::Top)),
              (Cells{{3, 8}, {3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}));
    EXPECT_EQ(Of(t->GetTilesInDirection(D::Top, 2)), (Cells{{3, 3}, {3, 2}}));
    EXPECT_EQ(Of(t->GetTilesInDirection(D::Top, HexTile::kToEdge)), (Cells{{3, 3}, {3, 2}, {3, 1}, {3, 0}}));
    EXPECT_EQ(Of(t->GetTilesInDirectionInclThis(D::Bot, HexTile::kToEdge)),
              (Cells{{3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}));
    // Going up to the right, a step from an odd column stays in its row and a step from an even
    // column moves up one: (3, 4), (4, 4), (5, 3), (6, 3), (7, 2), (8, 2). The walk then stops
    // because the columns run out, not the rows.
    EXPECT_EQ(Of(t->GetTilesInDirection(D::TopRight, HexTile::kToEdge)),
              (Cells{{4, 4}, {5, 3}, {6, 3}, {7, 2}, {8, 2}}));
    EXPECT_EQ(At(t->GetTileInDirection(D::BotLeft, 2)), std::make_pair(1, 5));
    // Only three columns lie to the left, so the fifth step does not exist. A single-tile lookup
    // then gives null, where the list walks return the part that fits.
    EXPECT_EQ(At(t->GetTileInDirection(D::BotLeft, 5)), kNone);
    EXPECT_EQ(At(t->GetTileInDirection(D::Top, 0)), std::make_pair(3, 4));
    const std::vector<D> path{D::Top, D::TopRight, D::Bot};
    // The steps are taken in order: Top to (3, 3), TopRight to (4, 3), Bot to (4, 4).
    EXPECT_EQ(At(t->GetTileInDirections(path)), std::make_pair(4, 4));
    // Four steps up reach row 0 and the fifth leaves the board, which makes the whole path null.
    const std::vector<D> off{D::Top, D::Top, D::Top, D::Top, D::Top};
    EXPECT_EQ(At(t->GetTileInDirections(off)), kNone);
}

TEST(HexTile, ZigZagWalksCoverOneCellPerColumn) {
    HexBoard b(9, 9, HexTile::Gravity::Top);
    // The walk steps down first and then alternates up and down. From an even column the downward
    // diagonal stays in the row, so the cells all share y = 4.
    EXPECT_EQ(Of(b.GetTile(0, 4)->GetTilesInVirtualDirectionInclThis(V::Right, HexTile::kToEdge)),
              (Cells{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
    // From an odd column the first diagonal goes to the next row, so y swings between 5 and 4
    // instead of staying level.
    EXPECT_EQ(Of(b.GetTile(1, 4)->GetTilesInVirtualDirection(V::Right, 3)), (Cells{{2, 5}, {3, 4}, {4, 5}}));
    // Five cells are asked for, but column 0 ends the walk after one, and the list is simply
    // shorter.
    EXPECT_EQ(Of(b.GetTile(1, 4)->GetTilesInVirtualDirection(V::Left, 5)), (Cells{{0, 5}}));
    EXPECT_EQ(At(b.GetTile(1, 4)->GetTileInVirtualDirection(V::Right, 3)), std::make_pair(4, 5));
    EXPECT_EQ(At(b.GetTile(1, 4)->GetTileInVirtualDirection(V::Left, 2)), kNone);
    EXPECT_EQ(At(b.GetTile(1, 4)->GetTileInVirtualDirection(V::Left, 0)), std::make_pair(1, 4));
    // From the lowest row the two walks together give exactly that row.
    auto left = b.GetTile(5, 8)->GetTilesInVirtualDirectionInclThis(V::Left, HexTile::kToEdge);
    // Only the left walk includes the start, so the 6 cells for columns 5 to 0 and the 3 for
    // columns 6 to 8 meet without overlap.
    auto right = b.GetTile(5, 8)->GetTilesInVirtualDirection(V::Right, HexTile::kToEdge);
    std::set<std::pair<int, int>> row;
    for (const HexTile* c : left) row.insert(At(c));
    for (const HexTile* c : right) row.insert(At(c));
    EXPECT_EQ(row.size(), 9u);
    // From (5, 8) a first step down would land in row 9, off the board. The walk has to go up
    // instead, to (4, 8) and (6, 8), or it would end at once.
    for (const auto& c : row) EXPECT_EQ(c.second, 8);
}

// Diagonal steps change the column and gain half a row on average. From (0, 0) to (8, 8), eight of
// them reach row 4, and four straight steps finish the way, 12 in all. For equal cells the
// direction is still Bot, so a caller has to check for distance 0 before using it.
struct DistanceCase {
    std::pair<int, int> from, to;
    int distance;
    D direction;  // of the first step
};

// clang-format off
const DistanceCase kDistanceCases[] = {
    {{3, 4}, {3, 0}, 4, D::Top},
    {{3, 4}, {3, 8}, 4, D::Bot},
    {{4, 4}, {8, 2}, 4, D::TopRight},
    {{4, 4}, {0, 6}, 4, D::BotLeft},
    {{4, 4}, {0, 2}, 4, D::TopLeft},
    {{4, 4}, {8, 6}, 4, D::BotRight},
    {{0, 0}, {8, 8}, 12, D::BotRight},
    {{2, 3}, {3, 3}, 1, D::BotRight},
    {{5, 5}, {5, 5}, 0, D::Bot},  // no first step at all
};
// clang-format on

std::ostream& operator<<(std::ostream& os, const DistanceCase& c) {
    return os << "(" << c.from.first << ", " << c.from.second << ") to (" << c.to.first << ", " << c.to.second << ")";
}

class Distances : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distances, CountStepsAndPointTheFirstOneAlongTheLine) {
    const DistanceCase& c = GetParam();
    HexBoard b(9, 9, HexTile::Gravity::Top);
    const HexTile* from = b.GetTile(c.from.first, c.from.second);
    const HexTile* to = b.GetTile(c.to.first, c.to.second);
    EXPECT_EQ(from->GetDistance(to), c.distance);
    // Distance is the same both ways, while the direction below holds only from the first cell to
    // the second.
    EXPECT_EQ(to->GetDistance(from), c.distance);
    EXPECT_EQ(from->GetDirectionTowards(to), c.direction);
}

INSTANTIATE_TEST_SUITE_P(Table, Distances, ::testing::ValuesIn(kDistanceCases));

// The three components of a cell must add up to 0. Rounding each alone can break that, so the one
// that moved furthest is recomputed from the other two.
TEST(HexTile, CubeRoundingRebuildsTheWorstComponent) {
    // Ties go to the even integer.
    const auto a = HexTile::roundCubeCoords(0.5f, -0.5f, 0.0f);
    EXPECT_EQ(a.x + a.y + a.z, 0);
    const auto b = HexTile::roundCubeCoords(1.4f, -0.2f, -1.2f);
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.z, -1);
    const auto c = HexTile::roundCubeCoords(0.6f, 0.6f, -1.2f);  // x and y off by 0.4, z by 0.2
    // Plain rounding gives 1, 1 and -1, which adds up to 1. As x and y are equally far off, either
    // may be rebuilt, so only the sum and the untouched z are checked.
    EXPECT_EQ(c.x + c.y + c.z, 0);
    EXPECT_EQ(c.z, -1);
    // One step of four along the way from 0 to 8 is 0 + 8 * 1 / 4 = 2.
    EXPECT_FLOAT_EQ(HexTile::interpolateDistance(1, 4, 0.0f, 8.0f), 2.0f);
}

TEST(HexTile, DirectionVectorsFollowTheGravity) {
    HexBoard top(9, 9, HexTile::Gravity::Top);
    HexBoard bottom(9, 9, HexTile::Gravity::Bottom);
    const Vector2 up = top.GetTile(4, 4)->GetDirectionVector(D::Top);
    // Vectors have y pointing up while rows count downwards under gravity Top, so a step to a
    // smaller row has a positive y.
    EXPECT_EQ(up, Vector2(0.0f, 1.0f));
    EXPECT_EQ(bottom.GetTile(4, 4)->GetDirectionVector(D::Top), Vector2(0.0f, -1.0f));
    // A unit vector 30 degrees below the horizontal: the cosine is 0.8660254 and the sine is 0.5.
    EXPECT_EQ(top.GetTile(4, 4)->GetDirectionVector(D::BotRight), Vector2(0.8660254f, -0.5f));
    for (const HexBoard* b : {&top, &bottom}) {
        // Left and Right stay level under both gravities, although the single steps of the walk
        // zig-zag. The tolerance leaves room for float rounding.
        const Vector2 r = b->GetTile(4, 4)->GetVirtualDirectionVector(V::Right);
        const Vector2 l = b->GetTile(4, 4)->GetVirtualDirectionVector(V::Left);
        EXPECT_NEAR(r.x, 1.0f, 1e-6f);
        EXPECT_NEAR(r.y, 0.0f, 1e-6f);
        EXPECT_NEAR(l.x, -1.0f, 1e-6f);
    }
    // A value that is neither Left nor Right yields the zero vector, so it has no length to divide
    // by.
    EXPECT_EQ(top.GetTile(4, 4)->GetVirtualDirectionVector(static_cast<V>(7)), Vector2(0.0f));
}

}  // namespace
}  // namespace mz
