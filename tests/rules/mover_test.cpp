/*
 * Checks how a tapped checker is turned into one step. Mover gets the tapped point, the dice and
 * the listed moves, and a chain of strategies picks a step starting at that point. The table fixes
 * the priorities between strategies, and the second test fixes how the chain is linked.
 */
#include "rules/mover.h"

#include <gtest/gtest.h>

namespace {

using Step = BackgammonMove::Step;
constexpr int kHit = BackgammonMove::HIT;
constexpr int kNoHit = BackgammonMove::NOHIT;

BackgammonMove moveOf(std::initializer_list<Step> steps) {
    BackgammonMove m;
    for (const Step& s : steps) {
        m.appendMove(s);
    }
    return m;
}

// One tap with the step it must give; what labels the case in a failure.
struct Tap {
    const char* what;
    int point;
    std::vector<int> dice;
    std::vector<BackgammonMove> moves;
    Step expected;
};

// Each case offers steps that compete. In the hitting case the 5 from 12 to 7 is listed first and
// is larger, yet the 3 to 9 wins because it hits. If no step starts at the tapped point, the
// result has equal source and target and die code -1.
TEST(Mover, PicksTheStepForATappedChecker) {
    const Tap taps[] = {
        {"bearing off first",
         5,
         {6, 2},
         {moveOf({{5, 3, 100, kNoHit}, {3, 26, 10, kNoHit}}), moveOf({{5, 26, 10, kNoHit}})},
         {5, 26, 10, kNoHit}},
        {"hitting before the larger die",
         12,
         {5, 3},
         {moveOf({{12, 7, 10, kNoHit}}), moveOf({{12, 9, 100, kHit}})},
         {12, 9, 100, kHit}},
        {"the larger die",
         12,
         {3, 5},
         {moveOf({{12, 9, 10, kNoHit}}), moveOf({{12, 7, 100, kNoHit}})},
         {12, 7, 100, kNoHit}},
        {"entering with the larger die",
         24,
         {2, 4},
         {moveOf({{24, 22, 10, kNoHit}}), moveOf({{24, 20, 100, kNoHit}})},
         {24, 20, 100, kNoHit}},
        {"a later step of a move counts",
         8,
         {6, 1},
         {moveOf({{13, 7, 10, kNoHit}, {8, 7, 100, kNoHit}})},
         {8, 7, 100, kNoHit}},
        {"any step when nothing else fits",
         8,
         {6, 6},
         {moveOf({{13, 7, 10, kNoHit}}), moveOf({{8, 2, 10, kNoHit}}),
          moveOf({{8, 5, 10, kNoHit}})},
         {8, 2, 10, kNoHit}},
        {"no step from the point stays put",
         3,
         {6, 5},
         {moveOf({{13, 7, 10, kNoHit}})},
         {3, 3, -1, kNoHit}},
    };
    const Mover mover;
    for (const Tap& tap : taps) {
        EXPECT_EQ(mover.move(tap.point, tap.dice, tap.moves), tap.expected) << tap.what;
        // Entering the chain at its head must give the same answer as going through Mover.
        EXPECT_EQ(mover.head().move(tap.point, tap.dice, tap.moves), tap.expected) << tap.what;
    }
}

TEST(Mover, ChainLinksEachElementOnce) {
    MoveStrategy head;
    PlayAnyStrategy any;
    PlayBigStrategy big;
    head.add(&big);
    head.add(&any);
    // Linking big again would make any point back to it, and a walk along next would never end.
    // Adding the head to itself or a null pointer must leave the chain unchanged as well.
    head.add(&big);
    head.add(&head);
    head.add(nullptr);
    EXPECT_EQ(head.next, &big);
    EXPECT_EQ(big.next, &any);
    EXPECT_EQ(any.next, nullptr);
    // There are no dice to compare here, so the step has to be found without them.
    EXPECT_EQ(head.move(1, {}, {moveOf({{1, 0, 10, kNoHit}})}), (Step{1, 0, 10, kNoHit}));
}

}  // namespace
