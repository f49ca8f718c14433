// The saving queue of the browser build, which has no threads: the saves are
// written on the main thread, in the order they were queued, by the same
// atomic replace and journal as on the desktop. The browser keeps the data
// folder in memory and stores it in its persistent storage after each batch
// of writes; while such a transaction is under way, the saves queued meanwhile
// wait in the queue (readers see their content there), so every transaction
// stores the folder as one moment of the game left it.

#include <emscripten.h>

#include <deque>
#include <utility>

#include "platform/services/browser_storage.h"
#include "platform/services/document_saving.h"
#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"

namespace engine {

namespace {

struct Job {
    std::vector<QueuedDocument> documents;
    std::function<void()> write;
};

class SavingQueue {
  public:
    static SavingQueue& instance() {
        static auto* queue = new SavingQueue;
        return *queue;
    }

    void push(Job job) {
        jobs_.push_back(std::move(job));
        if (storing_) return;
        writeAll();
        storeSoon();
    }

    std::optional<std::string> latest(const std::string& fullPath) const {
        for (auto job = jobs_.rbegin(); job != jobs_.rend(); ++job) {
            for (auto doc = job->documents.rbegin(); doc != job->documents.rend(); ++doc) {
                if (doc->fullPath == fullPath) return doc->data;
            }
        }
        return std::nullopt;
    }

    // Whoever flushes reads or writes the files right after: they are
    // written now, even during a transaction (the next one stores them).
    void flush() {
        writeAll();
        storeSoon();
    }

    void storeNow() {
        if (storing_) {
            storeAgain_ = true;
            return;
        }
        storing_ = true;
        storeAgain_ = false;
        browser_storage::store(&stored);
    }

  private:
    SavingQueue() = default;

    void writeAll() {
        while (!jobs_.empty()) {
            // The job stays queued while it runs, so reads keep seeing its
            // content until the file holds it.
            std::function<void()> write = std::move(jobs_.front().write);
            if (write) write();
            jobs_.pop_front();
        }
    }

    // After the current call: the saves of one frame, and the files written
    // right after a flush, go in one transaction.
    void storeSoon() {
        if (storeDue_) return;
        storeDue_ = true;
        emscripten_async_call(
            [](void*) {
                SavingQueue& queue = instance();
                queue.storeDue_ = false;
                queue.storeNow();
            },
            nullptr, 0);
    }

    static void stored() {
        SavingQueue& queue = instance();
        queue.storing_ = false;
        const bool waiting = !queue.jobs_.empty();
        queue.writeAll();
        if (waiting || queue.storeAgain_) queue.storeNow();
    }

    std::deque<Job> jobs_;
    bool storing_ = false;
    bool storeAgain_ = false;
    bool storeDue_ = false;
};

}  // namespace

void saveDocumentInOrder(std::string fullPath, std::string data) {
    Job job;
    job.documents.push_back({fullPath, data});
    job.write = [path = std::move(fullPath), bytes = std::move(data)] {
        saveDocument(path, bytes);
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

void flushDocumentSaves() {
    SavingQueue::instance().flush();
}

}  // namespace engine

// The page calls this when it is hidden or left: the game may be killed
// without another word, so what it saved goes to storage at once.
extern "C" EMSCRIPTEN_KEEPALIVE void bg_store_saves_now() {
    engine::flushDocumentSaves();
    engine::SavingQueue::instance().storeNow();
}
