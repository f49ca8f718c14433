/*
 * Puts fuzzer bytes in place as the stored notifications, then shows one entry and cancels it. The
 * list is loaded afresh after each step, so the checks see what was really kept.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "fuzz_workspace.h"
#include "platform/companion/notification_store.h"

// A damaged or hostile "notifications.json": it reads as well-formed entries
// with distinct ids, and showing and cancelling keep working on what was
// read.

namespace {

using companion::NotificationStore;

bool idsAreDistinct(const std::vector<NotificationStore::Notification>& list) {
    std::set<int> ids;
    for (const auto& entry : list) {
        // insert() gives false as second when the id is already in the set.
        if (!ids.insert(entry.id).second) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform_fuzzing::storeDocument(NotificationStore::kFileName, data, size);
    const auto before = NotificationStore::load();
    if (!idsAreDistinct(before)) std::abort();

    // An id already stored tests replacing an entry; 7 on an empty list tests adding one.
    const int id = before.empty() ? 7 : before.front().id;
    const NotificationStore::Notification shown{id, "Your daily reward is waiting", 1766476800};
    NotificationStore::show(shown.id, shown.text, shown.due);
    const auto after = NotificationStore::load();
    // Replacing keeps the count, while an empty list grows to 1, hence the max with 1.
    if (after.size() != std::max<std::size_t>(before.size(), 1) || !idsAreDistinct(after) ||
        std::find(after.begin(), after.end(), shown) == after.end()) {
        std::abort();
    }
    NotificationStore::cancel(id);
    const auto cancelled = NotificationStore::load();
    // Adding 1 here avoids subtracting from an unsigned size.
    if (cancelled.size() + 1 != after.size() ||
        std::any_of(cancelled.begin(), cancelled.end(),
                    [id](const auto& n) { return n.id == id; })) {
        std::abort();
    }
    return 0;
}
