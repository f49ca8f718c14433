#pragma once

#include <string>

// Reminders the platform shows to the player while the game is closed. A tag
// identifies one reminder: showing a tag again replaces it, cancelling removes
// it. Without a companion on the platform both calls do nothing.
class LocalNotification {
  public:
    static void show(const std::string& message, int delaySeconds, int tag);
    static void cancel(int tag);
};
