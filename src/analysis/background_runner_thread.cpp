/*
 * Callers put a job into a one-place slot and wake the worker, which moves it out and runs it. The
 * mutex guards the slot and the stop flag. Destruction sets the flag, wakes the worker and joins
 * it.
 */
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "analysis/background_runner.h"

namespace analysis {

namespace {

// One worker thread and one waiting job.
class ThreadRunner : public BackgroundRunner {
  public:
    ThreadRunner() : worker_([this] { work(); }) {}

    ~ThreadRunner() override {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            waiting_.reset();
        }
        wake_.notify_all();
        worker_.join();
    }

    void run(std::function<void()> job) override {
        {
            const std::lock_guard lock(mutex_);
            waiting_ = std::move(job);
        }
        wake_.notify_all();
    }

  private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // The predicate also catches a job or a stop set before this wait began, whose
            // notification nobody heard.
            wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
            if (stopping_) {
                return;
            }
            std::function<void()> job = std::move(*waiting_);
            waiting_.reset();
            // Unlocked while the job runs, so that run() can fill the slot meanwhile without
            // blocking its caller.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::function<void()>> waiting_;
    bool stopping_ = false;
    // Last: it starts once everything it reads is built.
    std::thread worker_;
};

}  // namespace

std::unique_ptr<BackgroundRunner> makeBackgroundRunner() {
    return std::make_unique<ThreadRunner>();
}

bool backgroundRunnerHasThread() {
    return true;
}

}  // namespace analysis
