#pragma once
// The board's record of one cell: what the cell is (a void cell, a coloured piece or a
// booster), its colour and the piece standing on it. The board's cell array owns the
// records through shared handles: a record may leave the array (a removal, a move)
// while a list of this frame, or a tutorial's list of cells, still holds it.

#include <memory>

#include "board/MainObject.h"

namespace mz {

class HexBoard;
class HexTile;

class MainTile {
public:
    enum class TileType { Empty = 0, Matchable = 1, Booster = 2 };

    MainTile(HexBoard* board, int x, int y) : x(x), y(y), board(board) {}

    TileType Type() const { return type; }
    void SetType(TileType value) { type = value; }
    // The colour (matchable id 1 .. MAX_MATCHABLES_COUNT) of the piece.
    int Param() const { return param; }
    void SetParam(int value) { param = value; }
    int Param2() const { return param2; }
    void SetParam2(int value) { param2 = value; }
    // The piece, or null while the cell waits for a refill.
    const std::shared_ptr<MainObject>& Object() const { return obj; }
    void SetObject(std::shared_ptr<MainObject> value) { obj = std::move(value); }
    int X() const { return x; }
    int Y() const { return y; }
    void SetPosition(int newX, int newY) {
        x = newX;
        y = newY;
    }
    HexTile* Hex() const;

    // TILE_TYPE_EMPTY 0, TILE_TYPE_MATCHABLE 1, TILE_TYPE_BOOSTER 2, by identity.
    static TileType GetTileTypeFromTileTypeId(int id) { return static_cast<TileType>(id); }

private:
    TileType type = TileType::Matchable;
    int param = 0;
    int param2 = 0;
    std::shared_ptr<MainObject> obj;
    int x, y;
    HexBoard* board;
};

}  // namespace mz
