#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/document_saving_queue.h"

namespace engine::saving_main_thread {

// One queued write: the documents readers see until it is done, and the
// write itself.
struct Job {
    std::vector<QueuedDocument> documents;
    std::function<void()> write;
};

// The saving queue of the browser build, which has no threads: the saves are
// written on the main thread, in the order they were queued, by the same
// atomic replace and journal as on the desktop. The browser keeps the data
// folder in memory and stores it in its persistent storage after each batch
// of writes; while such a transaction is under way the saves queued meanwhile
// wait here (readers see their content through latest), so every transaction
// stores the folder as one moment of the game left it.
class SavingQueue {
  public:
    static SavingQueue& instance();

    void push(Job job);
    std::optional<std::string> latest(const std::string& fullPath) const;
    bool pending() const { return !jobs_.empty(); }
    // Whoever flushes reads or writes the files right after: they are
    // written now, even during a transaction (the next one stores them).
    void flush();
    // Starts a storage transaction now (or right after the running one).
    void storeNow();

  private:
    SavingQueue() = default;
    void writeAll();
    // After the current call: the saves of one frame, and the files written
    // right after a flush, go in one transaction.
    void storeSoon();
    static void stored();

    std::deque<Job> jobs_;
    bool storing_ = false;
    bool storeAgain_ = false;
    bool storeDue_ = false;
};

}  // namespace engine::saving_main_thread
