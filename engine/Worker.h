#pragma once
// Work on a thread of its own, its result given back through a future.

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace mz {

namespace detail {
// Starts `body` on a new detached thread; false when no thread could be started.
bool StartDetachedThread(std::function<void()> body);
}  // namespace detail

// Starts `work` on a new thread and gives the future of its result (or of what it
// threw). Where no thread can be started the work is done here and now. On Linux the
// thread starts on another processor than the caller's, then may run on any the caller
// may: left to itself, the system often queued a new thread behind its busy creator for a
// millisecond or more, which is most of what a start-up's worker has to do.
template <class Work>
auto StartWorker(Work work) -> std::future<std::invoke_result_t<Work&>> {
    using Result = std::invoke_result_t<Work&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    if (!detail::StartDetachedThread([task] { (*task)(); })) (*task)();
    return result;
}

// What `result` gives (as its get()), watched for up to `watch` before sleeping on it:
// a thread asleep on a worker's result often took a few tenths of a millisecond to be
// woken once it was ready, a good part of the wait it was for.
template <class T>
T AwaitWorker(std::future<T>& result, std::chrono::milliseconds watch = std::chrono::milliseconds(20)) {
    const auto until = std::chrono::steady_clock::now() + watch;
    while (result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    return result.get();
}

}  // namespace mz
