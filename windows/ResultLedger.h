#pragma once
// What a finished game has already paid out: a result window that is shown again with
// the same result (a second "Show", or the level-up window handing it on) must not
// credit it twice. A result is known by the board's statistics object it carries, which
// every copy of the result shares; a result without one cannot be told from another and
// always counts as new. Each kind of grant ("level", "coins") is spent separately, and
// marked spent before it pays. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "board/GameBoard.h"

namespace mz {

class ResultLedger {
public:
    ResultLedger() = delete;

    // True the first time for this result and kind, and marks it spent; false after.
    static bool Claim(const GameBoard::GameResult& result, std::string_view kind);
    static void ResetForTesting();

private:
    struct Entry {
        std::weak_ptr<const GameBoard::GameStats> stats;
        std::string_view kind;  // a literal of the callers
    };
    static std::vector<Entry>& entries();
};

}  // namespace mz
