#include "engine/FramePacer.h"

#include <time.h>

#include <cmath>

#include "engine/StopRequest.h"

namespace mz {

void FramePacer::EndFrame() {
    const double now = Now();
    if (deadline_ < 0) deadline_ = now;
    deadline_ += frameSeconds_;
    // More than a slot behind: start over from now rather than run the missed frames back
    // to back. Less: the next frames catch up within their slots.
    if (deadline_ + frameSeconds_ < now) deadline_ = now;
    while (!StopRequest::Requested() && Now() < deadline_) SleepUntil(deadline_);
}

double FramePacer::Now() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FramePacer::SleepUntil(double seconds) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(std::floor(seconds));
    until.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    if (until.tv_nsec >= 1000000000L) until.tv_nsec = 999999999L;
    // EINTR (a signal) returns at once; the caller looks at the stop request again.
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

}  // namespace mz
