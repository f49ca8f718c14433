#pragma once

#include <string>

#include "model/reminder_scheduler.h"

namespace services {

// Shows the daily-reward reminders as local notifications, in the player's
// language.
class ReminderNotifications : public model::reminder_scheduler {
  public:
    void show(const std::string& text_key, int delay_seconds, int tag) override;
    void cancel(int tag) override;

    // Installs the process-wide instance; done once at start-up.
    static void install();
};

}  // namespace services
