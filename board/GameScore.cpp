/*
 * Counts matches towards a frenzy and reports each outcome; tillFail_ and frenzyLeft_ may run
 * below zero without any effect here, so the caller has to watch them and call EndSeries.
 */
#include "board/GameScore.h"

#include <algorithm>

namespace mz {

float GameScore::SeriesShare() const {
    // The clamp matters because SetSeriesFromMax stores any value: an amount above SERIES_MAX
    // makes current_ negative.
    return std::clamp(static_cast<float>(current_) / static_cast<float>(kBoardTuning.SERIES_MAX), 0.0f, 1.0f);
}

GameScore::Match GameScore::CountMatch() {
    if (!enabled_) return Match::NoSeries;
    // A running frenzy leaves current_ alone; a match only renews the allowed pause.
    if (active_) {
        tillFail_ = kBoardTuning.SERIES_MAX_DELAY;
        return Match::InFrenzy;
    }
    current_ = std::min(current_ + 1, kBoardTuning.SERIES_MAX);
    tillFail_ = kBoardTuning.SERIES_CHARGING_FAIL_TIME;
    if (current_ < kBoardTuning.SERIES_MAX) return Match::Charging;
    active_ = true;
    tillFail_ = kBoardTuning.SERIES_MAX_DELAY;
    frenzyLeft_ = kBoardTuning.SERIES_MAX_TIME;
    return Match::FrenzyStarted;
}

bool GameScore::WrongTap() {
    if (active_) {
        frenzyLeft_ -= kBoardTuning.SERIES_FAIL_REMOVE_TIME;
        return false;
    }
    current_ = 0;
    return true;
}

void GameScore::ForceFrenzy(float pause, float length) {
    current_ = kBoardTuning.SERIES_MAX;
    active_ = true;
    tillFail_ = pause;
    frenzyLeft_ = length;
}

void GameScore::EndSeries() {
    current_ = 0;
    active_ = false;
}

}  // namespace mz
