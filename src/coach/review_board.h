#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/engine/node.h"
#include "rules/backgammon_move.h"
#include "table/board_geometry.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine
class BoardPosition;
class Checker3D;
class Dice3D;

// The board of the review: a position of a recorded match as the table
// shows it, in the player's skins and direction of play, with the dice of the
// roll and the coach's arrows over it. Shown at once, without the table's
// glides.
class ReviewBoard : public engine::Node {
  public:
    static constexpr const char* NAME = "reviewBoard";
    static constexpr const char* PICTURE = "board";
    static constexpr const char* ARROWS = "arrows";

    // How many checkers stand on each of the table's stacks: above zero the
    // player's, below zero the computer's.
    using Stacks = std::array<int, table::geometry::kStackCount>;
    // One checker's step, from one stack of the table to another.
    using Step = std::pair<unsigned, unsigned>;

    // The table's stacks of a position of the rules engine.
    static Stacks stacksOf(const BoardPosition& position);

    // A board of its picture's size (the owner scales it), in the player's
    // board skin.
    static ReviewBoard* create();

    // The checkers stand as `stacks` says; `dice` are the mover's, shown on
    // his half of the board (none shown when a die is 0).
    void showPosition(const Stacks& stacks, int mover, std::array<int, 2> dice);
    // An arrow from each checker the side's play moves to where it goes,
    // added to those shown.
    void addArrows(const BackgammonMove& play, int side, const engine::Color4F& colour);
    void clearArrows();

    // Where the top checker of a stack stands, or where one more would, in
    // the board's own space.
    engine::Vec2 stackTop(unsigned stack) const;
    engine::Vec2 stackLanding(unsigned stack) const;
    // The steps whose arrows are drawn, since the last clear.
    const std::vector<Step>& getArrowSteps() const { return arrowSteps_; }
    const Stacks& getStacks() const { return stacks_; }
    const std::array<int, 2>& getDice() const { return dice_; }

  protected:
    ReviewBoard() = default;

  private:
    bool build();
    engine::Vec2 checkerSpot(unsigned stack, std::size_t index, std::size_t count) const;

    engine::Sprite* picture_ = nullptr;
    engine::DrawNode* arrows_ = nullptr;
    std::array<std::vector<Checker3D*>, 2> checkers_;
    std::array<Dice3D*, 2> dice3d_{};
    bool homeOnTheLeft_ = true;
    Stacks stacks_{};
    std::array<int, 2> dice_{0, 0};
    std::vector<Step> arrowSteps_;
};
