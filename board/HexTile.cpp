/*
 * Walks a hex grid stored in offset columns: neighbours, rings, straight lines, zig-zag rows,
 * distances and first steps. Directions are relative to the board's gravity, and the walks go
 * through GetNeighbor, which reads that gravity at each call and gets null from HexBoard::GetTile
 * at the edge. Distances use cube coordinates instead, which getCubeCoords derives from column and
 * row and getOffsetCoords turns back into a cell.
 */
#include "board/HexTile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/HexBoard.h"

namespace mz {

namespace {

using D = HexTile::Direction;

constexpr int Index(D d) {
    return static_cast<int>(d);
}

}  // namespace

// clang-format off
const std::array<std::array<HexTile::Offset, 6>, 2> HexTile::neighborhoodByGravityEven = {{
    // Top      TopLeft    TopRight   Bot       BotLeft   BotRight
    {{{0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 0}, {1, 0}}},   // gravity Top
    {{{0, 1},  {-1, 0},  {1, 0},  {0, -1}, {-1, -1}, {1, -1}}},  // gravity Bottom
}};
// An odd column lies half a cell further towards larger y than its even neighbours, so its
// diagonals need other offsets. The two tables must stay matched: with gravity Top the BotLeft of
// (1, 0) is (0, 1), whose TopRight leads back to (1, 0).
const std::array<std::array<HexTile::Offset, 6>, 2> HexTile::neighborhoodByGravityOdd = {{
    {{{0, -1}, {-1, 0},  {1, 0},  {0, 1}, {-1, 1}, {1, 1}}},
    {{{0, 1},  {-1, 1},  {1, 1},  {0, -1}, {-1, 0}, {1, 0}}},
}};
// clang-format on
const std::array<std::array<int, 6>, 2> HexTile::directionsByGravity = {{{0, 1, 2, 3, 4, 5}, {3, 4, 5, 0, 1, 2}}};
const std::array<Vector2, 6> HexTile::directionVectors = {
    Vector2{0.0f, 1.0f},  Vector2{-0.8660254f, 0.5f},  Vector2{0.8660254f, 0.5f},
    Vector2{0.0f, -1.0f}, Vector2{-0.8660254f, -0.5f}, Vector2{0.8660254f, -0.5f},
};
// The lower diagonal comes first in both pairs; GetTilesInVirtualDirection relies on that order.
const std::array<std::array<HexTile::Direction, 2>, 2> HexTile::virtualDirectionArrays = {
    {{D::BotLeft, D::TopLeft}, {D::BotRight, D::TopRight}}};
// Reversal swaps left and right as well: TopLeft (1) maps to BotRight (5).
const std::array<int, 6> HexTile::oppositeDirections = {3, 5, 4, 0, 2, 1};

HexTile* HexTile::GetNeighbor(Direction direction) const {
    const int g = static_cast<int>(board->Gravity());
    const auto& table = (x & 1) == 0 ? neighborhoodByGravityEven : neighborhoodByGravityOdd;
    const Offset o = table[static_cast<size_t>(g)][static_cast<size_t>(Index(direction))];
    return board->GetTile(x + o.dx, y + o.dy);
}

HexTile* HexTile::GetNeighborGravityTop(Direction direction) const {
    const Offset o =
        (x & 1) == 0
            ? neighborhoodByGravityEven[0][static_cast<size_t>(Index(direction))]
            : neighborhoodByGravityOdd[static_cast<size_t>(board->Gravity())][static_cast<size_t>(Index(direction))];
    return board->GetTile(x + o.dx, y + o.dy);
}

std::vector<HexTile*> HexTile::GetNeighbors(std::span<const Direction> dirs) const {
    std::vector<HexTile*> out;
    out.reserve(dirs.size());
    for (Direction d : dirs)
        if (HexTile* n = GetNeighbor(d)) out.push_back(n);
    return out;
}

// A breadth-first search that returns the last ring alone: the cells first reached after exactly
// `distance` steps in the given directions. Visited cells are not taken twice, so a step back
// towards the start adds nothing. Zero or less gives the cell itself, a distance beyond the board
// an empty list.
std::vector<HexTile*> HexTile::GetNeighbors(int distance, std::span<const Direction> dirs) const {
    std::vector<HexTile*> frontier{Self()};
    if (distance <= 0) return frontier;
    std::vector<const HexTile*> visited{this};
    for (int step = 0; step < distance; ++step) {
        std::vector<HexTile*> next;
        for (HexTile* cell : frontier) {
            for (Direction d : dirs) {
                HexTile* n = cell->GetNeighbor(d);
                if (!n || std::find(visited.begin(), visited.end(), n) != visited.end()) continue;
                visited.push_back(n);
                next.push_back(n);
            }
        }
        frontier = std::move(next);
    }
    return frontier;
}

std::vector<HexTile*> HexTile::GetNeighborsUpToDistance(int distance, std::span<const Direction> dirs) const {
    std::vector<HexTile*> out;
    // Starts at 1 because distance 0 would add the cell itself; the rings come out nearest first.
    for (int d = 1; d <= distance; ++d) {
        std::vector<HexTile*> ring = GetNeighbors(d, dirs);
        out.insert(out.end(), ring.begin(), ring.end());
    }
    return out;
}

bool HexTile::IsNeighbor(const HexTile* tile) const {
    const std::vector<HexTile*> all = GetNeighbors();
    return std::find(all.begin(), all.end(), tile) != all.end();
}

int HexTile::GetDistance(const HexTile* tile) const {
    return getDistanceTiles(this, tile);
}

HexTile::Direction HexTile::GetDirectionTowards(const HexTile* tile) const {
    return getDirectionTowards(this, tile);
}

HexTile* HexTile::GetTileInDirection(Direction direction, int distance) const {
    HexTile* cell = Self();
    for (int i = 0; i < distance && cell; ++i) cell = cell->GetNeighbor(direction);
    return cell;
}

HexTile* HexTile::GetTileInDirections(std::span<const Direction> directions) const {
    HexTile* cell = Self();
    for (Direction d : directions) {
        cell = cell->GetNeighbor(d);
        if (!cell) return nullptr;
    }
    return cell;
}

std::vector<HexTile*> HexTile::GetTilesInDirection(Direction direction, int count) const {
    std::vector<HexTile*> out;
    for (HexTile* cell = GetNeighbor(direction); cell && static_cast<int>(out.size()) < count;
         cell = cell->GetNeighbor(direction))
        out.push_back(cell);
    return out;
}

std::vector<HexTile*> HexTile::GetTilesInDirectionInclThis(Direction direction, int count) const {
    std::vector<HexTile*> out{Self()};
    std::vector<HexTile*> rest = GetTilesInDirection(direction, count);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::vector<HexTile*> HexTile::GetLineTiles(Direction direction) const {
    // Going back to the edge first makes the list the same for each cell of the line, ordered
    // along `direction`.
    const Direction back = GetOppositeDirection(direction);
    HexTile* end = Self();
    while (HexTile* n = end->GetNeighbor(back)) end = n;
    return end->GetTilesInDirectionInclThis(direction, kToEdge);
}

// The grid has no sideways neighbours, so a row is walked by alternating the two diagonals. With
// gravity Top, Right from (1, 0) goes to (2, 1) and (3, 0); on a board of one row the lower
// neighbour is missing, so it starts with TopRight and goes to (2, 0) and (3, 0).
std::vector<HexTile*> HexTile::GetTilesInVirtualDirection(VirtualDirection direction, int count) const {
    const auto& diagonals = virtualDirectionArrays[static_cast<size_t>(direction)];
    // Start low when there is a lower neighbour, then alternate whatever follows.
    size_t which = GetNeighbor(diagonals[0]) ? 0 : 1;
    std::vector<HexTile*> out;
    const HexTile* cell = this;
    while (static_cast<int>(out.size()) < count) {
        HexTile* n = cell->GetNeighbor(diagonals[which]);
        if (!n) break;
        out.push_back(n);
        cell = n;
        which ^= 1u;
    }
    return out;
}

std::vector<HexTile*> HexTile::GetTilesInVirtualDirectionInclThis(VirtualDirection direction, int count) const {
    std::vector<HexTile*> out{Self()};
    std::vector<HexTile*> rest = GetTilesInVirtualDirection(direction, count);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

HexTile* HexTile::GetTileInVirtualDirection(VirtualDirection direction, int distance) const {
    if (distance <= 0) return Self();
    std::vector<HexTile*> walk = GetTilesInVirtualDirection(direction, distance);
    // A walk cut short by the edge means there is no cell at that distance.
    return static_cast<int>(walk.size()) == distance ? walk.back() : nullptr;
}

HexTile::Direction HexTile::GetOppositeDirection(Direction direction) {
    return static_cast<Direction>(oppositeDirections[static_cast<size_t>(Index(direction))]);
}

Vector2 HexTile::GetDirectionVector(Direction direction) const {
    const int g = static_cast<int>(board->Gravity());
    return directionVectors[static_cast<size_t>(
        directionsByGravity[static_cast<size_t>(g)][static_cast<size_t>(Index(direction))])];
}

// The vertical parts cancel, leaving a horizontal unit vector under either gravity: (-1, 0) for
// Left. Other values return early, since a zero vector cannot be normalized.
Vector2 HexTile::GetVirtualDirectionVector(VirtualDirection direction) const {
    Vector2 sum;
    if (direction == VirtualDirection::Right)
        sum = GetDirectionVector(Direction::TopRight) + GetDirectionVector(Direction::BotRight);
    else if (direction == VirtualDirection::Left)
        sum = GetDirectionVector(Direction::TopLeft) + GetDirectionVector(Direction::BotLeft);
    else
        return Vector2{0.0f};
    return glm::normalize(sum);
}

int HexTile::getDistanceTiles(const HexTile* left, const HexTile* right) {
    const CubeCoords a = left->getCubeCoords(), b = right->getCubeCoords();
    // Each step changes two of the three coordinates by 1, hence the half. From (0, 0) to (2, 1)
    // the cubes are (0, 0, 0) and (2, -2, 0), so 4 / 2 = 2 steps.
    return (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z)) / 2;
}

HexTile::Direction HexTile::getDirectionTowards(const HexTile* from, const HexTile* to) {
    const float n = static_cast<float>(getDistanceTiles(from, to));
    // A cell towards itself has no first step; no neighbour can match, so Bot.
    if (n <= 0.0f) return Direction::Bot;
    // Takes the point 1/n of the way along the line and rounds it to a cell. From (0, 0) to (2, 1)
    // n is 2 and the point (1, -1, 0), which is cell (1, 0): BotRight with gravity Top. A point
    // that rounds to a cell off the board gives Bot.
    const float a = 1.0f - 1.0f / n;
    const CubeCoords f = from->getCubeCoords(), t = to->getCubeCoords();
    const CubeCoords r = roundCubeCoords(static_cast<float>(t.x) / n + static_cast<float>(f.x) * a,
                                         static_cast<float>(t.y) / n + static_cast<float>(f.y) * a,
                                         static_cast<float>(t.z) / n + static_cast<float>(f.z) * a);
    const HexTile* step = from->getOffsetCoords(r);
    for (Direction d : DIRECTIONS)
        if (step && from->GetNeighbor(d) == step) return d;
    return Direction::Bot;
}

HexTile::CubeCoords HexTile::roundCubeCoords(float x, float y, float z) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    float rx = std::nearbyint(x), ry = std::nearbyint(y), rz = std::nearbyint(z);
    const float ex = std::fabs(rx - x), ey = std::fabs(ry - y), ez = std::fabs(rz - z);
    // Rounding each part alone can break x + y + z = 0, so the part with the largest error is
    // rebuilt from the other two. (0.5, -1, 0.5) rounds to (0, -1, 0); x and z tie, z is rebuilt
    // and becomes 1.
    if (ex > ey && ex > ez)
        rx = -ry - rz;
    else if (ey > ez)
        ry = -rx - rz;
    else
        rz = -rx - ry;
    return {static_cast<int>(rx), static_cast<int>(ry), static_cast<int>(rz)};
}

float HexTile::interpolateDistance(int i, int N, float from, float to) {
    const float t = static_cast<float>(i) / static_cast<float>(N);
    return to * t + from * (1.0f - t);
}

HexTile::CubeCoords HexTile::getCubeCoords() const {
    CubeCoords c;
    c.x = x;
    c.z = y - (x >> 1);  // floor(column / 2), also for negative columns
    c.y = -c.x - c.z;
    return c;
}

// Inverse of getCubeCoords: cell (3, 2) has z = 2 - 1 = 1, and 1 + 1 gives row 2 again. Null when
// the cell is off the board.
HexTile* HexTile::getOffsetCoords(const CubeCoords& cube) const {
    return board->GetTile(cube.x, cube.z + (cube.x >> 1));
}

}  // namespace mz
