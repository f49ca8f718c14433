/*
 * Forwards both requests to the companion and ignores the answers, so callers get no sign of
 * failure.
 */
#include "services/local_notification.h"

#include "services/companion_call.h"

void LocalNotification::show(const std::string& message, int delaySeconds, int tag) {
    services::callCompanion(companion::kShowLocalNotification, {message, delaySeconds, tag});
}

void LocalNotification::cancel(int tag) {
    services::callCompanion(companion::kCancelLocalNotification, {tag});
}
