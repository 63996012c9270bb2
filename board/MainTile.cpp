/*
 * Finds the board's hex at the record's current coordinates; null without a board.
 */
#include "board/MainTile.h"

#include "board/HexBoard.h"

namespace mz {

HexTile* MainTile::Hex() const {
    return board ? board->GetTile(x, y) : nullptr;
}

}  // namespace mz
