#pragma once

#include <rapidjson/document.h>

#include <string>

namespace model {

// Kinds of items (the "type" member of an item).
enum ITEM_KIND {
    KIND_DICE = 1000,
    KIND_CHECKER = 2000,
    KIND_BOARD = 3000,
    // Credits; only the daily reward hands these out.
    KIND_CREDITS = 5000,
};

// One item of the market catalogue or of the daily reward's week list.
struct market_object {
    market_object() = default;
    market_object(int type_, int asset_id_, int price_, int req_level_)
        : asset_id(asset_id_), type(type_), price(price_), req_level(req_level_) {}
    // Reads the members of a JSON object; missing ones read as 0 or "".
    explicit market_object(const rapidjson::Value& object);

    // Writes every member but price_text, which only the catalogue carries.
    void save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;

    // The id within its kind (selects its pictures); the reward day for credits.
    int asset_id = 0;
    int type = 0;
    // Credits it costs; the amount for credits.
    int price = 0;
    // Player level at which it becomes available.
    int req_level = 0;
    std::string price_text;
};

}  // namespace model
