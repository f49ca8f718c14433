#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rules/ai_agent.h"
#include "table/board_container.h"
#include "table/plain_checker.h"

namespace {

using table::board_container;

// A table holding only what the cube decisions read: checkers on the hit
// and collect tracks.
class Tracks {
  public:
    Tracks(int userOnBar, int rivalOnBar, int userOff, int rivalOff) {
        put(OWNER_USER, board_container::kUserHitTrack, userOnBar);
        put(OWNER_RIVAL, board_container::kRivalHitTrack, rivalOnBar);
        put(OWNER_USER, board_container::kUserCollectTrack, userOff);
        put(OWNER_RIVAL, board_container::kRivalCollectTrack, rivalOff);
    }
    const board_container& table() const { return table_; }

  private:
    void put(int side, unsigned stack, int count) {
        for (int i = 0; i < count; ++i) {
            checkers_.push_back(std::make_unique<table::plain_checker>(side));
            table_.add(checkers_.back().get(), stack);
        }
    }
    std::vector<std::unique_ptr<table::plain_checker>> checkers_;
    board_container table_;
};

struct Decision {
    int userPips, rivalPips;
    int userOnBar, rivalOnBar, userOff, rivalOff;
    bool expected;
};

TEST(Doubling, OffersOnABigLeadOrWhenThePlayerIsStuckOnTheBar) {
    const Decision cases[] = {
        {100, 59, 0, 0, 0, 0, true},   // leads by 41
        {100, 60, 0, 0, 0, 0, false},  // leads by 40 only
        {100, 60, 1, 0, 0, 0, true},   // ... and the player has more on the bar
        {100, 60, 2, 2, 0, 0, false}, {80, 80, 3, 0, 0, 0, false},  // an even race is never doubled
        {60, 100, 0, 0, 0, 0, false}, {2147483647, 2147483647, 0, 0, 0, 0, false},
    };
    AIAgent agent;
    for (const Decision& d : cases) {
        const Tracks t(d.userOnBar, d.rivalOnBar, d.userOff, d.rivalOff);
        EXPECT_EQ(agent.doesAgentWantDoubling(t.table(), {d.userPips, d.rivalPips}), d.expected)
            << d.userPips << " vs " << d.rivalPips << ", bars " << d.userOnBar << "/"
            << d.rivalOnBar;
    }
}

TEST(Doubling, TakesOrPassesByTheBearOffAndTheRace) {
    const Decision cases[] = {
        // both sides bearing off
        {10, 40, 0, 0, 14, 9, false},
        {10, 40, 0, 0, 13, 9, false},
        {10, 40, 0, 0, 12, 7, false},
        {10, 40, 0, 0, 10, 6, true},
        {10, 10, 0, 0, 13, 13, true},
        // only the player bearing off
        {20, 90, 0, 0, 4, 0, false},
        {20, 90, 1, 0, 4, 0, true},
        {30, 90, 0, 0, 3, 0, true},
        // nobody bearing off: the player's race decides
        {30, 100, 0, 0, 0, 0, true},
        {30, 100, 0, 3, 0, 0, true},
        {29, 100, 0, 0, 0, 0, false},
        {29, 60, 0, 0, 0, 0, false},
        {29, 69, 1, 0, 0, 0, false},
        {2, 200, 0, 0, 0, 0, false},
        // pip counts no table can give still compare without overflow
        {25, -2147483647, 0, 1, 0, 0, false},
        {25, -2147483647, 0, 0, 0, 0, true},
    };
    AIAgent agent;
    for (const Decision& d : cases) {
        const Tracks t(d.userOnBar, d.rivalOnBar, d.userOff, d.rivalOff);
        EXPECT_EQ(agent.doesAgentAcceptDoubling(t.table(), {d.userPips, d.rivalPips}), d.expected)
            << d.userPips << " vs " << d.rivalPips << ", off " << d.userOff << "/" << d.rivalOff
            << ", bars " << d.userOnBar << "/" << d.rivalOnBar;
    }
}

}  // namespace
