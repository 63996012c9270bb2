#include "foundation/ThreadsafeTimer.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

Ref<ThreadsafeTimer> instance;

}  // namespace

ThreadsafeTimer* ThreadsafeTimer::Instance() {
    if (!instance) {
        GameObject* go = GameObject::Create("ThreadsafeTimer");
        instance = go->AddComponent<ThreadsafeTimer>();
        World::Current().DontDestroyOnLoad(go);
    }
    return instance.Get();
}

ThreadsafeTimer* ThreadsafeTimer::Add(GameObject* par) {
    assert(par && "ThreadsafeTimer::Add needs an object");
    if (auto* existing = par->GetComponent<ThreadsafeTimer>()) return existing;
    auto* timer = par->AddComponent<ThreadsafeTimer>();
    timer->destroyOnEmpty = true;
    return timer;
}

ThreadsafeTimer* ThreadsafeTimer::Receiver() {
    if (!leaving_) return this;
    // This timer goes at the end of the frame with an empty list; records that arrive
    // meanwhile must not go with it.
    if (!successor_) {
        auto* next = gameObject().AddComponent<ThreadsafeTimer>();
        next->destroyOnEmpty = destroyOnEmpty;
        successor_ = next;
    }
    return successor_->Receiver();
}

void ThreadsafeTimer::Later(float seconds, Callback callback, std::any param) {
    Append(seconds, std::move(callback), std::move(param), false);
}

void ThreadsafeTimer::Repeat(float seconds, Callback callback, std::any param) {
    Append(seconds, std::move(callback), std::move(param), true);
}

void ThreadsafeTimer::Append(float seconds, Callback callback, std::any param, bool repeat) {
    assert(callback && "timer records need a callback");
    if (seconds <= 0) {
        callback(param);
        return;
    }
    ThreadsafeTimer* target = Receiver();
    TimerStruct record;
    record.callback = std::move(callback);
    record.param = std::move(param);
    record.timeLeft = seconds;
    record.timeLength = seconds;
    record.repeat = repeat;
    target->queue.push_back(std::move(record));
}

void ThreadsafeTimer::Clear(const Callback& callback) {
    for (auto& r : queue)
        if (!r.done && r.callback == callback) r.done = true;
    SweepIfIdle();
    if (successor_) successor_->Clear(callback);
}

void ThreadsafeTimer::FireAll(const Callback& callback) {
    ++walking_;
    // By index, copying out before each call: a callback may append to the list.
    for (size_t i = 0; i < queue.size(); ++i) {
        TimerStruct& r = queue[i];
        if (r.done || !(r.callback == callback)) continue;
        r.done = true;
        const Callback cb = std::move(r.callback);
        const std::any param = std::move(r.param);
        Fire(cb, param);
    }
    --walking_;
    SweepIfIdle();
    if (successor_) successor_->FireAll(callback);
}

size_t ThreadsafeTimer::PendingCount() const {
    return static_cast<size_t>(std::count_if(queue.begin(), queue.end(), [](const TimerStruct& r) { return !r.done; }));
}

void ThreadsafeTimer::Fire(const Callback& callback, const std::any& param) {
    // A throwing callback must not stop the records behind it; it has already been
    // removed or re-armed, so it is not called again for the same firing.
    try {
        callback(param);
    } catch (const std::exception& e) {
        // A repeating timer that throws would write every time it fires: once per cause.
        const std::string cause = std::string("ThreadsafeTimer: a callback threw: ") + e.what();
        Log::WarningOnce(cause, cause);
    } catch (...) {
        Log::WarningOnce("ThreadsafeTimer: a callback threw a non-standard exception",
                         "ThreadsafeTimer: a callback threw a non-standard exception");
    }
}

void ThreadsafeTimer::SweepIfIdle() {
    if (walking_ == 0) std::erase_if(queue, [](const TimerStruct& r) { return r.done; });
}

void ThreadsafeTimer::Update() {
    const float dt = Time::deltaTime();
    // One sweep of subtraction before anything fires.
    for (auto& r : queue)
        if (!r.done) r.timeLeft -= dt;

    ++walking_;
    // By index: callbacks may append (reached, never due) and may Clear or FireAll,
    // which only mark records while the walk runs.
    for (size_t i = 0; i < queue.size(); ++i) {
        TimerStruct& r = queue[i];
        if (r.done || !(r.timeLeft < 0)) continue;
        if (!r.callback.IsAlive()) {
            r.done = true;  // its owner is gone: nothing left to call, ever
            continue;
        }
        Callback cb;
        std::any param;
        if (r.repeat) {
            r.timeLeft = r.timeLength;
            cb = r.callback;
            param = r.param;
        } else {
            r.done = true;
            cb = std::move(r.callback);
            param = std::move(r.param);
        }
        Fire(cb, param);  // `r` may dangle from here on
    }
    --walking_;
    SweepIfIdle();

    if (destroyOnEmpty && !leaving_ && walking_ == 0 && queue.empty()) {
        leaving_ = true;
        World::Current().Destroy(this);
    }
}

}  // namespace mz
