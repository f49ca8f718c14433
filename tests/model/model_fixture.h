#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/convert.h"
#include "model/storage/json_document.h"
#include "model/storage/storage.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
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

}  // namespace model_testing
