#pragma once

#include <cstdint>

#include "platform/engine/node.h"

namespace engine {
class Label;
}  // namespace engine

namespace info_bar {

// The match score: the computer's on the upper plate, the player's on the
// lower one. A tap switches between the plain scores and "score/finish point".
class ScoreBar : public engine::Node {
  public:
    static ScoreBar* create(std::int32_t playerScore, std::int32_t computerScore,
                            std::int32_t finishPoint, const engine::Size& size);
    using engine::Node::init;
    bool init(std::int32_t playerScore, std::int32_t computerScore, std::int32_t finishPoint,
              const engine::Size& size);

    void updateScores(std::int32_t playerScore, std::int32_t computerScore);
    void toggleScoreFormat();

    bool isFinishPointFormat() const { return finishPointFormat_; }

  protected:
    ScoreBar() = default;

  private:
    void drawScores();
    void addTouchHandler();

    std::int32_t playerScore_ = 0;
    std::int32_t computerScore_ = 0;
    std::int32_t finishPoint_ = 0;
    bool finishPointFormat_ = false;
    engine::Label* playerText_ = nullptr;
    engine::Label* computerText_ = nullptr;
};

}  // namespace info_bar
