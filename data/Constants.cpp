/*
 * Builds two fixed id lists on first use and returns references to them.
 */
#include "data/Constants.h"

namespace mz {
namespace {

std::vector<int> Consecutive(int first, int last) {
    std::vector<int> ids;
    // Both ends count: 20001 to 20021 gives 21 ids. A last below first - 1 would wrap to a huge
    // size.
    ids.reserve(static_cast<std::size_t>(last - first + 1));
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

const std::vector<int>& Constants::getDAILY_TOURNAMENT_LEVELS() {
    static const std::vector<int> levels = Consecutive(20001, 20021);
    return levels;
}

const std::vector<int>& Constants::getDEFAULT_GAME_MATCHABLES() {
    static const std::vector<int> colours = Consecutive(1, MAX_MATCHABLES_COUNT);
    return colours;
}

}  // namespace mz
