#include "platform/services/document_saving_queue.h"

#include <utility>

#include "platform/services/document_saving.h"
#include "platform/services/file_utils.h"

// The browser build has no threads: its queue writes on the main thread.
#ifdef __EMSCRIPTEN__
#include "platform/services/saving_queue_main_thread.h"
#else
#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#endif

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
using saving_main_thread::Job;
using saving_main_thread::SavingQueue;
#else
struct Job {
    std::vector<QueuedDocument> documents;
    std::function<void()> write;
};

class SavingQueue {
  public:
    static SavingQueue& instance() {
        // Never destroyed: the writer thread may still hold it while the
        // process ends; the saves queued by then are waited for at exit.
        static SavingQueue* queue = [] {
            auto* made = new SavingQueue;
            std::atexit([] { flushDocumentSaves(); });
            // A forked child has no writer thread: it starts its own for
            // what it queues (and what was queued before the fork). No write
            // is under way at the fork, so the child finds the log and the
            // files as a single thread would.
            pthread_atfork([] { instance().beforeFork(); }, [] { instance().afterForkInParent(); },
                           [] { instance().afterForkInChild(); });
            return made;
        }();
        return *queue;
    }

    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            startWriter();
            jobs_.push_back(std::move(job));
            ++queued_;
            wake_.notify_all();
        }
        tellDocumentActivity();
    }

    bool pending() {
        std::lock_guard<std::mutex> lock(mutex_);
        return written_ < queued_;
    }

    std::optional<std::string> latest(const std::string& fullPath) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto job = jobs_.rbegin(); job != jobs_.rend(); ++job) {
            for (auto doc = job->documents.rbegin(); doc != job->documents.rend(); ++doc) {
                if (doc->fullPath == fullPath) return doc->data;
            }
        }
        return std::nullopt;
    }

    void flush() {
        std::unique_lock<std::mutex> lock(mutex_);
        // A write that itself waited for the queue would wait for itself.
        if (std::this_thread::get_id() == writerId_) return;
        const std::uint64_t target = queued_;
        if (written_ < target) startWriter();
        done_.wait(lock, [&] { return written_ >= target; });
    }

  private:
    SavingQueue() = default;

    void beforeFork() {
        writing_.lock();
        mutex_.lock();
    }

    void afterForkInParent() {
        mutex_.unlock();
        writing_.unlock();
    }

    // The parent's writer may have been waiting on the condition variables;
    // the child's start without it.
    void afterForkInChild() {
        new (&wake_) std::condition_variable;
        new (&done_) std::condition_variable;
        started_ = false;
        writerId_ = {};
        mutex_.unlock();
        writing_.unlock();
    }

    // Under the lock.
    void startWriter() {
        if (started_) return;
        std::thread writer([this] { writeForever(); });
        writerId_ = writer.get_id();
        writer.detach();
        started_ = true;
    }

    void writeForever() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            // The job stays queued while it runs, so reads keep seeing its
            // content until the disk holds it.
            std::function<void()> write = std::move(jobs_.front().write);
            lock.unlock();
            {
                std::lock_guard<std::mutex> writing(writing_);
                // Empty in a forked child for the job the parent had taken.
                if (write) write();
            }
            lock.lock();
            jobs_.pop_front();
            ++written_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    // Held while a job is written.
    std::mutex writing_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::uint64_t queued_ = 0;
    std::uint64_t written_ = 0;
    bool started_ = false;
    std::thread::id writerId_;
};
#endif

}  // namespace

void saveDocumentInOrder(std::string fullPath, std::string data) {
    Job job;
    job.documents.push_back({fullPath, data});
    job.write = [path = std::move(fullPath), bytes = std::move(data)] {
        saveDocument(path, bytes, KeepPrevious::Yes);
    };
    SavingQueue::instance().push(std::move(job));
}

void queueDocumentWrites(std::vector<QueuedDocument> documents, std::function<void()> write) {
    SavingQueue::instance().push({std::move(documents), std::move(write)});
}

std::optional<std::string> queuedDocument(const std::string& fullPath) {
    return SavingQueue::instance().latest(fullPath);
}

std::string readDocumentInOrder(const std::string& fullPath) {
    std::optional<std::string> queued = queuedDocument(fullPath);
    return queued ? std::move(*queued) : FileUtils::readWholeFile(fullPath);
}

bool documentSavesPending() {
    return SavingQueue::instance().pending();
}

void flushDocumentSaves() {
    SavingQueue::instance().flush();
}

}  // namespace engine
