/*
 * Checks that a Job runs its function once, hands the result or the exception to whoever calls
 * get(), and that inBands visits each index exactly once.
 */
#include "platform/loop/workers.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tessavo {
namespace {

TEST(Workers, AJobIsDoneOnceAndItsCopiesShareTheResult) {
    std::atomic<int> calls = 0;
    // A second run would return 20, so reading 10 from both threads shows that the copies share
    // one run.
    const Job<int> job([&] { return ++calls * 10; });
    const Job<int> copy = job;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested.
    std::thread other([&] { EXPECT_EQ(copy.get(), 10); });
    EXPECT_EQ(job.get(), 10);
    other.join();
    EXPECT_TRUE(job.isReady());
    EXPECT_EQ(calls, 1);
}

TEST(Workers, AJobLeftForWhoeverNeedsItIsDoneByTheCaller) {
    const Job<std::thread::id> job([] { return std::this_thread::get_id(); }, Queue::None);
    EXPECT_FALSE(job.isReady());
    EXPECT_EQ(job.get(), std::this_thread::get_id());
}

TEST(Workers, AFailureReachesWhoeverWaits) {
    const Job<int> job([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_THROW(job.get(), std::runtime_error);
    // The exception is kept with the job, so a later get() throws it again.
    EXPECT_THROW(job.get(), std::runtime_error);
}

TEST(Workers, BandsCoverEveryPlaceOnce) {
    struct Case {
        int count;
        double cost;
    };
    for (const Case& split : {Case{0, 1e9}, Case{1, 1e9}, Case{7, 1}, Case{7, 1e9}, Case{1000, 5e5}, Case{999, 1e9}}) {
        SCOPED_TRACE(split.count);
        // The counters are atomic because bands may run on several threads; they are read right
        // after inBands returns, so all bands must be finished by then.
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(split.count));
        inBands(split.count, split.cost, 1e5, [&](int first, int end) {
            for (int i = first; i < end; ++i) ++visits[static_cast<std::size_t>(i)];
        });
        for (const auto& visit : visits) EXPECT_EQ(visit, 1);
    }
}

}  // namespace
}  // namespace tessavo
