#include "platform/loop/workers.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

namespace tessavo {
namespace {

constexpr unsigned kMostThreads = 8;

// Asking the system costs a read of a file.
unsigned threadCount() {
    static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads);
    return count;
}

// Qt scales and converts large pictures on its own pool of threads, which it makes as it needs them and lets go after
// half a minute of rest: they are made beforehand and kept for an hour, so that no frame waits for one to start.
void startQtThreads() {
    constexpr int kHour = 3'600'000;
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(kHour);
    for (int i = 0; i < pool.maxThreadCount(); ++i) pool.start([] {});
}

class Threads;
Threads& threads();

// The threads are Qt's, so that what Qt keeps for each thread, such as the fonts that were used there, goes when they
// end: when the stage that their jobs are for ends, and they are made again for the next one.
class Threads {
public:
    // Without an application object, Qt's pool goes with the program: it is made first, so that it is still there
    // when these end, as the first of them may still be starting its threads.
    Threads() { QThreadPool::globalInstance(); }
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() { end(); }

    // Waking a thread takes the system tens of microseconds, and a page that is being built queues a job for each of
    // its pictures. So the caller wakes one sleeping thread at a time, and the thread that takes a job wakes the next
    // while more are waiting. A part of the frame, which the caller waits for, wakes one at once.
    void startOnce() {
        const std::scoped_lock lock(mutex_);
        if (!first_) start();
    }

    void queue(std::function<void()> run, Queue where) {
        bool wakes = false;
        {
            const std::scoped_lock lock(mutex_);
            if (!first_) start();
            where == Queue::First ? jobs_.push_front(std::move(run)) : jobs_.push_back(std::move(run));
            wakes = sleeping_ > 0 && (where == Queue::First || !isWaking_);
            isWaking_ = isWaking_ || wakes;
        }
        if (wakes) waiting_.notify_one();
    }

    // Forgets the jobs that no thread has started, and waits for the others.
    void end() {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.clear();
            isEnding_ = true;
        }
        waiting_.notify_all();
        // The first thread starts the others, and only then looks for jobs.
        if (first_) first_->wait();
        for (const auto& thread : threads_) thread->wait();
        const std::scoped_lock lock(mutex_);
        first_.reset();
        threads_.clear();
        isEnding_ = false;
        isEndedWithQt_ = false;
    }

private:
    // Starting a thread takes the system a tenth of a millisecond, which the app's thread would pay for each of them
    // while it builds the first scene. So it starts one, and that one the others.
    void start() {
        // The application object takes Qt's pool with it, so these end first.
        if (QCoreApplication::instance() && !isEndedWithQt_) {
            isEndedWithQt_ = true;
            qAddPostRoutine([] { threads().end(); });
        }
        first_.reset(QThread::create([this] {
            startQtThreads();
            for (unsigned i = 1; i < threadCount(); ++i) {
                std::unique_ptr<QThread> thread(QThread::create([this] { serve(); }));
                QThread& started = *thread;
                {
                    const std::scoped_lock lock(mutex_);
                    if (isEnding_) break;
                    threads_.push_back(std::move(thread));
                }
                started.start();
            }
            serve();
        }));
        first_->start();
    }

    void serve() {
        while (true) {
            std::function<void()> run;
            bool wakesNext = false;
            {
                std::unique_lock lock(mutex_);
                ++sleeping_;
                waiting_.wait(lock, [&] { return isEnding_ || !jobs_.empty(); });
                --sleeping_;
                isWaking_ = false;
                if (isEnding_) return;
                run = std::move(jobs_.front());
                jobs_.pop_front();
                wakesNext = !jobs_.empty() && sleeping_ > 0;
                isWaking_ = wakesNext;
            }
            if (wakesNext) waiting_.notify_one();
            run();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> jobs_;
    bool isEnding_ = false;
    int sleeping_ = 0;            // Threads that wait for a job.
    bool isWaking_ = false;       // One of them has been woken and has not yet taken a job.
    bool isEndedWithQt_ = false;  // Once the application object ends.
    std::unique_ptr<QThread> first_;
    std::vector<std::unique_ptr<QThread>> threads_;  // The others.
};

Threads& threads() {
    static Threads threads;
    return threads;
}

}  // namespace

void detail::queue(std::function<void()> run, Queue where) {
    threads().queue(std::move(run), where);
}

void dropQueuedJobs() {
    threads().end();
}

void startThreads() {
    threads().startOnce();
}

void inBands(int count, double cost, double costPerThread, const std::function<void(int, int)>& work) {
    const int bands = std::clamp(static_cast<int>(cost / costPerThread), 1, static_cast<int>(threadCount()) + 1);
    const int band = (count + bands - 1) / std::max(bands, 1);
    if (bands == 1 || band <= 0) return work(0, count);
    std::vector<Job<bool>> helped;
    for (int first = band; first < count; first += band) {
        // Before the pictures that are being read ahead, which would otherwise leave the bands to the app's thread.
        helped.emplace_back(
            [&work, first, end = std::min(count, first + band)] {
                work(first, end);
                return true;
            },
            Queue::First);
    }
    work(0, std::min(count, band));
    for (const auto& job : helped) job.get();
}

}  // namespace tessavo
