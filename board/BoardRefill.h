#pragma once
// The refill's own state: whether the next refill frame starts a new refill (collapse
// and new pieces) or moves the falling ones on, what runs when it settles (the final
// splash's next step instead of the usual end-of-refill steps, a puzzle regroup after
// them), and the pacing of the falling sound.
//
// The falling sound is paced by real time; its draws come from a generator of its own
// so that they never shift the colours the game deals (a seeded game stays the same in
// the window too).

#include <functional>
#include <random>

namespace mz {

class BoardRefill {
public:
    // True in the first refill frame: the collapse and the new pieces are due.
    bool Starting() const { return starting_; }
    void SetStarting(bool starting) { starting_ = starting; }

    // Runs instead of the end-of-refill steps when the refill settles, once.
    void SetOnSettled(std::function<void()> f) { onSettled_ = std::move(f); }
    bool HasOnSettled() const { return static_cast<bool>(onSettled_); }
    const std::function<void()>& OnSettled() const { return onSettled_; }
    std::function<void()> TakeOnSettled() {
        std::function<void()> f = std::move(onSettled_);
        onSettled_ = nullptr;
        return f;
    }

    // A puzzle regroup after the end-of-refill steps.
    bool PuzzlePending() const { return puzzlePending_; }
    void SetPuzzlePending(bool pending) { puzzlePending_ = pending; }

    // Where on an outline of `edgeCount` cells a puzzle seed starts whose larger colours
    // hold `before` of the `sum` pieces that grow from seeds (nearest, halves to even).
    static int puzzleSeedPosition(int edgeCount, int before, int sum);

    // The falling sound's clip (1 .. 3) to play now, or 0 while the last one is too
    // recent; `now` in real seconds.
    int NextFallingSound(float now);

private:
    bool starting_ = true;
    bool puzzlePending_ = false;
    std::function<void()> onSettled_;
    int lastFallingSoundIndex_ = -1;
    float lastFallingSound_ = 0;          // real seconds
    float nextFallingSoundDelay_ = 0.1f;  // real seconds
    std::minstd_rand fallingSoundRandom_{1};
};

}  // namespace mz
