/*
 * Remembers paid grants in one list shared by the whole program, dropping entries whose statistics
 * object has expired on each claim that carries one.
 */
#include "windows/ResultLedger.h"

#include <algorithm>

namespace mz {

std::vector<ResultLedger::Entry>& ResultLedger::entries() {
    static std::vector<Entry> list;
    return list;
}

bool ResultLedger::Claim(const GameBoard::GameResult& result, std::string_view kind) {
    if (!result.stats) return true;
    std::vector<Entry>& list = entries();
    // Results whose games are gone cannot come back: forget them.
    std::erase_if(list, [](const Entry& e) { return e.stats.expired(); });
    const std::shared_ptr<const GameBoard::GameStats> stats = result.stats;
    // Comparing locked pointers, not raw addresses, keeps a new game at a reused address from
    // matching an old entry.
    for (const Entry& e : list)
        if (e.kind == kind && e.stats.lock() == stats) return false;
    list.push_back({stats, kind});
    return true;
}

void ResultLedger::ResetForTesting() {
    entries().clear();
}

}  // namespace mz
