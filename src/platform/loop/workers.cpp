#include "platform/loop/workers.h"

#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace tessavo {
namespace {

constexpr unsigned kMostThreads = 8;

unsigned threadCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads);
}

// Qt scales and converts large pictures on its own pool of threads, which it makes as it needs them and lets go after
// half a minute of rest: they are made beforehand and kept for an hour, so that no frame waits for one to start.
void startQtThreads() {
    constexpr int kHour = 3'600'000;
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(kHour);
    for (int i = 0; i < pool.maxThreadCount(); ++i) pool.start([] {});
}

class Threads {
public:
    Threads() {
        startQtThreads();
        for (unsigned i = 0; i < threadCount(); ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() {
        for (auto& thread : threads_) thread.request_stop();
        waiting_.notify_all();
    }

    void queue(std::function<void()> run) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(run));
        }
        waiting_.notify_one();
    }

    void drop() {
        std::unique_lock lock(mutex_);
        jobs_.clear();
        idle_.wait(lock, [&] { return busy_ == 0; });
    }

private:
    void serve(const std::stop_token& stop) {
        while (true) {
            std::function<void()> run;
            {
                std::unique_lock lock(mutex_);
                waiting_.wait(lock, stop, [&] { return !jobs_.empty(); });
                if (stop.stop_requested()) return;
                run = std::move(jobs_.front());
                jobs_.pop_front();
                ++busy_;
            }
            run();
            {
                const std::scoped_lock lock(mutex_);
                run = {};
                --busy_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any waiting_;
    std::condition_variable idle_;
    int busy_ = 0;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;  // Last, so that they end before what they use.
};

Threads& threads() {
    static Threads threads;
    return threads;
}

}  // namespace

void detail::queue(std::function<void()> run) {
    threads().queue(std::move(run));
}

void dropQueuedJobs() {
    threads().drop();
}

void inBands(int count, double cost, double costPerThread, const std::function<void(int, int)>& work) {
    const int bands = std::clamp(static_cast<int>(cost / costPerThread), 1, static_cast<int>(threadCount()) + 1);
    const int band = (count + bands - 1) / std::max(bands, 1);
    if (bands == 1 || band <= 0) return work(0, count);
    std::vector<Job<bool>> helped;
    for (int first = band; first < count; first += band) {
        helped.emplace_back([&work, first, end = std::min(count, first + band)] {
            work(first, end);
            return true;
        });
    }
    work(0, std::min(count, band));
    for (const auto& job : helped) job.get();
}

}  // namespace tessavo
