#pragma once
// The special pieces of one game and what brings them: the booster bar with the kinds
// it may drop and the next kind, the queue of power-up appearances, and the potion
// that waits for the end of a refill to recolour its area. The board runs the rules
// (what fills the bar, where a booster lands, what a power-up does); this object keeps
// their state.

#include <algorithm>
#include <optional>
#include <vector>

#include "board/BoardTuning.h"
#include "board/HexTile.h"
#include "board/Point.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace mz {

class BoardSpecials {
public:
    struct PowerupsQueueEntry {
        int powerupId = 0;
        float timeLeft = 0;  // seconds until due
        PowerupsQueueEntry(int powerupId, float timeLeft) : powerupId(powerupId), timeLeft(timeLeft) {}
    };

    // The potion fired last, waiting for the refill to end.
    struct WaitingPotion {
        HexTile* cell = nullptr;  // the area's centre; null: none waiting
        Ref<GameObject> effect;   // its swirl on the board
        int colour = 0;           // the colour its area takes
    };

    // --- the booster bar (0 .. POWERUP_BAR_MAX) ---
    bool BoostersEnabled() const { return boostersEnabled_; }
    void SetBoostersEnabled(bool enabled) { boostersEnabled_ = enabled; }
    float Bar() const { return bar_; }
    float BarShare() const { return bar_ / kBoardTuning.POWERUP_BAR_MAX; }
    void SetBarFromMax(int amount) { bar_ = kBoardTuning.POWERUP_BAR_MAX - static_cast<float>(amount); }
    // Less, never below 0.
    void DrainBar(float amount) { bar_ = std::max(bar_ - amount, 0.0f); }
    // More; true when that filled the bar, which then starts again from 0.
    bool FillBar(float amount) {
        bar_ += amount;
        if (bar_ < kBoardTuning.POWERUP_BAR_MAX) return false;
        bar_ = 0;
        return true;
    }
    void EmptyBar() { bar_ = 0; }

    // --- the boosters the bar drops ---
    int CurrentBooster() const { return currentBooster_; }  // -1 before the game's set-up
    void SetCurrentBooster(int boosterId) { currentBooster_ = boosterId; }
    const std::vector<int>& AvailableBoosters() const { return availableBoosters_; }
    void SetAvailableBoosters(std::vector<int> boosters) { availableBoosters_ = std::move(boosters); }
    // The next kind: never `lastBooster` again while another kind is available.
    int getRandomBoosterExcluding(int lastBooster) const;
    void SetBoosterTarget(Point cell) { boosterTarget_ = cell; }
    const std::optional<Point>& NextBoosterTarget() const { return boosterTarget_; }
    // The cell the next booster lands on, once; none: a random piece.
    std::optional<Point> TakeBoosterTarget() {
        std::optional<Point> cell = boosterTarget_;
        boosterTarget_.reset();
        return cell;
    }

    // --- power-ups ---
    // Appearances counting down, and power-ups whose group broke up, waiting for another.
    std::vector<PowerupsQueueEntry>& Queue() { return queue_; }
    const std::vector<PowerupsQueueEntry>& Queue() const { return queue_; }
    std::vector<int>& Waiting() { return waiting_; }
    const std::vector<int>& Waiting() const { return waiting_; }
    WaitingPotion& Potion() { return potion_; }
    const WaitingPotion& Potion() const { return potion_; }

private:
    bool boostersEnabled_ = true;
    float bar_ = 0;
    int currentBooster_ = -1;
    std::vector<int> availableBoosters_;
    std::optional<Point> boosterTarget_;
    std::vector<PowerupsQueueEntry> queue_;
    std::vector<int> waiting_;
    WaitingPotion potion_;
};

}  // namespace mz
