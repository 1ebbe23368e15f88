#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// For the platform's own sources: work beside the app's thread.
namespace tessavo {

// Where a job waits for a thread of the app's own: nowhere, as it is done only when it is needed; behind the others;
// or before them, as a part of the frame that is being painted is.
enum class Queue { None, Last, First };

namespace detail {

void queue(std::function<void()> run, Queue where);

}  // namespace detail

// Work that threads of the app's own take on as they get to it, unless somebody needs its result first: then that
// caller does it itself. Starting a thread can take milliseconds, so the threads are made once and kept, and a frame
// that needs a result never waits for a thread to start. Copies share the work, which is done once.
template <class T>
class Job {
public:
    // Done by the first that needs it: the caller of `get`, or a thread of the app's own that takes it from the queue.
    explicit Job(std::function<T()> work, Queue where = Queue::Last) : state_(std::make_shared<State>()) {
        state_->work = std::move(work);
        if (where != Queue::None)
            detail::queue(
                [state = std::weak_ptr(state_)] {
                    if (const auto alive = state.lock()) run(*alive);
                },
                where);
    }

    // Waits while another thread does it.
    const T& get() const {
        run(*state_);
        std::unique_lock lock(state_->mutex);
        state_->done.wait(lock, [&] { return state_->result || state_->failure; });
        if (state_->failure) std::rethrow_exception(state_->failure);
        return *state_->result;
    }

    [[nodiscard]] bool isReady() const {
        const std::scoped_lock lock(state_->mutex);
        return state_->result || state_->failure;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::function<T()> work;  // Empty once taken.
        std::optional<T> result;
        std::exception_ptr failure;
    };

    static void run(State& state) {
        std::function<T()> work;
        {
            const std::scoped_lock lock(state.mutex);
            work = std::exchange(state.work, {});
        }
        if (!work) return;
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result = work();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::scoped_lock lock(state.mutex);
            state.result = std::move(result);
            state.failure = failure;
        }
        state.done.notify_all();
    }

    std::shared_ptr<State> state_;
};

// Lets the threads of the app's own forget the jobs that they have not started, waits for those that they have, and
// ends the threads: what is still needed is done by whoever needs it. For the end of what the jobs belong to.
void dropQueuedJobs();

// Has the threads of the app's own started beside the caller, unless they are running: for the beginning of what will
// give them jobs, so that they are there by its first frame.
void startThreads();

// Calls `work(first, end)` for bands of [0, count) that together cover it, on as many threads as `cost` (in units of
// `costPerThread`) is worth, and returns when all are done.
void inBands(int count, double cost, double costPerThread, const std::function<void(int, int)>& work);

}  // namespace tessavo
