#pragma once

#include <utility>
#include <vector>

#include "model/user_gen_info.h"
#include "widgets/info_bar/click_callback.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The scoreboard shown after every round that does not end the match: the
// round's points, dice totals, doubles and the match score of both players,
// and "CONTINUE". Modal; the button only reports itself to onClick, and the
// match scene decides what follows.
class RoundTable : public TarnBaseLayer {
  public:
    static constexpr int kTagContinue = 26;
    // The name the match finds the table by.
    static constexpr const char* NAME = "roundTable";

    // scores: (user, opponent) pairs in row order: round score, dice total,
    // doubles, overall score; players: the user first, then the opponent.
    static RoundTable* create(std::vector<std::pair<int, int>> scores,
                              std::vector<model::user_gen_info> players);
    using TarnBaseLayer::init;
    bool init(const std::vector<std::pair<int, int>>& scores,
              const std::vector<model::user_gen_info>& players);

    info_bar::ClickCallback onClick;

  protected:
    RoundTable() = default;

  private:
    void addTitle(engine::Node* popup);
    void addPlayers(engine::Node* popup, const std::vector<model::user_gen_info>& players);
    void addRows(engine::Node* popup, const std::vector<std::pair<int, int>>& scores);
    bool addContinueButton(engine::Node* popup);
};
