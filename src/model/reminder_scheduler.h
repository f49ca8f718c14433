#pragma once

#include <string>

namespace model {

// Where the daily-reward reminders go. The records know when a reminder is
// due but not how the platform shows one or in which language, so the
// platform bridge implements this and installs it at start-up; until one is
// installed, reminders are dropped.
class reminder_scheduler {
  public:
    virtual ~reminder_scheduler() = default;

    // Shows the text of text_key (a localization key) after delay_seconds;
    // a reminder with the same tag is replaced.
    virtual void show(const std::string& text_key, int delay_seconds, int tag) = 0;
    virtual void cancel(int tag) = 0;

    // The scheduler must outlive its installation; nullptr uninstalls.
    static void install(reminder_scheduler* scheduler);
    static reminder_scheduler* installed();
};

}  // namespace model
