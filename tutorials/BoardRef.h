#pragma once
// A board kept by a script for its later callbacks and timers: it reads null once the
// game scene is gone (the pause window's Quit destroys it), so a late callback does
// nothing rather than reach a destroyed board.

#include <memory>

#include "board/GameBoard.h"

namespace mz {

class BoardRef {
public:
    BoardRef() = default;
    explicit BoardRef(GameBoard& board) : board_(&board), alive_(board.Lifetime()) {}

    GameBoard* Get() const { return alive_.expired() ? nullptr : board_; }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const GameBoard& board) const { return Get() == &board; }

private:
    GameBoard* board_ = nullptr;
    std::weak_ptr<const int> alive_;
};

}  // namespace mz
