/*
 * Covers the market catalogue, the items that the player's level makes available, and the record
 * of what the player owns. A market_objects reads its groups from the bundled market_config.json
 * and stores nothing but last_checked_level, from which a later object works out the available
 * items again. A user_assets starts with a fixed set of items and stores its lists on every
 * purchase made here. Because both load in their constructors, the tests write the files first and
 * build a second object to see what was really persisted.
 */
#include <vector>

#include "model/market_object.h"
#include "model/market_objects.h"
#include "model/user_assets.h"
#include "model_fixture.h"

namespace {

using model_testing::ModelTest;
using Market = ModelTest;

// The titles list gives the group order, and its last title has no member on purpose. The checker
// list holds a string among its items and is not sorted by level, so skipping and ordering can
// both be seen. Only one item carries a price_text.
constexpr const char* kCatalogue = R"({
  "titles": ["MT_Dice", "MT_Checkers", "MT_Boards", "MT_Missing"],
  "MT_Dice": [
    {"type": 1000, "asset_id": 0, "price": 0, "req_level": 0},
    {"type": 1000, "asset_id": 1, "price": 500, "req_level": 4, "price_text": "500"},
    {"type": 1000, "asset_id": 2, "price": 900, "req_level": 6}
  ],
  "MT_Checkers": [
    {"type": 2000, "asset_id": 11, "price": 0, "req_level": -1},
    {"type": 2000, "asset_id": 12, "price": 700, "req_level": 5},
    "not an item",
    {"type": 2000, "asset_id": 14, "price": 800, "req_level": 1}
  ],
  "MT_Boards": [
    {"type": 3000, "asset_id": 2, "price": 2000, "req_level": 3}
  ]
})";

// Folds an item into one number for short comparisons: type 2000 with asset_id 14 becomes 2014.
// The numbers stay distinct as long as asset ids are below 1000, the distance between the types.
std::vector<int> ids(const std::vector<model::market_object>& items) {
    std::vector<int> list;
    for (const auto& item : items) {
        list.push_back(item.type + item.asset_id);
    }
    return list;
}

TEST_F(Market, CatalogueKeepsTitleAndItemOrder) {
    write_asset("market_config.json", kCatalogue);
    const model::market_objects market;
    EXPECT_EQ(market.titles,
              (std::vector<std::string>{"MT_Dice", "MT_Checkers", "MT_Boards", "MT_Missing"}));
    // The indexing below depends on four groups, so the test stops here if the count differs.
    ASSERT_EQ(market.groups.size(), 4u);
    EXPECT_EQ(ids(market.groups[0]), (std::vector<int>{1000, 1001, 1002}));
    // The string between items 12 and 14 is dropped without ending the list.
    EXPECT_EQ(ids(market.groups[1]), (std::vector<int>{2011, 2012, 2014}));
    EXPECT_TRUE(market.groups[3].empty()) << "a title without its member is an empty group";
    EXPECT_EQ(market.groups[0][1].price, 500);
    EXPECT_EQ(market.groups[0][1].price_text, "500");
    EXPECT_EQ(market.groups[0][2].price_text, "");
    // First run: level 0 checked, written at once; only the free items are available.
    EXPECT_EQ(market.last_checked_level, 0);
    EXPECT_EQ(stored_keys("market_objects.json"), std::vector<std::string>{"last_checked_level"});
    expect_scrambled("market_objects.json");
    // Selection goes by req_level: 1000 needs level 0 and 2011 needs -1, while the remaining items
    // need level 1 or more.
    EXPECT_EQ(ids(market.available), (std::vector<int>{1000, 2011}));
}

TEST_F(Market, EachItemIsReportedOnceAtTheFirstLevelThatReachesIt) {
    write_asset("market_config.json", kCatalogue);
    {
        model::market_objects market;
        // Going from level 0 to 3 reaches item 2014, which needs level 1, and item 3002, which
        // needs level 3.
        EXPECT_EQ(ids(market.update_newly_availables(3)), (std::vector<int>{2014, 3002}));
    }
    // The first object is gone, so level 3 and the available list can only come from the stored
    // document and the catalogue.
    model::market_objects market;
    EXPECT_EQ(market.last_checked_level, 3);
    EXPECT_EQ(ids(market.available), (std::vector<int>{1000, 2011, 2014, 3002}));
    EXPECT_EQ(ids(market.update_newly_availables(5)), (std::vector<int>{1001, 2012}));
    EXPECT_TRUE(market.update_newly_availables(5).empty());
    // A lower level must report nothing and must not move the mark back from 5, or the items of
    // levels 3 to 5 would be reported a second time.
    EXPECT_TRUE(market.update_newly_availables(2).empty());
    EXPECT_EQ(market.last_checked_level, 5);
    // New items are appended behind the ones already available, so 1001 comes after 3002 although
    // its group is first in the catalogue.
    EXPECT_EQ(ids(market.available), (std::vector<int>{1000, 2011, 2014, 3002, 1001, 2012}));
    EXPECT_EQ(model::market_objects().last_checked_level, 5);
}

TEST_F(Market, MissingOrDamagedCatalogueIsEmpty) {
    // In turn: an empty file, titles that are no list, a group without any titles, a list as the
    // root, and titles that are not strings. A group counts only when titles names it.
    for (const char* text : {"", "{\"titles\": \"MT_Dice\"}", "{\"MT_Dice\": []}", "[\"MT_Dice\"]",
                             "{\"titles\": [1, null]}"}) {
        write_asset("market_config.json", text);
        const model::market_objects market;
        EXPECT_TRUE(market.groups.empty()) << text;
        EXPECT_TRUE(market.titles.empty()) << text;
        EXPECT_TRUE(market.available.empty()) << text;
    }
}

TEST_F(Market, ItemWritesFourKeysAndNeverThePriceText) {
    // The price is the largest 32-bit int, which has to come back unchanged.
    model::market_object item(3000, 12, 2147483647, 9);
    // Set so that its absence from the written keys proves something; an empty text might have
    // been left out for being empty.
    item.price_text = "2.1mr";
    rapidjson::Document document(rapidjson::kObjectType);
    item.save(document, document.GetAllocator());
    std::vector<std::string> keys;
    for (const auto& member : document.GetObject()) {
        keys.emplace_back(member.name.GetString());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "asset_id", "price", "req_level"}));
    const model::market_object again(document);
    EXPECT_EQ(again.type, 3000);
    EXPECT_EQ(again.asset_id, 12);
    EXPECT_EQ(again.price, 2147483647);
    EXPECT_EQ(again.req_level, 9);
    EXPECT_EQ(again.price_text, "");
}

TEST_F(Market, NewPlayerOwnsTheStartingItems) {
    const model::user_assets assets;
    EXPECT_EQ(assets.dice_ids, std::vector<int>{0});
    EXPECT_EQ(assets.checker_ids, std::vector<int>{11});
    EXPECT_EQ(assets.board_ids, std::vector<int>{1});
    EXPECT_EQ(assets.avatar_ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(assets.object_purchased(model::KIND_DICE, 0));
    EXPECT_TRUE(assets.object_purchased(model::KIND_CHECKER, 11));
    EXPECT_TRUE(assets.object_purchased(model::KIND_BOARD, 1));
    EXPECT_FALSE(assets.object_purchased(model::KIND_DICE, 1));
    // Credits, like the unknown kind 4000, have no list of owned ids, so the answer is false
    // instead of an error.
    EXPECT_FALSE(assets.object_purchased(model::KIND_CREDITS, 0));
    EXPECT_FALSE(assets.object_purchased(4000, 0));
    // Building the record and asking about items must not write it; only a purchase does.
    EXPECT_FALSE(stored("user_assets.json"));
}

TEST_F(Market, PurchasesAppendAndPersist) {
    // The result is dropped on purpose: this empties the recent log so that the search below finds
    // lines of this test only.
    engine::Log::takeRecent();
    model::user_assets assets;
    assets.purchase_object(model::KIND_CHECKER, 23);
    // purchase_object does not look for an earlier purchase, so the same id is stored twice.
    assets.purchase_object(model::KIND_CHECKER, 23);
    assets.purchase_object(model::KIND_BOARD, 12);
    EXPECT_NE(engine::Log::takeRecent().find("item purchased 2000 23"), std::string::npos);
    EXPECT_EQ(stored_keys("user_assets.json"),
              (std::vector<std::string>{"dice_ids", "checker_ids", "avatar_ids", "board_ids"}));
    expect_scrambled("user_assets.json");

    const model::user_assets again;
    EXPECT_EQ(again.checker_ids, (std::vector<int>{11, 23, 23}));
    EXPECT_EQ(again.board_ids, (std::vector<int>{1, 12}));
    EXPECT_TRUE(again.object_purchased(model::KIND_CHECKER, 23));
    // object_purchased logs its question with the answer at the end: kind 2000, id 23, and 1 for
    // owned.
    EXPECT_NE(engine::Log::takeRecent().find("is item purchased 2000 23 1"), std::string::npos);
}

TEST_F(Market, PurchaseOfAnotherKindSavesTheUnchangedRecord) {
    model::user_assets assets;
    assets.purchase_object(model::KIND_CREDITS, 3);
    // The record is saved even though no list took the id, so the file now holds the starting
    // items.
    EXPECT_TRUE(stored("user_assets.json"));
    const model::user_assets again;
    EXPECT_EQ(again.dice_ids, std::vector<int>{0});
    EXPECT_EQ(again.checker_ids, std::vector<int>{11});
    EXPECT_EQ(again.board_ids, std::vector<int>{1});
    EXPECT_EQ(again.avatar_ids.size(), 12u);
}

TEST_F(Market, OwnedListsSkipEntriesThatAreNoIds) {
    // Only whole numbers that fit an int are kept: 0 and 3 stay, while the text, the fraction, the
    // null and 4294967296 are skipped one by one.
    write_stored("user_assets.json",
                 "{\"dice_ids\": [0, \"7\", 3, 1.5, null, 4294967296], \"checker_ids\": 11, "
                 "\"board_ids\": [2]}");
    const model::user_assets assets;
    EXPECT_EQ(assets.dice_ids, (std::vector<int>{0, 3}));
    // Once a document exists the starting items no longer fill gaps: a list of the wrong type and
    // a missing list both load as empty, not as 11 or the twelve avatars.
    EXPECT_TRUE(assets.checker_ids.empty());
    EXPECT_TRUE(assets.avatar_ids.empty());
    EXPECT_EQ(assets.board_ids, std::vector<int>{2});
}

}  // namespace
