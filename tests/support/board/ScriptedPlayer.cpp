/*
 * Plays the board through the world's input, one call per frame: a call either releases the last
 * press or, once the pause has run out, queues a new one and draws the next pause. The press goes
 * to the tutorial's Continue button when that is followed and showing, otherwise to a cell
 * ChooseTap picks from the board's records. Choices and pauses share one generator, so adding,
 * dropping or reordering a draw changes the rest of a seeded game.
 */
#include "tests/support/board/ScriptedPlayer.h"

#include <vector>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/UIBinding.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz::test {

ScriptedPlayer::ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed) : ScriptedPlayer(sandbox, seed, Options{}) {}

ScriptedPlayer::ScriptedPlayer(BoardSandbox& sandbox, std::uint32_t seed, Options options)
    : sandbox_(sandbox), random_(seed), options_(options) {}

void ScriptedPlayer::BeforeFrame() {
    // The release comes before the state check, so a press is lifted even if it took the board out
    // of the states below.
    if (lift_) {
        sandbox_.world().input().QueuePointerUp(0, down_);
        lift_ = false;
        return;
    }
    const GameBoard& board = sandbox_.board();
    const GameBoard::GameState s = board.CurrentState();
    if (s != GameBoard::GameState::Play && s != GameBoard::GameState::Animate && s != GameBoard::GameState::Shuffle)
        return;
    // The pause runs only in frames that get this far: 0.5 s takes 32 of them at 1/64 s, and the
    // press falls in the 32nd.
    wait_ -= BoardSandbox::kFrame;
    if (wait_ > 0) return;
    Vector2 screen;
    if (GameObject* button = options_.followHighlights ? ContinueButton() : nullptr) {
        // The bubble's button, clicked where the player sees it.
        const Vector3 at = sandbox_.camera()->WorldToScreenPoint(button->transform().position());
        screen = Vector2(at.x, at.y);
        ++continuePresses_;
    } else if (!ChooseTap(screen)) {
        // The pause stays used up, so the next frame that gets here looks again.
        return;
    }
    sandbox_.world().input().QueuePointerDown(0, screen);
    down_ = screen;
    lift_ = true;
    wait_ = std::uniform_real_distribution<float>(options_.minPause, options_.maxPause)(random_);
}

GameObject* ScriptedPlayer::ContinueButton() const {
    // The overlay's character lives in the menu scene's tutorial layer.
    GameObject* layer = sandbox_.world().Find("GUITutorialCont/WindowCont");
    if (!layer) return nullptr;
    for (const auto& creature : layer->children()) {
        if (creature->name() != "TutorialCreature") continue;
        GameObject* button = UIBinding::ResolvePath(*creature, "Bubble/Button/Continue");
        if (button && button->activeInHierarchy()) return button;
    }
    return nullptr;
}

// Writes the screen position and counts the tap only when it returns true.
bool ScriptedPlayer::ChooseTap(Vector2& screen) {
    const GameBoard& board = sandbox_.board();
    std::vector<std::shared_ptr<MainTile>> groupCells, wrongCells, specialCells;
    const bool restricted = options_.followHighlights && board.HighlightedTiles().has_value();
    auto highlighted = [&](const std::shared_ptr<MainTile>& record) {
        for (const auto& h : *board.HighlightedTiles())
            if (h == record) return true;
        return false;
    };
    for (const auto& record : board.Grid().Records()) {
        if (restricted && !highlighted(record)) continue;
        // Under a restriction the first highlighted booster in record order is taken at once,
        // without a random draw.
        if (restricted && record && record->Type() == MainTile::TileType::Booster) {
            screen = sandbox_.CellOnScreen(static_cast<float>(record->X()), static_cast<float>(record->Y()));
            ++specialTaps_;
            return true;
        }
        if (record && record->Type() == MainTile::TileType::Booster &&
            board.CurrentState() == GameBoard::GameState::Play)
            specialCells.push_back(record);
        if (!BoardGrid::canTileBeMatched(record.get())) continue;
        if (static_cast<int>(board.Grid().getMatchedGroup(record).size()) >= kBoardTuning.MIN_MATCH_TILES) {
            // Each cell of a group is entered, so a group of six is picked twice as often as one
            // of three.
            groupCells.push_back(record);
            if (record->Object()->PowerupId() != Constants::POWERUP_NONE) specialCells.push_back(record);
        } else {
            wrongCells.push_back(record);
        }
    }
    // The chance is tested before the draw, so at 0 no random number is used up.
    if (options_.specialTapChance > 0 && !specialCells.empty() &&
        std::uniform_real_distribution<float>(0, 1)(random_) < options_.specialTapChance) {
        const auto& pick = specialCells[std::uniform_int_distribution<size_t>(0, specialCells.size() - 1)(random_)];
        screen = sandbox_.CellOnScreen(static_cast<float>(pick->X()), static_cast<float>(pick->Y()));
        ++specialTaps_;
        return true;
    }
    // With no group on offer a wrong tap is certain and nothing is drawn for it; with both lists
    // empty the pool is too, and no tap is made.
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
