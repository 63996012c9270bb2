#pragma once
// The game's score with its series and the frenzy. Each removal counts one match of the
// series; a series of SERIES_MAX matches, each within SERIES_CHARGING_FAIL_TIME of the
// last, starts the frenzy, which lasts SERIES_MAX_TIME seconds of running clock while no
// pause between matches exceeds SERIES_MAX_DELAY. A wrong tap resets a charging series
// and costs a frenzy SERIES_FAIL_REMOVE_TIME seconds.
//
// This object keeps the numbers; the board plays the sounds, the glitter and the
// outline's tint for what its operations report.

#include "board/BoardTuning.h"

namespace mz {

class GameScore {
public:
    // What a match did to the series.
    enum class Match { NoSeries, Charging, FrenzyStarted, InFrenzy };

    // The points of a removal of `count` pieces (the table; 550 a piece above 25).
    static int getScoreFromTile(int count);

    int Points() const { return points_; }
    void Add(int points) { points_ += points; }

    bool SeriesEnabled() const { return enabled_; }
    bool FrenzyActive() const { return active_; }
    int Series() const { return current_; }                 // 0 .. SERIES_MAX
    float TimeTillSeriesFail() const { return tillFail_; }  // seconds
    float FrenzyTimeLeft() const { return frenzyLeft_; }    // seconds
    // The outline's tint: 0 at no series, 1 at the full series.
    float SeriesShare() const;

    // A game without the frenzy: matches count nothing.
    void DisableSeries() { enabled_ = false; }
    void SetSeriesFromMax(int amount) { current_ = kBoardTuning.SERIES_MAX - amount; }

    Match CountMatch();
    // A wrong tap; true when it reset the series (a frenzy only loses time).
    bool WrongTap();
    // The frenzy forced on, with the given pause and length (seconds).
    void ForceFrenzy(float pause, float length);
    // The frenzy or the charging series is over: back to no series.
    void EndSeries();
    void ResetSeries() { current_ = 0; }

    // Frame time: the pause since the last match runs in play; the frenzy's own time
    // runs with the clock.
    void RunPause(float dt) { tillFail_ -= dt; }
    void RunFrenzy(float dt) { frenzyLeft_ -= dt; }

private:
    int points_ = 0;
    bool enabled_ = true;
    bool active_ = false;  // the frenzy is on
    int current_ = 0;
    float tillFail_ = 0;    // seconds
    float frenzyLeft_ = 0;  // seconds
};

}  // namespace mz
