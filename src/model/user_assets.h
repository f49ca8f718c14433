#pragma once

#include <vector>

#include "model/starting_items.h"
namespace model {

// The ids the player owns of each kind, kept in "user_assets.json". Lists
// keep the order of acquisition and may hold an id twice (gifts).
class user_assets {
  public:
    // Loads the document; without one the player owns the starting dice,
    // checkers and board and every avatar, and nothing is written until the
    // first purchase.
    user_assets();

    void save() const;

    // Whether the id is among the owned ones of a dice, checker or board kind;
    // false for any other kind.
    bool object_purchased(int type, int asset_id) const;
    // Adds the id to the list of its kind (other kinds add nothing) and saves.
    void purchase_object(int type, int asset_id);

    std::vector<int> dice_ids{kStartingDie};
    std::vector<int> checker_ids{kStartingChecker};
    std::vector<int> avatar_ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> board_ids{kStartingBoard};

  private:
    const std::vector<int>* owned_list(int type) const;
    std::vector<int>* owned_list(int type);
};

}  // namespace model
