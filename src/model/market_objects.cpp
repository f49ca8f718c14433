/*
 * Builds the market catalogue from the bundled configuration and sorts out which items the
 * player's level has opened. The constructor needs the stored level first, as it decides which
 * catalogue items count as available. Later level gains go through update_newly_availables, which
 * extends that list and stores the new level.
 */
#include "model/market_objects.h"

#include "model/level_info.h"
#include "model/record_fields.h"

namespace model {

namespace {

constexpr const char* kDocument = "market_objects.json";
const json::fields<market_objects, 1> kFields{{
    {"last_checked_level", &market_objects::last_checked_level, json::bounds{0, kLevelCount}},
}};

}  // namespace

market_objects::market_objects() {
    if (!json::load_record(*this, kDocument, kFields)) {
        save();
    }
    load_catalogue();
    for (const auto& group : groups) {
        for (const market_object& item : group) {
            if (item.req_level <= last_checked_level) {
                available.push_back(item);
            }
        }
    }
}

void market_objects::load_catalogue() {
    const auto config = json::read_bundled_document("market_config.json", rapidjson::kObjectType);
    if (!config) {
        return;
    }
    const rapidjson::Value* title_list = json::find_member(*config, "titles");
    if (title_list == nullptr || !title_list->IsArray()) {
        return;
    }
    // Each title doubles as the name of the configuration member that holds its items.
    for (const rapidjson::Value& title : title_list->GetArray()) {
        if (!title.IsString()) {
            continue;
        }
        std::vector<market_object> group;
        const rapidjson::Value* items = json::find_member(*config, title.GetString());
        if (items != nullptr && items->IsArray()) {
            for (const rapidjson::Value& item : items->GetArray()) {
                if (item.IsObject()) {
                    group.emplace_back(item);
                }
            }
        }
        // Pushed even when the title has no item list, so that groups and titles keep matching
        // indexes.
        groups.push_back(std::move(group));
        titles.emplace_back(title.GetString(), title.GetStringLength());
    }
}

void market_objects::save() const {
    json::save_record(*this, kDocument, kFields);
}

std::vector<market_object> market_objects::update_newly_availables(int level) {
    std::vector<market_object> unlocked;
    if (level <= last_checked_level) {
        return unlocked;
    }
    for (const auto& group : groups) {
        for (const market_object& item : group) {
            // The lower bound is exclusive and the upper inclusive: going from level 3 to 5
            // reports items that require 4 or 5, while those requiring 3 are already available.
            if (item.req_level > last_checked_level && item.req_level <= level) {
                unlocked.push_back(item);
                available.push_back(item);
            }
        }
    }
    // Moved only after the loop, because the filter compares each item with the old value.
    last_checked_level = level;
    save();
    return unlocked;
}

}  // namespace model
