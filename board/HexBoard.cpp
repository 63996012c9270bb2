/*
 * Builds the grid of cells and, for each gravity, the lists that scan it from the bottom up. The
 * constructor creates the cells and then calls computeGravity, which sets each gravity in turn and
 * has recomputeGravityInfo climb the board through HexTile::GetNeighbor. The accessors pick a
 * finished record by gravity, so SetGravity needs no new computation.
 */
#include "board/HexBoard.h"

#include <algorithm>

#include "data/Constants.h"

namespace mz {

namespace {

using D = HexTile::Direction;

// Two cells of a row can share the cell above and between them, so a climb may meet it twice; null
// is a neighbour off the board.
void AppendUnique(HexBoard::TileList& list, HexTile* cell) {
    if (cell && std::find(list.begin(), list.end(), cell) == list.end()) list.push_back(cell);
}

}  // namespace

HexBoard::HexBoard(int width, int height, HexTile::Gravity gravity) : width(width), height(height), gravity(gravity) {
    // A negative size counts as zero; cast to size_t as it is, it would ask reserve for a huge
    // amount. The cells are filled row by row because getIndex expects (x, y) at x + y * width.
    const int w = std::max(width, 0), h = std::max(height, 0);
    board.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) board.push_back(std::make_unique<HexTile>(x, y, this));
    computeGravity();
}

// The records are replaced, so a list reference taken from an accessor before this call must not
// be used after it.
void HexBoard::SetScrollPosition(int value) {
    scrollPosition = value;
    computeGravity();
}

HexTile* HexBoard::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return board[static_cast<size_t>(getIndex(x, y))].get();
}

HexTile* HexBoard::GetCenterTile() const {
    // A board taller than MAX_BOARD_HEIGHT is centred on a window of that many rows starting at
    // scrollPosition.
    const int h = height > Constants::MAX_BOARD_HEIGHT ? scrollPosition + Constants::MAX_BOARD_HEIGHT / 2 : height / 2;
    return GetTile(width / 2, h);
}

void HexBoard::computeGravity() {
    // Each record is built with the board's gravity set to it, so every step below
    // (all through GetNeighbor) follows the gravity being computed.
    const HexTile::Gravity saved = gravity;
    std::vector<GravityComputedInfo> records;
    // Info indexes the records by the gravity's enum value, so GRAVITIES has to list the values in
    // enum order from 0.
    for (HexTile::Gravity g : HexTile::GRAVITIES) {
        gravity = g;
        records.push_back(recomputeGravityInfo());
    }
    gravity = saved;
    gravityComputedInfo = std::move(records);
}

// On a 3 x 2 board with gravity Top this gives (1, 1), then (0, 1) and (2, 1), then (1, 0), then
// (0, 0) and (2, 0); the climb ends when no cell has an upper diagonal neighbour.
std::vector<HexBoard::TileList> HexBoard::RowsFromBottom() const {
    std::vector<TileList> rows;
    for (TileList row = getBottomRow(); !row.empty(); row = getNextRowTop(row)) rows.push_back(row);
    return rows;
}

HexBoard::GravityComputedInfo HexBoard::recomputeGravityInfo() const {
    GravityComputedInfo info;
    info.rowsFromBottom = RowsFromBottom();
    for (const TileList& row : info.rowsFromBottom)
        info.tilesFromBottom.insert(info.tilesFromBottom.end(), row.begin(), row.end());
    info.tilesFromBottomToTop = info.tilesFromBottom;
    info.allRowsFromBottom = RowsFromBottom();
    info.allTilesFromBottom = info.tilesFromBottom;

    for (TileList row = getNextRowTopFull(getBottomRowFull()); !row.empty(); row = getNextRowTopFull(row))
        info.tilesFromBottomSorted.insert(info.tilesFromBottomSorted.end(), row.begin(), row.end());
    info.allTilesFromBottomSorted = info.tilesFromBottomSorted;

    auto fullRowThrough = [](HexTile* start) {
        TileList row;
        if (!start) return row;
        // The walk to the left lists its cells nearest first, so the joined row needs sorting by
        // column.
        row = start->GetTilesInVirtualDirectionInclThis(HexTile::VirtualDirection::Left, HexTile::kToEdge);
        TileList right = start->GetTilesInVirtualDirection(HexTile::VirtualDirection::Right, HexTile::kToEdge);
        row.insert(row.end(), right.begin(), right.end());
        sortRowTiles(row);
        return row;
    };
    if (!info.tilesFromBottom.empty()) {
        info.botRowFull = fullRowThrough(info.tilesFromBottom.front());
        info.topRowFull = fullRowThrough(info.tilesFromBottom.back());
    }
    info.botRowAllFull = info.botRowFull;
    info.topRowAllFull = info.topRowFull;
    return info;
}

HexBoard::TileList HexBoard::getBottomRow() const {
    TileList row;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            HexTile* cell = GetTile(x, y);
            if (!cell->GetNeighbor(D::Bot) && !cell->GetNeighbor(D::BotLeft) && !cell->GetNeighbor(D::BotRight))
                row.push_back(cell);
        }
    }
    sortRowTiles(row);
    return row;
}

HexBoard::TileList HexBoard::getNextRowTop(const TileList& row) const {
    TileList next;
    for (HexTile* cell : row) {
        AppendUnique(next, cell->GetNeighbor(D::TopLeft));
        AppendUnique(next, cell->GetNeighbor(D::TopRight));
    }
    sortRowTiles(next);
    return next;
}

// The lowest two half-rows together cover each column once, so getNextRowTopFull can then climb
// straight up.
HexBoard::TileList HexBoard::getBottomRowFull() const {
    TileList row = getBottomRow();
    TileList next = getNextRowTop(row);
    row.insert(row.end(), next.begin(), next.end());
    sortRowTiles(row);
    return row;
}

HexBoard::TileList HexBoard::getNextRowTopFull(const TileList& row) const {
    TileList next;
    for (HexTile* cell : row) AppendUnique(next, cell->GetNeighbor(D::Top));
    sortRowTiles(next);
    return next;
}

void HexBoard::sortRowTiles(TileList& row) {
    // The cells of one row never share a column, so the order is total.
    std::stable_sort(row.begin(), row.end(), [](const HexTile* a, const HexTile* b) { return a->X() < b->X(); });
}

}  // namespace mz
