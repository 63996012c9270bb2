#pragma once
// A frame pacer on a clock of the test's own: sleeping moves the clock to the wake-up
// time at once, and each wake-up is recorded. Work() advances the clock by a frame's
// own work.

#include <functional>
#include <vector>

#include "engine/FramePacer.h"

namespace mz::test {

class FakeFramePacer : public FramePacer {
public:
    using FramePacer::FramePacer;

    double now = 0;                 // s
    std::vector<double> wakeUps;    // s, one per sleep
    std::function<void()> onSleep;  // runs at the start of each sleep (a signal arriving, say)

    void Work(double seconds) { now += seconds; }

protected:
    double Now() override { return now; }
    void SleepUntil(double seconds) override {
        if (onSleep) onSleep();
        wakeUps.push_back(seconds);
        now = seconds;
    }
};

}  // namespace mz::test
