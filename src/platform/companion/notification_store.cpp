/*
 * Keeps the list of pending notifications in one JSON document and holds no copy of it in memory.
 * A read parses the document and filters its entries. A change loads the list, edits it and hands
 * the whole of it back to be written, so each change builds on what the previous one queued.
 * Loading lets an id through only once, and the editing code relies on that.
 */
#include "platform/companion/notification_store.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/trusted_document.h"

namespace companion {
namespace {

constexpr const char* kListKey = "notifications";

// Fills the output only after all three members have passed their type checks, so a rejected entry
// leaves it untouched. A due time written as 1.5 or as a string fails the integer check and drops
// the entry.
bool readEntry(const rapidjson::Value& item, NotificationStore::Notification& out) {
    // FindMember may only be called on an object, so this test has to come first.
    if (!item.IsObject()) return false;
    const auto id = item.FindMember("id");
    const auto text = item.FindMember("text");
    const auto due = item.FindMember("due");
    if (id == item.MemberEnd() || !id->value.IsInt() || text == item.MemberEnd() ||
        !text->value.IsString() || due == item.MemberEnd() || !due->value.IsInt64()) {
        return false;
    }
    out.id = id->value.GetInt();
    // Copying by length keeps a text that contains a null character whole; save writes by length
    // for the same reason.
    out.text.assign(text->value.GetString(), text->value.GetStringLength());
    out.due = due->value.GetInt64();
    return true;
}

}  // namespace

std::string NotificationStore::filePath() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

std::vector<NotificationStore::Notification> NotificationStore::load() {
    std::vector<Notification> notifications;
    const std::optional<std::string> content =
        engine::readTrustedDocument(filePath(), &engine::jsonObjectProblem);
    rapidjson::Document document;
    if (!content || !engine::parseJson(*content, document) || !document.IsObject()) {
        return notifications;
    }
    // Const iterators: clang reads C++20's reversed == on mutable ones as ambiguous.
    const rapidjson::Document& stored = document;
    const auto list = stored.FindMember(kListKey);
    if (list == stored.MemberEnd() || !list->value.IsArray()) return notifications;
    for (const auto& item : list->value.GetArray()) {
        Notification entry;
        // The first entry with an id wins: of id 1 "a" followed by id 1 "b", only "a" is kept.
        if (readEntry(item, entry) &&
            std::none_of(notifications.begin(), notifications.end(),
                         [&](const auto& kept) { return kept.id == entry.id; })) {
            notifications.push_back(std::move(entry));
        }
    }
    return notifications;
}

void NotificationStore::save(const std::vector<Notification>& notifications) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(kListKey);
    writer.StartArray();
    for (const auto& entry : notifications) {
        writer.StartObject();
        writer.Key("id");
        writer.Int(entry.id);
        writer.Key("text");
        writer.String(entry.text.data(), static_cast<rapidjson::SizeType>(entry.text.size()));
        writer.Key("due");
        writer.Int64(entry.due);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    engine::saveDocumentInOrder(filePath(), {buffer.GetString(), buffer.GetSize()});
}

void NotificationStore::show(int id, const std::string& text, std::int64_t due) {
    auto notifications = load();
    Notification entry{id, text, due};
    const auto same = std::find_if(notifications.begin(), notifications.end(),
                                   [id](const Notification& n) { return n.id == id; });
    // Overwriting in place keeps the notification's position in the list.
    if (same != notifications.end()) {
        *same = std::move(entry);
    } else {
        notifications.push_back(std::move(entry));
    }
    save(notifications);
}

void NotificationStore::cancel(int id) {
    auto notifications = load();
    const auto removed =
        std::erase_if(notifications, [id](const Notification& n) { return n.id == id; });
    // An unknown id changes nothing, so no write is queued.
    if (removed > 0) save(notifications);
}

}  // namespace companion
