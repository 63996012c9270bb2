#pragma once
// The game's clock: the time left of the round, its total (for the HUD's bar) and the
// hint timer. The board advances it in the frames in which the clock runs (play, the
// refill, and the animations that do not stop it) while it is active; a stopped clock
// (the tutorials' SetTimeActive(false)) stands still with everything paced by it.

namespace mz {

class GameClock {
public:
    // A new round of `seconds`: the total and the time left.
    void Start(float seconds) { totalTime_ = timeLeft_ = seconds; }
    // The time left only (extra time after the time-out; the total stays).
    void SetTimeLeft(float seconds) { timeLeft_ = seconds; }
    // Seconds more (the hourglass).
    void Add(float seconds) { timeLeft_ += seconds; }
    void SetActive(bool active) { active_ = active; }

    bool Active() const { return active_; }
    float TimeLeft() const { return timeLeft_; }
    float TotalTime() const { return totalTime_; }
    bool IsOver() const { return timeLeft_ <= 0; }

    // One frame of a running clock (seconds).
    void Run(float dt) {
        timeLeft_ -= dt;
        hintTime_ += dt;
    }
    // The clock never reads below zero once it ran out.
    void StopAtZero() { timeLeft_ = 0; }

    // Seconds of running clock since the player last did something (or a hint showed).
    float SinceHint() const { return hintTime_; }
    void ResetHint() { hintTime_ = 0; }

private:
    bool active_ = true;
    float timeLeft_ = 60;   // seconds
    float totalTime_ = 60;  // seconds
    float hintTime_ = 0;    // seconds
};

}  // namespace mz
