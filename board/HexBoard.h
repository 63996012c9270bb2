#pragma once
// The grid of one game: width x height cells (cell (x, y) at index x + y * width) and
// the bottom-up scan orders that every board pass walks, computed once for both
// gravities in the constructor and after a scroll change. Accessors return the stored
// lists themselves; callers only read them.
//
// With gravity Top the half-rows from the bottom are: the odd columns of the last row,
// its even columns, the odd columns of the row above, ... , the even columns of row 0
// (each by ascending column). Gravity Bottom mirrors this.

#include <memory>
#include <vector>

#include "board/HexTile.h"

namespace mz {

class HexBoard {
public:
    using TileList = std::vector<HexTile*>;

    struct GravityComputedInfo {
        std::vector<TileList> rowsFromBottom;
        std::vector<TileList> allRowsFromBottom;
        TileList tilesFromBottom;  // the bottom-up zig-zag scan order
        TileList tilesFromBottomToTop;
        TileList allTilesFromBottom;
        // Full rows from the second-lowest upwards (the lowest full row is not part of it).
        TileList tilesFromBottomSorted;
        TileList allTilesFromBottomSorted;
        TileList botRowFull, botRowAllFull;
        TileList topRowFull, topRowAllFull;
    };

    HexBoard(int width, int height, HexTile::Gravity gravity);
    HexBoard(const HexBoard&) = delete;
    HexBoard& operator=(const HexBoard&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    HexTile::Gravity Gravity() const { return gravity; }
    // Only stores the value: the gravity-dependent walks follow it at once.
    void SetGravity(HexTile::Gravity value) { gravity = value; }
    int ScrollPosition() const { return scrollPosition; }
    // Stores the value and recomputes both gravity records.
    void SetScrollPosition(int value);

    // Null outside the board.
    HexTile* GetTile(int x, int y) const;
    int getIndex(int x, int y) const { return x + y * width; }
    HexTile* GetCenterTile() const;

    const TileList& GetTilesFromBottom() const { return Info(gravity).tilesFromBottom; }
    const TileList& GetTilesFromBottom(HexTile::Gravity g) const { return Info(g).tilesFromBottom; }
    const TileList& GetTilesFromBottomSorted() const { return Info(gravity).tilesFromBottomSorted; }
    const TileList& GetTilesFromBottomSorted(HexTile::Gravity g) const { return Info(g).tilesFromBottomSorted; }
    const TileList& GetTilesFromBottomToTop() const { return Info(gravity).tilesFromBottomToTop; }
    const TileList& GetTilesFromBottomToTop(HexTile::Gravity g) const { return Info(g).tilesFromBottomToTop; }
    const TileList& GetAllTilesFromBottom() const { return Info(gravity).allTilesFromBottom; }
    const TileList& GetAllTilesFromBottom(HexTile::Gravity g) const { return Info(g).allTilesFromBottom; }
    const TileList& GetAllTilesFromBottomSorted() const { return Info(gravity).allTilesFromBottomSorted; }
    const TileList& GetAllTilesFromBottomSorted(HexTile::Gravity g) const { return Info(g).allTilesFromBottomSorted; }
    const TileList& GetFullBottomRow() const { return Info(gravity).botRowFull; }
    const TileList& GetFullBottomRow(HexTile::Gravity g) const { return Info(g).botRowFull; }
    const TileList& GetFullTopRow() const { return Info(gravity).topRowFull; }
    const TileList& GetFullTopRow(HexTile::Gravity g) const { return Info(g).topRowFull; }
    const TileList& GetAllFullBottomRow() const { return Info(gravity).botRowAllFull; }
    const TileList& GetAllFullBottomRow(HexTile::Gravity g) const { return Info(g).botRowAllFull; }
    const TileList& GetAllFullTopRow() const { return Info(gravity).topRowAllFull; }
    const TileList& GetAllFullTopRow(HexTile::Gravity g) const { return Info(g).topRowAllFull; }
    const std::vector<TileList>& GetRowsFromBottom() const { return Info(gravity).rowsFromBottom; }
    const std::vector<TileList>& GetRowsFromBottom(HexTile::Gravity g) const { return Info(g).rowsFromBottom; }
    const std::vector<TileList>& GetAllRowsFromBottom() const { return Info(gravity).allRowsFromBottom; }
    const std::vector<TileList>& GetAllRowsFromBottom(HexTile::Gravity g) const { return Info(g).allRowsFromBottom; }

private:
    const GravityComputedInfo& Info(HexTile::Gravity g) const { return gravityComputedInfo[static_cast<size_t>(g)]; }
    void computeGravity();
    GravityComputedInfo recomputeGravityInfo() const;
    TileList getBottomRow() const;
    TileList getNextRowTop(const TileList& row) const;
    TileList getBottomRowFull() const;
    TileList getNextRowTopFull(const TileList& row) const;
    static void sortRowTiles(TileList& row);
    std::vector<TileList> RowsFromBottom() const;

    int scrollPosition = 0;
    int width;
    int height;
    std::vector<std::unique_ptr<HexTile>> board;
    HexTile::Gravity gravity;
    std::vector<GravityComputedInfo> gravityComputedInfo;
};

}  // namespace mz
