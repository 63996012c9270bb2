#pragma once
// The common base of the board engines; it holds nothing.

namespace mz {

class GameBoardBase {
public:
    virtual ~GameBoardBase() = default;
};

}  // namespace mz
