#pragma once
// Groups a player could tap, read from the board's own state.

#include <memory>
#include <vector>

#include "board/BoardTuning.h"
#include "board/GameBoard.h"
#include "board/MainTile.h"

namespace mz::test {

// A group of three or more; empty when the board has none.
inline std::vector<std::shared_ptr<MainTile>> AGroup(GameBoard& board) {
    for (const auto& record : board.Grid().Records()) {
        if (!BoardGrid::canTileBeMatched(record.get())) continue;
        auto group = board.Grid().getMatchedGroup(record);
        if (static_cast<int>(group.size()) >= kBoardTuning.MIN_MATCH_TILES) return group;
    }
    return {};
}

// Whether none of a group's pieces is on the board any more.
inline bool Gone(const GameBoard& board, const std::vector<std::shared_ptr<MainTile>>& group) {
    for (const auto& r : group)
        if (board.GetMainTile(r->X(), r->Y()) == r) return false;
    return true;
}

}  // namespace mz::test
