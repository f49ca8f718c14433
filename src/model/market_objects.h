#pragma once

#include <string>
#include <vector>

#include "model/market_object.h"

namespace model {

// The market catalogue from the bundled "market_config.json", and the
// bookkeeping of which items the player's level has made available, kept in
// "market_objects.json".
class market_objects {
  public:
    // Loads the last checked level (without a document: 0, written at once),
    // the catalogue and the items available at that level.
    market_objects();

    void save() const;

    // The items that level makes available since the last check, in group
    // and item order; records the check. A level not above the last one
    // reports nothing, so each item is reported once.
    std::vector<market_object> update_newly_availables(int level);

    int last_checked_level = 0;
    // One item list per title, in title order.
    std::vector<std::vector<market_object>> groups;
    // Localization keys naming the market tabs, parallel to groups.
    std::vector<std::string> titles;
    // Items whose required level is at most last_checked_level.
    std::vector<market_object> available;

  private:
    void load_catalogue();
};

}  // namespace model
