// Work started on a thread of its own gives back its result, or what it threw, and may
// run on every processor its creator may.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Worker.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace mz {
namespace {

TEST(Worker, GivesItsResultFromAnotherThread) {
    const std::thread::id caller = std::this_thread::get_id();
    auto future =
        StartWorker([caller] { return std::this_thread::get_id() != caller ? std::string("apart") : "here"; });
    EXPECT_EQ(future.get(), "apart");
    auto nothing = StartWorker([] {});
    nothing.get();
}

TEST(Worker, GivesWhatItThrew) {
    auto future = StartWorker([]() -> int { throw std::runtime_error("the table is short"); });
    try {
        (void)future.get();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the table is short");
    }
}

#ifdef __linux__
TEST(Worker, MayRunOnEveryProcessorItsCreatorMay) {
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    // Started away from the creator's processor, it is given the creator's set back.
    auto theirs = StartWorker([] {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        return set;
    });
    cpu_set_t set = theirs.get();
    EXPECT_TRUE(CPU_EQUAL(&set, &mine)) << CPU_COUNT(&set) << " processors of " << CPU_COUNT(&mine);
}
#endif

}  // namespace
}  // namespace mz
