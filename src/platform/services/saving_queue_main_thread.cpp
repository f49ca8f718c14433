#include "platform/services/saving_queue_main_thread.h"

#include <emscripten.h>

#include <utility>

#include "platform/services/browser_storage.h"
#include "platform/services/document_saving.h"

namespace engine::saving_main_thread {

SavingQueue& SavingQueue::instance() {
    static auto* queue = new SavingQueue;
    return *queue;
}

void SavingQueue::push(Job job) {
    jobs_.push_back(std::move(job));
    tellDocumentActivity();
    if (storing_) return;
    writeAll();
    storeSoon();
}

std::optional<std::string> SavingQueue::latest(const std::string& fullPath) const {
    for (auto job = jobs_.rbegin(); job != jobs_.rend(); ++job) {
        for (auto doc = job->documents.rbegin(); doc != job->documents.rend(); ++doc) {
            if (doc->fullPath == fullPath) return doc->data;
        }
    }
    return std::nullopt;
}

void SavingQueue::flush() {
    writeAll();
    storeSoon();
}

void SavingQueue::storeNow() {
    if (storing_) {
        storeAgain_ = true;
        return;
    }
    storing_ = true;
    storeAgain_ = false;
    browser_storage::store(&stored);
}

void SavingQueue::writeAll() {
    while (!jobs_.empty()) {
        // The job stays queued while it runs, so reads keep seeing its
        // content until the file holds it.
        std::function<void()> write = std::move(jobs_.front().write);
        if (write) write();
        jobs_.pop_front();
    }
}

void SavingQueue::storeSoon() {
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

void SavingQueue::stored() {
    SavingQueue& queue = instance();
    queue.storing_ = false;
    const bool waiting = !queue.jobs_.empty();
    queue.writeAll();
    if (waiting || queue.storeAgain_) queue.storeNow();
}

}  // namespace engine::saving_main_thread

// The page calls this when it is hidden or left: the game may be killed
// without another word, so what it saved goes to storage at once.
extern "C" EMSCRIPTEN_KEEPALIVE void bg_store_saves_now() {
    auto& queue = engine::saving_main_thread::SavingQueue::instance();
    queue.flush();
    queue.storeNow();
}
