/*
 * Runs a function on a detached thread and returns whether one could be started. On Linux the
 * thread is created with an affinity that leaves out the caller's processor, and Run restores the
 * full set before calling the body.
 */
#include "engine/Worker.h"

#include <system_error>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#define MZ_PLACED_THREADS 1
#endif

namespace mz::detail {

#ifdef MZ_PLACED_THREADS
namespace {

struct Start {
    std::function<void()> body;
    cpu_set_t allowed;  // the creator's processors, given back to the thread once it runs
    bool placed = false;
};

void* Run(void* argument) {
    const std::unique_ptr<Start> start(static_cast<Start*>(argument));
    if (start->placed) pthread_setaffinity_np(pthread_self(), sizeof start->allowed, &start->allowed);
    start->body();
    return nullptr;
}

}  // namespace

bool StartDetachedThread(std::function<void()> body) {
    auto start = std::make_unique<Start>();
    start->body = std::move(body);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0) {
        cpu_set_t elsewhere = start->allowed;
        if (const int here = sched_getcpu(); here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &elsewhere);
        // With only processor 2 allowed and the caller on it, the set becomes empty, so the thread
        // starts without placement.
        start->placed =
            CPU_COUNT(&elsewhere) > 0 && pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
    }
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, Run, start.get());
    pthread_attr_destroy(&attributes);
    // Start is still owned here and is freed with its body; StartWorker then runs the task through
    // its own pointer.
    if (failed != 0) return false;
    (void)start.release();  // the thread's now
    return true;
}
#else
bool StartDetachedThread(std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
#endif

}  // namespace mz::detail
