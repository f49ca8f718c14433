#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/convert.h"
#include "model/json_document.h"
#include "model/storage.h"
#include "platform/engine/file_utils.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace model_testing {

// A fresh writable directory, asset search paths pointing into it, and a
// clock the test sets by hand.
class ModelTest : public ::testing::Test {
  protected:
    ModelTest() {
        engine::Log::setQuiet(true);
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
        convert::set_clock([this] { return now; });
    }
    ~ModelTest() override {
        convert::set_clock({});
        engine::FileUtils::getInstance().setSearchPaths({});
        engine::Log::setQuiet(false);
    }

    // Puts a bundled configuration document in place.
    void write_asset(const std::string& name, const std::string& text) const {
        engine::FileUtils::writeFileAtomically(dir.path() + name, text);
    }
    static void write_stored(const std::string& name, const std::string& text,
                             bool scrambled = true) {
        FileOperation::writeToFile(name, text, scrambled);
    }
    static std::string stored_text(const std::string& name, bool scrambled = true) {
        return FileOperation::readFromFile(name, scrambled);
    }
    static bool stored(const std::string& name) {
        return !FileOperation::readFromFile(name, false).empty();
    }
    // The stored document parsed; fails the test when it is not an object.
    static rapidjson::Document stored_object(const std::string& name) {
        auto document = model::json::parse(stored_text(name), rapidjson::kObjectType);
        EXPECT_TRUE(document.has_value()) << name << " is not a scrambled JSON object";
        return document ? std::move(*document) : rapidjson::Document{};
    }
    // The member names of a stored object in the order they were written.
    static std::vector<std::string> stored_keys(const std::string& name) {
        std::vector<std::string> keys;
        const rapidjson::Document document = stored_object(name);
        if (document.IsObject()) {
            for (const auto& member : document.GetObject()) {
                keys.emplace_back(member.name.GetString());
            }
        }
        return keys;
    }
    // A written document must not read as JSON without unscrambling.
    static void expect_scrambled(const std::string& name) {
        const std::string text = stored_text(name, false);
        ASSERT_FALSE(text.empty()) << name;
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        EXPECT_TRUE(document.HasParseError()) << name;
    }

    testing_support::TempWritableDir dir;
    std::uint32_t now = 1'700'000'000;
};

// Damaged forms every stored record must survive.
inline const std::vector<std::string>& damaged_texts() {
    static const std::vector<std::string> texts = {
        "not json at all",
        "{\"credits\": 12",
        "[1, 2, 3]",
        "42",
        "{}",
        "{\"credits\": \"lots\", \"name\": 7, \"level\": true, \"total_exp\": -3, \"game\": 1.5,"
        " \"active\": 1, \"dice_ids\": {\"0\": 1}, \"current_day\": 99, \"first_reward_ts\": -1,"
        " \"last_checked_level\": 1e300, \"sound_on\": \"true\", \"checker\": null}",
        "{\"credits\": 99999999999999999999, \"level\": -2147483649, \"total_exp\": "
        "18446744073709551615,"
        " \"current_day\": -1, \"first_reward_ts\": 4294967295, \"bet\": -5, \"game\": 2147483647}",
        std::string("{\"name\": \"a\0b\"}", 15),
        std::string(100000, '['),
    };
    return texts;
}

}  // namespace model_testing
