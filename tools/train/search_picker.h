#pragma once

#include <string>

#include "lookahead.h"
#include "strength.h"

namespace train {

// Level 2 with a search in place of the network's rating where the network
// decides (contact, not bearing off): the `filterWidth` moves the network
// rates best are rated again by a search of `plies` rolls after the move,
// and the best of them is played. Races and bearing off stay with the
// game's rules. Measures how much a deeper search would buy the opponent,
// and so what labels from that search could teach the network at most.
class SearchLevelPicker : public MovePicker {
  public:
    SearchLevelPicker(const std::string& path, int plies, int filterWidth);
    bool loaded() const { return rules_.loaded() && loaded_; }
    BackgammonMove pick(MoneyGame& game, const BoardPosition::MoveList& moves,
                        const BoardPosition::Dice& roll, int side) override;

  private:
    NetworkLevelPicker rules_;
    TdNetwork net_;
    bool loaded_ = false;
    int plies_;
    int filterWidth_;
};

}  // namespace train
