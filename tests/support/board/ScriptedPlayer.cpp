#include "tests/support/board/ScriptedPlayer.h"

#include <vector>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz::test {

ScriptedPlayer::ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed) : ScriptedPlayer(sandbox, seed, Options{}) {}

ScriptedPlayer::ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed, Options options)
    : sandbox_(sandbox), random_(seed), options_(options) {}

void ScriptedPlayer::BeforeFrame() {
    if (lift_) {
        sandbox_.world().input().QueuePointerUp(0, down_);
        lift_ = false;
        return;
    }
    const GameBoard& board = sandbox_.board();
    const GameBoard::GameState s = board.currentState;
    if (s != GameBoard::GameState::Play && s != GameBoard::GameState::Animate && s != GameBoard::GameState::Shuffle)
        return;
    wait_ -= BoardSandbox::kFrame;
    if (wait_ > 0) return;
    Vector2 screen;
    if (!ChooseTap(screen)) return;
    sandbox_.world().input().QueuePointerDown(0, screen);
    down_ = screen;
    lift_ = true;
    wait_ = std::uniform_real_distribution<float>(options_.minPause, options_.maxPause)(random_);
}

bool ScriptedPlayer::ChooseTap(Vector2& screen) {
    const GameBoard& board = sandbox_.board();
    std::vector<std::shared_ptr<MainTile>> groupCells, wrongCells, specialCells;
    for (const auto& record : board.Grid().Records()) {
        if (record && record->Type() == MainTile::TileType::Booster && board.currentState == GameBoard::GameState::Play)
            specialCells.push_back(record);
        if (!GameBoard::canTileBeMatched(record.get())) continue;
        if (static_cast<int>(board.getMatchedGroup(record).size()) >= kBoardTuning.MIN_MATCH_TILES) {
            groupCells.push_back(record);
            if (record->Object()->PowerupId() != Constants::POWERUP_NONE) specialCells.push_back(record);
        } else {
            wrongCells.push_back(record);
        }
    }
    if (options_.specialTapChance > 0 && !specialCells.empty() &&
        std::uniform_real_distribution<float>(0, 1)(random_) < options_.specialTapChance) {
        const auto& pick = specialCells[std::uniform_int_distribution<size_t>(0, specialCells.size() - 1)(random_)];
        screen = sandbox_.CellOnScreen(static_cast<float>(pick->X()), static_cast<float>(pick->Y()));
        ++specialTaps_;
        return true;
    }
    const bool wrong = !wrongCells.empty() && (groupCells.empty() || std::uniform_real_distribution<float>(
                                                                         0, 1)(random_) < options_.wrongTapChance);
    const auto& pool = wrong ? wrongCells : groupCells;
    if (pool.empty()) return false;
    const auto& pick = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random_)];
    screen = sandbox_.CellOnScreen(static_cast<float>(pick->X()), static_cast<float>(pick->Y()));
    if (wrong)
        ++wrongTaps_;
    else
        ++groupTaps_;
    return true;
}

}  // namespace mz::test
