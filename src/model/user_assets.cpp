/*
 * Tracks the dice, checkers and boards the player owns as lists of ids. One mapping from kind to
 * list serves both the ownership query and the purchase, so the two cannot disagree, and a
 * purchase ends by saving the whole record.
 */
#include "model/user_assets.h"

#include <algorithm>
#include <utility>

#include "model/market_object.h"
#include "model/record_fields.h"
#include "platform/services/log.h"

namespace model {

namespace {

constexpr const char* kDocument = "user_assets.json";
// The same table drives loading and saving, so a key renamed here no longer matches documents
// already written.
const json::fields<user_assets, 4> kFields{{
    {"dice_ids", &user_assets::dice_ids},
    {"checker_ids", &user_assets::checker_ids},
    {"avatar_ids", &user_assets::avatar_ids},
    {"board_ids", &user_assets::board_ids},
}};

}  // namespace

user_assets::user_assets() {
    json::load_record(*this, kDocument, kFields);
}

void user_assets::save() const {
    json::save_record(*this, kDocument, kFields);
}

const std::vector<int>* user_assets::owned_list(int type) const {
    switch (type) {
        case KIND_DICE:
            return &dice_ids;
        case KIND_CHECKER:
            return &checker_ids;
        case KIND_BOARD:
            return &board_ids;
        // Avatar ids cannot be reached through this lookup. A kind without a list gives null,
        // which both callers check.
        default:
            return nullptr;
    }
}

std::vector<int>* user_assets::owned_list(int type) {
    return const_cast<std::vector<int>*>(std::as_const(*this).owned_list(type));
}

bool user_assets::object_purchased(int type, int asset_id) const {
    const std::vector<int>* owned = owned_list(type);
    const bool result =
        owned != nullptr && std::find(owned->begin(), owned->end(), asset_id) != owned->end();
    engine::log("is item purchased %d %d %d", type, asset_id, result ? 1 : 0);
    return result;
}

void user_assets::purchase_object(int type, int asset_id) {
    engine::log("item purchased %d %d", type, asset_id);
    if (std::vector<int>* owned = owned_list(type)) {
        owned->push_back(asset_id);
    }
    // Runs even when the kind has no list and nothing was added.
    save();
}

}  // namespace model
