#include "platform/services/user_default.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "platform/services/document_saving_queue.h"
#include "platform/services/file_utils.h"
#include "platform/services/json_reading.h"
#include "platform/services/trusted_document.h"

namespace engine {

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

// Built on each call, so a save follows a changed writable directory at once, while values_ stays
// as it was until reload().
std::string UserDefault::filePath() const {
    return FileUtils::getInstance().getWritablePath() + "UserDefault.json";
}

void UserDefault::reload() {
    loaded_ = false;
    values_.clear();
}

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    values_.clear();
    const std::optional<std::string> text = readTrustedDocument(filePath(), &jsonObjectProblem);
    rapidjson::Document doc;
    if (!text || !parseJson(*text, doc) || !doc.IsObject()) return;
    // Const iterators: clang reads C++20's reversed != on mutable ones as ambiguous.
    const rapidjson::Document& stored = doc;
    for (const auto& member : stored.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        if (v.IsBool()) {
            values_[key] = v.GetBool();
        } else if (v.IsInt()) {
            values_[key] = v.GetInt();
        } else if (v.IsString()) {
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        }
    }
}

void UserDefault::save() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        if (auto b = std::get_if<bool>(&value)) {
            writer.Bool(*b);
        } else if (auto i = std::get_if<int>(&value)) {
            writer.Int(*i);
        } else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();
    saveDocumentInOrder(filePath(), {buffer.GetString(), buffer.GetSize()});
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto b = std::get_if<bool>(&it->second);
    // A value stored under another type counts as absent: after setIntegerForKey("a", 1),
    // getBoolForKey("a", true) returns the default, true.
    return b ? *b : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // Loading comes first because save() writes the whole map; without it the keys already on disk
    // would be lost.
    ensureLoaded();
    values_[key] = value;
    save();
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    ensureLoaded();
    values_[key] = value;
    save();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
    save();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    if (values_.erase(key) > 0) save();
}

}  // namespace engine
