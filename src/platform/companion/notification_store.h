#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace companion {

// The local notifications the desktop keeps in place of the phone's alarm
// service: "notifications.json" in the writable directory,
//   {"notifications": [{"id": 1, "text": "...", "due": 1766476800}, ...]}
// with the due time in seconds since the epoch. Every change hands the whole
// document to the document writer, which replaces it atomically in order
// with the other saves; reads see the queued document. A damaged document is
// set aside and its previous generation read in its place
// (platform/services/trusted_document.h); without one, or without any
// document, there are no notifications. Entries with missing or mistyped
// members, and repeats of an id, are dropped.
class NotificationStore {
  public:
    static constexpr const char* kFileName = "notifications.json";

    struct Notification {
        int id = 0;
        std::string text;
        std::int64_t due = 0;

        bool operator==(const Notification&) const = default;
    };

    // Replaces the notification with the same id, or adds it at the end.
    static void show(int id, const std::string& text, std::int64_t due);
    static void cancel(int id);
    static std::vector<Notification> load();

    static std::string filePath();

  private:
    static void save(const std::vector<Notification>& notifications);
};

}  // namespace companion
