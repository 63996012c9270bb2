#pragma once
// One cell of the hexagonal grid, owned by its HexBoard for the board's whole life
// (two cells are the same cell only when they are the same object). Cells are
// flat-topped hexagons in vertical columns; odd columns hang half a cell lower.
//
// Walks return the cells they reach in order and stop at the board's edge; a missing
// cell is null and never an error. Directions are as seen on screen under gravity Top;
// under gravity Bottom every direction is mirrored vertically.

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace mz {

class HexBoard;

class HexTile {
public:
    enum class Direction : std::int32_t { Top = 0, TopLeft = 1, TopRight = 2, Bot = 3, BotLeft = 4, BotRight = 5 };
    enum class Gravity : std::int32_t { Top = 0, Bottom = 1 };
    // A horizontal walk that zig-zags between the two diagonals of one side.
    enum class VirtualDirection : std::int32_t { Left = 0, Right = 1 };

    // Cube coordinates (x + y + z = 0), for distances and straight lines only.
    struct CubeCoords {
        int x = 0, y = 0, z = 0;
    };
    struct Offset {
        int dx, dy;
    };

    static constexpr int NUM_DIRECTIONS = 6;
    // The order in which every walk over all six directions visits them.
    static constexpr std::array<Direction, 6> DIRECTIONS = {Direction::Top, Direction::TopLeft, Direction::TopRight,
                                                            Direction::Bot, Direction::BotLeft, Direction::BotRight};
    static constexpr std::array<Gravity, 2> GRAVITIES = {Gravity::Top, Gravity::Bottom};
    // [gravity][direction] -> offset to the neighbour, for even and for odd columns.
    static const std::array<std::array<Offset, 6>, 2> neighborhoodByGravityEven;
    static const std::array<std::array<Offset, 6>, 2> neighborhoodByGravityOdd;
    // [gravity][direction] -> the screen direction it means.
    static const std::array<std::array<int, 6>, 2> directionsByGravity;
    // Unit vector of each screen direction, y up.
    static const std::array<Vector2, 6> directionVectors;
    // [virtual direction] -> its lower and upper diagonal.
    static const std::array<std::array<Direction, 2>, 2> virtualDirectionArrays;
    static const std::array<int, 6> oppositeDirections;

    // The largest count: walk to the edge.
    static constexpr int kToEdge = std::numeric_limits<int>::max();

    HexTile(int x, int y, HexBoard* board) : x(x), y(y), board(board) {}
    HexTile(const HexTile&) = delete;
    HexTile& operator=(const HexTile&) = delete;

    int X() const { return x; }
    int Y() const { return y; }
    HexBoard* Board() const { return board; }

    HexTile* Top() const { return GetNeighbor(Direction::Top); }
    HexTile* TopLeft() const { return GetNeighbor(Direction::TopLeft); }
    HexTile* TopRight() const { return GetNeighbor(Direction::TopRight); }
    HexTile* Bot() const { return GetNeighbor(Direction::Bot); }
    HexTile* BotLeft() const { return GetNeighbor(Direction::BotLeft); }
    HexTile* BotRight() const { return GetNeighbor(Direction::BotRight); }

    HexTile* GetNeighbor(Direction direction) const;
    // Even columns use the Top offsets, odd ones the board's gravity.
    HexTile* GetNeighborGravityTop(Direction direction) const;
    // The existing neighbours in the order of `dirs`.
    std::vector<HexTile*> GetNeighbors(std::span<const Direction> dirs = DIRECTIONS) const;
    // The ring of cells exactly `distance` steps away (breadth first over `dirs`, in
    // discovery order); this cell alone for a distance <= 0.
    std::vector<HexTile*> GetNeighbors(int distance, std::span<const Direction> dirs = DIRECTIONS) const;
    // Rings 1 .. distance concatenated, each computed on its own.
    std::vector<HexTile*> GetNeighborsUpToDistance(int distance, std::span<const Direction> dirs = DIRECTIONS) const;
    bool IsNeighbor(const HexTile* tile) const;
    int GetDistance(const HexTile* tile) const;
    Direction GetDirectionTowards(const HexTile* tile) const;

    HexTile* GetTileInDirection(Direction direction, int distance) const;
    HexTile* GetTileInDirections(std::span<const Direction> directions) const;
    // Up to `count` cells stepping from this one (excluded), stopping at the edge.
    std::vector<HexTile*> GetTilesInDirection(Direction direction, int count) const;
    std::vector<HexTile*> GetTilesInDirectionInclThis(Direction direction, int count) const;
    // The whole line through this cell along the axis of `direction`, from the far end
    // in the opposite direction to the far end in `direction`.
    std::vector<HexTile*> GetLineTiles(Direction direction) const;

    std::vector<HexTile*> GetTilesInVirtualDirection(VirtualDirection direction, int count) const;
    std::vector<HexTile*> GetTilesInVirtualDirectionInclThis(VirtualDirection direction, int count) const;
    HexTile* GetTileInVirtualDirection(VirtualDirection direction, int distance) const;

    static Direction GetOppositeDirection(Direction direction);
    Vector2 GetDirectionVector(Direction direction) const;
    Vector2 GetVirtualDirectionVector(VirtualDirection direction) const;

    static int getDistanceTiles(const HexTile* left, const HexTile* right);
    static Direction getDirectionTowards(const HexTile* from, const HexTile* to);
    // Nearest integers (ties to even), then the component with the largest rounding
    // error is rebuilt from the other two.
    static CubeCoords roundCubeCoords(float x, float y, float z);
    static float interpolateDistance(int i, int N, float from, float to);

private:
    CubeCoords getCubeCoords() const;
    HexTile* getOffsetCoords(const CubeCoords& cube) const;
    // Cells are handed out as the board's own (mutable) objects.
    HexTile* Self() const { return const_cast<HexTile*>(this); }

    int x;  // column
    int y;  // row
    HexBoard* board;
};

}  // namespace mz
