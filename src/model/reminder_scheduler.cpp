/*
 * Keeps one process-wide pointer in a function-local static, null until install() sets it, and
 * lets installed() hand it out.
 */
#include "model/reminder_scheduler.h"

namespace model {

namespace {

reminder_scheduler*& current() {
    static reminder_scheduler* scheduler = nullptr;
    return scheduler;
}

}  // namespace

void reminder_scheduler::install(reminder_scheduler* scheduler) {
    current() = scheduler;
}

reminder_scheduler* reminder_scheduler::installed() {
    return current();
}

}  // namespace model
