#pragma once
// The grid of one game and its cell records: the cells (a HexBoard with its scan
// orders) and, for each cell, the record of what it holds (null: no record, a hole
// being refilled). Also the geometry of board units: where a cell's centre lies and
// which cell a point falls in.
//
// Units: board units, the local space of the piece layer: x right, y up, origin at the
// board's top-left; even columns sit half a row higher than odd ones.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/HexBoard.h"
#include "board/MainTile.h"
#include "board/Point.h"
#include "engine/Math.h"

namespace mz {

class BoardGrid {
public:
    static constexpr int HEX_X_OFFSET = 91;  // x of column 0's centre; the tap radius
    static constexpr int HEX_X_DIFF = 137;   // column spacing
    static constexpr int HEX_Y_DIFF = 158;   // row spacing

    static Vector2 GetCenterPositionFromCoordinates(int x, int y);
    // The same for fractional cells (a point between cells).
    static Vector2 GetCenterPositionFromCoordinatesFraction(float x, float y);

    // A new grid of width x height cells with no records (gravity Top).
    void Build(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The cells; only after Build.
    const HexBoard& Cells() const { return *cells_; }
    HexBoard& Cells() { return *cells_; }

    // Null outside the grid or where the cell holds no record.
    std::shared_ptr<MainTile> Get(int x, int y) const;
    // Nothing outside the grid.
    void Set(int x, int y, std::shared_ptr<MainTile> record);
    // Every cell's record, cell (x, y) at x + y * Width().
    const std::vector<std::shared_ptr<MainTile>>& Records() const { return records_; }

    // The cell under a point in board units, or none. A point inside a cell's hexagon
    // gives that cell; elsewhere the first candidate within the tap radius decides
    // (an off-board one gives none).
    std::optional<Point> CellAt(float px, float py) const;

    // --- questions of the rules about the cells ---
    using TileList = std::vector<std::shared_ptr<MainTile>>;
    // A stable coloured piece (a booster: a stable booster).
    static bool canTileBeMatched(const MainTile* tile);
    static bool canBoosterBeMatched(const MainTile* tile);
    static bool canTileOrBoosterBeMatched(const MainTile* tile);
    static bool doMatchTilesMatch(const MainTile* lastTile, const MainTile* thisTile);
    // The same-colour group around `origin`, origin first (alone when it cannot match).
    TileList getMatchedGroup(const std::shared_ptr<MainTile>& origin) const;
    // Whether some group of at least MIN_MATCH_TILES is on the board.
    bool canBoardBeMatched() const;
    // The move guarantee: recolours two to five coloured neighbours of a random coloured
    // piece in the three lowest half-rows (else of the lowest one with two such
    // neighbours, all of them) to its colour, records and views; false when no piece
    // has two.
    bool addMatchableGroupBottom();
    // `tiles` and every piece or booster beside them.
    TileList extendBombTiles(const TileList& tiles) const;
    TileList getBoosters() const;
    TileList getMatchableNeighbors(const MainTile& origin) const;
    // The stable coloured pieces by colour, in the order the colours are first met from the bottom.
    std::vector<std::pair<int, TileList>> getBoardMatchablesByParam() const;
    // The outline cells the puzzle's seeds start on.
    std::vector<HexTile*> getEdgeTiles() const;
    // The cells a booster of piece object id `objectId` on `cell` blasts, in area order;
    // never a cell off the board and never `cell` itself.
    static std::vector<HexTile*> getBoosterArea(const HexTile* cell, int objectId);
    // The cells a potion on `cell` recolours: the cell and rings 1 to 3, at most 20.
    static std::vector<HexTile*> getPotionArea(const HexTile* cell);

private:
    int width_ = 0, height_ = 0;  // cells
    std::unique_ptr<HexBoard> cells_;
    std::vector<std::shared_ptr<MainTile>> records_;
};

}  // namespace mz
