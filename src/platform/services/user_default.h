#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The persistent key-value store. Values live in "UserDefault.json" in the
// writable directory; every set hands the whole store to the document
// writer (an atomic replace there, in order with the other documents'
// saves), so the frame never waits for the disk and a crash loses at most
// the changes still queued. Reads see the queued store.
// A damaged store file is set aside and its previous generation read in its
// place, else the store reads as empty (platform/services/trusted_document.h).
class UserDefault {
  public:
    static UserDefault& getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Drops the in-memory copy so that the next access reads the file again
    // (a changed writable directory, or tests).
    void reload();

  private:
    UserDefault() = default;
    using Value = std::variant<bool, int, std::string>;

    void ensureLoaded();
    void save() const;
    std::string filePath() const;

    bool loaded_ = false;
    std::map<std::string, Value> values_;
};

}  // namespace engine
