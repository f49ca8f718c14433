/*
 * Passes reminder requests on to local notifications, turning the text key into the player's
 * language before the hand-over.
 */
#include "services/reminder_notifications.h"

#include "services/local_notification.h"
#include "services/localization.h"

namespace services {

void ReminderNotifications::show(const std::string& text_key, int delay_seconds, int tag) {
    LocalNotification::show(Localization::localize(text_key), delay_seconds, tag);
}

void ReminderNotifications::cancel(int tag) {
    LocalNotification::cancel(tag);
}

void ReminderNotifications::install() {
    // A static local outlives this call, so the pointer handed over stays valid.
    static ReminderNotifications instance;
    model::reminder_scheduler::install(&instance);
}

}  // namespace services
